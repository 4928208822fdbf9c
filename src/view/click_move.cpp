// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/click_move.h"

#include "engine/move_rules.h"

namespace tarnwick {
namespace {

// Lower is likelier.
int Preference(const GameState& game, int slot) {
  const ObjectType type = game.object(slot).type;
  if (type == ObjectType::kFoundation) return 0;
  if (type == ObjectType::kCell) return 3;
  return game.count(slot) > 0 ? 1 : 2;
}

}  // namespace

int ClickMoveTarget(const GameState& game, const DragState& drag) {
  const int held = CountCards(drag.dragCards);
  if (held == 0 || drag.dragSource < 0 || drag.dragSource >= ObjectCount(game)) return -1;
  int best = -1;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (slot == drag.dragSource || game.isDisabled(slot) ||
        game.object(slot).type == ObjectType::kStock)
      continue;
    if (!CanPut(game, slot, drag.dragCards, held, drag.dragSource)) continue;
    if (best < 0 || Preference(game, slot) < Preference(game, best)) best = slot;
  }
  return best;
}

}  // namespace tarnwick
