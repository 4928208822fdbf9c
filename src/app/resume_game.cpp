// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/resume_game.h"

#include <system_error>

#include "base/safe_file.h"
#include "saves/load_saved_game.h"
#include "saves/saved_game_format.h"

namespace tarnwick {

bool KeepGameToResume(const std::filesystem::path& settingsFolder, const Board& board) {
  if (!board.game.isGameLoaded) {
    ForgetGameToResume(settingsFolder);
    return true;
  }
  const TextBuffer text = ComposeSavedGameText(board.game, board.progress.currentGame);
  return WriteFileSafely(settingsFolder / kResumeFileName, text.view());
}

void ForgetGameToResume(const std::filesystem::path& settingsFolder) {
  std::error_code ignored;
  std::filesystem::remove(settingsFolder / kResumeFileName, ignored);
}

bool HasGameToResume(const std::filesystem::path& settingsFolder) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(settingsFolder / kResumeFileName, ignored);
}

Status ResumeGame(Board& board, Host& host, const Folders& folders,
                  const std::function<void()>& runLayoutPass) {
  Folders kept = folders;
  kept.saves = folders.settings;
  return LoadSavedGame(board, host, kept, kResumeFileName, runLayoutPass);
}

}  // namespace tarnwick
