// SPDX-License-Identifier: GPL-3.0-or-later
// How the keys beyond the original format act in play: run limits, foundations built by
// other steps, completed suits that leave by themselves, tableau redeals with the merci,
// covered cards and discarded pairs, and the goal of clearing the layout.
#include <gtest/gtest.h>

#include "engine/automatic_moves.h"
#include "engine/autoplay.h"
#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/history.h"
#include "engine/move_rules.h"
#include "engine/moves.h"
#include "engine/press_requests.h"
#include "engine/rules_text.h"
#include "support/board_builder.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

using testing::AddObject;
using testing::CenterOf;
using testing::MakeBoard;
using testing::ParseCards;
using testing::PileText;
using testing::SetPile;

class ScriptKeysTest : public testing::BoardTest {
 protected:
  // The rules of the object in `slot`, to change as a script would have set them.
  BoardObject& Object(int slot) { return EditDefinition(board->game).objects[slot]; }
  int Count(int slot) const { return board->game.count(slot); }
  int CountObjects() const { return ObjectCount(board->game); }
  // A tableau built on equal ranks whatever the suits, giving runs of one rank, that any
  // card may start.
  BoardObject& AddEqualRankPile(int column, const char* cards) {
    BoardObject& pile = Add(ObjectType::kTableau, column, 1, cards);
    pile.ruleOfRankPut = RankRule::kEqualRank;
    pile.ruleOfRankTake = RankRule::kEqualRank;
    pile.ruleOfPut = SuitRule::kAnyColor;
    pile.ruleOfTake = SuitRule::kAnyColor;
    pile.startRank = kRankAny;
    return pile;
  }
  Point OnObject(int slot) const { return CenterOf(ActiveRect(board->layout, board->game, slot)); }
  // Lifts the top `count` cards of a tableau (or the top card of another object) and drops
  // them on target; true when the drop counted.
  bool Move(int from, int count, int target) {
    if (!LiftCards(*board, host, from, count, Count(from) - 1, Point{})) return false;
    return DropHeldCards(*board, host, target);
  }
};

// ---- RUN_LIMIT -----------------------------------------------------------------------

TEST_F(ScriptKeysTest, FreeSpaceLimitCountsCellsAndEmptyPilesThatTakeAnyCard) {
  // Runs of 5 alternate-colour cards; 2 empty cells, 1 empty pile that takes any card and
  // 1 that takes only a King.
  BoardObject& from = Add(ObjectType::kTableau, 0, 1, "9S 8H 7S 6H 5S");
  from.runLimit = RunLimit::kFreeSpace;
  Add(ObjectType::kTableau, 1, 1, "TD").runLimit = RunLimit::kFreeSpace;
  Add(ObjectType::kTableau, 2, 1, "").startRank = kRankAny;
  Add(ObjectType::kTableau, 3, 1, "").startRank = kKing;
  Add(ObjectType::kCell, 0, 0, "");
  Add(ObjectType::kCell, 1, 0, "");
  Add(ObjectType::kCell, 2, 0, "QC");
  // (2 + 1) * 2^1 = 6 on a pile with cards; halved to 3 for the empty pile.
  EXPECT_EQ(FreeSpaceRunLimit(board->game, 0, -1), 6);
  EXPECT_EQ(FreeSpaceRunLimit(board->game, 2, -1), 3);
  EXPECT_TRUE(CanTakeRun(board->game, 0, 5));
  std::vector<Card> run = ParseCards("9S 8H 7S 6H 5S");
  Object(2).runLimit = RunLimit::kFreeSpace;
  EXPECT_FALSE(CanPut(board->game, 2, run.data(), 4));
  EXPECT_TRUE(CanPut(board->game, 2, run.data() + 2, 3));
  EXPECT_TRUE(Move(0, 5, 1));
  EXPECT_EQ(Pile(1), "TD 9S 8H 7S 6H 5S");
}

TEST_F(ScriptKeysTest, APileLeftEmptyByTheLiftIsNoFreeSpaceForItsOwnRun) {
  BoardObject& from = Add(ObjectType::kTableau, 0, 1, "8H 7S 6H");
  from.runLimit = RunLimit::kFreeSpace;
  from.startRank = kRankAny;
  BoardObject& empty = Add(ObjectType::kTableau, 1, 1, "");
  empty.runLimit = RunLimit::kFreeSpace;
  empty.startRank = kRankAny;
  Add(ObjectType::kCell, 0, 0, "");
  // With one cell and the other pile empty, 4 cards could move to a pile with cards but
  // only 2 to the empty one: the source, empty once lifted, does not count.
  EXPECT_TRUE(CanTakeRun(board->game, 0, 3));
  EXPECT_FALSE(Move(0, 3, 1));
  EXPECT_EQ(Pile(0), "8H 7S 6H");
  EXPECT_TRUE(Move(0, 2, 1));
  EXPECT_EQ(Pile(1), "7S 6H");
}

TEST_F(ScriptKeysTest, TopCardOrWholePileRefusesPartOfARun) {
  BoardObject& pile = Add(ObjectType::kTableau, 0, 1, "9S 8H 7S");
  pile.runLimit = RunLimit::kTopCardOrWholePile;
  EXPECT_TRUE(CanTakeRun(board->game, 0, 1));
  EXPECT_FALSE(CanTakeRun(board->game, 0, 2));
  EXPECT_TRUE(CanTakeRun(board->game, 0, 3));
  EXPECT_NE(DescribeObjectUnderCursor(board->game, board->layout, OnObject(0))
                .hint.find("Move the top card or the whole pile. "),
            std::string::npos);
}

// ---- STEP ----------------------------------------------------------------------------

TEST_F(ScriptKeysTest, AFoundationBuiltByThreesGoesRoundTheRanks) {
  BoardObject& foundation = Add(ObjectType::kFoundation, 0, 0, "QS");
  foundation.step = 3;
  foundation.suitRule = SuitRule::kAnyColor;
  struct Case {
    const char* card;
    bool accepted;
  } cases[] = {{"2H", true}, {"KH", false}, {"3D", false}, {"AS", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    std::vector<Card> card = ParseCards(c.card);
    EXPECT_EQ(CanPutOnFoundation(board->game, 0, card.data(), 1), c.accepted);
  }
  foundation.startRank = 3;
  SetPile(*board, foundation, "");
  EXPECT_EQ(DescribeObjectUnderCursor(board->game, board->layout, OnObject(0)).hint,
            "Build up by threes in any suit from Three to King. ");
}

// ---- SEQUENCE = ANY RANK and RANK_GATE -----------------------------------------------

TEST_F(ScriptKeysTest, AGatedFoundationTakesOnlyRanksOfTheOneBeforeIt) {
  // Built in suit in any order from a Six; the second, third and fourth foundations open
  // only to the ranks of the one before them, their first card too.
  for (const char* cards : {"6H 2H KH", "6S", "", ""}) {
    BoardObject& foundation = Add(ObjectType::kFoundation, 0, 0, cards);
    foundation.sequence = Sequence::kAnyOrder;
    foundation.startRank = 6;
    if (std::string_view(cards) != "6H 2H KH") foundation.rankGate = RankGate::kFoundationBefore;
  }
  Add(ObjectType::kReserve, 0, 1, "6D 2S 9S 4H");
  struct Case {
    const char* card;
    int foundation;
    bool accepted;
  } cases[] = {
      {"4H", 0, true},   // any rank on the first, in its suit
      {"4D", 0, false},  // but not another suit
      {"2S", 1, true},   // a Two lies on the first
      {"9S", 1, false},  // a Nine does not
      {"6D", 2, true},   // a Six starts the next one, the one before holding a Six
      {"2D", 2, false},  // no other rank starts it
      {"6C", 3, false},  // nor may a Six start the last before the third has one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + std::to_string(c.foundation));
    std::vector<Card> card = ParseCards(c.card);
    EXPECT_EQ(CanPutOnFoundation(board->game, c.foundation, card.data(), 1), c.accepted);
  }
  // The foundations start in order, so a Six has one place to go and goes there by itself.
  SetPile(*board, 4, "6D");
  EXPECT_TRUE(IsSafeToFoundation(board->game, 4));
  EXPECT_EQ(AcceptingFoundation(board->game, 4, 0), 2);
  EXPECT_EQ(DescribeObject(board->game, 1).hint,
            "Start from Six, then build any rank in same suit. A rank goes here only once it "
            "lies on the foundation before. ");
}

// ---- AFTER_LAST and ASCENDING OR DESCENDING ONE WAY ----------------------------------

TEST_F(ScriptKeysTest, AFoundationStartsAgainOrTurnsBackAfterItsLastRank) {
  // Down from a Six in any suit, four times over; up from an Ace in suit, then back down.
  BoardObject& again = Add(ObjectType::kFoundation, 0, 0, "");
  again.startRank = 6;
  again.sequence = Sequence::kDescending;
  again.suitRule = SuitRule::kAnyColor;
  again.maxCards = 24;
  again.afterLast = AfterLast::kStartAgain;
  BoardObject& back = Add(ObjectType::kFoundation, 1, 0, "");
  back.maxCards = 26;
  back.afterLast = AfterLast::kTurnBack;
  struct Case {
    int foundation;
    const char* pile;
    const char* card;
    bool accepted;
  } cases[] = {
      {0, "6H 5S 4D 3C 2H", "AS", true},
      {0, "6H 5S 4D 3C 2H AS", "6D", true},  // a Six after the Ace
      {0, "6H 5S 4D 3C 2H AS", "KD", false},
      {0, "6H 5S 4D 3C 2H AS 6D", "5C", true},
      {1, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH", "KH", true},
      {1, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", "KH", true},   // the King again
      {1, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", "AH", false},  // no wrap to the Ace
      {1, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH KH", "QH", true},
      {1, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH KH", "KS", false},
      {1, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH KH QH", "JH", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.pile);
    SetPile(*board, c.foundation, c.pile);
    std::vector<Card> card = ParseCards(c.card);
    EXPECT_EQ(CanPutOnFoundation(board->game, c.foundation, card.data(), 1), c.accepted);
  }
  EXPECT_EQ(DescribeObject(board->game, 0).hint,
            "Build down in any suit from Six (maximum 24 cards in the pile). After the Ace comes "
            "a Six again. ");
  EXPECT_NE(DescribeObject(board->game, 1)
                .hint.find("After the King comes another King, and then back down. "),
            std::string::npos);
}

TEST_F(ScriptKeysTest, APileBuiltOneWayKeepsTheWayItsTopCardsShow) {
  BoardObject& pile = Add(ObjectType::kTableau, 0, 1, "");
  pile.ruleOfPut = SuitRule::kSameSuit;
  pile.ruleOfRankPut = RankRule::kOneWay;
  struct Case {
    const char* pile;
    const char* card;
    bool accepted;
  } cases[] = {
      {"7C", "8C", true},     {"7C", "6C", true},      // either way on one card
      {"2C 3C", "4C", true},  {"2C 3C", "2C", false},  // up once it went up
      {"9C 8C", "7C", true},  {"9C 8C", "9C", false},  // down once it went down
      {"KD 3C", "4C", true},  {"KD 3C", "2C", true},   // cards dealt out of sequence show no way
      {"2C 3C", "4D", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + " on " + c.pile);
    SetPile(*board, 0, c.pile);
    std::vector<Card> card = ParseCards(c.card);
    EXPECT_EQ(CanPut(board->game, 0, card.data(), 1), c.accepted);
  }
  EXPECT_EQ(DescribeObject(board->game, 0).hint.substr(0, 41),
            "Build up or down in same suit, each pile ");
}

// ---- RULE_OF_PUT = BEATEN IN SUIT and RULE_OF_RANK_PUT = NONE -------------------------

TEST_F(ScriptKeysTest, ACardGoesWhileAHigherCardOfItsSuitShowsElsewhere) {
  BoardObject& discard = Add(ObjectType::kFoundation, 0, 0, "");
  discard.foundationRuleOfPut = FoundationPutRule::kBeatenInSuit;
  discard.maxCards = 52;
  int column = 0;
  for (const char* cards : {"KH 9H", "QH", "AS 5C", "3S"}) {
    BoardObject& pile = Add(ObjectType::kTableau, column++, 1, cards);
    pile.startRank = kRankAny;
    pile.ruleOfRankPut = RankRule::kNone;
  }
  // Slots: 1 "KH 9H", 2 "QH", 3 "AS 5C", 4 "3S".
  EXPECT_EQ(AcceptingFoundation(board->game, 1, 1), 0);   // the Nine under the Queen
  EXPECT_EQ(AcceptingFoundation(board->game, 2, 0), -1);  // the Queen: the King is buried
  EXPECT_EQ(AcceptingFoundation(board->game, 3, 1), -1);  // the Five: no club shows
  SetPile(*board, 3, "AS");
  EXPECT_EQ(AcceptingFoundation(board->game, 4, 0), 0);   // the Three: the Ace ranks highest
  EXPECT_EQ(AcceptingFoundation(board->game, 3, 0), -1);  // and is never beaten
  // Lifted, the Nine leaves its King on top of its own pile: that King does not beat it.
  SetPile(*board, 2, "5D");
  ASSERT_TRUE(LiftCards(*board, host, 1, 1, 0, Point{}));
  EXPECT_FALSE(DropHeldCards(*board, host, 0));
  // No card goes on another; an empty pile takes any.
  std::vector<Card> card = ParseCards("QH");
  EXPECT_FALSE(CanPut(board->game, 2, card.data(), 1));
  SetPile(*board, 2, "");
  EXPECT_TRUE(CanPut(board->game, 2, card.data(), 1));
  EXPECT_EQ(DescribeObject(board->game, 0).hint,
            "Discard a card while another pile shows a higher card of its suit; Aces rank "
            "highest. ");
  EXPECT_EQ(DescribeObject(board->game, 2).hint.substr(0, 30), "No card goes on another here. ");
}

// ---- TAKE_COMPLETED_SUITS ------------------------------------------------------------

TEST_F(ScriptKeysTest, ACompletedSuitLeavesAfterTheDropThatMadeIt) {
  BoardObject& foundation = Add(ObjectType::kFoundation, 0, 0, "");
  foundation.foundationRuleOfPut = FoundationPutRule::kSuite;
  foundation.takesCompletedSuits = true;
  BoardObject& tableau = Add(ObjectType::kTableau, 0, 1, "#4D KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S");
  tableau.ruleOfPut = SuitRule::kSameSuit;
  tableau.ruleOfTake = SuitRule::kSameSuit;
  Add(ObjectType::kTableau, 1, 1, "AS");
  Record();
  EXPECT_TRUE(Move(2, 1, 1));
  EXPECT_EQ(Pile(1), "#4D");
  EXPECT_EQ(Pile(0), "AS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S KS");
  Undo(*board, host);
  EXPECT_EQ(Pile(2), "AS");
  EXPECT_EQ(Count(0), 0);
}

TEST_F(ScriptKeysTest, ACardDealtByTheStockCanCompleteASuit) {
  Add(ObjectType::kStock, 0, 0, "#AH");
  BoardObject& foundation = Add(ObjectType::kFoundation, 1, 0, "");
  foundation.foundationRuleOfPut = FoundationPutRule::kSuite;
  foundation.takesCompletedSuits = true;
  BoardObject& tableau = Add(ObjectType::kTableau, 0, 1, "KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H");
  tableau.isWaste = true;
  ClickStock(*board, host, 0);
  EXPECT_EQ(Count(1), 13);
  EXPECT_EQ(Count(2), 0);
}

// ---- REDEAL_TABLEAUS and MERCI -------------------------------------------------------

class RedealTest : public ScriptKeysTest {
 protected:
  void SetUp() override {
    ScriptKeysTest::SetUp();
    BoardObject& stock = Add(ObjectType::kStock, 0, 0, "");
    stock.tableauRedeal = TableauRedeal::kInOrder;
    stock.redealGroup = 2;
    position().maxRedial = 1;
    position().mercisLeft = 1;
    for (const char* pile : {"5H 4S 3D", "9C", "", "KD QD"}) {
      BoardObject& tableau = Add(ObjectType::kTableau, 1 + CountTableaus(), 1, pile);
      tableau.maxMove = 1;
      tableau.startRank = kRankNoneStored;
    }
    Record();
  }
  int CountTableaus() const { return ObjectCount(board->game) - 1; }
};

TEST_F(RedealTest, GathersInOrderDealsInGroupsAndUndoGivesTheRedealBack) {
  Point onStock = OnObject(0);
  EXPECT_EQ(DescribeObjectUnderCursor(board->game, board->layout, onStock).hint,
            "1 redeal left. Click to gather the tableaus and deal them again. ");
  ClickStock(*board, host, 0);
  EXPECT_EQ(DescribeObjectUnderCursor(board->game, board->layout, onStock).hint,
            "No redeals. You may draw one buried card (merci). ");
  EXPECT_EQ(Pile(1), "5H 4S");
  EXPECT_EQ(Pile(2), "3D 9C");
  EXPECT_EQ(Pile(3), "KD QD");
  EXPECT_EQ(Pile(4), "");
  EXPECT_EQ(position().maxRedial, 0);
  ClickStock(*board, host, 0);
  EXPECT_EQ(host.beeps, 1);
  Undo(*board, host);
  EXPECT_EQ(Pile(1), "5H 4S 3D");
  EXPECT_EQ(position().maxRedial, 1);
}

TEST_F(RedealTest, TheMerciComesAfterTheLastRedealAndARefusedDropPutsItBack) {
  Point onBuried = CenterOf(CardRect(board->layout, board->game, 1, 0, false));
  PressBoard(*board, host, onBuried);
  EXPECT_FALSE(HoldsCards(board->drag)) << "no merci while a redeal is left";
  ClickStock(*board, host, 0);  // 5H 4S | 3D 9C | KD QD
  onBuried = CenterOf(CardRect(board->layout, board->game, 3, 0, false));
  Rect framed;
  ASSERT_TRUE(HighlightAt(*board, onBuried, &framed)) << "the merci card is framed";
  EXPECT_EQ(framed.bottom - framed.top, board->layout.verticalStep);
  PressBoard(*board, host, onBuried);
  ASSERT_EQ(PileText(board->drag.dragCards), "KD");
  EXPECT_FALSE(DropHeldCards(*board, host, 1));
  EXPECT_EQ(Pile(3), "KD QD");
  EXPECT_EQ(position().mercisLeft, 1);
  // Drawn again and dropped on the empty tableau that takes it, it is used up.
  Object(4).startRank = kRankAny;
  PressBoard(*board, host, onBuried);
  EXPECT_TRUE(DropHeldCards(*board, host, 4));
  EXPECT_EQ(Pile(4), "KD");
  EXPECT_EQ(position().mercisLeft, 0);
  Undo(*board, host);
  EXPECT_EQ(position().mercisLeft, 1);
  EXPECT_EQ(Pile(3), "KD QD");
}

// ---- COVERED_BY, pairs and WIN = LAYOUT CLEARED --------------------------------------

class PairsTest : public ScriptKeysTest {
 protected:
  void SetUp() override {
    ScriptKeysTest::SetUp();
    EditDefinition(board->game).winCondition = WinCondition::kLayoutCleared;
    BoardObject& discard = Add(ObjectType::kFoundation, 0, 0, "");
    discard.foundationRuleOfPut = FoundationPutRule::kPairsSum;
    discard.pairSum = 13;
    discard.maxCards = 52;
    Add(ObjectType::kReserve, 1, 1, "#8C").coveredBy[0] = 3;  // apex, under both
    Object(1).coveredBy[1] = 4;
    Add(ObjectType::kReserve, 1, 2, "5D");
    Add(ObjectType::kReserve, 2, 2, "KS");
    Add(ObjectType::kWaste, 2, 0, "");
    for (int slot = 1; slot <= 3; ++slot) Object(slot).takeOnlyTopCard = true;
    EvaluateEvents(board->game, board->drag);
    Record();
  }
};

TEST_F(PairsTest, ACoveredCardIsLockedUntilItsCoversAreGoneThenTurnedUp) {
  EXPECT_TRUE(board->game.isDisabled(1));
  EXPECT_EQ(DescribeObjectUnderCursor(board->game, board->layout, OnObject(1)).hint,
            " The card is covered by other cards.");
  SendToFoundation(*board, host, OnObject(3));  // the King
  EXPECT_TRUE(board->game.isDisabled(1));
  SetPile(*board, 4, "8H");
  // The Eight of hearts pairs with the Five of diamonds.
  EXPECT_TRUE(Move(4, 1, 2));
  EXPECT_EQ(Pile(0), "KS 8H 5D");
  EXPECT_FALSE(board->game.isDisabled(1));
  EXPECT_EQ(Pile(1), "8C");
}

TEST_F(PairsTest, OnlyCardsAddingUpToThirteenPairAndClearingTheLayoutWins) {
  std::vector<Card> six = ParseCards("6H");
  EXPECT_FALSE(CanPut(board->game, 2, six.data(), 1));
  EXPECT_FALSE(CanPutOnFoundation(board->game, 0, six.data(), 1));
  SetPile(*board, 4, "5C");
  SetPile(*board, 1, "");  // the covered card gone, the King and the Five remain
  EvaluateEvents(board->game, board->drag);
  SendToFoundation(*board, host, OnObject(3));
  EXPECT_EQ(host.restartsPosted, 0);
  SetPile(*board, 4, "8S");
  EXPECT_TRUE(Move(4, 1, 2));
  EXPECT_EQ(host.restartsPosted, 1) << "the layout is clear, whatever the foundations hold";
}

// ---- PAIRS SUM n, COURT_CARDS, REFILL_ONLY and WIN = n CARDS ON FOUNDATIONS ----------

// A discard pile, a stock that only refills, and three one-card piles refilled from it.
class PairSumTest : public ScriptKeysTest {
 protected:
  void SetUp() override {
    ScriptKeysTest::SetUp();
    BoardObject& discard = Add(ObjectType::kFoundation, 0, 0, "");
    discard.foundationRuleOfPut = FoundationPutRule::kPairsSum;
    discard.maxCards = 52;
    Add(ObjectType::kStock, 1, 0, "#2C #3C #4C #5C").refillsOnly = true;
    for (int column = 0; column < 3; ++column) {
      BoardObject& pile = Add(ObjectType::kReserve, column, 1, "");
      pile.takeOnlyTopCard = true;
      pile.autoFillEmptySpace = AutoFillFrom::kStockThenWaste;
    }
  }
  BoardObject& Discard() { return Object(0); }
  // Whether the card, held, pairs with the top card of the first pile.
  bool Pairs(const char* held, const char* top) {
    SetPile(*board, 2, top);
    std::vector<Card> card = ParseCards(held);
    return CanPut(board->game, 2, card.data(), 1, 4);
  }
};

TEST_F(PairSumTest, SumsAndCourtCardsDecideWhichTwoCardsPair) {
  struct Case {
    int sum;
    CourtCards courts;
    const char* held;
    const char* top;
    bool pairs;
  } cases[] = {
      {14, CourtCards::kByValue, "7H", "7S", true},
      {14, CourtCards::kByValue, "AH", "KS", true},
      {14, CourtCards::kByValue, "6H", "7S", false},
      {10, CourtCards::kSameRank, "4H", "6S", true},
      {10, CourtCards::kSameRank, "JH", "JS", true},
      {10, CourtCards::kSameRank, "KH", "QS", false},
      {10, CourtCards::kSameRank, "TH", "TS", false},  // a Ten never goes
      {10, CourtCards::kSameRank, "9H", "AS", true},
      {11, CourtCards::kKingWithQueen, "KH", "QS", true},
      {11, CourtCards::kKingWithQueen, "KH", "QH", false},  // not of one suit
      {11, CourtCards::kKingWithQueen, "JH", "JD", true},
      {11, CourtCards::kKingWithQueen, "KH", "KS", false},
      {11, CourtCards::kKingWithQueen, "AH", "TS", true},
      {12, CourtCards::kKingWithQueen, "AH", "JS", false},  // courts never add up with numbers
      {11, CourtCards::kJackQueenKing, "5H", "6S", true},
      {11, CourtCards::kJackQueenKing, "JH", "QS", false},  // no King showing
      {11, CourtCards::kJackQueenKing, "JH", "JS", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.held) + " on " + c.top + " for " + std::to_string(c.sum));
    Discard().pairSum = c.sum;
    Discard().courtCards = c.courts;
    EXPECT_EQ(Pairs(c.held, c.top), c.pairs);
  }
}

TEST_F(PairSumTest, PairsOfOneSuitGoWhateverTheirRanks) {
  Discard().foundationRuleOfPut = FoundationPutRule::kPairsSameSuit;
  EXPECT_TRUE(Pairs("7H", "2H"));
  EXPECT_TRUE(Pairs("KS", "KS"));
  EXPECT_FALSE(Pairs("7H", "7D"));
  std::vector<Card> king = ParseCards("KH");
  EXPECT_FALSE(CanPutOnFoundation(board->game, 0, king.data(), 1));
  EXPECT_EQ(DescribeObject(board->game, 0).hint, "Discard pairs of the same suit. ");
}

TEST_F(PairSumTest, OnlyAKingCountedAsThirteenGoesAlone) {
  std::vector<Card> king = ParseCards("KH");
  for (int sum : {13, 14}) {
    Discard().pairSum = sum;
    EXPECT_EQ(CanPutOnFoundation(board->game, 0, king.data(), 1), sum == 13) << sum;
  }
  Discard().pairSum = 13;
  Discard().courtCards = CourtCards::kSameRank;
  EXPECT_FALSE(CanPutOnFoundation(board->game, 0, king.data(), 1));
}

TEST_F(PairSumTest, BothPilesOfAPairAreRefilledAndTheStockDealsNothing) {
  Discard().pairSum = 13;
  SetPile(*board, 2, "6H");
  SetPile(*board, 3, "7S");
  SetPile(*board, 4, "9D");
  Record();
  ClickStock(*board, host, 1);
  EXPECT_EQ(Count(1), 4) << "a stock that only refills deals nothing";
  std::vector<PressRequest> presses;
  ListPressRequests(board->game, 1, presses);
  EXPECT_TRUE(presses.empty());
  EXPECT_EQ(DescribeObject(board->game, 1).hint, "Cards from the stock fill the emptied spaces. ");
  EXPECT_TRUE(Move(3, 1, 2));
  EXPECT_EQ(Pile(0), "7S 6H");
  EXPECT_EQ(Pile(3), "5C") << "the source is refilled first";
  EXPECT_EQ(Pile(2), "4C") << "and the partner's pile after it";
  Undo(*board, host);
  EXPECT_EQ(Pile(2), "6H");
  EXPECT_EQ(Count(1), 4);
}

TEST_F(PairSumTest, AJackQueenAndKingGoTogetherAndEachPileIsRefilled) {
  Discard().pairSum = 11;
  Discard().courtCards = CourtCards::kJackQueenKing;
  SetPile(*board, 2, "QS");
  SetPile(*board, 3, "JH");
  SetPile(*board, 4, "KD");
  EXPECT_EQ(DescribeObject(board->game, 0).hint,
            "Discard pairs that add up to 11; a Jack, a Queen and a King go together. ");
  EXPECT_TRUE(Move(3, 1, 2));
  EXPECT_EQ(Pile(0), "JH QS KD");
  EXPECT_EQ(Pile(3) + " " + Pile(2) + " " + Pile(4), "5C 4C 3C");
  // A set the discard pile has no room for is refused.
  Discard().maxCards = 5;
  SetPile(*board, 2, "KS");
  SetPile(*board, 3, "QH");
  SetPile(*board, 4, "JC");
  EXPECT_FALSE(Move(3, 1, 2));
}

TEST_F(PairSumTest, AWinAtACountOfCardsOnTheFoundations) {
  Discard().pairSum = 13;
  EditDefinition(board->game).winCondition = WinCondition::kCardsOnFoundations;
  EditDefinition(board->game).winCards = 4;
  SetPile(*board, 1, "");
  SetPile(*board, 2, "6H");
  SetPile(*board, 3, "7S");
  SetPile(*board, 4, "KD");
  SendToFoundation(*board, host, OnObject(4));
  EXPECT_EQ(host.restartsPosted, 0);
  SetPile(*board, 4, "QC");
  EXPECT_TRUE(Move(3, 1, 2));
  EXPECT_EQ(host.restartsPosted, 0) << "three cards";
  SetPile(*board, 2, "AH");
  EXPECT_TRUE(Move(4, 1, 2));
  EXPECT_EQ(host.restartsPosted, 1) << "five cards: at least the four asked for";
}

// ---- START_RANK = FIRST CARD --------------------------------------------------------

TEST_F(ScriptKeysTest, TheFirstCardPlayedToAFoundationSetsTheRankOfThemAll) {
  for (int column = 0; column < 2; ++column) {
    BoardObject& foundation = Add(ObjectType::kFoundation, column, 0, "");
    foundation.startRank = kRankFirstCard;
    foundation.isWrap = true;
  }
  Add(ObjectType::kTableau, 0, 1, "6S 5H");
  Add(ObjectType::kTableau, 1, 1, "5S");
  Add(ObjectType::kTableau, 2, 1, "KH");
  Record();
  EXPECT_EQ(FirstCardRank(board->game), kRankAny);
  std::vector<Card> six = ParseCards("6S");
  EXPECT_TRUE(CanPutOnFoundation(board->game, 1, six.data(), 1)) << "any card may be the first";
  EXPECT_FALSE(IsSafeToFoundation(board->game, 2)) << "choosing the first card is no forced move";
  EXPECT_EQ(DescribeObject(board->game, 0).hint,
            "Build up in same suit; the first card played to a foundation sets the rank they "
            "all start from. ");
  EXPECT_TRUE(Move(2, 1, 0));
  EXPECT_EQ(FirstCardRank(board->game), 5);
  EXPECT_FALSE(CanPutOnFoundation(board->game, 1, six.data(), 1));
  EXPECT_TRUE(Move(3, 1, 1)) << "a Five starts the other foundation";
  EXPECT_TRUE(Move(2, 1, 1));
  EXPECT_EQ(Pile(1), "5S 6S");
  Undo(*board, host);
  Undo(*board, host);
  Undo(*board, host);
  EXPECT_EQ(FirstCardRank(board->game), kRankAny);
  std::vector<Card> king = ParseCards("KH");
  EXPECT_TRUE(CanPutOnFoundation(board->game, 1, king.data(), 1));
}

// ---- EQUAL RANK, FOUR OF A KIND, WIN = PILES OF FOUR OF A KIND, REDEAL_TABLEAUS = TO STOCK

TEST_F(ScriptKeysTest, PilesBuiltOnEqualRanksGiveRunsOfOneRank) {
  AddEqualRankPile(0, "7H 7S");
  struct Case {
    const char* group;
    bool taken;
  } cases[] = {{"7D", true}, {"7C 7D", true}, {"8D", false}, {"6D", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    std::vector<Card> group = ParseCards(c.group);
    EXPECT_EQ(CanPut(board->game, 0, group.data(), static_cast<int>(group.size())), c.taken);
  }
  EXPECT_TRUE(CanTakeRun(board->game, 0, 2));
  SetPile(*board, 0, "8H 7S");
  EXPECT_FALSE(CanTakeRun(board->game, 0, 2));
  EXPECT_EQ(DescribeObject(board->game, 0).hint, "Build on cards of the same rank in any suit. ");
}

TEST_F(ScriptKeysTest, FourOfAKindLeavesForItsPileAndTheSpaceIsRefilled) {
  BoardObject& sets = Add(ObjectType::kFoundation, 0, 0, "9C 9D 9H 9S");
  sets.foundationRuleOfPut = FoundationPutRule::kFourOfAKind;
  sets.takesCompletedSuits = true;
  sets.maxCards = 52;
  BoardObject& reserve = Add(ObjectType::kReserve, 1, 0, "5D KS");
  reserve.takeOnlyTopCard = true;
  for (const char* cards : {"7H 7S 7D", "7C"}) {
    AddEqualRankPile(CountObjects() - 2, cards).autoFillObjects[0] = 2;  // the reserve
  }
  std::vector<Card> three = ParseCards("7H 7S 7D");
  EXPECT_FALSE(CanPutOnFoundation(board->game, 0, three.data(), 3)) << "only four at once";
  Record();
  EXPECT_TRUE(Move(3, 1, 2));
  EXPECT_EQ(Pile(0), "9C 9D 9H 9S 7H 7S 7D 7C") << "on the sets it holds already";
  EXPECT_EQ(Pile(3), "KS") << "the source is refilled";
  EXPECT_EQ(Pile(2), "5D") << "and so is the pile the set left";
  Undo(*board, host);
  EXPECT_EQ(Pile(2), "7H 7S 7D");
  EXPECT_EQ(Count(0), 4);
}

TEST_F(ScriptKeysTest, TheGameIsWonWhenEveryPileHoldsFourOfAKind) {
  EditDefinition(board->game).winCondition = WinCondition::kPilesOfFourOfAKind;
  for (const char* cards : {"7H 7S 7D 7C", "", "KH KS KD"}) {
    AddEqualRankPile(CountObjects(), cards);
  }
  Add(ObjectType::kTableau, CountObjects(), 1, "KC");
  EXPECT_FALSE(IsWon(board->game));
  EXPECT_TRUE(Move(3, 1, 2));
  EXPECT_EQ(host.restartsPosted, 1);
}

TEST_F(ScriptKeysTest, AStockThatTakesTheTableausBackDealsThemAgainInTheirOrder) {
  BoardObject& stock = Add(ObjectType::kStock, 0, 0, "");
  stock.tableauRedeal = TableauRedeal::kToStock;
  stock.putToEmpty = PutToEmpty::kYes;
  position().maxRedial = -1;
  for (const char* cards : {"5H 4S", "9C"}) {
    Add(ObjectType::kTableau, CountObjects(), 1, cards).isWaste = true;
  }
  Record();
  EXPECT_EQ(DescribeObject(board->game, 0).hint,
            "Unlimited redeals. Click to gather the tableaus into the stock. ");
  ClickStock(*board, host, 0);
  EXPECT_EQ(Pile(0), "#9C #4S #5H");
  EXPECT_EQ(Count(1) + Count(2), 0);
  ClickStock(*board, host, 0);
  EXPECT_EQ(Pile(1), "5H");
  EXPECT_EQ(Pile(2), "4S");
  Undo(*board, host);
  Undo(*board, host);
  EXPECT_EQ(Pile(1), "5H 4S");
  EXPECT_EQ(Count(0), 0);
}

// ---- ROW_PLACE, ROW_WIDTH, ROW_CLOSE_UP and PAIRS_WHERE --------------------------------

// A discard pile for pairs of one rank, a stock, and a row of six one-card places in two
// lines of three:   1 2 3
//                   4 5 6
class RowTest : public ScriptKeysTest {
 protected:
  void SetUp() override {
    ScriptKeysTest::SetUp();
    EditDefinition(board->game).rowWidth = 3;
    BoardObject& discard = Add(ObjectType::kFoundation, 0, 0, "");
    discard.foundationRuleOfPut = FoundationPutRule::kPairsSameRank;
    discard.maxCards = 52;
    Add(ObjectType::kStock, 1, 0, "#9C #8C");
    for (int place = 1; place <= 6; ++place) {
      BoardObject& pile = Add(ObjectType::kReserve, (place - 1) % 3, 1 + (place - 1) / 3, "");
      pile.takeOnlyTopCard = true;
      pile.rowPlace = place;
    }
  }
  static constexpr int kFirstPlace = 2;  // the slot of place 1
  int Place(int place) const { return kFirstPlace + place - 1; }
  void Deal(const char* cards) {
    std::vector<Card> row = ParseCards(cards);
    for (int place = 1; place <= 6; ++place) {
      SetPile(*board, Place(place),
              place <= static_cast<int>(row.size()) ? PileText(PileView(&row[place - 1], 1)) : "");
    }
  }
  std::string Row() const {
    std::string text;
    for (int place = 1; place <= 6; ++place) text += (Pile(Place(place)) + ".");
    return text;
  }
  bool Pairs(int from, int to) {
    const Card card = board->game.position.top(Place(from));
    return CanPut(board->game, Place(to), &card, 1, Place(from));
  }
};

TEST_F(RowTest, WherePairsMayLieIsReadFromTheirPlaces) {
  Deal("7H 7S 7D 7C 2H 7H");
  struct Case {
    PairsWhere where;
    int from;
    int to;
    bool pairs;
  } cases[] = {
      {PairsWhere::kAnywhere, 1, 6, true},    {PairsWhere::kNeighbours, 1, 2, true},
      {PairsWhere::kNeighbours, 3, 4, false},  // the end of one line is no neighbour of the next
      {PairsWhere::kNeighbours, 2, 4, true},   // corner to corner
      {PairsWhere::kNeighbours, 1, 3, false}, {PairsWhere::kSameLine, 1, 3, true},
      {PairsWhere::kSameLine, 3, 6, true},    {PairsWhere::kSameLine, 1, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    Object(0).pairsWhere = c.where;
    EXPECT_EQ(Pairs(c.from, c.to), c.pairs);
  }
  std::vector<Card> seven = ParseCards("7S");
  EXPECT_FALSE(CanPut(board->game, Place(1), seven.data(), 1)) << "a card from nowhere";
}

TEST_F(RowTest, TheStockClosesUpTheRowAndFillsItsEnd) {
  EditDefinition(board->game).rowCloseUp = RowCloseUp::kByStock;
  Object(0).pairsWhere = PairsWhere::kNeighbours;
  Deal("7H 7S 2D 3C 4H");
  Record();
  EXPECT_TRUE(Move(Place(2), 1, Place(1)));
  EXPECT_EQ(Row(), "..2D.3C.4H..") << "the gaps wait for the stock";
  EXPECT_EQ(DescribeObject(board->game, 1).hint,
            "Click to close up the gaps and fill them from the stock. ");
  ClickStock(*board, host, 1);
  EXPECT_EQ(Row(), "2D.3C.4H.8C.9C..");
  Undo(*board, host);
  EXPECT_EQ(Row(), "..2D.3C.4H..");
}

TEST_F(RowTest, ARowClosesUpOnceTheStockIsEmptyOrAfterEveryMove) {
  Deal("7H 7S 2D 7D 4H 7C");
  EditDefinition(board->game).rowCloseUp = RowCloseUp::kWhenStockEmpty;
  EXPECT_TRUE(Move(Place(2), 1, Place(1)));
  EXPECT_EQ(Row(), "..2D.7D.4H.7C.") << "the stock still holds cards";
  SetPile(*board, 1, "");
  EditDefinition(board->game).rowCloseUp = RowCloseUp::kAtOnce;
  EXPECT_TRUE(Move(Place(6), 1, Place(4)));
  EXPECT_EQ(Row(), "2D.4H.....");
}

}  // namespace
}  // namespace tarnwick
