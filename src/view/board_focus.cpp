// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/board_focus.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/geometry.h"
#include "engine/move_rules.h"

namespace tarnwick {
namespace {

// The cards of the pile a press could start from: the cards of a fanned tableau's open run
// that a press may take with the cards on them, any card of a fanned reserve that gives
// every card, otherwise the top card only.
void FocusableCards(const GameState& game, int slot, int* first, int* last) {
  const BoardObject& object = game.object(slot);
  const int n = game.count(slot);
  *last = std::max(n - 1, 0);
  *first = *last;
  if (n == 0) return;
  if (object.type == ObjectType::kTableau && !object.isCompact) {
    const OpenRun run = ComputeOpenRun(game.cards(slot));
    for (int card = run.run > 0 ? run.firstOpen : n; card < n; ++card) {
      if (CanTakeRun(game, slot, n - card)) {
        *first = card;
        break;
      }
    }
  } else if (object.type == ObjectType::kReserve && !object.isCompact && !object.takeOnlyTopCard) {
    *first = 0;
  }
}

Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The nearest object whose base lies in the direction of step from `from`, or -1. Off
// the direction's axis counts three times as far, so that a neighbour in line wins.
int NearestObject(const GameState& game, const BoardLayout& layout, int current, Point from,
                  FocusStep step) {
  int best = -1;
  int64_t bestScore = std::numeric_limits<int64_t>::max();
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (slot == current) continue;
    const Point to = Centre(ObjectBase(layout, game.object(slot)));
    int64_t along = 0;
    int64_t across = 0;
    switch (step) {
      case FocusStep::kLeft:
        along = from.x - to.x;
        across = to.y - from.y;
        break;
      case FocusStep::kRight:
        along = to.x - from.x;
        across = to.y - from.y;
        break;
      case FocusStep::kUp:
        along = from.y - to.y;
        across = to.x - from.x;
        break;
      case FocusStep::kDown:
        along = to.y - from.y;
        across = to.x - from.x;
        break;
    }
    if (along <= 0) continue;
    const int64_t score = along + 3 * std::llabs(across);
    if (score < bestScore) {
      bestScore = score;
      best = slot;
    }
  }
  return best;
}

}  // namespace

BoardFocus ValidFocus(const GameState& game, BoardFocus focus) {
  if (ObjectCount(game) == 0) return BoardFocus{};
  if (focus.slot < 0 || focus.slot >= ObjectCount(game)) focus = BoardFocus{0, 0};
  int first = 0;
  int last = 0;
  FocusableCards(game, focus.slot, &first, &last);
  focus.card = std::clamp(focus.card, first, last);
  return focus;
}

BoardFocus MoveFocus(const GameState& game, const BoardLayout& layout, BoardFocus focus,
                     FocusStep step) {
  focus = ValidFocus(game, focus);
  if (focus.slot < 0) return focus;
  int first = 0;
  int last = 0;
  FocusableCards(game, focus.slot, &first, &last);
  if (step == FocusStep::kUp && focus.card > first) return BoardFocus{focus.slot, focus.card - 1};
  if (step == FocusStep::kDown && focus.card < last) return BoardFocus{focus.slot, focus.card + 1};
  const Point from = Centre(FocusRect(game, layout, focus));
  const int next = NearestObject(game, layout, focus.slot, from, step);
  if (next < 0) return focus;
  FocusableCards(game, next, &first, &last);
  // Into a pile from any side: its deepest card a press can take, which is its top card
  // where no run can be taken.
  return BoardFocus{next, first};
}

Point FocusPoint(const GameState& game, const BoardLayout& layout, BoardFocus focus) {
  return Centre(FocusRect(game, layout, focus));
}

Rect FocusRect(const GameState& game, const BoardLayout& layout, BoardFocus focus) {
  focus = ValidFocus(game, focus);
  if (focus.slot < 0) return Rect{};
  const BoardObject& object = game.object(focus.slot);
  const int n = game.count(focus.slot);
  if (n == 0) return ObjectBase(layout, object);
  if (object.type == ObjectType::kTableau || object.type == ObjectType::kReserve) {
    return CardRect(layout, game, focus.slot, focus.card, false);
  }
  // The stock's and the waste's top card: where a press takes them.
  return ActiveRect(layout, game, focus.slot);
}

}  // namespace tarnwick
