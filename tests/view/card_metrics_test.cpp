// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/card_metrics.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarnwick {
namespace {

struct MetricsCase {
  int32_t cardSize;
  int32_t cardSet;
  int32_t typeDy;
  CardMetrics expected;  // width, height, verticalStep, horizontalStep, gridUnit
};

TEST(ComputeCardMetricsTest, SizesAndStepsOfEveryCardSet) {
  const MetricsCase cases[] = {
      {0, 0, 0, {72, 110, 18, 14, 12}},
      {0, 1, 1, {72, 110, 22, 14, 12}},
      {0, 3, 2, {72, 110, 27, 14, 12}},
      {1, 2, 0, {96, 148, 24, 19, 16}},
      {1, 2, 1, {96, 148, 29, 19, 16}},
      {1, 2, 2, {96, 148, 37, 19, 16}},
      {2, 0, 0, {120, 184, 30, 24, 20}},
      {2, 1, 1, {120, 184, 36, 24, 20}},
      {2, 3, 2, {120, 184, 46, 24, 20}},
      // The Windows-95 set has one size whatever cardSize says, and a smaller divisor.
      {0, 4, 0, {71, 96, 19, 14, 11}},
      {2, 4, 1, {71, 96, 24, 14, 11}},
      {1, 4, 2, {71, 96, 32, 14, 11}},
      // Out-of-range sizes are clamped.
      {-3, 2, 1, {72, 110, 22, 14, 12}},
      {9, 2, 1, {120, 184, 36, 24, 20}},
      // A vertical increment outside 0..2 keeps the divisor positive.
      {1, 2, 7, {96, 148, 37, 19, 16}},
      {1, 4, 5, {71, 96, 32, 14, 11}},
      {1, 2, -4, {96, 148, 24, 19, 16}},
  };
  for (const MetricsCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "size " << c.cardSize << " set " << c.cardSet << " dy " << c.typeDy);
    CardMetrics m = ComputeCardMetrics(static_cast<CardSize>(c.cardSize),
                                       static_cast<CardSet>(c.cardSet), c.typeDy);
    EXPECT_EQ(m.width, c.expected.width);
    EXPECT_EQ(m.height, c.expected.height);
    EXPECT_EQ(m.verticalStep, c.expected.verticalStep);
    EXPECT_EQ(m.horizontalStep, c.expected.horizontalStep);
    EXPECT_EQ(m.gridUnit, c.expected.gridUnit);
  }
}

TEST(ApplyCardMetricsTest, WritesTheBoardLayoutFields) {
  auto board = std::make_unique<Board>();
  board->layout.originX = 5;
  ApplyCardMetrics(board->layout, ComputeCardMetrics(CardSize::kLarge, CardSet::kBicycle, 2));
  EXPECT_EQ(board->layout.cardWidth, 120);
  EXPECT_EQ(board->layout.cardHeight, 184);
  EXPECT_EQ(board->layout.gridUnit, 20);
  EXPECT_EQ(board->layout.verticalStep, 46);
  EXPECT_EQ(board->layout.horizontalStep, 24);
  EXPECT_EQ(board->layout.originX, 5);  // the origin belongs to the layout pass
}

// Small-card metrics: 72 x 110, grid 12, horizontal step 14, vertical step 22.
const CardMetrics kSmall = ComputeCardMetrics(CardSize::kSmall, CardSet::kBicycle, 1);

BoardObject Object(ObjectType type, int32_t x, int32_t y) {
  BoardObject object;
  object.type = type;
  object.x = x;
  object.y = y;
  return object;
}

// The extent without margins of a board holding only the object, with `held` face-up
// cards, so that each case shows the object's own reach.
Size BareExtent(const BoardObject& object, ExtentCards cards = ExtentCards::kDealt, int held = 0) {
  auto board = std::make_unique<Board>();
  EditDefinition(board->game).objects[0] = object;
  EditDefinition(board->game).objectCount = 1;
  for (int k = 0; k < held; ++k) {
    board->game.position.Push(0,
                              Card{Suit::kHearts, static_cast<uint8_t>(1 + k % 13), Side::kFaceUp});
  }
  Size extent = ComputeBoardExtent(board->game, kSmall, 0, cards);
  return {extent.width - 72 / 4, extent.height - 110 / 4 - 72 / 8};
}

TEST(ComputeBoardExtentTest, EachObjectReservesRoomForItsFan) {
  struct Case {
    const char* what;
    BoardObject object;
    Size expected;
  };
  auto with = [](BoardObject o, auto change) {
    change(o);
    return o;
  };
  const Case cases[] = {
      {"a cell is one card", Object(ObjectType::kCell, 2, 3), {24 + 72, 36 + 110}},
      {"a stock grows by its card count",
       with(Object(ObjectType::kStock, 0, 0), [](BoardObject& o) { o.amountCards = 3; }),
       {72, 3 + 110 - 1}},
      {"a waste dealing three reserves two steps",
       with(Object(ObjectType::kWaste, 1, 0), [](BoardObject& o) { o.amountCards = 3; }),
       {12 + 2 * 14 + 72, 110}},
      {"a tableau fanned down reserves four steps",
       with(Object(ObjectType::kTableau, 0, 1), [](BoardObject& o) { o.amountCards = 1; }),
       {72, 12 + 110 + 4 * 22}},
      {"a long tableau fanned down reserves all its cards",
       with(Object(ObjectType::kTableau, 0, 0), [](BoardObject& o) { o.amountCards = 8; }),
       {72, 110 + 7 * 22}},
      {"a tableau fanned right reserves five cards to the right",
       with(Object(ObjectType::kTableau, 0, 0),
            [](BoardObject& o) {
              o.amountCards = 2;
              o.pileDirection = PileDirection::kRight;
            }),
       {4 * 14 + 72, 110}},
      {"a tableau fanned left is one card",
       with(Object(ObjectType::kTableau, 0, 0),
            [](BoardObject& o) {
              o.amountCards = 9;
              o.pileDirection = PileDirection::kLeft;
            }),
       {72, 110}},
      {"a compact tableau is one card",
       with(Object(ObjectType::kTableau, 0, 0),
            [](BoardObject& o) {
              o.amountCards = 3;
              o.isCompact = true;
            }),
       {72, 110}},
      {"a tableau that holds one card at most is one card",
       with(Object(ObjectType::kTableau, 0, 0),
            [](BoardObject& o) {
              o.amountCards = 1;
              o.cardsMax = 1;
            }),
       {72, 110}},
      {"a tableau dealt more cards than it may be built to reserves them",
       with(Object(ObjectType::kTableau, 0, 0),
            [](BoardObject& o) {
              o.amountCards = 6;
              o.cardsMax = 1;
            }),
       {72, 110 + 5 * 22}},
      {"a fanned reserve reserves its start cards",
       with(Object(ObjectType::kReserve, 0, 0), [](BoardObject& o) { o.amountCards = 13; }),
       {72, 110 + 12 * 22}},
      {"an empty fanned reserve is one card", Object(ObjectType::kReserve, 0, 0), {72, 110}},
      {"a compact reserve is one card",
       with(Object(ObjectType::kReserve, 0, 0),
            [](BoardObject& o) {
              o.amountCards = 13;
              o.isCompact = true;
            }),
       {72, 110}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BareExtent(c.object), c.expected);
  }
}

// The room of the cards piles hold now: what fit to window and the too-small warning
// measure, a pile that grew past its dealt cards included.
TEST(ComputeBoardExtentTest, HeldCardsWidenTheRoomOfPilesThatGrew) {
  struct Case {
    const char* what;
    BoardObject object;
    int held;
    Size dealt;
    Size now;
  };
  auto tableau = [](PileDirection direction, int32_t amount) {
    BoardObject o = Object(ObjectType::kTableau, 0, 0);
    o.pileDirection = direction;
    o.amountCards = amount;
    return o;
  };
  BoardObject reserve = Object(ObjectType::kReserve, 0, 0);
  reserve.amountCards = 2;
  BoardObject compact = reserve;
  compact.isCompact = true;
  const Case cases[] = {
      {"a column of twelve below six dealt",
       tableau(PileDirection::kDown, 6),
       12,
       {72, 110 + 5 * 22},
       {72, 110 + 11 * 22}},
      {"fewer cards than dealt keep the dealt room",
       tableau(PileDirection::kDown, 6),
       2,
       {72, 110 + 5 * 22},
       {72, 110 + 5 * 22}},
      {"a pile fanned left grows downwards",
       tableau(PileDirection::kLeft, 1),
       7,
       {72, 110},
       {72, 110 + 6 * 22}},
      {"a pile fanned right grows to the right",
       tableau(PileDirection::kRight, 1),
       9,
       {4 * 14 + 72, 110},
       {8 * 14 + 72, 110}},
      {"a fanned reserve", reserve, 5, {72, 110 + 22}, {72, 110 + 4 * 22}},
      {"a compact reserve stays one card", compact, 5, {72, 110}, {72, 110}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BareExtent(c.object, ExtentCards::kDealt, c.held), c.dealt);
    EXPECT_EQ(BareExtent(c.object, ExtentCards::kHeld, c.held), c.now);
  }
}

TEST(ComputeBoardExtentTest, TakesTheFarthestEdgesAndAddsMargins) {
  auto board = std::make_unique<Board>();
  GameDefinition& definition = EditDefinition(board->game);
  definition.objects[0] = Object(ObjectType::kCell, 40, 0);  // right edge 480 + 72 = 552
  definition.objects[1] = Object(ObjectType::kCell, 0, 30);  // bottom edge 360 + 110 = 470
  definition.objects[2] = Object(ObjectType::kCell, 10, 10);
  EditDefinition(board->game).objectCount = 3;
  EXPECT_EQ(ComputeBoardExtent(board->game, kSmall, 0), (Size{552 + 18, 470 + 27 + 9}));
  EXPECT_EQ(ComputeBoardExtent(board->game, kSmall, 20), (Size{552 + 18, 470 + 27 + 9 + 20}));

  // Objects past objectCount do not count.
  EditDefinition(board->game).objectCount = 1;
  EXPECT_EQ(ComputeBoardExtent(board->game, kSmall, 0), (Size{552 + 18, 110 + 27 + 9}));
}

TEST(ComputeBoardExtentTest, NoGameNeedsTheDefaultSize) {
  auto board = std::make_unique<Board>();
  EditDefinition(board->game).objects[0] = Object(ObjectType::kCell, 50, 50);  // not in use
  EXPECT_EQ(ComputeBoardExtent(board->game, kSmall, 0), (Size{640, 480}));
  EXPECT_EQ(ComputeBoardExtent(board->game, kSmall, 25), (Size{640, 480}));
  EditDefinition(board->game).objectCount = -1;
  EXPECT_EQ(ComputeBoardExtent(board->game, kSmall, 0), (Size{640, 480}));
}

}  // namespace
}  // namespace tarnwick
