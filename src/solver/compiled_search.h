// SPDX-License-Identifier: GPL-3.0-or-later
// The search over a compiled game: a portfolio of scans that take turns in small quanta
// of positions and share one table of the positions met, so that a deal one order gets
// lost in is found by another, and no position is searched twice.
//
// Every scan uses the same moves (the same safe moves, the same bundled edges) and adds
// each position it meets to the shared table before it expands it, so once every scan has
// run out of positions, every position reachable from the start has been expanded by one
// of them: only then, and only if the table never refused a position and no scan was cut
// short, is the game lost.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "solver/compiled_moves.h"
#include "solver/model_state.h"
#include "solver/solver.h"

namespace tarnwick::solver {

struct CompiledResult {
  Verdict verdict = Verdict::kUnknown;
  std::vector<ModelMove> line;  // kWon: from the start to the win
  int64_t nodes = 0;            // positions reached
  int64_t expanded = 0;         // positions whose moves were generated
};

// Searches from start, the positions of `avoid` counted as met before it starts, so that
// no line enters one (and a kLost says only that no win keeps clear of them). REQUIRES:
// start holds no face-down top card a press could turn.
CompiledResult SearchCompiled(const CompiledMoves& moves, const ModelState& start,
                              std::span<const Key128> avoid, const Budget& budget,
                              std::chrono::steady_clock::time_point deadline);

}  // namespace tarnwick::solver
