// SPDX-License-Identifier: GPL-3.0-or-later
// Depth-first search over positions, every position met once.
//
// The moves of each position come from the move generator in its order, or shuffled by
// `order` for a scan that differs from the ordered one. A scan that ends without a win and
// without ever having been refused room in its table has met every position reachable:
// the game is lost.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/board.h"
#include "solver/move_generation.h"
#include "solver/position.h"
#include "solver/solver.h"
#include "solver/symmetry.h"

namespace tarnwick::solver {

struct ScanResult {
  Verdict verdict = Verdict::kUnknown;
  std::vector<Move> line;  // kWon: from the start position to the win
  int64_t nodes = 0;
};

// What every scan of one game shares, worked out once per solve.
struct CompiledGame {
  explicit CompiledGame(const GameState& game) : facts(game), codec(game), fingerprint(game) {}

  GameFacts facts;
  PositionCodec codec;
  Fingerprint fingerprint;
};

// Depth-first: searches from the position on board; board is left in an unspecified position. order
// 0 keeps the generator's order; any other value shuffles each position's moves with it. nodes caps
// the positions reached; deadline and the budget's cancel flag stop it early.
// Both scans count the positions of `avoid` as met before they start, so that no line of
// theirs enters one.
ScanResult DepthFirstScan(Board& board, const CompiledGame& compiled, const Budget& budget,
                          int64_t nodes, std::chrono::steady_clock::time_point deadline,
                          uint32_t order, std::span<const PackedPosition> avoid = {});

// Best-first: always expands the most promising position met so far (promise.h), the
// newest among equals. Like the depth-first scan it meets every position before it
// calls a game lost, but keeps every position met, so it needs more memory.
ScanResult BestFirstScan(Board& board, const CompiledGame& compiled, const Budget& budget,
                         int64_t nodes, std::chrono::steady_clock::time_point deadline,
                         std::span<const PackedPosition> avoid = {});

}  // namespace tarnwick::solver
