// SPDX-License-Identifier: GPL-3.0-or-later
// The board model's two halves: the definition's declared rules of play, and the
// position that keeps every pile in one array.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "support/board_builder.h"

namespace tarnwick {
namespace {

using testing::ParseCards;
using testing::PileText;

// How many fields an aggregate has: the most initialisers it takes, each standing for any
// type. A base class counts as one field.
struct AnyField {
  template <typename T>
  operator T() const;
};

template <typename T, typename... Fields>
constexpr int FieldCount() {
  if constexpr (requires { T{Fields{}..., AnyField{}}; }) {
    return FieldCount<T, Fields..., AnyField>();
  } else {
    return static_cast<int>(sizeof...(Fields));
  }
}

// A field added to an object must say whether play reads it: PlayRules is what makes two
// objects interchangeable in the solver, and a rule left out of it lets two different
// piles pass for one.
static_assert(FieldCount<BoardObject>() == 2,
              "BoardObject holds only its PlayRules and its ObjectSetup: put a new field in "
              "PlayRules when a move or one of its consequences reads it, else in ObjectSetup");
static_assert(FieldCount<ObjectSetup>() == 14,
              "A field added to ObjectSetup is declared no rule of play, and objects that "
              "differ in it may be taken for each other by the solver. If play reads it, move "
              "it to PlayRules; if not, raise this count");

TEST(PlayRulesTest, EveryFieldTellsObjectsApart) {
  // Two tableaus alike but for one field; PlayRules compares them all without a list.
  BoardObject a;
  a.type = ObjectType::kTableau;
  BoardObject b = a;
  EXPECT_TRUE(static_cast<const PlayRules&>(a) == static_cast<const PlayRules&>(b));
  b.x = 40;  // where it stands is no rule
  b.amountCards = 5;
  EXPECT_TRUE(static_cast<const PlayRules&>(a) == static_cast<const PlayRules&>(b));
  for (auto change :
       {+[](PlayRules& r) { r.ruleOfPut = SuitRule::kSameSuit; },
        +[](PlayRules& r) { r.redealGroup = 3; }, +[](PlayRules& r) { r.putOnFaceDown = true; }}) {
    PlayRules other = a;
    change(other);
    EXPECT_FALSE(static_cast<const PlayRules&>(a) == other);
  }
}

// Positions: piles of one array. Every operation on one pile leaves the piles before and
// after it as they were.
class PositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Lay(0, "AS 2S");
    Lay(1, "");
    Lay(2, "#KH QC JD");
    Lay(5, "9H");
  }
  void Lay(int slot, std::string_view cards) { position.SetPile(slot, ParseCards(cards)); }
  std::string Piles() const {
    std::string text;
    for (int slot = 0; slot < 6; ++slot) text += PileText(position.cards(slot)) + "|";
    return text;
  }

  Position position;
};

TEST_F(PositionTest, EachOperationChangesOnlyItsPile) {
  struct Case {
    const char* what;
    void (*apply)(Position&);
    const char* piles;
  };
  const Case cases[] = {
      {"as laid", [](Position&) {}, "AS 2S||#KH QC JD|||9H|"},
      {"push on an empty pile", [](Position& p) { p.Push(1, testing::ParseCard("5D")); },
       "AS 2S|5D|#KH QC JD|||9H|"},
      {"push on the last slot",
       [](Position& p) { p.Push(kMaxObjects - 1, testing::ParseCard("5D")); },
       "AS 2S||#KH QC JD|||9H|"},
      {"pop the top", [](Position& p) { EXPECT_EQ(p.Pop(2).rank, kJack); }, "AS 2S||#KH QC|||9H|"},
      {"pop an empty pile", [](Position& p) { EXPECT_EQ(p.Pop(3).rank, 0); },
       "AS 2S||#KH QC JD|||9H|"},
      {"truncate", [](Position& p) { p.Truncate(2, 1); }, "AS 2S||#KH|||9H|"},
      {"remove from the middle", [](Position& p) { EXPECT_EQ(p.Remove(2, 1).rank, kQueen); },
       "AS 2S||#KH JD|||9H|"},
      {"insert at the bottom", [](Position& p) { p.Insert(5, 0, testing::ParseCard("8C")); },
       "AS 2S||#KH QC JD|||8C 9H|"},
      {"set a card", [](Position& p) { p.SetCard(0, 1, testing::ParseCard("#3S")); },
       "AS #3S||#KH QC JD|||9H|"},
      {"replace a pile", [](Position& p) { p.SetPile(0, ParseCards("TH JH QH")); },
       "TH JH QH||#KH QC JD|||9H|"},
      {"clear a pile", [](Position& p) { p.Clear(2); }, "AS 2S|||||9H|"},
  };
  for (const Case& c : cases) {
    position = Position{};
    SetUp();
    c.apply(position);
    EXPECT_EQ(Piles(), c.piles) << c.what;
    int total = 0;
    for (int slot = 0; slot < kMaxObjects; ++slot) total += position.count(slot);
    EXPECT_EQ(position.total(), total) << c.what;
  }
}

TEST_F(PositionTest, EqualPositionsHaveEqualPilesStatesAndCounters) {
  Position same;
  same.SetPile(0, ParseCards("AS 2S"));
  same.SetPile(2, ParseCards("#KH QC JD"));
  same.SetPile(5, ParseCards("9H"));
  EXPECT_EQ(same, position);
  // The same cards in other piles, or the same piles with something else changed, differ.
  Position moved = same;
  moved.Push(1, moved.Pop(0));
  EXPECT_NE(moved, position);
  moved.Push(0, moved.Pop(1));
  EXPECT_EQ(moved, position) << "a card moved there and back leaves nothing behind";
  for (auto change :
       {+[](Position& p) { p.SetDisabled(3, true); }, +[](Position& p) { p.maxRedial = 2; },
        +[](Position& p) { p.mercisLeft = 1; }}) {
    Position other = same;
    change(other);
    EXPECT_NE(other, position);
  }
}

TEST_F(PositionTest, AGameHoldsAtMostTwoDecks) {
  position = Position{};
  const Card card = testing::ParseCard("7C");
  for (int k = 0; k < kMaxCards; ++k) position.Push(k % 3, card);
  EXPECT_EQ(position.total(), kMaxCards);
  position.Push(4, card);
  position.Insert(0, 0, card);
  EXPECT_EQ(position.total(), kMaxCards) << "a card past the capacity is not taken";
  EXPECT_EQ(position.count(4), 0);
  // A pile laid past the room is cut short rather than overwrite the others.
  position.Truncate(0, 0);
  const std::vector<Card> forty(40, card);
  position.SetPile(4, forty);
  EXPECT_EQ(position.count(4), 35);
  EXPECT_EQ(position.count(1), 35);
  EXPECT_EQ(position.total(), kMaxCards);
}

}  // namespace
}  // namespace tarnwick
