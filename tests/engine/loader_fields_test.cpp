// SPDX-License-Identifier: GPL-3.0-or-later
// What a successful load leaves on the board: the finish, the fields each key fills
// (defaults and keyword codes), the events, and a clean slate for the next game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "loader_test_support.h"

namespace tarnwick::testing {
namespace {

class LoaderTest : public ::testing::Test {
 protected:
  LoaderTest() : board(MakeSeededBoard()) {}

  bool Load(std::string_view script) { return LoadScriptText(dir, *board, host, script); }
  const BoardObject& Object(int number) const { return board->game.object(number - 1); }
  PileView Cards(int number) const { return board->game.cards(number - 1); }
  bool Disabled(int number) const { return board->game.isDisabled(number - 1); }

  TempDir dir;
  RecordingHost host;
  std::unique_ptr<Board> board;
};

// A stock, a waste and one more object made of the given keys, placed at (1, 12).
std::string GameWith(std::string_view objectKeys, std::string_view mainKeys = "") {
  return "[MAIN]\nNAME = Fields\nOBJECTS = 3\nHELP_ID = 1\n" + std::string(mainKeys) +
         "[OBJECT_1]\nTYPE = STOCK\nX = 1\nY = 1\n[OBJECT_2]\nTYPE = WASTE\nX = 8\nY = 1\n"
         "[OBJECT_3]\nX = 1\nY = 12\n" +
         std::string(objectKeys);
}

TEST_F(LoaderTest, FinishesTheLoadOfAKlondikeGame) {
  CopyLoaderFixture(dir, "klondike.txt");
  board->elapsed = ElapsedTime{1, 2, 3};
  board->layout.stockStep = 7;
  board->drag.dragCards[0] = Card{Suit::kHearts, 3, Side::kFaceUp};
  board->game.isGameLoaded = true;

  ASSERT_TRUE(LoadShown(dir, *board, host, "klondike.txt"));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.title, "Tarnwick [Klondike]");
  EXPECT_EQ(board->game.isGameLoaded, 1);
  EXPECT_EQ(board->game.definition->name.view(), "Klondike");
  EXPECT_EQ(board->game.definition->scriptName.view(), "klondike");
  EXPECT_EQ(ObjectCount(board->game), 13);
  EXPECT_EQ(board->game.definition->amountDecks, 1);
  EXPECT_EQ(board->game.definition->helpId, 1);
  EXPECT_EQ(board->game.definition->cardsWrapOnTableau, 0);
  EXPECT_EQ(board->layout.stockStep, 1);
  EXPECT_EQ(board->drag.dragCards[0].rank, 0);
  EXPECT_EQ(board->elapsed.hours + board->elapsed.minutes + board->elapsed.seconds, 0);
  EXPECT_EQ(host.shownTime, "Time: 00:00:00");
  EXPECT_EQ(host.clockRestarts, 1);
  EXPECT_EQ(host.boardInvalidations, 1);
  EXPECT_EQ(board->history.undoPosition, 1);  // the dealt position is the one snapshot
  EXPECT_EQ(board->history.undoTop, 1);
  EXPECT_EQ(board->history.snapshots[0].total(), 52);
}

TEST_F(LoaderTest, StoresTheDefaultsOfEachType) {
  CopyLoaderFixture(dir, "klondike.txt");
  ASSERT_TRUE(LoadShown(dir, *board, host, "klondike.txt"));

  const BoardObject& stock = Object(1);
  EXPECT_EQ(stock.type, ObjectType::kStock);
  EXPECT_EQ(board->game.position.maxRedial, -1);
  EXPECT_EQ(stock.putToEmpty, PutToEmpty::kNo);
  EXPECT_EQ(stock.maxPutOnEmptyPile, -1);
  EXPECT_FALSE(stock.isWaste);

  const BoardObject& waste = Object(2);
  EXPECT_EQ(waste.type, ObjectType::kWaste);
  EXPECT_TRUE(waste.isWaste);
  EXPECT_EQ(waste.putToEmpty, PutToEmpty::kYes);
  EXPECT_EQ(waste.amountCards, 3);
  EXPECT_EQ(waste.x, 8);
  EXPECT_EQ(waste.y, 1);

  const BoardObject& foundation = Object(3);
  EXPECT_EQ(foundation.type, ObjectType::kFoundation);
  EXPECT_EQ(foundation.startRank, kAce);
  EXPECT_EQ(foundation.startSuit, Suit::kNone);
  EXPECT_EQ(foundation.sequence, Sequence::kAscending);
  EXPECT_EQ(foundation.foundationRuleOfPut, FoundationPutRule::kOneByOne);
  EXPECT_EQ(foundation.suitRule, SuitRule::kSameSuit);
  EXPECT_EQ(foundation.maxCards, 13);
  EXPECT_TRUE(foundation.isWrap);
  EXPECT_FALSE(foundation.isTopCardAvailable);
  EXPECT_FALSE(foundation.putBaseCard);
  EXPECT_EQ(foundation.amountCards, 0);

  const BoardObject& tableau = Object(13);
  EXPECT_EQ(tableau.type, ObjectType::kTableau);
  EXPECT_EQ(tableau.amountCards, 7);
  EXPECT_EQ(tableau.amountOpenCards, 1);
  EXPECT_EQ(tableau.startRank, kKing);
  EXPECT_EQ(tableau.ruleOfPut, SuitRule::kAlternateColor);
  EXPECT_EQ(tableau.ruleOfTake, SuitRule::kAlternateColor);
  EXPECT_EQ(tableau.ruleOfRankPut, RankRule::kDescending);
  EXPECT_EQ(tableau.ruleOfRankTake, RankRule::kDescending);
  EXPECT_EQ(tableau.maxMove, 0);
  EXPECT_EQ(tableau.autoFillEmptySpace, AutoFillFrom::kNone);
  EXPECT_EQ(tableau.pileDirection, PileDirection::kDown);
  EXPECT_EQ(tableau.maxPutOnEmptyPile, -1);
  EXPECT_FALSE(Disabled(13));
  EXPECT_EQ(tableau.pileMask, 0);
  EXPECT_EQ(tableau.x, 43);
  EXPECT_EQ(tableau.y, 12);
}

// A field's stored code on object 3, so that one table can list fields of every type.
template <auto Member>
int32_t CodeOf(const GameState& game) {
  return static_cast<int32_t>(game.object(2).*Member);
}
int32_t DisabledCode(const GameState& game) { return game.isDisabled(2) ? 1 : 0; }
template <typename E>
int32_t Code(E value) {
  return static_cast<int32_t>(value);
}

struct FieldCase {
  const char* keys;  // keys of OBJECT_3
  std::function<int32_t(const GameState&)> field;
  int32_t expected;
};

TEST_F(LoaderTest, StoresTheCodeOfEachKeyword) {
  const FieldCase cases[] = {
      {"TYPE = TABLEAU\nSTART_RANK = NONE\n", CodeOf<&BoardObject::startRank>, kRankNoneStored},
      {"TYPE = TABLEAU\nSTART_RANK = ANY\n", CodeOf<&BoardObject::startRank>, kRankAny},
      {"TYPE = TABLEAU\nSTART_RANK = QUEEN\n", CodeOf<&BoardObject::startRank>, kQueen},
      {"TYPE = RESERVE\n", CodeOf<&BoardObject::startRank>, kRankNoneStored},
      {"TYPE = FOUNDATION\nSTART_RANK = NONE\n", CodeOf<&BoardObject::startRank>, kRankNone},
      {"TYPE = FOUNDATION\nSTART_SUIT = DIAMONDS\n", CodeOf<&BoardObject::startSuit>,
       Code(Suit::kDiamonds)},
      {"TYPE = TABLEAU\nRULE_OF_PUT = SAME SUIT\n", CodeOf<&BoardObject::ruleOfTake>,
       Code(SuitRule::kSameSuit)},
      {"TYPE = TABLEAU\nRULE_OF_PUT = ANY SUIT EXCEPT THE SAME\nRULE_OF_TAKE = ANY COLOR\n",
       CodeOf<&BoardObject::ruleOfPut>, Code(SuitRule::kAnySuitExceptSame)},
      {"TYPE = TABLEAU\nRULE_OF_TAKE = ANY COLOR EXEPT THE SAME\n",
       CodeOf<&BoardObject::ruleOfTake>, Code(SuitRule::kAnySuitExceptSame)},
      {"TYPE = TABLEAU\nRULE_OF_RANK_PUT = ASCENDING OR DESCENDING SEQUENCE\n",
       CodeOf<&BoardObject::ruleOfRankPut>, Code(RankRule::kAscendingOrDescending)},
      {"TYPE = TABLEAU\nRULE_OF_RANK_TAKE = ANY RANK\n", CodeOf<&BoardObject::ruleOfRankTake>,
       Code(RankRule::kAnyRank)},
      {"TYPE = TABLEAU\nMAX_MOVE = 104\n", CodeOf<&BoardObject::maxMove>, 104},
      {"TYPE = TABLEAU\nCARDS_MAX = -9\n", CodeOf<&BoardObject::cardsMax>, -9},
      {"TYPE = TABLEAU\nAUTO_FILL_EMPTY_SPACE = WASTE AND STOCK\n",
       CodeOf<&BoardObject::autoFillEmptySpace>, Code(AutoFillFrom::kWasteThenStock)},
      {"TYPE = CELL\nAUTO_FILL_EMPTY_SPACE = STOCK AND WASTE\n",
       CodeOf<&BoardObject::autoFillEmptySpace>, Code(AutoFillFrom::kStockThenWaste)},
      {"TYPE = TABLEAU\nPILE_DIRECTION = LEFT\n", CodeOf<&BoardObject::pileDirection>,
       Code(PileDirection::kLeft)},
      {"TYPE = TABLEAU\nPUT_ON_FACE_DOWN = YES\n", CodeOf<&BoardObject::putOnFaceDown>, 1},
      {"TYPE = TABLEAU\nMAX_PUT_ON_EMPTY_PILE = 3\n", CodeOf<&BoardObject::maxPutOnEmptyPile>, 3},
      {"TYPE = TABLEAU\nIS_DISABLED = YES\n", DisabledCode, 1},
      {"TYPE = TABLEAU\nIS_DISABLED = yes\n", DisabledCode, 0},
      {"TYPE = TABLEAU\nIS_WASTE = YES\n", CodeOf<&BoardObject::isWaste>, 1},
      {"TYPE = TABLEAU\nPILE_MASK = 1101\n", CodeOf<&BoardObject::pileMask>, 13},
      {"TYPE = TABLEAU\nPILE_MASK = 10000000000000000000000000000001\n",
       CodeOf<&BoardObject::pileMask>, INT32_MIN + 1},
      {"TYPE = TABLEAU\nINDEX_OF_BASE_OBJECT = 2\n", CodeOf<&BoardObject::indexOfBaseObject>, 2},
      {"TYPE = TABLEAU\nIS_PUT_FIRST = 5\n", CodeOf<&BoardObject::isPutFirst>, 1},
      {"TYPE = FOUNDATION\nSEQUENCE = ASCENDING_OR_DESCENDING\n", CodeOf<&BoardObject::sequence>,
       Code(Sequence::kAscendingOrDescending)},
      {"TYPE = FOUNDATION\nRULE_OF_PUT = SUITE\n", CodeOf<&BoardObject::foundationRuleOfPut>,
       Code(FoundationPutRule::kSuite)},
      {"TYPE = FOUNDATION\nRULE_OF_PUT = PAIRS SUM 11\nCOURT_CARDS = KING WITH QUEEN\n",
       CodeOf<&BoardObject::courtCards>, Code(CourtCards::kKingWithQueen)},
      {"TYPE = FOUNDATION\nSUIT = ALTERNATIVE COLOR\n", CodeOf<&BoardObject::suitRule>,
       Code(SuitRule::kAlternateColor)},
      {"TYPE = FOUNDATION\nMAX_CARDS = 104\n", CodeOf<&BoardObject::maxCards>, 104},
      {"TYPE = FOUNDATION\nIS_WRAP = NO\n", CodeOf<&BoardObject::isWrap>, 0},
      {"TYPE = FOUNDATION\nIS_TOP_CARD_AVAILABLE = YES\n", CodeOf<&BoardObject::isTopCardAvailable>,
       1},
      {"TYPE = FOUNDATION\nPUT_BASE_CARD = YES\n", CodeOf<&BoardObject::amountOpenCards>, 1},
      {"TYPE = RESERVE\nSEQUENCE = EQUAL RANK\n", CodeOf<&BoardObject::sequence>,
       Code(Sequence::kEqualRank)},
      {"TYPE = RESERVE\nSUIT = SAME SUIT\n", CodeOf<&BoardObject::suitRule>,
       Code(SuitRule::kSameSuit)},
      {"TYPE = RESERVE\nSTART_RANK = ANY\n", CodeOf<&BoardObject::startRank>, kRankAny},
      {"TYPE = RESERVE\nTAKE_ONLY_TOP_CARD = YES\n", CodeOf<&BoardObject::takeOnlyTopCard>, 1},
      {"TYPE = RESERVE\nIS_COMPACT = YES\n", CodeOf<&BoardObject::isCompact>, 1},
      {"TYPE = RESERVE\nAMOUNT_CARDS = 5\nAMOUNT_OPEN_CARDS = 9\n",
       CodeOf<&BoardObject::amountOpenCards>, 5},
      {"TYPE = RESERVE\nAMOUNT_CARDS = 5\n", CodeOf<&BoardObject::amountOpenCards>, 5},
      {"TYPE = RESERVE\nAMOUNT_CARDS = 5\nAMOUNT_OPEN_CARDS = 2\n",
       CodeOf<&BoardObject::amountOpenCards>, 2},
      {"TYPE = TABLEAU\nRULE_OF_RANK_PUT = EQUAL RANK OR SUIT\n",
       CodeOf<&BoardObject::ruleOfRankPut>, Code(RankRule::kEqualRankOrSuit)},
      {"TYPE = TABLEAU\nWHOLE_PILE = YES\n", CodeOf<&BoardObject::isCompact>, 1},
      {"TYPE = TABLEAU\nIS_COMPACT = YES\n", CodeOf<&BoardObject::isCompact>, 0},
      {"TYPE = TABLEAU\nFILL_FROM = RESERVE THEN WASTE\n", CodeOf<&BoardObject::fillFrom>,
       Code(FillSource::kReserveThenWaste)},
      {"TYPE = TABLEAU\nGIVES_TO = FOUNDATIONS\n", CodeOf<&BoardObject::givesTo>,
       Code(GivesTo::kFoundations)},
      {"TYPE = RESERVE\nGIVES_TO = FOUNDATIONS\n", CodeOf<&BoardObject::givesTo>,
       Code(GivesTo::kFoundations)},
      {"TYPE = FOUNDATION\nRULE_OF_PUT = PAIRS SAME SUIT\nPAIRS_WHERE = SAME LINE\n",
       CodeOf<&BoardObject::foundationRuleOfPut>, Code(FoundationPutRule::kPairsSameSuit)},
      {"TYPE = FOUNDATION\nSEQUENCE = ANY RANK\n", CodeOf<&BoardObject::sequence>,
       Code(Sequence::kAnyOrder)},
      {"TYPE = FOUNDATION\nRANK_GATE = FOUNDATION BEFORE\n", CodeOf<&BoardObject::rankGate>,
       Code(RankGate::kFoundationBefore)},
      {"TYPE = TABLEAU\nROW_FILL = NEXT IN SUIT\n", CodeOf<&BoardObject::rowFill>,
       Code(RowFill::kNextInSuit)},
      {"TYPE = FOUNDATION\nAFTER_LAST = TURN BACK\n", CodeOf<&BoardObject::afterLast>,
       Code(AfterLast::kTurnBack)},
      {"TYPE = TABLEAU\nRULE_OF_RANK_PUT = ASCENDING OR DESCENDING ONE WAY\n",
       CodeOf<&BoardObject::ruleOfRankPut>, Code(RankRule::kOneWay)},
      {"TYPE = FOUNDATION\nRULE_OF_PUT = BEATEN IN SUIT\n",
       CodeOf<&BoardObject::foundationRuleOfPut>, Code(FoundationPutRule::kBeatenInSuit)},
      {"TYPE = TABLEAU\nRULE_OF_RANK_PUT = NONE\n", CodeOf<&BoardObject::ruleOfRankPut>,
       Code(RankRule::kNone)},
      {"TYPE = CELL\nSTART_FILL = YES\n", CodeOf<&BoardObject::amountCards>, 1},
      {"TYPE = CELL\n", CodeOf<&BoardObject::amountCards>, 0},
  };
  for (const FieldCase& c : cases) {
    ASSERT_TRUE(Load(GameWith(c.keys))) << c.keys << host.LastMessage();
    EXPECT_EQ(c.field(board->game), c.expected) << c.keys;
  }
}

TEST_F(LoaderTest, PairSumsAndWinCountsAreNumbersWithinReach) {
  // RULE_OF_PUT = PAIRS SUM n takes any sum two cards can make, in plain digits.
  const struct {
    const char* value;
    int32_t sum;  // 0: refused
  } sums[] = {{"PAIRS SUM 10", 10}, {"PAIRS SUM 2", 2},   {"PAIRS SUM 26", 26}, {"PAIRS SUM 1", 0},
              {"PAIRS SUM 27", 0},  {"PAIRS SUM 011", 0}, {"PAIRS SUM", 0},     {"PAIRS SUM +9", 0},
              {"PAIRS SUM 1O", 0},  {"pairs sum 13", 0}};
  for (const auto& c : sums) {
    SCOPED_TRACE(c.value);
    const std::string keys = std::string("TYPE = FOUNDATION\nRULE_OF_PUT = ") + c.value + "\n";
    ASSERT_EQ(Load(GameWith(keys)), c.sum != 0) << host.LastMessage();
    if (c.sum == 0) {
      EXPECT_EQ(host.LastMessage(), "Key RULE_OF_PUT in section OBJECT_3 is incorrect!");
      continue;
    }
    EXPECT_EQ(Object(3).foundationRuleOfPut, FoundationPutRule::kPairsSum);
    EXPECT_EQ(Object(3).pairSum, c.sum);
  }
  // WIN = n CARDS ON FOUNDATIONS takes 1 up to the cards of the game.
  const struct {
    const char* value;
    int32_t cards;  // 0: refused
  } wins[] = {{"48 CARDS ON FOUNDATIONS", 48}, {"52 CARDS ON FOUNDATIONS", 52},
              {"1 CARDS ON FOUNDATIONS", 1},   {"53 CARDS ON FOUNDATIONS", 0},
              {"0 CARDS ON FOUNDATIONS", 0},   {"CARDS ON FOUNDATIONS", 0},
              {"-4 CARDS ON FOUNDATIONS", 0},  {"48 CARDS", 0}};
  for (const auto& c : wins) {
    SCOPED_TRACE(c.value);
    ASSERT_EQ(Load(GameWith("TYPE = TABLEAU\n", std::string("WIN = ") + c.value + "\n")),
              c.cards != 0)
        << host.LastMessage();
    if (c.cards == 0) {
      EXPECT_EQ(host.LastMessage(), "Key WIN in section MAIN is incorrect!");
      continue;
    }
    EXPECT_EQ(board->game.definition->winCondition, WinCondition::kCardsOnFoundations);
    EXPECT_EQ(board->game.definition->winCards, c.cards);
  }
}

TEST_F(LoaderTest, StepsAndBottomRanksAreListsJoinedByOr) {
  // ROW_STEPS names places back along the row, 1 to 31, on a pile that stands in the row.
  const struct {
    const char* keys;
    uint32_t steps;  // 0: refused
  } steps[] = {{"ROW_PLACE = 4\nROW_STEPS = 1 OR 3\n", 0b1010},
               {"ROW_PLACE = 4\nROW_STEPS = 31\n", 1u << 31},
               {"ROW_PLACE = 4\nROW_STEPS = 3 OR 3\n", 0b1000},
               {"ROW_STEPS = 1\n", 0},
               {"ROW_PLACE = 4\nROW_STEPS = 0\n", 0},
               {"ROW_PLACE = 4\nROW_STEPS = 32\n", 0},
               {"ROW_PLACE = 4\nROW_STEPS = 1 OR\n", 0},
               {"ROW_PLACE = 4\nROW_STEPS = 1 AND 3\n", 0},
               {"ROW_PLACE = 4\nROW_STEPS = 1 or 3\n", 0},
               {"ROW_PLACE = 4\nROW_STEPS = 1  OR 3\n", 0}};
  for (const auto& c : steps) {
    SCOPED_TRACE(c.keys);
    ASSERT_EQ(Load(GameWith(std::string("TYPE = TABLEAU\n") + c.keys)), c.steps != 0);
    if (c.steps == 0) {
      EXPECT_EQ(host.LastMessage(), "Key ROW_STEPS in section OBJECT_3 is incorrect!");
    } else {
      EXPECT_EQ(Object(3).rowSteps, c.steps);
    }
  }
  // BOTTOM_CARD names ranks, ACE to KING.
  const struct {
    const char* value;
    uint16_t ranks;  // 0: refused
  } bottoms[] = {{"ACE OR TWO", 0b110}, {"KING", 1u << kKing}, {"ANY", 0},
                 {"ACE OR", 0},         {"CASUAL", 0},         {"ace", 0}};
  for (const auto& c : bottoms) {
    SCOPED_TRACE(c.value);
    ASSERT_EQ(Load(GameWith(std::string("TYPE = TABLEAU\nBOTTOM_CARD = ") + c.value + "\n")),
              c.ranks != 0);
    if (c.ranks == 0) {
      EXPECT_EQ(host.LastMessage(), "Key BOTTOM_CARD in section OBJECT_3 is incorrect!");
    } else {
      EXPECT_EQ(Object(3).bottomRanks, c.ranks);
    }
  }
}

TEST_F(LoaderTest, AStockThatOnlyRefillsNeedsNoWaste) {
  const std::string script =
      "[MAIN]\nNAME = S\nOBJECTS = 2\nHELP_ID = 1\n"
      "[OBJECT_1]\nTYPE = STOCK\nX = 0\nY = 0\nREFILL_ONLY = YES\n"
      "[OBJECT_2]\nTYPE = TABLEAU\nX = 8\nY = 0\nAUTO_FILL_EMPTY_SPACE = STOCK AND WASTE\n";
  ASSERT_TRUE(Load(script)) << host.LastMessage();
  EXPECT_TRUE(Object(1).refillsOnly);
  EXPECT_EQ(Cards(1).size(), 51u);
  std::string dealing = script;
  dealing.replace(dealing.find("REFILL_ONLY = YES"), 17, "REFILL_ONLY = NO");
  EXPECT_FALSE(Load(dealing));
  EXPECT_EQ(host.LastMessage(), "WASTE object not found!");
}

TEST_F(LoaderTest, StockKeysAndTheTableauWrap) {
  ASSERT_TRUE(
      Load("[MAIN]\nNAME = S\nOBJECTS = 2\nHELP_ID = -4\nCARDS WRAP ON TABLEAU = YES\n"
           "[OBJECT_1]\nTYPE = STOCK\nX = 0\nY = 99\nMAX_REDIAL = 2\nPUT_TO_EMPTY = SKIP\n"
           "[OBJECT_2]\nTYPE = TABLEAU\nX = 99\nY = 0\nIS_WASTE = YES\n"))
      << host.LastMessage();
  EXPECT_EQ(board->game.definition->cardsWrapOnTableau, 1);
  EXPECT_EQ(board->game.definition->helpId, -4);  // only 0 is refused
  EXPECT_EQ(board->game.position.maxRedial, 2);
  EXPECT_EQ(Object(1).putToEmpty, PutToEmpty::kSkip);
  EXPECT_EQ(Object(1).y, 99);
  EXPECT_EQ(Object(2).x, 99);
}

TEST_F(LoaderTest, AutoFillAndStartCardListsEndAtTheirFirstGap) {
  ASSERT_TRUE(
      Load(GameWith("TYPE = TABLEAU\nINDEX_OF_AUTOFILL_OBJECT_1 = 2\n"
                    "INDEX_OF_AUTOFILL_OBJECT_2 = 1\nINDEX_OF_AUTOFILL_OBJECT_3 = 0\n"
                    "INDEX_OF_AUTOFILL_OBJECT_4 = 99\n"
                    "START_CARD_RANK_1 = TEN\nSTART_CARD_SUIT_1 = CLUBS\n"
                    "START_CARD_RANK_2 = ten\nSTART_CARD_RANK_3 = JACK\n")))
      << host.LastMessage();
  EXPECT_EQ(Object(3).autoFillObjects[0], 2);
  EXPECT_EQ(Object(3).autoFillObjects[1], 1);
  EXPECT_EQ(Object(3).autoFillObjects[2], 0);
  EXPECT_EQ(Object(3).autoFillObjects[3], 0);
  EXPECT_EQ(Object(3).startCards[0].rank, 10);
  EXPECT_EQ(Object(3).startCards[0].suit, Suit::kClubs);
  EXPECT_EQ(Object(3).startCards[1].rank, 0);
  EXPECT_EQ(PileText(Cards(3)), "TC");
}

TEST_F(LoaderTest, StartCardRankAnyEndsTheListWithoutADraw) {
  ASSERT_TRUE(Load(GameWith("TYPE = TABLEAU\nSTART_CARD_RANK_1 = ANY\nSTART_CARD_SUIT_1 = ANY\n")));
  uint32_t withAny = board->random.state();
  board->random.Seed(1);
  ASSERT_TRUE(Load(GameWith("TYPE = TABLEAU\n")));
  EXPECT_EQ(board->random.state(), withAny);
  EXPECT_EQ(Object(3).startCards[0].rank, 0);
}

TEST_F(LoaderTest, ReadsEventsAndDisablesTheirTargets) {
  ASSERT_TRUE(Load(GameWith("TYPE = TABLEAU\n",
                            "EVENT_1_TYPE = ENABLE_OBJECT\nEVENT_1_OBJECT_INDEX_1 = 3\n"
                            "EVENT_1_OBJECT_INDEX_2 = 0\nEVENT_1_OBJECT_INDEX_3 = 1\n"
                            "EVENT_1_TARGET_OBJECT_INDEX = 2\n"
                            "EVENT_2_TYPE = ENABLE_OBJECT_IF_CARD\nEVENT_2_OBJECT_INDEX_1 = 1\n"
                            "EVENT_2_OBJECT_INDEX_2 = 2\nEVENT_2_TARGET_OBJECT_INDEX = 3\n"
                            "EVENT_3_TYPE = enable_object\n"
                            "EVENT_4_TYPE = ENABLE_OBJECT\nEVENT_4_OBJECT_INDEX_1 = 99\n")))
      << host.LastMessage();
  EXPECT_EQ(board->game.definition->events[0].type, EventType::kEnableObject);
  EXPECT_EQ(board->game.definition->events[0].target, 2);
  EXPECT_EQ(board->game.definition->events[0].objects[0], 3);
  EXPECT_EQ(board->game.definition->events[0].objects[1], 0);
  EXPECT_EQ(board->game.definition->events[1].type, EventType::kEnableObjectIfCard);
  EXPECT_EQ(board->game.definition->events[1].objects[1], 2);
  EXPECT_EQ(board->game.definition->events[1].target, 3);
  EXPECT_EQ(board->game.definition->events[2].type,
            EventType::kNone);  // the list ended; event 4 is never read
  EXPECT_EQ(board->game.definition->events[3].type, EventType::kNone);
  EXPECT_TRUE(Disabled(2));
  EXPECT_TRUE(Disabled(3));
  EXPECT_FALSE(Disabled(1));
}

TEST_F(LoaderTest, NoEventIsLoadedWhenTheFirstIsAbsent) {
  ASSERT_TRUE(Load(GameWith("TYPE = TABLEAU\n",
                            "EVENT_2_TYPE = ENABLE_OBJECT\nEVENT_2_OBJECT_INDEX_1 = 3\n"
                            "EVENT_2_TARGET_OBJECT_INDEX = 2\n")));
  EXPECT_EQ(board->game.definition->events[0].type, EventType::kNone);
  EXPECT_EQ(board->game.definition->events[1].type, EventType::kNone);
  EXPECT_FALSE(Disabled(2));
}

TEST_F(LoaderTest, ANewLoadLeavesNothingOfThePreviousGame) {
  ASSERT_TRUE(Load(GameWith("TYPE = TABLEAU\nAMOUNT_CARDS = 9\n",
                            "AMOUNT_DECKS = 2\nEVENT_1_TYPE = ENABLE_OBJECT\n"
                            "EVENT_1_OBJECT_INDEX_1 = 3\nEVENT_1_TARGET_OBJECT_INDEX = 2\n")));
  CopyLoaderFixture(dir, "klondike.txt");
  ASSERT_TRUE(LoadShown(dir, *board, host, "klondike.txt"));
  EXPECT_EQ(board->game.definition->events[0].type, EventType::kNone);
  EXPECT_FALSE(Disabled(2));
  EXPECT_EQ(CountCards(board->game.definition->deck), 52 - 28);
  EXPECT_EQ(board->game.definition->deck[52].rank, 0);

  // A failed load goes back to the bare title and leaves no game loaded.
  ASSERT_FALSE(Load("[MAIN]\nNAME = Broken\n"));
  EXPECT_EQ(host.title, "Tarnwick");
  EXPECT_EQ(board->game.isGameLoaded, 0);
  EXPECT_EQ(board->game.definition->name.view(), "Broken");
  EXPECT_EQ(board->game.definition->scriptName.view(), "Game");
  EXPECT_EQ(static_cast<int>(Cards(13).size()), 0);
}

TEST_F(LoaderTest, LoadsTheLargestNumberOfObjects) {
  std::string text =
      "[MAIN]\nNAME = Many\nOBJECTS = 199\nHELP_ID = 1\n"
      "[OBJECT_1]\nTYPE = STOCK\nX = 1\nY = 1\n";
  for (int k = 2; k <= 200; ++k) {
    text += "[OBJECT_" + std::to_string(k) + "]\nTYPE = " + (k == 200 ? "junk" : "CELL") +
            "\nX = 1\nY = 1\nIS_WASTE = YES\nINDEX_OF_AUTOFILL_OBJECT_1 = " +
            std::to_string(k == 200 ? 500 : 199) + "\n";
  }
  ASSERT_TRUE(Load(text)) << host.LastMessage();  // OBJECT_200 is beyond OBJECTS: never read
  EXPECT_EQ(ObjectCount(board->game), 199);
  EXPECT_EQ(Object(199).autoFillObjects[0], 199);
  EXPECT_EQ(static_cast<int>(Cards(1).size()), 52);
}

}  // namespace
}  // namespace tarnwick::testing
