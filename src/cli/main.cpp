// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-cli: the rules engine without a window, for game authors and tests.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/install_folders.h"
#include "cli/commands.h"
#include "cli/game_session.h"

namespace {

// The folder of this binary; nothing, with *problem set, when it cannot be found.
std::optional<std::filesystem::path> FindBinaryFolder(std::string* problem) {
  std::error_code error;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    *problem = "cannot find its own program file (/proc/self/exe): " + error.message();
    return std::nullopt;
  }
  return binary.parent_path();
}

// The data and saved-games folders as the folder rule decides them from where this binary
// is. The saved games are only read; without a home folder to find them in, Save/ in the
// working folder stands in.
void SetRunFolders(const std::filesystem::path& binaryFolder) {
  using namespace tarnwick;
  cli::SetRunDataFolder(FindDataFolder(binaryFolder));
  std::string problem;
  std::optional<InstallFolders> folders = FindInstallFolders(binaryFolder, std::getenv, &problem);
  if (folders) cli::SetRunSaveFolder(folders->saves);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarnwick::cli;
  if (argc < 2) return UsageError("no command given");
  if (std::string(argv[1]) == "--help") return RunHelp();
  std::string problem;
  std::optional<std::filesystem::path> binaryFolder = FindBinaryFolder(&problem);
  if (!binaryFolder) {
    std::fprintf(stderr, "tarnwick-cli: %s\n", problem.c_str());
    return kExitFailed;
  }
  SetRunFolders(*binaryFolder);
  std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "check") return RunCheck(args);
  if (command == "lint") return RunLint(args);
  if (command == "deal") return RunDeal(args);
  if (command == "play") return RunPlay(args, stdin);
  if (command == "solve") return RunSolve(args);
  if (command == "winrate") return RunWinRate(args);
  if (command == "autoplay") return RunAutoplay(args);
  return UsageError("unknown command " + command);
}
