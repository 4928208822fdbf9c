// SPDX-License-Identifier: GPL-3.0-or-later
// Click to move: where a click sends the cards it lifted, when the player asked that a
// click on a card play it rather than only pick it up.
#pragma once

#include "engine/board.h"

namespace tarnwick {

// The object the held cards would most likely be put on by a player: a foundation first,
// then a pile whose top card they build on, then an empty pile, then a free cell; among
// equals, the lowest slot. -1 when no object but their source takes them.
// REQUIRES: cards are held (drag.dragCards, lifted from drag.dragSource).
int ClickMoveTarget(const GameState& game, const DragState& drag);

}  // namespace tarnwick
