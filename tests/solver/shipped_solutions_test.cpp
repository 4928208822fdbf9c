// Solutions of random deals of every shipped game, replayed through the engine.
#include <gtest/gtest.h>

#include "data/shipped_games.h"
#include "solver/solver.h"
#include "solver/solver_host.h"

namespace tarnwick::solver {
namespace {

TEST(ShippedSolutionsTest, EveryWinReplaysThroughTheEngine) {
  int won = 0, lost = 0, unknown = 0;
  for (uint32_t seed : {1u, 2u}) {
    for (testing::ShippedGame& game : testing::LoadShippedGames(seed)) {
      ASSERT_TRUE(game.loaded) << game.fileName;
      Budget budget;
      budget.nodes = 20'000;
      budget.seconds = 2;
      const uint32_t random = game.board->random.state();
      Solution solution = Solve(game.board->game, budget, random);
      if (solution.verdict == Verdict::kWon) {
        ++won;
        SolverHost host;
        for (const Action& action : solution.moves)
          ASSERT_TRUE(PlayAction(*game.board, host, action)) << game.fileName << " seed " << seed;
        EXPECT_TRUE(host.won) << game.fileName << " seed " << seed;
      } else {
        (solution.verdict == Verdict::kLost ? lost : unknown) += 1;
      }
      std::printf("%-32s seed %u: %s %lld nodes %.1f ms\n", game.fileName.c_str(), seed,
                  solution.verdict == Verdict::kWon    ? "won"
                  : solution.verdict == Verdict::kLost ? "lost"
                                                       : "unknown",
                  static_cast<long long>(solution.nodes), solution.seconds * 1000);
    }
  }
  std::printf("won %d lost %d unknown %d\n", won, lost, unknown);
}

}  // namespace
}  // namespace tarnwick::solver
