// SPDX-License-Identifier: GPL-3.0-or-later
// Rules on where a card comes from or may go: the piles that may start an empty tableau
// (FILL_FROM), and piles whose cards go only to the foundations (GIVES_TO).
#include <gtest/gtest.h>

#include "engine/autoplay.h"
#include "engine/move_rules.h"
#include "engine/moves.h"
#include "engine/rules_text.h"
#include "support/board_builder.h"

namespace tarnwick {
namespace {

class CardSourcesTest : public testing::BoardTest {
 protected:
  // Slots: 0 a reserve, 1 a second reserve, 2 the waste, 3 a tableau with cards, 4 the
  // empty tableau that any rank may start.
  void SetUp() override {
    BoardTest::SetUp();
    Add(ObjectType::kReserve, 0, 0, "9H").takeOnlyTopCard = true;
    Add(ObjectType::kReserve, 1, 0, "").takeOnlyTopCard = true;
    Add(ObjectType::kWaste, 2, 0, "8S");
    Add(ObjectType::kTableau, 0, 1, "KS 7D");
    Add(ObjectType::kTableau, 1, 1, "").startRank = kRankAny;
  }
  BoardObject& Empty() { return EditDefinition(board->game).objects[4]; }
  // Whether the top card of `source` may start the empty tableau.
  bool Starts(int source) const {
    const Card top = board->game.position.top(source);
    return CanPut(board->game, 4, &top, 1, source);
  }
};

TEST_F(CardSourcesTest, OnlyTheNamedPilesStartAnEmptyTableau) {
  const struct {
    FillSource from;
    bool reserveHolds;  // whether the reserve still holds its card
    bool fromReserve, fromWaste, fromTableau;
  } cases[] = {
      {FillSource::kAny, true, true, true, true},
      {FillSource::kReserve, true, true, false, false},
      {FillSource::kReserve, false, false, false, false},
      {FillSource::kWaste, true, false, true, false},
      {FillSource::kReserveThenWaste, true, true, false, false},
      {FillSource::kReserveThenWaste, false, false, true, false},
      {FillSource::kReserveThenAny, true, true, false, false},
      {FillSource::kReserveThenAny, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from) * 10 + c.reserveHolds);
    Empty().fillFrom = c.from;
    testing::SetPile(*board, 0, c.reserveHolds ? "9H" : "");
    if (c.reserveHolds) EXPECT_EQ(Starts(0), c.fromReserve);
    EXPECT_EQ(Starts(2), c.fromWaste);
    EXPECT_EQ(Starts(3), c.fromTableau);
  }
}

TEST_F(CardSourcesTest, TheLastReserveCardStillStartsAPileOnceLifted) {
  Empty().fillFrom = FillSource::kReserveThenWaste;
  // Lifted, the reserve's only card leaves every reserve empty; it is a reserve card all
  // the same.
  ASSERT_TRUE(LiftCards(*board, host, 0, 1, 0, Point{}));
  EXPECT_TRUE(DropHeldCards(*board, host, 4));
  EXPECT_EQ(Pile(4), "9H");
  // A pile with cards is built on by its own rules, whoever gives the card.
  EXPECT_TRUE(LiftCards(*board, host, 2, 1, 0, Point{}));
  EXPECT_TRUE(DropHeldCards(*board, host, 4));
  EXPECT_EQ(Pile(4), "9H 8S");
  EXPECT_EQ(DescribeObject(board->game, 4).hint,
            "Build down in alternative color. Only a card from a reserve starts an empty pile; "
            "once the reserves are empty, only one from the waste. ");
}

TEST_F(CardSourcesTest, ACardThatGoesOnlyToTheFoundationsFindsNoOtherPile) {
  BoardObject& reserve = EditDefinition(board->game).objects[0];
  reserve.givesTo = GivesTo::kFoundations;
  Add(ObjectType::kFoundation, 3, 0, "7H 8H");  // slot 5
  EXPECT_FALSE(Starts(0));
  ASSERT_TRUE(LiftCards(*board, host, 0, 1, 0, Point{}));
  EXPECT_FALSE(DropHeldCards(*board, host, 4));
  EXPECT_EQ(Pile(0), "9H");
  EXPECT_TRUE(SendCardToFoundation(*board, host, 0, 0));
  EXPECT_EQ(Pile(5), "7H 8H 9H");
  EXPECT_NE(DescribeObject(board->game, 0).hint.find("Its cards go only to the foundations. "),
            std::string::npos);
}

}  // namespace
}  // namespace tarnwick
