// SPDX-License-Identifier: GPL-3.0-or-later
// The move generator against the engine: at positions along random games of every shipped
// script, the moves it offers are exactly the lifts and drops the engine accepts.
#include "solver/move_generation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "data/shipped_games.h"
#include "engine/random.h"
#include "engine_actions.h"
#include "solver/position.h"
#include "solver/solver_host.h"

namespace tarnwick::solver {
namespace {

using MoveKey = std::tuple<int, int, int, int, int>;

MoveKey KeyOf(const Action& action) {
  return {static_cast<int>(action.kind), action.source, action.count, action.fromSlot,
          action.target};
}

// Every kMove and kMerci the engine accepts at the position on board.
std::set<MoveKey> AcceptedByEngine(Board& board) {
  std::set<MoveKey> accepted;
  for (const Action& action : ActionsTheEngineAccepts(board, ActionKinds::kMovesOnly))
    accepted.insert(KeyOf(action));
  return accepted;
}

TEST(MoveGenerationTest, OffersExactlyWhatTheEngineAccepts) {
  for (uint32_t seed : {7u, 8u}) {
    for (testing::ShippedGame& game : testing::LoadShippedGames(seed)) {
      ASSERT_TRUE(game.loaded) << game.fileName;
      Board& board = *game.board;
      const GameFacts facts(board.game);
      const PositionCodec codec(board.game);
      SolverHost host;
      Random walk;
      walk.Seed(11);
      PackedPosition position;
      std::vector<Move> moves;
      for (int step = 0; step < 40 && !host.won; ++step) {
        codec.Encode(board, position);
        GenerateMoves(board, facts, moves);
        PackedPosition after;
        codec.Encode(board, after);
        ASSERT_EQ(after, position) << game.fileName << ": the generator left the board changed";
        if (moves.empty()) break;
        std::set<MoveKey> offered;
        for (const Move& move : moves) {
          if (move.planned) {
            // A run carried card by card is no single move of the engine; it must play.
            EXPECT_TRUE(PlayMove(board, host, facts, move)) << game.fileName << " step " << step;
            codec.Write(position, board);
          } else if (move.clicks == 0 && (move.action.kind == Action::Kind::kMove ||
                                          move.action.kind == Action::Kind::kMerci)) {
            offered.insert(KeyOf(move.action));
          }
        }
        const std::set<MoveKey> accepted = AcceptedByEngine(board);
        if (moves.size() > 1) {
          EXPECT_EQ(offered, accepted) << game.fileName << " step " << step;
        } else {
          // A forced move (a turn, a safe card home) stands alone.
          EXPECT_TRUE(
              std::includes(accepted.begin(), accepted.end(), offered.begin(), offered.end()))
              << game.fileName << " step " << step;
        }
        // Every move plays, except that a click may find the stock with nothing to do.
        const size_t first = walk.Below(static_cast<int32_t>(moves.size()));
        bool played = false;
        for (size_t k = 0; k < moves.size() && !played; ++k) {
          const Move& move = moves[(first + k) % moves.size()];
          played = PlayMove(board, host, facts, move);
          EXPECT_TRUE(played || move.action.kind == Action::Kind::kStock)
              << game.fileName << " step " << step;
        }
        if (!played) break;
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick::solver
