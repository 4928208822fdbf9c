// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a row that are built up in suit from their first place: which card fills a
// gap, the redeal that keeps each line's sequence, and the game won when every line runs
// up to its King.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/autoplay.h"
#include "engine/history.h"
#include "engine/move_rules.h"
#include "engine/moves.h"
#include "engine/row.h"
#include "engine/rules_text.h"
#include "support/board_builder.h"

namespace tarnwick {
namespace {

using testing::ParseCards;

class RowLinesTest : public testing::BoardTest {
 protected:
  // Slot 0 a stock that redeals the row keeping its sequences; then the row's one-card
  // piles, `width` places a line, each gap taking the card after the one to its left and
  // the first place of a line a Two.
  void LayRow(int width, std::initializer_list<const char*> piles) {
    BoardObject& stock = Add(ObjectType::kStock, 0, 0, "");
    stock.tableauRedeal = TableauRedeal::kKeepSequences;
    position().maxRedial = 2;
    int place = 1;
    for (const char* cards : piles) {
      BoardObject& pile =
          Add(ObjectType::kTableau, (place - 1) % width, 1 + (place - 1) / width, cards);
      pile.cardsMax = 1;
      pile.startRank = 2;
      pile.rowPlace = place++;
      pile.rowFill = RowFill::kNextInSuit;
    }
    EditDefinition(board->game).rowWidth = width;
  }
  bool Fills(const char* card, int place) const {
    const std::vector<Card> group = ParseCards(card);
    return CanPut(board->game, place, group.data(), 1, -1);  // slot = place: the stock is 0
  }
};

TEST_F(RowLinesTest, AGapTakesTheCardAfterItsLeftNeighbourAndALineStartsWithATwo) {
  LayRow(4, {"2H", "3H", "", "9C", "", "KS", "", "5D"});
  const struct {
    const char* card;
    int place;
    bool accepted;
  } cases[] = {
      {"4H", 3, true},  {"4D", 3, false}, {"5H", 3, false},  // after the Three of hearts
      {"2S", 5, true},  {"3S", 5, false},                    // the first place of the second line
      {"AS", 7, false}, {"QS", 7, false},                    // nothing follows a King
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " in place " + std::to_string(c.place));
    EXPECT_EQ(Fills(c.card, c.place), c.accepted);
  }
  // The last place of the first line is no left neighbour of the second line's first.
  EXPECT_EQ(LeftNeighbour(board->game, 5), -1);
  EXPECT_EQ(LeftNeighbour(board->game, 6), 5);
  EXPECT_NE(DescribeObject(board->game, 3)
                .hint.find("An empty place takes the card one rank above the one to its left, "
                           "in its suit; at the start of a line, a Two. "),
            std::string::npos);
}

TEST_F(RowLinesTest, TheRedealKeepsEachLinesSequenceAndLeavesAGapAfterIt) {
  LayRow(4, {"2H", "3H", "7C", "5D", "9S", "2S", "", ""});
  Record();
  ClickStock(*board, host, 0);
  // The Two and Three of hearts stay; a gap follows them, and the second line, which starts
  // with no Two, keeps nothing and begins with its gap.
  EXPECT_EQ(Pile(1), "2H");
  EXPECT_EQ(Pile(2), "3H");
  EXPECT_EQ(Pile(3), "");
  EXPECT_EQ(Pile(5), "");
  std::vector<std::string> dealt;
  for (int slot : {4, 6, 7, 8}) {
    ASSERT_EQ(board->game.count(slot), 1) << slot;
    dealt.push_back(Pile(slot));
  }
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(dealt, (std::vector<std::string>{"2S", "5D", "7C", "9S"}));
  EXPECT_EQ(position().maxRedial, 1);
  EXPECT_EQ(Snapshots(), 2);
  Undo(*board, host);
  EXPECT_EQ(Pile(3), "7C");
  EXPECT_EQ(position().maxRedial, 2);
}

TEST_F(RowLinesTest, TheGameIsWonWhenEveryLineRunsFromItsTwoToItsKing) {
  const char* hearts[] = {"2H", "3H", "4H", "5H", "6H", "7H", "8H",
                          "9H", "TH", "JH", "QH", "KH", ""};
  const char* spades[] = {"2S", "3S", "4S", "5S", "6S", "7S", "8S",
                          "9S", "TS", "JS", "QS", "",   "KS"};
  BoardObject& stock = Add(ObjectType::kStock, 0, 0, "");
  stock.tableauRedeal = TableauRedeal::kKeepSequences;
  int place = 1;
  for (const char* const* line : {hearts, spades}) {
    for (int k = 0; k < 13; ++k) {
      BoardObject& pile = Add(ObjectType::kTableau, k, place > 13 ? 2 : 1, line[k]);
      pile.startRank = 2;
      pile.rowPlace = place++;
      pile.rowFill = RowFill::kNextInSuit;
    }
  }
  EditDefinition(board->game).rowWidth = 13;
  EditDefinition(board->game).winCondition = WinCondition::kLinesInSequence;
  EXPECT_FALSE(IsWon(board->game));
  // The King of spades moved into the gap after its Queen completes the second line.
  ASSERT_TRUE(LiftCards(*board, host, 26, 1, 0, Point{}));
  ASSERT_TRUE(DropHeldCards(*board, host, 25));
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_FALSE(board->game.isGameLoaded);
}

}  // namespace
}  // namespace tarnwick
