// SPDX-License-Identifier: GPL-3.0-or-later
// The hint that is only a suggestion: the best-rated legal move, when no search proved one.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/board.h"
#include "solver/hint.h"
#include "solver/hint_line.h"
#include "solver/position.h"

namespace tarnwick::solver {

struct Suggestion {
  std::optional<KeptLine> line;  // the move as the player's actions, when one leads somewhere new
  bool anyMove = false;          // some legal move changes the position, new or not
};

// Rates every legal move of `world` by how much more promising the position it leads to is
// (promise.h), the move generator's order deciding among equals, and returns the best one
// whose actions, played on `real`, reach only positions not yet played. world is real itself
// where every card is open, and a guess at the hidden cards otherwise, so that no rating
// depends on a card the player cannot see; both stand in the same visible position.
Suggestion SuggestMove(const GameState& real, const GameState& world, uint32_t random,
                       const PositionKeys& keys, const PlayedPositions& played, LineEnd end);

}  // namespace tarnwick::solver
