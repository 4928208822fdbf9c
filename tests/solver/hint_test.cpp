// SPDX-License-Identifier: GPL-3.0-or-later
// Hints through a game: the line they keep, no way back to a position played, an answer
// every time, and blind to the cards a player cannot see.
#include "solver/hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/shipped_games.h"
#include "engine_actions.h"
#include "solver/hint_text.h"
#include "solver/position.h"
#include "solver/solver_host.h"

namespace tarnwick::solver {
namespace {

Budget NodesOnly(int64_t nodes) {
  Budget budget;
  budget.positions = nodes;
  budget.seconds = 600;  // the node cap decides, so the answer does not depend on the machine
  return budget;
}

// The shipped game dealt with seed; fails the test when it does not load.
std::unique_ptr<Board> Deal(const std::string& fileName, uint32_t seed) {
  testing::ShippedGame game = testing::LoadShippedGame(fileName, seed);
  EXPECT_TRUE(game.loaded) << fileName << ": " << game.message;
  return std::move(game.board);
}

PackedPosition Encoded(const Board& board) {
  PackedPosition position;
  PositionCodec(board.game).Encode(board, position);
  return position;
}

// The slot of the object whose top card is rank of suit, or -1.
int PileTopped(const GameState& game, int rank, Suit suit) {
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const Card top = game.position.top(slot);
    if (game.count(slot) > 0 && top.rank == rank && top.suit == suit) return slot;
  }
  return -1;
}

struct FollowedGame {
  bool won = false;
  int moves = 0;
  int searches = 0;  // hints that were not the kept line's next move
  HintAnswer last;
};

// Plays the game on board by the hints, as a player pressing Hint does, and checks what
// every answer promises: a move plays and reaches a position not played before; "no moves"
// means that no action of any kind plays; "no progress" that some do, but none that turns
// a card or sends one home reaches a position not played before.
FollowedGame FollowHints(Board& board, const Budget& budget, int maxMoves,
                         const std::string& name) {
  FollowedGame followed;
  GameHints hints;
  hints.StartGame(board);
  for (; followed.moves < maxMoves; ++followed.moves) {
    const HintAnswer answer = hints.Find(board.game, board.random.state(), budget);
    followed.last = answer;
    if (!answer.continued) ++followed.searches;
    if (!HasMove(answer)) {
      const std::vector<Action> legal = ActionsTheEngineAccepts(board, ActionKinds::kAll);
      if (answer.kind == HintAnswer::Kind::kNoMoves) {
        EXPECT_TRUE(legal.empty()) << name << " move " << followed.moves;
      } else if (answer.kind == HintAnswer::Kind::kNoProgress) {
        EXPECT_FALSE(legal.empty()) << name;
        for (const Action& action : legal) {
          auto copy = std::make_unique<Board>();
          copy->game = board.game;
          copy->random = board.random;
          SolverHost host;
          PlayAction(*copy, host, action);
          const bool getsSomewhere =
              action.kind == Action::Kind::kTurn ||
              (action.kind == Action::Kind::kMove &&
               board.game.object(action.target).type == ObjectType::kFoundation);
          EXPECT_FALSE(getsSomewhere && !host.won && !hints.played().Contains(Encoded(*copy)))
              << name << " move " << followed.moves;
        }
      }
      return followed;
    }
    hints.Keep(answer.line);
    SolverHost host;
    EXPECT_TRUE(PlayAction(board, host, answer.move)) << name << " move " << followed.moves;
    if (host.won) {
      followed.won = true;
      ++followed.moves;
      return followed;
    }
    EXPECT_FALSE(hints.played().Contains(Encoded(board))) << name << " move " << followed.moves;
    hints.Observe(board);
  }
  return followed;
}

// With every card open, the hint plays the solver's own win: one search, then its line.
TEST(HintLineTest, WithEveryCardOpenTheHintsWinWhatTheSolverWins) {
  struct Case {
    const char* game;
    uint32_t seed;
  };
  for (const Case& c : {Case{"FreeCell.txt", 3}, Case{"Baker's Game.txt", 11},
                        Case{"Beleaguered Castle.txt", 4}, Case{"Black Hole.txt", 2}}) {
    std::unique_ptr<Board> board = Deal(c.game, c.seed);
    const Solution solution = Solve(board->game, NodesOnly(100'000), board->random.state());
    if (solution.verdict != Verdict::kWon) continue;
    const FollowedGame followed = FollowHints(*board, NodesOnly(100'000), 5'000, c.game);
    EXPECT_TRUE(followed.won) << c.game;
    EXPECT_EQ(followed.searches, 1) << c.game;
    EXPECT_EQ(followed.moves, static_cast<int>(solution.moves.size())) << c.game;
  }
}

// The deal players found the old hint going round in: 2♦ onto 3♣, then hint after hint.
TEST(HintLineTest, TheFreeCellDealThatLoopedIsWonWithoutARepeat) {
  std::unique_ptr<Board> board = Deal("FreeCell.txt", 2515297334u);
  const int two = PileTopped(board->game, 2, Suit::kDiamonds);
  const int three = PileTopped(board->game, 3, Suit::kClubs);
  ASSERT_GE(two, 0);
  ASSERT_GE(three, 0);
  SolverHost host;
  ASSERT_TRUE(PlayAction(
      *board, host,
      Action{Action::Kind::kMove, static_cast<int16_t>(two), 1, -1, static_cast<int16_t>(three)}));
  const FollowedGame followed = FollowHints(*board, NodesOnly(400'000), 5'000, "FreeCell");
  EXPECT_TRUE(followed.won);
}

TEST(HintLineTest, TheNextHintContinuesTheLineFromAnyOfItsPositions) {
  std::unique_ptr<Board> board = Deal("FreeCell.txt", 3);
  GameHints hints;
  hints.StartGame(*board);
  const HintAnswer first = hints.Find(board->game, board->random.state(), NodesOnly(100'000));
  ASSERT_EQ(first.kind, HintAnswer::Kind::kWinningLine);
  ASSERT_GE(first.line.actions.size(), 3u);
  EXPECT_FALSE(first.continued);
  hints.Keep(first.line);
  // Two moves of the line played without asking.
  SolverHost host;
  for (int k = 0; k < 2; ++k) {
    ASSERT_TRUE(PlayAction(*board, host, first.line.actions[k]));
    hints.Observe(*board);
  }
  const HintAnswer next = hints.Find(board->game, board->random.state(), NodesOnly(100'000));
  EXPECT_TRUE(next.continued);
  EXPECT_EQ(next.move, first.line.actions[2]);
  EXPECT_EQ(next.line.actions.size(), first.line.actions.size() - 2);
}

TEST(HintLineTest, AMoveOffTheLineSearchesAgainAndNeverGoesBack) {
  std::unique_ptr<Board> board = Deal("FreeCell.txt", 3);
  GameHints hints;
  hints.StartGame(*board);
  const HintAnswer first = hints.Find(board->game, board->random.state(), NodesOnly(100'000));
  hints.Keep(first.line);
  // A card to a free cell, which the line does not start with: the way back is a move too.
  const std::vector<Action> legal = ActionsTheEngineAccepts(*board, ActionKinds::kMovesOnly);
  const auto toCell = std::find_if(legal.begin(), legal.end(), [&](const Action& action) {
    return board->game.object(action.target).type == ObjectType::kCell && !(action == first.move);
  });
  ASSERT_NE(toCell, legal.end());
  SolverHost host;
  ASSERT_TRUE(PlayAction(*board, host, *toCell));
  hints.Observe(*board);
  const HintAnswer next = hints.Find(board->game, board->random.state(), NodesOnly(100'000));
  EXPECT_FALSE(next.continued);
  ASSERT_TRUE(HasMove(next));
  EXPECT_NE(next.move, (Action{Action::Kind::kMove, toCell->target, 1, -1, toCell->source}));
  for (const PackedPosition& position : next.line.after)
    EXPECT_FALSE(hints.played().Contains(position));
}

// The openings where a hint used to find nothing in time: it always offers a move now.
TEST(HintAnswerTest, AHintAlwaysOffersAMoveWhileOneLeadsSomewhereNew) {
  // Pyramid's deal 7 is lost from the start, and its hint says so: every 2 and two of the
  // Jacks lie in the stock, and no two cards of the stock ever pair.
  const std::pair<const char*, uint32_t> deals[] = {
      {"Spider two suits.txt", 7}, {"Pyramid.txt", 1}, {"Canfield.txt", 7},
      {"Klondike.txt", 7},         {"Yukon.txt", 7},   {"Golf.txt", 7},
      {"Forty Thieves.txt", 7}};
  for (const auto& [name, seed] : deals) {
    std::unique_ptr<Board> board = Deal(name, seed);
    GameHints hints;
    hints.StartGame(*board);
    const HintAnswer answer = hints.Find(board->game, board->random.state(), NodesOnly(256));
    ASSERT_TRUE(HasMove(answer)) << name;
    SolverHost host;
    EXPECT_TRUE(PlayAction(*board, host, answer.move)) << name;
  }
}

// Whole games played by hints with a small budget, every answer checked on the way; one
// test a game, each well within the time of a sanitizer build.
class WholeGameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(WholeGameTest, EveryAnswerKeepsItsPromise) {
  std::unique_ptr<Board> board = Deal(GetParam(), 21);
  const FollowedGame followed = FollowHints(*board, NodesOnly(1'024), 1'500, GetParam());
  EXPECT_TRUE(followed.won || !HasMove(followed.last)) << GetParam() << " still playing";
}

INSTANTIATE_TEST_SUITE_P(HintAnswerTest, WholeGameTest,
                         ::testing::Values("Golf.txt", "Canfield.txt", "Pyramid.txt",
                                           "TriPeaks.txt", "Yukon.txt", "FreeCell.txt"));

TEST(HintAnswerTest, ADealLostFromTheStartIsSaidToBeLostAtOnce) {
  std::unique_ptr<Board> board = Deal("Klondike by threes.txt", 2659624950u);
  GameHints hints;
  hints.StartGame(*board);
  const HintAnswer answer = hints.Find(board->game, board->random.state(), NodesOnly(800'000));
  EXPECT_EQ(answer.kind, HintAnswer::Kind::kLost);
  EXPECT_EQ(HintSentence(board->game, answer), "This deal cannot be won from here.");
}

// The same game with its face-down cards in another order.
GameState WithHiddenCardsRotated(const GameState& game) {
  GameState other = game;
  std::vector<std::pair<int, int>> hidden;  // slot, card
  for (int slot = 0; slot < ObjectCount(other); ++slot) {
    for (int k = 0; k < other.count(slot); ++k) {
      if (!other.position.card(slot, k).IsFaceUp()) hidden.emplace_back(slot, k);
    }
  }
  Position& position = other.position;
  for (size_t k = 0; k + 1 < hidden.size(); ++k) {
    Card a = position.card(hidden[k].first, hidden[k].second);
    Card b = position.card(hidden[k + 1].first, hidden[k + 1].second);
    std::swap(a.rank, b.rank);
    std::swap(a.suit, b.suit);
    position.SetCard(hidden[k].first, hidden[k].second, a);
    position.SetCard(hidden[k + 1].first, hidden[k + 1].second, b);
  }
  return other;
}

TEST(HintAnswerTest, TheHiddenCardsDoNotChangeTheHint) {
  for (const char* name : {"Klondike.txt", "Yukon.txt", "Canfield.txt"}) {
    for (int64_t nodes : {256, 40'000}) {
      std::unique_ptr<Board> board = Deal(name, 5);
      GameHints hints;
      hints.StartGame(*board);
      const HintAnswer hint = hints.Find(board->game, board->random.state(), NodesOnly(nodes));
      const HintAnswer other =
          hints.Find(WithHiddenCardsRotated(board->game), board->random.state(), NodesOnly(nodes));
      EXPECT_TRUE(HasMove(hint)) << name;
      EXPECT_EQ(hint.kind, other.kind) << name << " " << nodes;
      EXPECT_EQ(hint.move, other.move) << name << " " << nodes;
    }
  }
}

}  // namespace
}  // namespace tarnwick::solver
