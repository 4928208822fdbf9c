// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus on the board: one object, and one card of it, that the arrow keys
// move and Space or Enter acts on as a press there would.
#pragma once

#include "engine/board.h"

namespace tarnwick {

struct BoardFocus {
  int slot = -1;  // -1: no object has the focus
  int card = 0;   // the focused card's slot in the pile; 0 for an empty pile
};

enum class FocusStep { kLeft, kRight, kUp, kDown };

// The focus kept valid for the game as it is now: on an object that exists and on a card
// of it that a press could act on (for an emptied pile, the pile). The first object when
// there was none.
BoardFocus ValidFocus(const GameState& game, BoardFocus focus);
// One arrow key: Up and Down step through the pile's cards that a press could take
// first, and leave it at its ends; Left, Right and the ends go to the nearest object in
// that direction, onto its deepest card a press can take (its top card when no run can be
// taken). The focus stays where it is when nothing lies that way.
BoardFocus MoveFocus(const GameState& game, const BoardLayout& layout, BoardFocus focus,
                     FocusStep step);
// The client point a press on the focused card would use, and the rectangle that shows
// the focus: the card's visible part, or the pile's base when it is empty.
Point FocusPoint(const GameState& game, const BoardLayout& layout, BoardFocus focus);
Rect FocusRect(const GameState& game, const BoardLayout& layout, BoardFocus focus);

}  // namespace tarnwick
