// SPDX-License-Identifier: GPL-3.0-or-later
// How promising a position looks, for the best-first scan: cards home, free space, cards
// still face down, how deep the cards the foundations want next are buried, and how many
// cards in the columns lie out of sequence.
#pragma once

#include <cstdint>

#include "engine/board.h"

namespace tarnwick::solver {

// Higher is better. Only an ordering: it proves nothing.
int32_t Promise(const GameState& game);

// Whether upper lies on lower as the tableau builds, by its rank rule and its suit rule
// (faces aside).
bool BuildsInSequence(const BoardObject& tableau, const Card& lower, const Card& upper);

}  // namespace tarnwick::solver
