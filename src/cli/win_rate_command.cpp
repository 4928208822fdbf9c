// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-cli winrate: solves every deal of a range of seeds for each game and prints
// one line of figures per game (win_rate.h).
//
// The deals are shared out among J threads, each with its own board; every deal's answer
// lands in its own place, so the figures do not depend on J (nor, with --nodes alone, on
// the machine).
#include <cstdio>
#include <vector>

#include "cli/budget.h"
#include "cli/commands.h"
#include "cli/deal_range.h"
#include "cli/game_session.h"
#include "cli/options.h"
#include "cli/win_rate.h"
#include "solver/solver.h"

namespace tarnwick::cli {

namespace {

struct DealAnswer {
  solver::Verdict verdict = solver::Verdict::kUnknown;
  double milliseconds = 0.0;
};

// Deals script with seed and solves it; unknown when the deal does not load.
DealAnswer SolveDeal(GameSession& session, const std::string& script, uint32_t seed,
                     const solver::Budget& budget) {
  DealAnswer answer;
  if (!StartGame(session, script, seed).ok()) return answer;
  const solver::Solution solution =
      solver::Solve(session.board->game, budget, session.board->random.state());
  answer.verdict = solution.verdict;
  answer.milliseconds = solution.seconds * 1000.0;
  return answer;
}

WinRateTally SolveDeals(const std::string& script, SeedRange seeds, const solver::Budget& budget,
                        int jobs) {
  const size_t count = size_t{seeds.last} - seeds.first + 1;
  std::vector<DealAnswer> answers(count);
  ShareOutDeals(count, jobs, [&](GameSession& session, size_t k) {
    answers[k] = SolveDeal(session, script, static_cast<uint32_t>(seeds.first + k), budget);
  });

  WinRateTally tally;
  for (const DealAnswer& answer : answers) {
    switch (answer.verdict) {
      case solver::Verdict::kWon:
        ++tally.won;
        break;
      case solver::Verdict::kLost:
        ++tally.lost;
        break;
      case solver::Verdict::kUnknown:
        ++tally.unknown;
        break;
    }
    tally.milliseconds.push_back(answer.milliseconds);
  }
  return tally;
}

}  // namespace

int RunWinRate(const std::vector<std::string>& args) {
  std::string problem;
  std::optional<CommandOptions> options =
      ParseOptions(args, kBudgetOptions | kSeedRangeOptions | kCsvOption | kSeveralFiles, &problem);
  if (!options) return UsageError(problem);
  if (!options->seeds) return UsageError("winrate needs --seeds A-B");
  const JobPlan plan = PlanJobs(*options, MakeBudget(options->budget));

  if (options->csv)
    std::printf("%.*s\n", static_cast<int>(kWinRateCsvHeader.size()), kWinRateCsvHeader.data());
  return ForEachGame(*options, [&](const std::string& script, const std::string& name) {
    const WinRateTally tally = SolveDeals(script, *options->seeds, plan.budget, plan.jobs);
    const std::string line = options->csv ? WinRateCsvLine(name, tally) : WinRateLine(name, tally);
    std::printf("%s\n", line.c_str());
  });
}

}  // namespace tarnwick::cli
