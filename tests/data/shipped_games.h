// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped game scripts, loaded through the program's own loader for the data checks.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/board.h"

namespace tarnwick::testing {

struct ShippedGame {
  std::string fileName;  // for example "Klondike.txt"
  std::unique_ptr<Board> board;
  bool loaded = false;
  std::string message;  // the loader's last message, when it showed one
};

// The file names of data/Script/*.txt, sorted; empty when the folder does not exist.
std::vector<std::string> ShippedScriptNames();

// Loads and deals every shipped script with the given seed, each on a fresh board, in a
// temporary working directory holding copies of the scripts.
std::vector<ShippedGame> LoadShippedGames(uint32_t seed);

// Loads and deals one shipped script with the given seed, as LoadShippedGames does, from the
// shipped folder itself.
ShippedGame LoadShippedGame(const std::string& fileName, uint32_t seed);

// The text of a shipped script.
std::string ReadShippedScript(const std::string& fileName);

}  // namespace tarnwick::testing
