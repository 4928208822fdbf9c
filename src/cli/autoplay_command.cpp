// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-cli autoplay: plays every deal of a range of seeds by the hints for each game
// and prints one line of figures per game (autoplay.h), after a line per deal with
// --verbose.
//
// The deals are shared out among J threads, each with its own board. The hint has the
// window's budget, 0.15 s of searching, unless --seconds or --nodes say
// otherwise; with --nodes alone the figures do not depend on the machine or on J.
#include <cstdio>
#include <vector>

#include "cli/autoplay.h"
#include "cli/budget.h"
#include "cli/commands.h"
#include "cli/deal_range.h"
#include "cli/game_session.h"
#include "cli/options.h"

namespace tarnwick::cli {

namespace {

std::vector<AutoplayGame> PlayDeals(const std::string& script, SeedRange seeds,
                                    const solver::Budget& budget, int jobs) {
  const size_t count = size_t{seeds.last} - seeds.first + 1;
  std::vector<AutoplayGame> games(count);
  ShareOutDeals(count, jobs, [&](GameSession& session, size_t k) {
    if (StartGame(session, script, static_cast<uint32_t>(seeds.first + k)).ok())
      games[k] = PlayByHints(*session.board, budget);
  });
  return games;
}

}  // namespace

int RunAutoplay(const std::vector<std::string>& args) {
  std::string problem;
  std::optional<CommandOptions> options = ParseOptions(
      args, kBudgetOptions | kSeedRangeOptions | kCsvOption | kVerboseOption | kSeveralFiles,
      &problem);
  if (!options) return UsageError(problem);
  if (!options->seeds) return UsageError("autoplay needs --seeds A-B");
  const JobPlan plan = PlanJobs(*options, MakeBudget(options->budget, solver::kHintBudget));

  if (options->csv)
    std::printf("%.*s\n", static_cast<int>(kAutoplayCsvHeader.size()), kAutoplayCsvHeader.data());
  return ForEachGame(*options, [&](const std::string& script, const std::string& name) {
    const std::vector<AutoplayGame> games =
        PlayDeals(script, *options->seeds, plan.budget, plan.jobs);
    AutoplayTally tally;
    for (size_t k = 0; k < games.size(); ++k) {
      tally.Add(games[k]);
      if (options->verbose) {
        const auto deal = static_cast<uint32_t>(options->seeds->first + k);
        std::printf("%s\n", AutoplayGameLine(name, deal, games[k]).c_str());
      }
    }
    const std::string line =
        options->csv ? AutoplayCsvLine(name, tally) : AutoplayLine(name, tally);
    std::printf("%s\n", line.c_str());
  });
}

}  // namespace tarnwick::cli
