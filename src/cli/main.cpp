// tarnwick-cli: the rules engine without a window, for game authors and tests.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  using namespace tarnwick::cli;
  if (argc < 2) return UsageError("no command given");
  std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "check") return RunCheck(args);
  if (command == "lint") return RunLint(args);
  if (command == "deal") return RunDeal(args);
  if (command == "play") return RunPlay(args, stdin);
  return UsageError("unknown command " + command);
}
