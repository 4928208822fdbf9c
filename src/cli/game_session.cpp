#include "cli/game_session.h"

#include "engine/script_loader.h"
#include "saves/saved_game_format.h"

namespace tarnwick::cli {

namespace {

// Set once by main before any command runs; the working folder until then.
std::filesystem::path& RunDataFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

std::filesystem::path RunScriptFolder() {
  return ScriptFolder(RunDataFolder().empty() ? std::filesystem::path(".") : RunDataFolder());
}

void SetRunDataFolder(const std::filesystem::path& dataFolder) { RunDataFolder() = dataFolder; }

Status StartGame(GameSession& session, const std::string& script, uint32_t seed) {
  session.board->random.Seed(seed);
  session.board->progress.currentGame = std::string(ScriptGameName(script));
  return LoadGameScript(*session.board, session.host, session.scriptFolder, script);
}

void RestartGame(GameSession& session) {
  Status loaded =
      LoadGameScript(*session.board, session.host, session.scriptFolder,
                     session.board->progress.currentGame + std::string(kScriptExtension));
  ShowStatus(session.host, loaded);
}

std::string SavedText(const Board& board) {
  return ComposeSavedGameText(board.game, board.progress.currentGame).str();
}

}  // namespace tarnwick::cli
