// tarnwick-cli: the rules engine without a window, for game authors and tests.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/install_folders.h"
#include "cli/commands.h"
#include "cli/game_session.h"

namespace {

// The data folder as the folder rule decides it from where this binary is; nothing, with
// *problem set, when the binary cannot be found.
std::optional<std::filesystem::path> FindRunDataFolder(std::string* problem) {
  std::error_code error;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    *problem = "cannot find its own program file (/proc/self/exe): " + error.message();
    return std::nullopt;
  }
  return tarnwick::FindDataFolder(binary.parent_path());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarnwick::cli;
  if (argc < 2) return UsageError("no command given");
  std::string problem;
  std::optional<std::filesystem::path> data = FindRunDataFolder(&problem);
  if (!data) {
    std::fprintf(stderr, "tarnwick-cli: %s\n", problem.c_str());
    return kExitFailed;
  }
  SetRunDataFolder(*data);
  std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "check") return RunCheck(args);
  if (command == "lint") return RunLint(args);
  if (command == "deal") return RunDeal(args);
  if (command == "play") return RunPlay(args, stdin);
  return UsageError("unknown command " + command);
}
