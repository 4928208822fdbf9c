// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of tarnwick-cli. Each returns the process exit status.
//
//   check [FILE...]     load and deal each script with seed 1: "FILE: ok" or "FILE: message"
//   lint FILE...        what check says, after "FILE:LINE: warning: TEXT" lines; exit 3
//                       when there are warnings but no errors
//   deal FILE [--seed N]
//                       the saved-game text of the fresh deal on stdout (CR LF lines)
//   play FILE --seed N [--card-size S] [--card-set C] [--type-dy D] [--origin X,Y]
//   play --position SAVE [--seed N] [card options]
//                       replays actions read from stdin (see play_session.h)
//   solve FILE --seed N [--seconds S] [--nodes K] [card options]
//   solve --position SAVE... [--seed N] [--seconds S] [--nodes K] [card options]
//                       won, lost or unknown, and after won the play lines that win
//                       (solve_command.h); several saved games give one line each
//   winrate FILE... --seeds A-B [--jobs J] [--seconds S] [--nodes K] [--memory MB] [--csv]
//                       solves every deal of the seeds, one line per game (win_rate.h)
//   autoplay FILE... --seeds A-B [--jobs J] [--seconds S] [--nodes K] [--csv] [--verbose]
//                       plays every deal of the seeds by the hints, one line per game
//                       (autoplay.h), after one per deal with --verbose
//   --help              the commands and options on stdout
//
// solve also takes --memory MB (the cap of its search) and --explain (which search plays
// the game, on stderr).
//
// Scripts are named as the loader takes them ("Klondike.txt") and read from the run's
// Script/ folder (RunScriptFolder in game_session.h), or by a path (anything holding a
// "/"), read from there; saved games likewise from the run's saved games or by a path.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tarnwick::cli {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitWarnings = 3;

int RunCheck(const std::vector<std::string>& args);
int RunLint(const std::vector<std::string>& args);
int RunDeal(const std::vector<std::string>& args);
int RunPlay(const std::vector<std::string>& args, std::FILE* in);
int RunSolve(const std::vector<std::string>& args);
int RunWinRate(const std::vector<std::string>& args);
int RunAutoplay(const std::vector<std::string>& args);

// Prints the usage text on stderr and returns kExitUsage.
int UsageError(const std::string& problem);
// Prints the commands and options on stdout.
int RunHelp();

}  // namespace tarnwick::cli
