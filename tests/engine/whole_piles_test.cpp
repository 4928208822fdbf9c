// SPDX-License-Identifier: GPL-3.0-or-later
// Compact piles that move only whole along a row: which pile may go on which (the top card
// of each deciding, one or three places back), how a press takes them, how the row closes
// up behind them, and the game won when one pile holds every card.
#include <gtest/gtest.h>

#include <string>

#include "engine/autoplay.h"
#include "engine/geometry.h"
#include "engine/move_rules.h"
#include "engine/moves.h"
#include "engine/press_requests.h"
#include "engine/row.h"
#include "engine/rules_text.h"
#include "support/board_builder.h"

namespace tarnwick {
namespace {

using testing::CenterOf;
using testing::RectText;

// Every card of one deck, as a pile.
std::string WholeDeck() {
  std::string text;
  for (const char suit : {'H', 'D', 'S', 'C'}) {
    for (const char rank : std::string("A23456789TJQK")) {
      text += std::string(text.empty() ? "" : " ") + rank + suit;
    }
  }
  return text;
}

class WholePilesTest : public testing::BoardTest {
 protected:
  // A row of compact piles, one a place, taking piles one or three places back that match
  // their top card in suit or rank; the row closes up after every move.
  void LayRow(std::initializer_list<const char*> piles) {
    int place = 1;
    for (const char* cards : piles) {
      BoardObject& pile = Add(ObjectType::kTableau, place - 1, 1, cards);
      pile.isCompact = true;
      pile.startRank = kRankNoneStored;
      pile.ruleOfPut = SuitRule::kSameSuit;
      pile.ruleOfRankPut = RankRule::kEqualRankOrSuit;
      pile.rowPlace = place++;
      pile.rowSteps = 1u << 1 | 1u << 3;
    }
    EditDefinition(board->game).rowCloseUp = RowCloseUp::kAtOnce;
  }
  bool Accepts(int source, int target) const {
    const PileView cards = board->game.cards(source);
    return CanPut(board->game, target, cards.data(), static_cast<int>(cards.size()), source);
  }
  bool Move(int from, int target) {
    if (!LiftCards(*board, host, from, board->game.count(from), 0, Point{})) return false;
    return DropHeldCards(*board, host, target);
  }
};

TEST_F(WholePilesTest, APileGoesOneOrThreePlacesBackOnATopCardOfItsSuitOrRank) {
  LayRow({"5H", "9S", "3S", "2H 7C", "7S"});
  const struct {
    int source;
    int target;
    bool accepted;
    const char* why;
  } cases[] = {
      {4, 3, true, "one back, same rank"},
      {4, 1, true, "three back, same suit"},
      {4, 2, false, "two back, although the suits match"},
      {4, 0, false, "four back, and nothing matches"},
      {3, 0, false, "three back, but only the bottom card shares the suit"},
      {3, 4, false, "forward, although the ranks match"},
      {1, 0, false, "one back, neither suit nor rank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Accepts(c.source, c.target), c.accepted);
  }
}

TEST_F(WholePilesTest, APressTakesTheWholePileAndTheRowClosesUpBehindIt) {
  LayRow({"5H", "9S", "3S", "2H 7C", "7S"});
  // Only the whole pile moves, wherever the pile is pressed.
  EXPECT_FALSE(CanTakeRun(board->game, 3, 1));
  EXPECT_TRUE(CanTakeRun(board->game, 3, 2));
  const Rect base = ObjectBase(board->layout, board->game.object(3));
  EXPECT_EQ(RectText(ActiveRect(board->layout, board->game, 3)), RectText(base));
  EXPECT_EQ(RectText(PileExtent(board->layout, board->game, 3)), RectText(base));
  EXPECT_EQ(TakeCountAt(board->layout, board->game, 3, Point{base.left + 2, base.top + 2}), 2);
  std::vector<PressRequest> requests;
  ListPressRequests(board->game, 3, requests);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].count, 2);
  Rect frame;
  ASSERT_TRUE(HighlightAt(*board, CenterOf(base), &frame));
  EXPECT_EQ(RectText(frame), RectText(base));

  PressObjectAt(*board, host, 3, CenterOf(base));
  EXPECT_EQ(Held(), "2H 7C");
  DropHeldCards(*board, host, 3);  // back where it lay
  ASSERT_TRUE(Move(2, 1));
  EXPECT_EQ(Pile(1), "9S 3S");
  // The piles after the gap moved back one place each.
  EXPECT_EQ(Pile(2), "2H 7C");
  EXPECT_EQ(Pile(3), "7S");
  EXPECT_EQ(Pile(4), "");
  // Now 7S is one back from nothing and one after 7C: the steps count from where it stands.
  EXPECT_TRUE(Accepts(3, 2));
  EXPECT_FALSE(Accepts(3, 1));
}

TEST_F(WholePilesTest, TheGameIsWonWhenOnePileHoldsEveryCard) {
  const std::string deck = WholeDeck();
  LayRow({deck.substr(0, deck.size() - 3).c_str(), "KC"});
  EditDefinition(board->game).winCondition = WinCondition::kOnePileLeft;
  EXPECT_FALSE(IsWon(board->game));
  ASSERT_TRUE(Move(1, 0));  // the King of clubs on the Queen of clubs
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_FALSE(board->game.isGameLoaded);
}

TEST_F(WholePilesTest, TheStatusBarSaysHowAPileOfTheRowMoves) {
  LayRow({"5H", "9S"});
  EXPECT_EQ(DescribeObject(board->game, 1).hint,
            "Build on cards of the same rank, or in same suit whatever the rank. The pile moves "
            "only whole. A pile comes here only from 1 or 3 places further along the row. ");
}

}  // namespace
}  // namespace tarnwick
