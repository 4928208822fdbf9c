// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/shipped_games.h"

#include <algorithm>

#include "engine/script_loader.h"
#include "support/test_support.h"

namespace tarnwick::testing {

std::vector<std::string> ShippedScriptNames() {
  std::vector<std::string> names;
  std::filesystem::path folder = ShippedDataDir() / "Script";
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

ShippedGame LoadFrom(const std::filesystem::path& folder, const std::string& name, uint32_t seed) {
  ShippedGame game;
  game.fileName = name;
  game.board = std::make_unique<Board>();
  game.board->history.Allocate();
  game.board->random.Seed(seed);
  RecordingHost host;
  Status loaded = LoadGameScript(*game.board, host, folder, name);
  game.loaded = loaded.ok();
  game.message = loaded.message();
  return game;
}

}  // namespace

std::vector<ShippedGame> LoadShippedGames(uint32_t seed) {
  std::vector<ShippedGame> games;
  std::vector<std::string> names = ShippedScriptNames();
  if (names.empty()) return games;
  TempDir dir;
  dir.CopyShippedScripts();
  for (const std::string& name : names) games.push_back(LoadFrom(dir.ScriptFolder(), name, seed));
  return games;
}

ShippedGame LoadShippedGame(const std::string& fileName, uint32_t seed) {
  return LoadFrom(ShippedDataDir() / "Script", fileName, seed);
}

std::string ReadShippedScript(const std::string& fileName) {
  return ReadFile(ShippedDataDir() / "Script" / fileName);
}

}  // namespace tarnwick::testing
