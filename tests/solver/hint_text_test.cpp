// SPDX-License-Identifier: GPL-3.0-or-later
// What the hints say: cards and places named as a player names them.
#include "solver/hint_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "data/shipped_games.h"

namespace tarnwick::solver {
namespace {

// "6D", "TS", "AH": rank A 2-9 T J Q K, then suit H D S C; face up.
Card C(std::string_view text) {
  static constexpr std::string_view kRanks = "A23456789TJQK";
  static constexpr std::string_view kSuits = "HDSC";
  return Card{static_cast<Suit>(kSuits.find(text[1]) + 1),
              static_cast<uint8_t>(kRanks.find(text[0]) + 1), Side::kFaceUp, false};
}

Card Down(std::string_view text) {
  Card card = C(text);
  card.side = Side::kFaceDown;
  return card;
}

// The slots of the game's objects of one type, in slot order.
std::vector<int> SlotsOf(const GameState& game, ObjectType type) {
  std::vector<int> slots;
  for (int slot = 0; slot < ObjectCount(game); ++slot)
    if (game.object(slot).type == type) slots.push_back(slot);
  return slots;
}

void Lay(GameState& game, int slot, const std::vector<Card>& cards) {
  game.position.Clear(slot);
  for (const Card& card : cards) game.position.Push(slot, card);
}

Action Move(int source, int count, int target) {
  return Action{Action::Kind::kMove, static_cast<int16_t>(source), static_cast<int16_t>(count), -1,
                static_cast<int16_t>(target)};
}

class HintTextTest : public ::testing::Test {
 protected:
  // The game dealt, every pile but the stock emptied.
  GameState& Empty(const char* fileName) {
    game_ = testing::LoadShippedGame(fileName, 1);
    EXPECT_TRUE(game_.loaded) << fileName;
    GameState& game = game_.board->game;
    for (int slot = 0; slot < ObjectCount(game); ++slot)
      if (game.object(slot).type != ObjectType::kStock) game.position.Clear(slot);
    return game;
  }

  testing::ShippedGame game_;
};

TEST_F(HintTextTest, MovesNameTheCardAndWhereItGoes) {
  GameState& game = Empty("FreeCell.txt");
  const std::vector<int> columns = SlotsOf(game, ObjectType::kTableau);
  const int cell = SlotsOf(game, ObjectType::kCell)[0];
  const int foundation = SlotsOf(game, ObjectType::kFoundation)[0];
  Lay(game, columns[0], {C("KS"), C("6D")});
  Lay(game, columns[1], {C("7S")});
  Lay(game, columns[2], {C("TS"), C("5C"), C("4D"), C("3S"), C("2H")});
  Lay(game, columns[3], {C("AH")});
  struct Case {
    Action action;
    const char* said;
  };
  const Case cases[] = {
      {Move(columns[0], 1, columns[1]), "Move the six of diamonds onto the seven of spades"},
      {Move(columns[2], 3, columns[7]),
       "Move the four of diamonds and the 2 cards on it to an empty column"},
      {Move(columns[2], 2, columns[0]),
       "Move the three of spades and the card on it onto the six of diamonds"},
      {Move(columns[0], 1, cell), "Move the six of diamonds to a free cell"},
      {Move(columns[3], 1, foundation), "Move the ace of hearts to a foundation"},
      {Action{Action::Kind::kTurn, static_cast<int16_t>(columns[4])},
       "Turn over the top card of column 5"},
  };
  for (const Case& c : cases) EXPECT_EQ(MoveSentence(game, c.action), c.said);
}

TEST_F(HintTextTest, StockClicksSayWhatTheyDo) {
  struct Case {
    const char* game;
    int stockCards;
    const char* said;
  };
  const Case cases[] = {
      {"Klondike.txt", 24, "Turn the top card of the stock"},
      {"Klondike by threes.txt", 24, "Turn the next 3 cards of the stock"},
      {"Klondike by threes.txt", 2, "Turn the next 2 cards of the stock"},
      {"Klondike.txt", 0, "Turn the waste back over onto the stock"},
      {"Spider one suit.txt", 50, "Deal from the stock onto the columns"},
  };
  for (const Case& c : cases) {
    GameState& game = Empty(c.game);
    const int stock = SlotsOf(game, ObjectType::kStock)[0];
    Lay(game, stock, std::vector<Card>(c.stockCards, Down("5H")));
    EXPECT_EQ(MoveSentence(game, Action{Action::Kind::kStock, static_cast<int16_t>(stock)}), c.said)
        << c.game << " " << c.stockCards;
  }
}

TEST_F(HintTextTest, PairsAreRemovedTogether) {
  GameState& game = Empty("Pyramid.txt");
  const std::vector<int> reserves = SlotsOf(game, ObjectType::kReserve);
  const int discard = SlotsOf(game, ObjectType::kFoundation)[0];
  Lay(game, reserves[20], {C("JS")});
  Lay(game, reserves[21], {C("2D")});
  Lay(game, reserves[22], {C("KC")});
  EXPECT_EQ(MoveSentence(game, Move(reserves[20], 1, reserves[21])),
            "Pair the jack of spades with the two of diamonds");
  EXPECT_EQ(MoveSentence(game, Move(reserves[22], 1, discard)), "Remove the king of clubs");
}

// With two decks the same card can lie in sight twice: the sentence says which.
TEST_F(HintTextTest, ATwinInSightIsToldApartByItsColumn) {
  GameState& game = Empty("Spider one suit.txt");
  const std::vector<int> columns = SlotsOf(game, ObjectType::kTableau);
  Lay(game, columns[0], {C("6S")});
  Lay(game, columns[3], {C("6S")});
  Lay(game, columns[5], {C("7S")});
  EXPECT_EQ(MoveSentence(game, Move(columns[3], 1, columns[5])),
            "Move the six of spades in column 4 onto the seven of spades");
}

TEST_F(HintTextTest, EachAnswerHasItsSentence) {
  GameState& game = Empty("FreeCell.txt");
  const std::vector<int> columns = SlotsOf(game, ObjectType::kTableau);
  Lay(game, columns[0], {C("6D")});
  Lay(game, columns[1], {C("7S")});
  HintAnswer answer;
  answer.move = Move(columns[0], 1, columns[1]);
  struct Case {
    HintAnswer::Kind kind;
    const char* said;
  };
  const Case cases[] = {
      {HintAnswer::Kind::kWinningLine, "Move the six of diamonds onto the seven of spades."},
      {HintAnswer::Kind::kBestGuess, "Move the six of diamonds onto the seven of spades."},
      {HintAnswer::Kind::kSuggestion,
       "Move the six of diamonds onto the seven of spades (a suggestion)."},
      {HintAnswer::Kind::kLost, "This deal cannot be won from here."},
      {HintAnswer::Kind::kNoProgress, "No move leads anywhere new."},
      {HintAnswer::Kind::kNoMoves, "No moves left."},
  };
  for (const Case& c : cases) {
    answer.kind = c.kind;
    EXPECT_EQ(HintSentence(game, answer), c.said);
  }
  // Every piece passes through the translation: here one that shouts.
  answer.kind = HintAnswer::Kind::kSuggestion;
  const Translate shout = [](const char* text) {
    std::string loud = text;
    std::transform(loud.begin(), loud.end(), loud.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    return loud;
  };
  EXPECT_EQ(HintSentence(game, answer, shout),
            "MOVE THE SIX OF DIAMONDS ONTO THE SEVEN OF SPADES (A SUGGESTION).");
}

}  // namespace
}  // namespace tarnwick::solver
