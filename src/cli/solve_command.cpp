// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-cli solve: whether a deal or a saved position can be won, and the lines that
// win it.
//
//   solve FILE --seed N ...       line 1 "won", "lost" or "unknown"; after "won" the play
//   solve --position SAVE ...     lines that win the game, proved by playing them
//   solve --position A B ...      one line per saved game, "A: won, 57 moves, 12.5 ms",
//                                 and no moves
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/budget.h"
#include "cli/commands.h"
#include "cli/open_game.h"
#include "cli/solution_lines.h"
#include "solver/solver.h"

namespace tarnwick::cli {

namespace {

const char* VerdictWord(solver::Verdict verdict) {
  switch (verdict) {
    case solver::Verdict::kWon:
      return "won";
    case solver::Verdict::kLost:
      return "lost";
    case solver::Verdict::kUnknown:
      break;
  }
  return "unknown";
}

struct Solved {
  solver::Solution solution;
  std::vector<std::string> lines;  // when won
};

// Opens and solves file; nothing, with the loader's message on stderr (after "FILE: " when
// named is set), when it does not open. A win whose lines do not win is a fault of the
// solver, told on stderr and answered as unknown.
std::optional<Solved> SolveFile(const CommandOptions& options, const std::string& file,
                                const solver::Budget& budget, bool named) {
  const std::string prefix = named ? file + ": " : "";
  GameSession session(stderr);
  if (Status opened = OpenGame(session, options, file); !opened.ok()) {
    std::fprintf(stderr, "%s%s\n", prefix.c_str(), opened.message().c_str());
    return std::nullopt;
  }
  if (options.explain) {
    const solver::SearchPath path = solver::PathFor(session.board->game);
    if (path.compiled) {
      std::fprintf(stderr, "%ssearched by the compiled rule model\n", prefix.c_str());
    } else {
      std::fprintf(stderr, "%ssearched by the engine itself: %s\n", prefix.c_str(),
                   path.reason.c_str());
    }
  }
  Solved solved;
  solved.solution = solver::Solve(session.board->game, budget, session.board->random.state());
  if (solved.solution.verdict != solver::Verdict::kWon) return solved;
  std::string problem;
  auto lines = LinesThatWin(options, file, solved.solution.moves, &problem);
  if (lines) {
    solved.lines = std::move(*lines);
  } else {
    std::fprintf(stderr, "tarnwick-cli: %sthe solver's win does not replay: %s\n", prefix.c_str(),
                 problem.c_str());
    solved.solution.verdict = solver::Verdict::kUnknown;
    solved.solution.moves.clear();
  }
  return solved;
}

}  // namespace

int RunSolve(const std::vector<std::string>& args) {
  std::string problem;
  std::optional<CommandOptions> options =
      ParseOptions(args,
                   kSeedOption | kLayoutOptions | kPositionOption | kBudgetOptions | kSeveralFiles |
                       kExplainOption,
                   &problem);
  if (!options) return UsageError(problem);
  if (!options->position && options->files.size() > 1) {
    return UsageError("solve takes one script; several saved games need --position");
  }
  if (!options->position && !options->seed) return UsageError("solve needs --seed N");
  const solver::Budget budget = MakeBudget(options->budget);

  if (options->files.size() == 1) {
    std::optional<Solved> solved = SolveFile(*options, options->files[0], budget, false);
    if (!solved) return kExitFailed;
    std::printf("%s\n", VerdictWord(solved->solution.verdict));
    for (const std::string& line : solved->lines) std::printf("%s\n", line.c_str());
    return kExitOk;
  }

  bool anyFailed = false;
  for (const std::string& file : options->files) {
    std::optional<Solved> solved = SolveFile(*options, file, budget, true);
    if (!solved) {
      anyFailed = true;
      continue;
    }
    const solver::Solution& solution = solved->solution;
    std::printf("%s: %s, %zu moves, %.1f ms\n", file.c_str(), VerdictWord(solution.verdict),
                solution.moves.size(), solution.seconds * 1000.0);
    std::fflush(stdout);
  }
  return anyFailed ? kExitFailed : kExitOk;
}

}  // namespace tarnwick::cli
