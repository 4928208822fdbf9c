#include "engine/geometry.h"

#include <algorithm>

#include "engine/move_rules.h"

namespace tarnwick {
namespace {

bool FansItsCards(const BoardObject& object) {
  return object.type == ObjectType::kTableau || object.type == ObjectType::kReserve;
}

// Row of a point below the top of a downward-fanned pile, one row per vertical step.
int RowAt(const Board& board, const Rect& active, Point point) {
  if (board.verticalStep <= 0) return 0;
  return (point.y - active.top) / board.verticalStep;
}

Rect TopCardBand(const Board& board, Rect active) {
  active.top = active.bottom - board.cardHeight;
  return active;
}

}  // namespace

OpenRun ComputeOpenRun(const BoardObject& object) {
  OpenRun run;
  run.cards = CountCards(object);
  for (int k = 0; k < run.cards; ++k) {
    if (!object.cards[k].IsFaceUp()) {
      ++run.faceDown;
      run.run = 0;  // only face-up cards above the last face-down one count
    } else {
      ++run.run;
    }
  }
  run.firstOpen = run.cards - run.run;
  return run;
}

Rect ObjectBase(const Board& board, const BoardObject& object) {
  Rect base;
  base.left = object.x * board.gridUnit + board.originX;
  base.top = object.y * board.gridUnit + board.originY;
  base.right = base.left + board.cardWidth;
  base.bottom = base.top + board.cardHeight;
  return base;
}

Rect CardRect(const Board& board, const BoardObject& object, int k, bool withCornerOverlap) {
  int n = CountCards(object);
  if (k < 0 || k >= n) return Rect{};
  Rect rect = ObjectBase(board, object);
  if (!FansItsCards(object)) return rect;
  bool covered = k != n - 1;
  int overlap = withCornerOverlap ? board.cornerRadius : 0;
  if (object.pileDirection == PileDirection::kRight) {
    rect.left += k * board.horizontalStep;
    rect.right = rect.left + (covered ? board.horizontalStep + overlap : board.cardWidth);
  } else {
    if (!object.isCompact) rect.top += k * board.verticalStep;
    rect.bottom = rect.top + (covered ? board.verticalStep + overlap : board.cardHeight);
  }
  return rect;
}

Rect DropTargetRect(const Board& board, const BoardObject& object) {
  int n = CountCards(object);
  if (FansItsCards(object) && n >= 2) return CardRect(board, object, n - 1, false);
  return ObjectBase(board, object);
}

Rect PileExtent(const Board& board, const BoardObject& object) {
  Rect rect = ObjectBase(board, object);
  int n = CountCards(object);
  switch (object.type) {
    case ObjectType::kStock:
      rect.bottom += board.stockStep * std::max(n - 1, 0);
      break;
    case ObjectType::kWaste:
      rect.right += board.horizontalStep * std::max(CountFlagged(object) - 1, 0);
      break;
    case ObjectType::kTableau:
      rect.bottom += board.verticalStep * std::max(n - 1, 0);
      break;
    case ObjectType::kReserve:
      if (!object.isCompact) rect.bottom += board.verticalStep * std::max(n - 1, 0);
      break;
    default:
      break;
  }
  return rect;
}

Rect ActiveRect(const Board& board, const BoardObject& object) {
  Rect rect = ObjectBase(board, object);
  switch (object.type) {
    case ObjectType::kStock: {
      int shift = board.stockStep * std::max(CountCards(object) - 1, 0);
      rect.top += shift;
      rect.bottom += shift;
      return rect;
    }
    case ObjectType::kWaste: {
      int shift = board.horizontalStep * std::max(CountFlagged(object) - 1, 0);
      rect.left += shift;
      rect.right += shift;
      return rect;
    }
    case ObjectType::kTableau: {
      OpenRun run = ComputeOpenRun(object);
      if (run.cards == 0) return rect;
      if (!object.cards[run.cards - 1].IsFaceUp() || object.pileDirection != PileDirection::kDown) {
        return CardRect(board, object, run.cards - 1, false);
      }
      rect.top += run.firstOpen * board.verticalStep;
      rect.bottom = rect.top + board.cardHeight + board.verticalStep * std::max(run.run - 1, 0);
      return rect;
    }
    case ObjectType::kReserve: {
      Rect extent = PileExtent(board, object);
      return object.takeOnlyTopCard ? TopCardBand(board, extent) : extent;
    }
    default:
      return rect;
  }
}

int TakeCountAt(const Board& board, const BoardObject& object, Point point) {
  Rect active = ActiveRect(board, object);
  bool inTopBand = point.y >= active.bottom - board.cardHeight;
  if (object.type == ObjectType::kReserve) {
    int n = CountCards(object);
    int slot = inTopBand ? n - 1 : RowAt(board, active, point);
    return std::clamp(slot, 0, std::max(n - 1, 0));
  }
  OpenRun run = ComputeOpenRun(object);
  if (inTopBand || object.pileDirection != PileDirection::kDown) return 1;
  // Never more than the open run, so a point above it cannot reach face-down cards.
  return std::clamp(run.run - RowAt(board, active, point), 1, std::max(run.run, 1));
}

bool HighlightAt(const Board& board, Rect* out) {
  for (int slot = 0; slot < board.objectCount && slot < kMaxObjects; ++slot) {
    const BoardObject& object = board.objects[slot];
    if (object.isDisabled) continue;
    Rect active = ActiveRect(board, object);
    if (!active.Contains(board.cursorPos)) continue;
    *out = active;
    int n = CountCards(object);
    switch (object.type) {
      case ObjectType::kStock:
        if (FindFirstObjectOfType(board, ObjectType::kWaste) >= 0) return n > 0 || object.maxRedial != 0;
        return n > 0;
      case ObjectType::kWaste:
      case ObjectType::kCell:
        return n > 0;
      case ObjectType::kFoundation:
        return object.isTopCardAvailable && n > 0;
      case ObjectType::kReserve: {
        if (n == 0) return false;
        Rect band = TopCardBand(board, active);
        if (band.Contains(board.cursorPos)) {
          *out = band;
          return true;
        }
        if (object.takeOnlyTopCard) return false;
        out->top = active.top + RowAt(board, active, board.cursorPos) * board.verticalStep;
        out->bottom = out->top + board.verticalStep + 1;
        return true;
      }
      case ObjectType::kTableau: {
        if (n == 0) return false;
        if (!object.cards[n - 1].IsFaceUp()) return true;
        int k = TakeCountAt(board, object, board.cursorPos);
        if (!CanTakeRun(board, object, k)) return false;
        out->top = active.bottom - board.verticalStep * std::max(k - 1, 0) - board.cardHeight;
        return true;
      }
      default:
        return false;
    }
  }
  return false;
}

}  // namespace tarnwick
