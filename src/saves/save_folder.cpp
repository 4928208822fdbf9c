#include "saves/save_folder.h"

#include <algorithm>
#include <filesystem>

#include "base/file_names.h"
#include "base/safe_file.h"
#include "saves/save_names.h"
#include "saves/saved_game_format.h"

namespace tarnwick {

namespace fs = std::filesystem;

std::string SavedGamePath(std::string_view fileName) {
  std::string path(kSaveFolder);
  path += '/';
  path += fileName;
  return path;
}

SaveOutcome SaveGameAs(const Board& board, Host& host, std::string_view name) {
  std::string_view nameError = SaveNameError(name);
  if (!nameError.empty()) {
    host.ShowMessage(nameError, MessageIcon::Information);
    return SaveOutcome::kInvalidName;
  }
  std::string fileName(name);
  fileName += kSavedGameExtension;
  std::string path = SavedGamePath(fileName);

  std::error_code error;
  fs::create_directory(kSaveFolder, error);
  if (fs::exists(path, error) && !host.AskYesNo(kOverwriteQuestion)) {
    return SaveOutcome::kNotOverwritten;
  }
  TextBuffer text = ComposeSavedGameText(board);
  if (!WriteFileSafely(path, text.view())) {
    host.ShowMessage(kSaveFailedMessage, MessageIcon::Error);
    return SaveOutcome::kFailed;
  }
  host.ShowMessage(kSavedMessage, MessageIcon::Information);
  return SaveOutcome::kSaved;
}

std::vector<std::string> ListSavedGames() {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator entries(kSaveFolder, error);
  if (error) return names;
  for (const fs::directory_entry& entry : entries) {
    std::string name = entry.path().filename().string();
    if (HasExtension(name, kSavedGameExtension) && entry.is_regular_file(error))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end(), FileNameLess);
  return names;
}

bool DeleteSavedGame(Host& host, std::string_view fileName) {
  std::error_code error;
  std::string path = SavedGamePath(fileName);
  bool deleted =
      IsPlainFileName(fileName) && !fs::is_directory(path, error) && fs::remove(path, error);
  if (!deleted) host.ShowMessage(kDeleteFailedMessage, MessageIcon::Error);
  return deleted;
}

}  // namespace tarnwick
