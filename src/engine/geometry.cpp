// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/geometry.h"

#include <algorithm>

#include "engine/move_rules.h"
#include "engine/tableau_redeal.h"

namespace tarnwick {
namespace {

bool FansItsCards(const BoardObject& object) {
  return object.type == ObjectType::kTableau || object.type == ObjectType::kReserve;
}

// Row of a point below the top of a downward-fanned pile, one row per vertical step.
int RowAt(const BoardLayout& layout, const Rect& active, Point point) {
  if (layout.verticalStep <= 0) return 0;
  return (point.y - active.top) / layout.verticalStep;
}

Rect TopCardBand(const BoardLayout& layout, Rect active) {
  active.top = active.bottom - layout.cardHeight;
  return active;
}

}  // namespace

Rect ObjectBase(const BoardLayout& layout, const BoardObject& object) {
  Rect base;
  base.left = object.x * layout.gridUnit + layout.originX;
  base.top = object.y * layout.gridUnit + layout.originY;
  base.right = base.left + layout.cardWidth;
  base.bottom = base.top + layout.cardHeight;
  return base;
}

Rect CardRect(const BoardLayout& layout, const GameState& game, int slot, int k,
              bool withCornerOverlap) {
  const BoardObject& object = game.object(slot);
  int n = game.count(slot);
  if (k < 0 || k >= n) return Rect{};
  Rect rect = ObjectBase(layout, object);
  if (!FansItsCards(object)) return rect;
  bool covered = k != n - 1;
  int overlap = withCornerOverlap ? layout.cornerRadius : 0;
  if (object.pileDirection == PileDirection::kRight) {
    rect.left += k * layout.horizontalStep;
    rect.right = rect.left + (covered ? layout.horizontalStep + overlap : layout.cardWidth);
  } else {
    if (!object.isCompact) rect.top += k * layout.verticalStep;
    rect.bottom = rect.top + (covered ? layout.verticalStep + overlap : layout.cardHeight);
  }
  return rect;
}

Rect DropTargetRect(const BoardLayout& layout, const GameState& game, int slot) {
  const BoardObject& object = game.object(slot);
  int n = game.count(slot);
  if (FansItsCards(object) && n >= 2) return CardRect(layout, game, slot, n - 1, false);
  return ObjectBase(layout, object);
}

Rect PileExtent(const BoardLayout& layout, const GameState& game, int slot) {
  const BoardObject& object = game.object(slot);
  Rect rect = ObjectBase(layout, object);
  int n = game.count(slot);
  switch (object.type) {
    case ObjectType::kStock:
      rect.bottom += layout.stockStep * std::max(n - 1, 0);
      break;
    case ObjectType::kWaste:
      rect.right += layout.horizontalStep * std::max(CountFlagged(game.cards(slot)) - 1, 0);
      break;
    case ObjectType::kTableau:
      if (!object.isCompact) rect.bottom += layout.verticalStep * std::max(n - 1, 0);
      break;
    case ObjectType::kReserve:
      if (!object.isCompact) rect.bottom += layout.verticalStep * std::max(n - 1, 0);
      break;
    default:
      break;
  }
  return rect;
}

Rect ActiveRect(const BoardLayout& layout, const GameState& game, int slot) {
  const BoardObject& object = game.object(slot);
  Rect rect = ObjectBase(layout, object);
  switch (object.type) {
    case ObjectType::kStock: {
      int shift = layout.stockStep * std::max(game.count(slot) - 1, 0);
      rect.top += shift;
      rect.bottom += shift;
      return rect;
    }
    case ObjectType::kWaste: {
      int shift = layout.horizontalStep * std::max(CountFlagged(game.cards(slot)) - 1, 0);
      rect.left += shift;
      rect.right += shift;
      return rect;
    }
    case ObjectType::kTableau: {
      OpenRun run = ComputeOpenRun(game.cards(slot));
      if (run.cards == 0 || object.isCompact) return rect;
      if (!game.position.top(slot).IsFaceUp() || object.pileDirection != PileDirection::kDown) {
        return CardRect(layout, game, slot, run.cards - 1, false);
      }
      rect.top += run.firstOpen * layout.verticalStep;
      rect.bottom = rect.top + layout.cardHeight + layout.verticalStep * std::max(run.run - 1, 0);
      return rect;
    }
    case ObjectType::kReserve: {
      Rect extent = PileExtent(layout, game, slot);
      return object.takeOnlyTopCard ? TopCardBand(layout, extent) : extent;
    }
    default:
      return rect;
  }
}

int TakeCountAt(const BoardLayout& layout, const GameState& game, int slot, Point point) {
  const BoardObject& object = game.object(slot);
  Rect active = ActiveRect(layout, game, slot);
  bool inTopBand = point.y >= active.bottom - layout.cardHeight;
  if (object.type == ObjectType::kReserve) {
    int n = game.count(slot);
    int slot = inTopBand ? n - 1 : RowAt(layout, active, point);
    return std::clamp(slot, 0, std::max(n - 1, 0));
  }
  OpenRun run = ComputeOpenRun(game.cards(slot));
  // A compact pile is taken whole wherever it is pressed.
  if (object.isCompact) return std::max(run.run, 1);
  if (inTopBand || object.pileDirection != PileDirection::kDown) return 1;
  // Never more than the open run, so a point above it cannot reach face-down cards.
  return std::clamp(run.run - RowAt(layout, active, point), 1, std::max(run.run, 1));
}

bool HighlightAt(const Board& board, Point cursor, Rect* out) {
  const GameState& game = board.game;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const BoardObject& object = game.object(slot);
    if (game.isDisabled(slot)) continue;
    if (!ActiveRect(board.layout, game, slot).Contains(cursor)) continue;
    // Taken again for the object hit only, so that the test above compares every other
    // object's rectangle straight from the call rather than through a copy in memory.
    const Rect active = ActiveRect(board.layout, game, slot);
    *out = active;
    int n = game.count(slot);
    switch (object.type) {
      case ObjectType::kStock:
        if (FindFirstObjectOfType(board.game, ObjectType::kWaste) >= 0)
          return n > 0 || game.position.maxRedial != 0;
        return n > 0;
      case ObjectType::kWaste:
      case ObjectType::kCell:
        return n > 0;
      case ObjectType::kFoundation:
        return object.isTopCardAvailable && n > 0;
      case ObjectType::kReserve: {
        if (n == 0) return false;
        Rect band = TopCardBand(board.layout, active);
        if (band.Contains(cursor)) {
          *out = band;
          return true;
        }
        if (object.takeOnlyTopCard) return false;
        out->top = active.top + RowAt(board.layout, active, cursor) * board.layout.verticalStep;
        out->bottom = out->top + board.layout.verticalStep + 1;
        return true;
      }
      case ObjectType::kTableau: {
        if (n == 0) return false;
        if (!game.position.top(slot).IsFaceUp()) return true;
        int k = TakeCountAt(board.layout, game, slot, cursor);
        if (object.isCompact) return CanTakeRun(game, slot, k);
        if (!CanTakeRun(game, slot, k)) {
          // A buried card the game's merci may draw: frame its visible strip.
          if (k < 2 || MerciStockSlot(board.game) < 0) return false;
          out->top = active.bottom - board.layout.verticalStep * (k - 1) - board.layout.cardHeight;
          out->bottom = out->top + board.layout.verticalStep;
          return true;
        }
        out->top = active.bottom - board.layout.verticalStep * std::max(k - 1, 0) -
                   board.layout.cardHeight;
        return true;
      }
      default:
        return false;
    }
  }
  return false;
}

}  // namespace tarnwick
