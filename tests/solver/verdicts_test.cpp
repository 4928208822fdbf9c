// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled model's verdicts against the engine-backed search's: on deals both decide,
// they agree, so a loss the model proves is no win the engine's own rules allow, and the
// other way round. The games are ones whose deals both searches decide quickly, between
// them using the model's shortcuts: safe moves home (Baker's Game, Bastion), the stock's
// clicks riding with the waste move (Aunt Mary, Klondike by threes), foundations keyed by
// their top card (Auld Lang Syne, Calculation), pairs (Baroness), events (Sir Tommy,
// Strategy), auto-fill (Acme, Carpet, Eagle Wing) and waste substitutes (Agnes Sorel).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/shipped_games.h"
#include "solver/rule_model.h"
#include "solver/solver.h"

namespace tarnwick::solver {
namespace {

TEST(VerdictsTest, TheModelAndTheEngineNeverDisagree) {
  const std::set<std::string> games = {"Acme.txt",
                                       "Agnes Sorel.txt",
                                       "American Canister.txt",
                                       "Aunt Mary.txt",
                                       "Baker's Game.txt",
                                       "Bastion.txt",
                                       "Bear River.txt",
                                       "Beleaguered Castle.txt",
                                       "Big Forty.txt",
                                       "Eagle Wing.txt",
                                       "Sir Tommy.txt",
                                       "Strategy.txt",
                                       "Klondike by threes.txt",
                                       "Baroness.txt",
                                       "Calculation.txt",
                                       "Carpet.txt",
                                       "Auld Lang Syne.txt",
                                       "Alaska.txt"};
  // The node cap decides, so the answers do not depend on the machine.
  const Budget budget{.positions = 50'000, .seconds = 600};
  int bothDecided = 0;
  int modelLost = 0;
  for (uint32_t seed = 1; seed <= 2; ++seed) {
    for (testing::ShippedGame& game : testing::LoadShippedGames(seed)) {
      if (games.count(game.fileName) == 0) continue;
      ASSERT_TRUE(game.loaded) << game.fileName;
      const GameState& dealt = game.board->game;
      ASSERT_TRUE(CompileRules(dealt, nullptr).has_value()) << game.fileName;
      const uint32_t random = game.board->random.state();
      const Solution model = Solve(dealt, budget, random);
      const Solution engine = SolveWithEngine(dealt, budget, random);
      if (model.verdict == Verdict::kUnknown || engine.verdict == Verdict::kUnknown) continue;
      ++bothDecided;
      modelLost += model.verdict == Verdict::kLost;
      EXPECT_EQ(model.verdict, engine.verdict) << game.fileName << " seed " << seed;
    }
  }
  // Enough deals decided both ways, losses among them, for the agreement to mean much.
  EXPECT_GE(bothDecided, 20);
  EXPECT_GE(modelLost, 8);
}

// Games whose every move puts cards home, where the model calls positions lost early and
// scans pass by each other's dead positions; Relaxed Pyramid wins by clearing the pyramid
// alone, so cards may stay in the stock. The engine-backed search needs more positions for
// these deals, so fewer are played.
TEST(VerdictsTest, EarlyLossesAreNoWinsOfTheEngine) {
  const Budget budget{.positions = 300'000, .seconds = 600};
  int bothDecided = 0;
  for (const char* name : {"Relaxed Pyramid.txt", "TriPeaks.txt"}) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      testing::ShippedGame game = testing::LoadShippedGame(name, seed);
      ASSERT_TRUE(game.loaded) << name;
      const GameState& dealt = game.board->game;
      const uint32_t random = game.board->random.state();
      const Solution model = Solve(dealt, budget, random);
      const Solution engine = SolveWithEngine(dealt, budget, random);
      if (model.verdict == Verdict::kUnknown || engine.verdict == Verdict::kUnknown) continue;
      ++bothDecided;
      EXPECT_EQ(model.verdict, engine.verdict) << name << " seed " << seed;
    }
  }
  EXPECT_GE(bothDecided, 3);
}

}  // namespace
}  // namespace tarnwick::solver
