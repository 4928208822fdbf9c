// SPDX-License-Identifier: GPL-3.0-or-later
// Building, shuffling and dealing the deck, checked against cards worked out by hand
// from the generator and the deal order (the deck top is the last slot; piles fill from
// the bottom).
#include "engine/deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "loader_test_support.h"

namespace tarnwick::testing {
namespace {

struct BuildCase {
  SuitSet suits;
  int decks;
  const char* runs;  // suit letter of each run of thirteen
};

class BuildDeckTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildDeckTest, LaysOutRunsOfThirteenAceToKing) {
  const BuildCase& c = GetParam();
  auto board = MakeSeededBoard();
  EditDefinition(board->game).amountDecks = c.decks;
  EditDefinition(board->game).deck[103] =
      Card{Suit::kHearts, 5};  // left over from an earlier two-deck game
  BuildDeck(board->game, c.suits);
  std::string expected;
  for (int run = 0; c.runs[run] != 0; ++run) {
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"}) {
      if (!expected.empty()) expected += ' ';
      expected += rank;
      expected += c.runs[run];
    }
  }
  EXPECT_EQ(DeckText(*board), expected);
  EXPECT_EQ(CountCards(board->game.definition->deck), c.decks * 52);
}

INSTANTIATE_TEST_SUITE_P(SuitSets, BuildDeckTest,
                         ::testing::Values(BuildCase{SuitSet::kUsual, 1, "HDCS"},
                                           BuildCase{SuitSet::kUsual, 2, "HDCSHDCS"},
                                           BuildCase{SuitSet::kSpades, 1, "SSSS"},
                                           BuildCase{SuitSet::kSpadesAndHearts, 2, "HHSSHHSS"}));

TEST(ShuffleDeckTest, PinsASeededShuffle) {
  auto board = MakeSeededBoard(1);
  EditDefinition(board->game).amountDecks = 1;
  BuildDeck(board->game, SuitSet::kUsual);
  ShuffleDeck(board->game, board->random);
  EXPECT_EQ(DeckText(*board),
            "5H AH 6H 6C 8H JD 3C KD TD TH JS JC 4C KS KC 3D 9S 2S 9D 5C AD 4H 7S 7C 2H 8S "
            "6D 4D 7H JH QS 7D 3S AS 6S 5S 2D 4S 8D AC 3H 5D 9C QH KH QC TC 8C TS 2C QD 9H");
}

TEST(ShuffleDeckTest, DrawsTwiceForEachOfTenThousandStepsAndKeepsEveryCard) {
  auto board = MakeSeededBoard(99);
  EditDefinition(board->game).amountDecks = 2;
  BuildDeck(board->game, SuitSet::kUsual);
  std::string built = DeckText(*board);
  ShuffleDeck(board->game, board->random);

  Random expected;
  expected.Seed(99);
  for (int i = 0; i < 20000; ++i) expected.Next();
  EXPECT_EQ(board->random.state(), expected.state());

  std::string shuffled = DeckText(*board);
  EXPECT_NE(shuffled, built);
  std::sort(built.begin(), built.end());
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, built);  // the same 104 cards, each pair of decks once
  EXPECT_EQ(board->game.definition->deck[104 - 1].rank != 0, true);
}

TEST(DeckTest, FindsTheLowestMatchingSlotAndCompactsInOrder) {
  auto board = MakeSeededBoard();
  EditDefinition(board->game).amountDecks = 1;
  BuildDeck(board->game, SuitSet::kUsual);
  EXPECT_EQ(FindDeckCard(board->game, 1, Suit::kClubs), 26);
  EXPECT_EQ(FindDeckCard(board->game, 13, Suit::kNone), 12);
  EXPECT_EQ(FindDeckCard(board->game, 0, Suit::kSpades), 39);
  EXPECT_EQ(FindDeckCard(board->game, 0, Suit::kNone), 0);
  EditDefinition(board->game).deck[0].rank = 0;
  EditDefinition(board->game).deck[12].rank = 0;
  EXPECT_EQ(FindDeckCard(board->game, 13, Suit::kHearts), -1);
  EXPECT_EQ(FindDeckCard(board->game, 0, Suit::kNone), 1);
  CompactDeck(board->game);
  EXPECT_EQ(CountCards(board->game.definition->deck), 50);
  EXPECT_EQ(PileText(board->game.definition->deck).substr(0, 15), "#2H #3H #4H #5H");
  EXPECT_EQ(board->game.definition->deck[10].rank, 12);  // QH moved down two slots, KH gone
  EXPECT_EQ(board->game.definition->deck[11].suit, Suit::kDiamonds);
}

// ---- Deals through the loader ----------------------------------------------------------

class DealTest : public ::testing::Test {
 protected:
  bool Load(std::string_view script, uint32_t seed = 1) {
    board = MakeSeededBoard(seed);
    return LoadScriptText(dir, *board, host, script);
  }
  const BoardObject& Object(int number) const { return board->game.object(number - 1); }
  PileView Cards(int number) const { return board->game.cards(number - 1); }
  int Count(int number) const { return board->game.count(number - 1); }

  TempDir dir;
  RecordingHost host;
  std::unique_ptr<Board> board;
};

// Stock, waste and the objects given, for deals that need a stock to take the rest.
std::string StockGame(int objects, std::string_view sections, std::string_view main = "") {
  std::string text = "[MAIN]\nNAME = Deal\nHELP_ID = 1\nOBJECTS = " + std::to_string(objects) +
                     "\n" + std::string(main) +
                     "[OBJECT_1]\nTYPE = STOCK\nX = 1\nY = 1\n"
                     "[OBJECT_2]\nTYPE = WASTE\nX = 8\nY = 1\n";
  return text + std::string(sections);
}

TEST_F(DealTest, KlondikeTableausTakeTheDeckTopAndTheStockTheRest) {
  CopyLoaderFixture(dir, "klondike.txt");
  board = MakeSeededBoard(1);
  ASSERT_TRUE(LoadShown(dir, *board, host, "klondike.txt")) << host.LastMessage();
  EXPECT_EQ(PileText(Cards(7)), "9H");
  EXPECT_EQ(PileText(Cards(8)), "#QD 2C");
  EXPECT_EQ(PileText(Cards(9)), "#TS #8C TC");
  EXPECT_EQ(PileText(Cards(10)), "#QC #KH #QH 9C");
  EXPECT_EQ(PileText(Cards(11)), "#5D #3H #AC #8D 4S");
  EXPECT_EQ(PileText(Cards(12)), "#2D #5S #6S #AS #3S 7D");
  EXPECT_EQ(PileText(Cards(13)), "#QS #JH #7H #4D #6D #8S 2H");
  EXPECT_EQ(PileText(Cards(1)),
            "#5H #AH #6H #6C #8H #JD #3C #KD #TD #TH #JS #JC #4C #KS #KC #3D #9S #2S #9D #5C "
            "#AD #4H #7S #7C");
  EXPECT_EQ(Count(2), 0);
  for (int f = 3; f <= 6; ++f) EXPECT_EQ(Count(f), 0);
}

TEST_F(DealTest, StartCardsComeFirstWithTheirSidesAndTheFillCompletesThePile) {
  ASSERT_TRUE(Load(StockGame(3,
                             "[OBJECT_3]\nTYPE = TABLEAU\nX = 1\nY = 12\nAMOUNT_CARDS = 4\n"
                             "START_CARD_RANK_1 = KING\nSTART_CARD_SUIT_1 = SPADES\n"
                             "START_CARD_SIDE_1 = 0\n"
                             "START_CARD_RANK_2 = NINE\nSTART_CARD_SUIT_2 = HEARTS\n")))
      << host.LastMessage();
  // 9H was the deck top; with it gone, QD and 2C are the two top cards.
  EXPECT_EQ(PileText(Cards(3)), "#KS 9H #QD 2C");
  EXPECT_EQ(Count(1), 48);
}

// Start cards wished on the stock stay at its bottom; the undealt rest goes above them
// instead of overwriting them, so no card drops out of the game.
TEST_F(DealTest, StockStartCardsStayBelowTheRestOfTheDeck) {
  std::string script = StockGame(2, "");
  script.replace(script.find("TYPE = STOCK\n"), 13,
                 "TYPE = STOCK\nSTART_CARD_RANK_1 = ACE\nSTART_CARD_SUIT_1 = HEARTS\n"
                 "START_CARD_SIDE_1 = 0\n");
  ASSERT_TRUE(Load(script)) << host.LastMessage();
  EXPECT_EQ(Count(1), 52);
  EXPECT_EQ(PileText(Cards(1)).substr(0, 4), "#AH ");
}

// The deck's top cards with seed 1, in the order they are dealt: 9H QD 2C TS 8C TC QC KH
// QH 9C 5D 3H AC 8D 4S 2D 5S ...
TEST_F(DealTest, KingsGoBeneathThePileAndTheFacesStayWhereTheyWereDealt) {
  ASSERT_TRUE(Load(StockGame(3,
                             "[OBJECT_3]\nTYPE = TABLEAU\nX = 1\nY = 12\nAMOUNT_CARDS = 8\n"
                             "AMOUNT_OPEN_CARDS = 2\nKINGS_TO_BOTTOM = YES\n")))
      << host.LastMessage();
  EXPECT_EQ(PileText(Cards(3)), "#KH #9H #QD #2C #TS #8C TC QC");
}

TEST_F(DealTest, BottomCardsAreSetOutFromTheDeckTopBeforeAnyPileIsDealt) {
  const std::string piles =
      "[OBJECT_3]\nTYPE = TABLEAU\nX = 1\nY = 12\nAMOUNT_CARDS = 3\nAMOUNT_OPEN_CARDS = 3\n"
      "BOTTOM_CARD = ACE OR TWO\n"
      "[OBJECT_4]\nTYPE = TABLEAU\nX = 8\nY = 12\nAMOUNT_CARDS = 2\nBOTTOM_CARD = ACE\n"
      "[OBJECT_5]\nTYPE = TABLEAU\nX = 15\nY = 12\nAMOUNT_CARDS = 2\n";
  ASSERT_TRUE(Load(StockGame(5, piles))) << host.LastMessage();
  // The deck's top runs 9H QD 2C TS 8C TC QC KH ... and its nearest Ace is the Ace of
  // clubs, further down: both wished cards leave it before the first pile is dealt, and
  // each lies face as the deal lays a pile's first card.
  EXPECT_EQ(PileText(Cards(3)), "2C 9H QD");
  EXPECT_EQ(PileText(Cards(4)), "#AC TS");
  EXPECT_EQ(PileText(Cards(5)), "#8C TC");
}

TEST_F(DealTest, PilesDealtToTheFoundationsAreDealtRoundByRound) {
  const std::string piles =
      "[OBJECT_3]\nTYPE = FOUNDATION\nX = 22\nY = 1\n"
      "START_CARD_RANK_1 = ACE\nSTART_CARD_SUIT_1 = CLUBS\n"
      "[OBJECT_4]\nTYPE = FOUNDATION\nX = 29\nY = 1\n"
      "[OBJECT_5]\nTYPE = TABLEAU\nX = 1\nY = 12\nAMOUNT_CARDS = 8\nDEAL_TO_FOUNDATIONS = YES\n"
      "[OBJECT_6]\nTYPE = TABLEAU\nX = 8\nY = 12\nAMOUNT_CARDS = 8\nDEAL_TO_FOUNDATIONS = YES\n";
  ASSERT_TRUE(Load(StockGame(6, piles))) << host.LastMessage();
  // The Two of clubs, dealt in the second round, goes up on its Ace and the first pile's
  // turn passes; the piles take turns from the deck top, and only their last round lies
  // face up.
  EXPECT_EQ(PileText(Cards(3)), "AC 2C");
  EXPECT_EQ(PileText(Cards(5)), "#9H #8C #QC #QH #5D #8D 2D");
  EXPECT_EQ(PileText(Cards(6)), "#QD #TS #TC #KH #9C #3H #4S 5S");
  EXPECT_EQ(Count(1), 52 - 2 - 15);
}

TEST_F(DealTest, FacesOfDealtPiles) {
  struct FaceCase {
    const char* keys;
    const char* faces;  // bottom first: d face down, u face up
  };
  const FaceCase cases[] = {
      {"TYPE = TABLEAU\nAMOUNT_CARDS = 7\n", "ddddddu"},
      {"TYPE = TABLEAU\nAMOUNT_CARDS = 4\nAMOUNT_OPEN_CARDS = 0\n", "dddd"},
      {"TYPE = TABLEAU\nAMOUNT_CARDS = 4\nAMOUNT_OPEN_CARDS = 2\n", "dduu"},
      {"TYPE = TABLEAU\nAMOUNT_CARDS = 4\nSTART_INTERLEAVING_CLOSE_OPEN = YES\n", "dudu"},
      {"TYPE = TABLEAU\nAMOUNT_CARDS = 5\nAMOUNT_OPEN_CARDS = 0\n"
       "START_INTERLEAVING_CLOSE_OPEN = YES\n",
       "ududu"},
      {"TYPE = RESERVE\nAMOUNT_CARDS = 5\nAMOUNT_OPEN_CARDS = 9\n", "uuuuu"},
      {"TYPE = RESERVE\nAMOUNT_CARDS = 3\n", "uuu"},
      {"TYPE = RESERVE\nAMOUNT_CARDS = 3\nAMOUNT_OPEN_CARDS = 1\n", "ddu"},
      {"TYPE = TABLEAU\nAMOUNT_CARDS = 6\nAMOUNT_OPEN_CARDS = 6\nPILE_MASK = 1101\n", "dduudu"},
      {"TYPE = TABLEAU\nAMOUNT_CARDS = 3\nAMOUNT_OPEN_CARDS = 0\nPILE_MASK = 1x\n", "duu"},
      {"TYPE = TABLEAU\nAMOUNT_CARDS = 3\nPILE_MASK = 0000\n", "ddu"},  // a zero mask is none
      {"TYPE = CELL\nSTART_FILL = YES\n", "u"},
      {"TYPE = TABLEAU\nAMOUNT_CARDS = 0\nAMOUNT_OPEN_CARDS = 0\n", ""},
  };
  for (const FaceCase& c : cases) {
    std::string section = std::string("[OBJECT_3]\nX = 1\nY = 12\n") + c.keys;
    ASSERT_TRUE(Load(StockGame(3, section))) << c.keys << host.LastMessage();
    std::string faces;
    for (int k = 0; k < Count(3); ++k) {
      faces += Cards(3)[k].IsFaceUp() ? 'u' : 'd';
    }
    EXPECT_EQ(faces, c.faces) << c.keys;
  }
}

TEST_F(DealTest, ThirtyTwoCharacterMasksDecideTheCardsBelowThePattern) {
  const std::string pattern = "0101010101010101010101010101010";  // 31 characters
  struct MaskCase {
    std::string mask;
    char below;  // face of the eight cards under the 32-card pattern
  };
  const MaskCase cases[] = {
      {"1" + pattern, 'u'}, {"0" + pattern, 'd'}, {"1" + pattern + "000", 'u'}};
  for (const MaskCase& c : cases) {
    ASSERT_TRUE(Load(StockGame(3,
                               "[OBJECT_3]\nTYPE = TABLEAU\nX = 1\nY = 12\nAMOUNT_CARDS = 40\n"
                               "PILE_MASK = " +
                                   c.mask + "\n")))
        << host.LastMessage();
    const PileView pile = Cards(3);
    ASSERT_EQ(pile.size(), 40u);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(pile[k].IsFaceUp() ? 'u' : 'd', c.below) << k;
    EXPECT_EQ(pile[8].IsFaceUp(), c.mask[0] == '1');
    for (int k = 9; k < 40; ++k) EXPECT_EQ(pile[k].IsFaceUp(), (k - 9) % 2 == 1) << k;
  }
}

TEST_F(DealTest, PutFirstObjectsAreDealtBeforeTheOthers) {
  ASSERT_TRUE(Load(StockGame(4,
                             "[OBJECT_3]\nTYPE = TABLEAU\nX = 1\nY = 12\n"
                             "[OBJECT_4]\nTYPE = TABLEAU\nX = 8\nY = 12\nAMOUNT_CARDS = 2\n"
                             "IS_PUT_FIRST = 1\n")))
      << host.LastMessage();
  EXPECT_EQ(PileText(Cards(4)), "#9H QD");
  EXPECT_EQ(PileText(Cards(3)), "2C");
}

TEST_F(DealTest, FoundationsWithAnyStartRankTakeTheRankOfDeckSlotZero) {
  std::string foundations;
  for (int k = 3; k <= 6; ++k) {
    foundations += "[OBJECT_" + std::to_string(k) +
                   "]\nTYPE = FOUNDATION\nX = 20\nY = 1\nSTART_RANK = ANY\nPUT_BASE_CARD = YES\n";
  }
  foundations += "[OBJECT_7]\nTYPE = FOUNDATION\nX = 50\nY = 1\nSTART_RANK = ANY\n";
  ASSERT_TRUE(Load(StockGame(7, foundations))) << host.LastMessage();
  // Deck slot 0 holds 5H; the fives then follow in deck order, whatever their suit.
  EXPECT_EQ(PileText(Cards(3)), "5H");
  EXPECT_EQ(PileText(Cards(4)), "5C");
  EXPECT_EQ(PileText(Cards(5)), "5S");
  EXPECT_EQ(PileText(Cards(6)), "5D");
  for (int f = 3; f <= 7; ++f) EXPECT_EQ(Object(f).startRank, 5) << f;
  EXPECT_EQ(Count(7), 0);
  EXPECT_EQ(Count(1), 48);
}

TEST_F(DealTest, BaseCardsOfFixedRankAndTableausFollowingTheFoundation) {
  ASSERT_TRUE(Load(StockGame(6,
                             "[OBJECT_3]\nTYPE = FOUNDATION\nX = 20\nY = 1\nSTART_RANK = JACK\n"
                             "START_SUIT = CLUBS\nPUT_BASE_CARD = YES\nSEQUENCE = DESCENDING\n"
                             "[OBJECT_4]\nTYPE = TABLEAU\nX = 1\nY = 12\nAMOUNT_CARDS = 2\n"
                             "START_RANK = ACCORDING TO FOUNDATION\nPUT_BASE_CARD = YES\n"
                             "[OBJECT_5]\nTYPE = TABLEAU\nX = 8\nY = 12\nAMOUNT_CARDS = 1\n"
                             "START_RANK = ANY\nPUT_BASE_CARD = YES\n"
                             "[OBJECT_6]\nTYPE = TABLEAU\nX = 15\nY = 12\n"
                             "START_RANK = ACCORDING TO FOUNDATION\n")))
      << host.LastMessage();
  EXPECT_EQ(PileText(Cards(3)), "JC");
  // A descending foundation from a jack: tableaus start one rank higher, at a queen.
  EXPECT_EQ(Object(4).startRank, 12);
  EXPECT_EQ(Object(6).startRank, 12);
  // The first queen in deck order is QS; the next tableau repeats that remembered wish.
  EXPECT_EQ(PileText(Cards(4)), "QS 9H");
  EXPECT_EQ(PileText(Cards(5)), "QH");
  EXPECT_EQ(PileText(Cards(6)), "QD");
}

TEST_F(DealTest, TableauBaseCardFromSlotZeroKeepsItsSuitForLaterTableaus) {
  std::string tableaus;
  for (int k = 3; k <= 4; ++k) {
    tableaus += "[OBJECT_" + std::to_string(k) +
                "]\nTYPE = TABLEAU\nX = 1\nY = 12\nSTART_RANK = ANY\nPUT_BASE_CARD = YES\n";
  }
  ASSERT_TRUE(Load(StockGame(4, tableaus, "AMOUNT_DECKS = 2\n"), 3)) << host.LastMessage();
  // Seed 3 leaves 4C in slot 0 of the two-deck shuffle: both tableaus get a four of clubs.
  EXPECT_EQ(PileText(Cards(3)), "4C");
  EXPECT_EQ(PileText(Cards(4)), "4C");
}

TEST_F(DealTest, WithoutBaseCardsAccordingToFoundationStaysUnresolved) {
  ASSERT_TRUE(Load(StockGame(4,
                             "[OBJECT_3]\nTYPE = FOUNDATION\nX = 20\nY = 1\n"
                             "[OBJECT_4]\nTYPE = TABLEAU\nX = 1\nY = 12\n"
                             "START_RANK = ACCORDING TO FOUNDATION\n")))
      << host.LastMessage();
  EXPECT_EQ(Object(4).startRank, kRankAccordingToFoundation);
}

TEST_F(DealTest, StartRanksFromTheBottomCardOfABaseObjectWrap) {
  struct BaseCase {
    const char* bottom;
    const char* rule;
    int32_t rank;
  };
  const BaseCase cases[] = {
      {"KING", "ACCORDING TO OBJECT PLUS", kAce}, {"ACE", "ACCORDING TO OBJECT MINUS", kKing},
      {"SEVEN", "ACCORDING TO OBJECT PLUS", 8},   {"SEVEN", "ACCORDING TO OBJECT MINUS", 6},
      {"SEVEN", "ACCORDING TO OBJECT", 7},
  };
  for (const BaseCase& c : cases) {
    std::string sections = std::string(
                               "[OBJECT_3]\nTYPE = RESERVE\nX = 1\nY = 12\nAMOUNT_CARDS = 2\n"
                               "START_CARD_RANK_1 = ") +
                           c.bottom +
                           "\n[OBJECT_4]\nTYPE = FOUNDATION\nX = 20\nY = 1\n"
                           "INDEX_OF_BASE_OBJECT = 3\nSTART_RANK = " +
                           c.rule + "\n";
    ASSERT_TRUE(Load(StockGame(4, sections))) << host.LastMessage();
    EXPECT_EQ(Object(4).startRank, c.rank) << c.bottom << " " << c.rule;
  }
}

TEST_F(DealTest, CasualRankIsDrawnBeforeItsSuitAndFoundationsDrawInTurn) {
  ASSERT_TRUE(
      Load(StockGame(5,
                     "[OBJECT_3]\nTYPE = TABLEAU\nX = 1\nY = 12\nAMOUNT_CARDS = 0\n"
                     "AMOUNT_OPEN_CARDS = 0\nSTART_CARD_RANK_1 = CASUAL\n"
                     "[OBJECT_4]\nTYPE = FOUNDATION\nX = 20\nY = 1\nPUT_BASE_CARD = CASUAL\n"
                     "[OBJECT_5]\nTYPE = FOUNDATION\nX = 27\nY = 1\n"
                     "PUT_BASE_CARD = CASUAL\n")))
      << host.LastMessage();
  // After the shuffle of seed 1 the generator gives 3388 (rank 3388 % 13 + 1 = 9),
  // 16112 (suit 16112 % 4 + 1 = hearts), 3147 (odd: a base card), 28420 (even: none).
  EXPECT_EQ(PileText(Cards(3)), "9H");
  EXPECT_EQ(PileText(Cards(4)), "AH");
  EXPECT_TRUE(Object(4).putBaseCard);
  EXPECT_EQ(Count(5), 0);
  EXPECT_FALSE(Object(5).putBaseCard);
  EXPECT_EQ(Object(5).amountCards, 0);
}

// A deal's number is the generator's state before the shuffle: seeding with it deals the
// same cards again, random start ranks and base cards included, and the generator then
// stands where it stood after the first deal, so the deal after it is the same too.
TEST_F(DealTest, TheDealNumberDealsTheSameCardsAgain) {
  const std::string script =
      StockGame(5,
                "[OBJECT_3]\nTYPE = TABLEAU\nX = 1\nY = 12\nAMOUNT_CARDS = 3\n"
                "START_CARD_RANK_1 = CASUAL\n"
                "[OBJECT_4]\nTYPE = FOUNDATION\nX = 20\nY = 1\nPUT_BASE_CARD = CASUAL\n"
                "[OBJECT_5]\nTYPE = FOUNDATION\nX = 27\nY = 1\nPUT_BASE_CARD = CASUAL\n");
  auto piles = [this] {
    std::string text;
    for (int k = 1; k <= 5; ++k) text += PileText(Cards(k)) + "|";
    return text;
  };
  for (uint32_t seed : {0u, 1u, 2531011u, 4294967295u}) {
    ASSERT_TRUE(Load(script, seed)) << host.LastMessage();
    EXPECT_EQ(board->game.dealNumber, seed);
    const std::string first = piles();
    const uint32_t after = board->random.state();
    // The next deal of the run, then the first again by its number.
    ASSERT_TRUE(LoadShown(dir, *board, host, "Game.txt"));
    EXPECT_EQ(board->game.dealNumber, after) << seed;
    EXPECT_NE(piles(), first) << seed;
    board->random.Seed(seed);
    ASSERT_TRUE(LoadShown(dir, *board, host, "Game.txt"));
    EXPECT_EQ(piles(), first) << seed;
    EXPECT_EQ(board->random.state(), after) << seed;
  }
  // A script refused after its shuffle leaves no number behind.
  EXPECT_FALSE(
      LoadScriptText(dir, *board, host, "[MAIN]\nNAME = Broken\nHELP_ID = 1\nOBJECTS = 1\n"));
  EXPECT_FALSE(board->game.dealNumber.has_value());
}

TEST_F(DealTest, GameWithoutStockMustDealTheWholeDeck) {
  // Four tableaus of 12 and a filled cell leave three cards for the reserve. The deck
  // balance counts a reserve's start cards on top of its AMOUNT_CARDS, but the fill counts
  // them among it, so only a reserve holding nothing but start cards takes all three.
  auto script = [](std::string_view reserve) {
    std::string text = "[MAIN]\nNAME = Open\nHELP_ID = 1\nOBJECTS = 6\n";
    for (int k = 1; k <= 4; ++k) {
      text +=
          "[OBJECT_" + std::to_string(k) + "]\nTYPE = TABLEAU\nX = 1\nY = 1\nAMOUNT_CARDS = 12\n";
    }
    text += "[OBJECT_5]\nTYPE = CELL\nX = 30\nY = 1\nSTART_FILL = YES\n";
    return text + "[OBJECT_6]\nTYPE = RESERVE\nX = 40\nY = 1\n" + std::string(reserve);
  };
  ASSERT_FALSE(
      Load(script("AMOUNT_CARDS = 1\nSTART_CARD_RANK_1 = TWO\nSTART_CARD_RANK_2 = ACE\n")));
  EXPECT_EQ(host.LastMessage(), "Not all cards are dealt and there is no STOCK object!");

  ASSERT_TRUE(
      Load(script("AMOUNT_CARDS = 0\nSTART_CARD_RANK_1 = TWO\nSTART_CARD_SUIT_1 = CLUBS\n"
                  "START_CARD_RANK_2 = ACE\nSTART_CARD_SUIT_2 = SPADES\n"
                  "START_CARD_RANK_3 = KING\nSTART_CARD_SUIT_3 = HEARTS\n")))
      << host.LastMessage();
  EXPECT_EQ(PileText(Cards(6)), "2C AS KH");
  int dealt = 0;
  for (int k = 1; k <= 6; ++k) dealt += Count(k);
  EXPECT_EQ(dealt, 52);
  EXPECT_EQ(CountCards(board->game.definition->deck), 0);
}

}  // namespace
}  // namespace tarnwick::testing
