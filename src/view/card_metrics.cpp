// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/card_metrics.h"

#include <algorithm>

namespace tarnwick {

namespace {

struct CardFace {
  int32_t width;
  int32_t height;
};

// Card sets 0..3 come in three sizes; the Windows-95 set has one.
constexpr CardFace kScalableFaces[3] = {{72, 110}, {96, 148}, {120, 184}};
constexpr CardFace kWindows95Face = {71, 96};

// The vertical step divides the card height by (base - typeDy). The Windows-95 cards are
// only 96 pixels high, so their base is one smaller.
constexpr int32_t kScalableStepBase = 6;
constexpr int32_t kWindows95StepBase = 5;

// typeDy is meant to be 0..2; anything else from the settings file is pulled into that
// range so that the divisor stays positive.
int32_t ClampTypeDy(int32_t typeDy) { return std::clamp(typeDy, 0, 2); }

}  // namespace

CardMetrics ComputeCardMetrics(CardSize cardSize, CardSet cardSet, int32_t typeDy) {
  bool windows95 = cardSet == CardSet::kWindows95;
  CardFace face =
      windows95 ? kWindows95Face : kScalableFaces[std::clamp(static_cast<int>(cardSize), 0, 2)];
  int32_t stepBase = windows95 ? kWindows95StepBase : kScalableStepBase;

  CardMetrics metrics;
  metrics.width = face.width;
  metrics.height = face.height;
  metrics.gridUnit = face.width / 6;
  metrics.horizontalStep = face.width / 5;
  metrics.verticalStep = face.height / (stepBase - ClampTypeDy(typeDy));
  return metrics;
}

void ApplyCardMetrics(BoardLayout& layout, const CardMetrics& metrics) {
  layout.cardWidth = metrics.width;
  layout.cardHeight = metrics.height;
  layout.gridUnit = metrics.gridUnit;
  layout.verticalStep = metrics.verticalStep;
  layout.horizontalStep = metrics.horizontalStep;
}

namespace {

// The number of cards a pile's extent makes room for.
int32_t RoomFor(const BoardObject& object, int held, ExtentCards cards) {
  if (cards == ExtentCards::kDealt) return object.amountCards;
  return std::max(object.amountCards, static_cast<int32_t>(held));
}

int32_t HorizontalExtent(const BoardObject& object, int held, const CardMetrics& m,
                         ExtentCards cards) {
  if (object.type == ObjectType::kWaste)
    return (object.amountCards - 1) * m.horizontalStep + m.width;
  if (object.type == ObjectType::kTableau && object.pileDirection == PileDirection::kRight) {
    return std::max(RoomFor(object, held, cards) - 1, 4) * m.horizontalStep + m.width;
  }
  return m.width;
}

int32_t VerticalExtent(const BoardObject& object, int held, const CardMetrics& m,
                       ExtentCards cards) {
  switch (object.type) {
    case ObjectType::kStock:
      return RoomFor(object, held, cards) + m.height - 1;
    case ObjectType::kTableau:
      // A pile fanned left is fanned downwards too; only its dealt room ignores that. A
      // compact pile, or one that never holds more than a card, needs no room below.
      if (object.isCompact || (object.cardsMax == 1 && object.amountCards <= 1 && held <= 1) ||
          object.pileDirection == PileDirection::kRight ||
          (object.pileDirection != PileDirection::kDown && cards == ExtentCards::kDealt)) {
        return m.height;
      }
      return m.height + m.verticalStep * std::max(RoomFor(object, held, cards) - 1, 4);
    case ObjectType::kReserve:
      if (object.isCompact) return m.height;
      return m.height + m.verticalStep * std::max(RoomFor(object, held, cards) - 1, 0);
    default:
      return m.height;
  }
}

}  // namespace

Size ComputeBoardExtent(const GameState& game, const CardMetrics& metrics, int32_t statusBarHeight,
                        ExtentCards cards) {
  Size extent;
  for (int i = 0; i < ObjectCount(game); ++i) {
    const BoardObject& object = game.object(i);
    const int held = game.count(i);
    extent.width = std::max(
        extent.width, object.x * metrics.gridUnit + HorizontalExtent(object, held, metrics, cards));
    extent.height = std::max(
        extent.height, object.y * metrics.gridUnit + VerticalExtent(object, held, metrics, cards));
  }
  if (extent.width == 0) return Size{640, 480};

  extent.width += metrics.width / 4;
  extent.height += metrics.height / 4 + metrics.width / 8 + statusBarHeight;
  return extent;
}

}  // namespace tarnwick
