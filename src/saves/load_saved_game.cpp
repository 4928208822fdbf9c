#include "saves/load_saved_game.h"

#include <filesystem>
#include <string>

#include "base/file_names.h"
#include "engine/events.h"
#include "engine/history.h"
#include "engine/ini_file.h"
#include "engine/script_loader.h"
#include "saves/save_folder.h"
#include "saves/saved_game_format.h"

namespace tarnwick {

namespace {

// Leaves no game: nothing to draw, and no clock or command that acts on the refused one.
void ClearBoard(Board& board) {
  for (BoardObject& object : board.objects) object = BoardObject{};
  board.objectCount = 0;
  board.isGameLoaded = false;
}

}  // namespace

LoadSavedGameResult LoadSavedGame(Board& board, Host& host, std::string_view fileName,
                                  const std::function<void()>& runLayoutPass) {
  // A file that cannot be read names no game, and so no script.
  IniFile file;
  if (IsPlainFileName(fileName)) file.Load(SavedGamePath(fileName));
  std::string name = file.GetString("MAIN", "NAME", "");
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);

  std::string scriptFile = name + std::string(kScriptExtension);
  std::error_code error;
  if (!IsPlainFileName(name) || !std::filesystem::is_regular_file(ScriptPath(scriptFile), error)) {
    host.ShowMessage(kScriptNotFoundMessage, MessageIcon::Error);
    return LoadSavedGameResult::kScriptNotFound;
  }
  if (!LoadGameScript(board, host, scriptFile)) return LoadSavedGameResult::kScriptFailed;
  runLayoutPass();
  board.currentGame = name;

  std::string_view fault = ReadSavedPosition(file, board);
  if (!fault.empty()) {
    ClearBoard(board);
    host.InvalidateClientArea();
    host.ShowMessage(fault, MessageIcon::Information);
    return LoadSavedGameResult::kInvalidPosition;
  }
  EvaluateEvents(board);
  // Undo must not return to the fresh deal that preceded the loaded position.
  ResetHistory(board);
  TakeSnapshot(board);
  host.InvalidateClientArea();
  return LoadSavedGameResult::kLoaded;
}

}  // namespace tarnwick
