// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled rule model against the engine: along random games of every shipped script
// the model compiles, the moves the model offers are exactly the moves the engine
// accepts, every move leads to the position the engine's actions lead to (with the same
// win), and taking a move back restores the position and its key.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "data/shipped_games.h"
#include "engine/random.h"
#include "solver/compiled_moves.h"
#include "solver/rule_model.h"
#include "solver/solver_host.h"

namespace tarnwick::solver {
namespace {

using MoveKey = std::tuple<int, int, int, int>;

MoveKey KeyOf(const Action& action) {
  return {action.source, action.count, action.fromSlot, action.target};
}

Action ActionOf(const MoveKey& key) {
  const auto [source, count, fromSlot, target] = key;
  return Action{Action::Kind::kMove, static_cast<int16_t>(source), static_cast<int16_t>(count),
                static_cast<int16_t>(fromSlot), static_cast<int16_t>(target)};
}

// Every lift-and-drop the engine accepts at the position on board; board is put back (the
// whole game after a win, which clears it).
std::set<MoveKey> AcceptedByEngine(Board& board) {
  std::set<MoveKey> accepted;
  SolverHost host;
  const GameState before = board.game;
  const int count = ObjectCount(before);
  for (int source = 0; source < count; ++source) {
    const ObjectType type = before.object(source).type;
    const int n = before.count(source);
    for (int target = 0; target < count; ++target) {
      auto attempt = [&](int cards, int fromSlot) {
        const Action action{Action::Kind::kMove, static_cast<int16_t>(source),
                            static_cast<int16_t>(cards), static_cast<int16_t>(fromSlot),
                            static_cast<int16_t>(target)};
        if (!PlayAction(board, host, action)) return;
        accepted.insert(KeyOf(action));
        board.game = before;
        WritePosition(board, before.position);
      };
      if (type == ObjectType::kTableau) {
        for (int k = 1; k <= n; ++k) attempt(k, -1);
      } else if (type == ObjectType::kReserve) {
        for (int slot = 0; slot < n; ++slot) attempt(1, slot);
      } else if (type != ObjectType::kStock && n > 0) {
        attempt(1, -1);
      }
    }
  }
  return accepted;
}

// The piles, disabled objects and redials of two states, told apart.
std::string Difference(const RuleModel& model, const ModelState& a, const ModelState& b) {
  for (int pile = 0; pile < model.pileCount; ++pile) {
    if (a.Length(pile) != b.Length(pile) ||
        !std::equal(a.Cards(pile), a.Cards(pile) + a.Length(pile), b.Cards(pile)))
      return "pile " + std::to_string(pile);
    if (a.Disabled(pile) != b.Disabled(pile)) return "disabled " + std::to_string(pile);
  }
  if (a.redials() != b.redials()) return "redials";
  return "";
}

// What a move can ever read of a position, with interchangeable piles in a fixed order:
// two positions alike here must share a key, and two that differ must not.
std::string Canonical(const RuleModel& model, const ModelState& state) {
  std::map<int, std::vector<std::string>> classes;
  for (int pile = 0; pile < model.pileCount; ++pile) {
    std::string text(1, static_cast<char>(state.Length(pile)));
    const uint8_t* cards = state.Cards(pile);
    if (!model.piles[pile].keyedByTop) {
      text.append(cards, cards + state.Length(pile));
    } else if (state.Length(pile) > 0) {
      // Of a top that accepts as another does, only what it accepts.
      const uint8_t top = state.Top(pile);
      text += static_cast<char>((top & kFaceDown) ? top : model.piles[pile].topKey[IdOf(top)]);
    }
    classes[model.piles[pile].symmetryClass].push_back(text);
  }
  std::string text;
  for (auto& [symmetryClass, piles] : classes) {
    std::sort(piles.begin(), piles.end());
    text += std::to_string(symmetryClass) + ':';
    for (const std::string& pile : piles) text += pile + '|';
  }
  return text + std::to_string(state.disabled()) + '/' + std::to_string(state.redials());
}

// Plays actions through the engine; false when one is refused.
bool PlayOnEngine(Board& board, SolverHost& host, const std::vector<Action>& actions) {
  for (const Action& action : actions) {
    if (host.won || !PlayAction(board, host, action)) return false;
  }
  return true;
}

TEST(CompiledModelTest, MovesAndTheirPositionsAreTheEngines) {
  int compiled = 0;
  for (uint32_t seed : {7u, 8u, 9u}) {
    for (testing::ShippedGame& game : testing::LoadShippedGames(seed)) {
      ASSERT_TRUE(game.loaded) << game.fileName;
      Board& board = *game.board;
      const std::optional<RuleModel> model = CompileRules(board.game, nullptr);
      if (!model) continue;
      ++compiled;
      const CompiledMoves rules(*model);
      ModelState state(*model);
      ReadPosition(board.game, *model, state);
      std::vector<Action> opening;
      rules.TurnTops(state, ~PileMask{0}, &opening);
      SolverHost host;
      ASSERT_TRUE(PlayOnEngine(board, host, opening)) << game.fileName;
      Random walk;
      walk.Seed(seed * 31 + 5);
      std::vector<ModelMove> moves;
      std::map<std::pair<uint64_t, uint64_t>, std::string> keys;  // of the positions met
      auto meet = [&](ModelState& met) {
        const Key128 key = met.Key();
        const auto [known, added] = keys.emplace(std::pair{key.a, key.b}, Canonical(*model, met));
        EXPECT_TRUE(added || known->second == Canonical(*model, met)) << "two positions, one key";
      };
      for (int step = 0; step < 60; ++step) {
        SCOPED_TRACE(game.fileName + " seed " + std::to_string(seed) + " step " +
                     std::to_string(step));
        ModelState read(*model);
        ReadPosition(board.game, *model, read);
        ASSERT_EQ(Difference(*model, state, read), "");
        ASSERT_EQ(state.Key(), read.Key()) << "the key kept up to date differs from a fresh one";

        rules.Generate(state, moves, CompiledMoves::Shortcut::kNone);
        std::set<MoveKey> offered;
        for (const ModelMove& move : moves) {
          if (move.kind != ModelMove::Kind::kCards || move.clicks != 0) continue;
          std::vector<Action> actions;
          ModelState probe = state;
          bool won = false;
          ASSERT_TRUE(rules.Play(probe, move, &won, &actions));
          offered.insert(KeyOf(actions.front()));
        }
        // The model leaves out only moves that change nothing but the order of
        // interchangeable piles (a whole pile to an empty pile like it).
        // A won game clears the board, rules and all: each move is played from a copy of
        // the game as it stands.
        const GameState before = board.game;
        auto putBack = [&] {
          board.game = before;
          WritePosition(board, before.position);
        };
        for (const MoveKey& missing : AcceptedByEngine(board)) {
          if (offered.count(missing) != 0) continue;
          ASSERT_TRUE(PlayAction(board, host, ActionOf(missing)));
          ModelState engine(*model);
          ReadPosition(board.game, *model, engine);
          EXPECT_EQ(engine.Key(), state.Key())
              << "not offered: " << std::get<0>(missing) << " to " << std::get<3>(missing);
          putBack();
        }
        for (const MoveKey& move : offered) {
          EXPECT_TRUE(PlayAction(board, host, ActionOf(move)))
              << "offered and refused: " << std::get<0>(move) << " to " << std::get<3>(move);
          putBack();
        }

        const Key128 key = state.Key();
        for (const ModelMove& move : moves) {
          const size_t mark = state.Mark();
          std::vector<Action> actions;
          bool won = false;
          ASSERT_TRUE(rules.Play(state, move, &won, &actions));
          host.won = false;
          ASSERT_TRUE(PlayOnEngine(board, host, actions)) << actions.size() << " actions";
          EXPECT_EQ(won, host.won);
          if (!won) meet(state);
          if (!won) {
            ModelState engine(*model);
            ReadPosition(board.game, *model, engine);
            EXPECT_EQ(Difference(*model, state, engine), "")
                << "after the move from " << int{move.from} << " to " << int{move.to};
          }
          state.UndoTo(mark);
          EXPECT_EQ(state.Key(), key);
          putBack();
        }
        if (moves.empty()) break;
        const ModelMove& chosen = moves[walk.Below(static_cast<int32_t>(moves.size()))];
        std::vector<Action> actions;
        bool won = false;
        ASSERT_TRUE(rules.Play(state, chosen, &won, &actions));
        host.won = false;
        ASSERT_TRUE(PlayOnEngine(board, host, actions));
        if (won) break;
      }
    }
  }
  // The model must cover most of the collection for the fast path to matter.
  EXPECT_GT(compiled, 3 * 140);
}

}  // namespace
}  // namespace tarnwick::solver
