// SPDX-License-Identifier: GPL-3.0-or-later
// The classic FreeCell deal numbers, which players share: deal #N of a one-deck game with
// eight columns dealt seven, seven, seven, seven, six, six, six and six cards.
//
// The deck starts in order, ace to king, each rank as clubs, diamonds, hearts, spades. N
// seeds the generator state := state * 214013 + 2531011 (mod 2^32), whose results are
// (state >> 16) & 0x7FFF; the k-th card (k from 0) is the one at result mod (52 - k) among
// those left, whose place the last card left takes, and it goes face up on column k mod 8,
// the first card of each column at its bottom.
#pragma once

#include <cstdint>

#include "engine/board.h"

namespace tarnwick {

inline constexpr uint32_t kFirstClassicDeal = 1;
inline constexpr uint32_t kLastClassicDeal = 2147483647;  // the numbering's range

// Whether the game takes the classic numbers: one deck, exactly eight tableaus dealt seven
// cards each for the first four (in slot order) and six for the others, and no other object
// dealt a card.
bool TakesClassicDeals(const GameState& game);

// Lays deal `number` on the game's tableaus, in slot order, and empties every other object.
// False, with the game unchanged, when the game does not take classic numbers or number is
// outside the range. The game's own deal number is left unknown: it is not one of the
// game's own deals.
bool LayClassicDeal(GameState& game, uint32_t number);

}  // namespace tarnwick
