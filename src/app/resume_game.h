// SPDX-License-Identifier: GPL-3.0-or-later
// "Resume the game at the next start": the game on the board at Exit is kept as a saved
// game in the settings folder (resume.twk, written safely), and dealt again, cards and
// deal number as they were, when the program starts next.
#pragma once

#include <filesystem>
#include <functional>

#include "base/folders.h"
#include "base/status.h"
#include "engine/board.h"
#include "engine/host.h"

namespace tarnwick {

inline constexpr const char* kResumeFileName = "resume.twk";

// Keeps the game on board for the next start, or, with none, removes what an earlier
// run kept. False when the file could not be written.
bool KeepGameToResume(const std::filesystem::path& settingsFolder, const Board& board);
// Removes the kept game.
void ForgetGameToResume(const std::filesystem::path& settingsFolder);
// Whether a game is kept.
bool HasGameToResume(const std::filesystem::path& settingsFolder);
// Loads the kept game as a saved game is loaded (load_saved_game.h); its scripts come from
// the data folder.
Status ResumeGame(Board& board, Host& host, const Folders& folders,
                  const std::function<void()>& runLayoutPass);

}  // namespace tarnwick
