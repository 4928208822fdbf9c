// The moves of a position, asked of the engine's own rules, best first.
#pragma once

#include <vector>

#include "engine/board.h"
#include "solver/position.h"
#include "solver/solver.h"

namespace tarnwick::solver {

// What the move generator knows of the game beyond one position.
struct GameFacts {
  explicit GameFacts(const GameState& game);

  int objectCount = 0;
  int firstWaste = -1;  // the only waste a player can take from
  // Turning a face-down top card can never hurt when no object takes cards on a face-down
  // one: it is then played at once, as the only move.
  bool turnsAreForced = true;
  bool hasMerci = false;
};

// The moves of the position on board (which `position` encodes), best first: a single
// forced move where one is proven as good as any (turning a card, a safe card to a
// foundation), else every move the engine allows. Each one is checked by lifting the
// cards through the engine and asking the target, so none is refused when played. board
// holds the same position again on return.
void GenerateMoves(Board& board, const GameFacts& facts, const PositionCodec& codec,
                   const Position& position, std::vector<Action>& out);

}  // namespace tarnwick::solver
