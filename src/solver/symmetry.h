// SPDX-License-Identifier: GPL-3.0-or-later
// Interchangeable piles, and the position fingerprint that does not tell them apart.
//
// Two objects are interchangeable when swapping their cards can never change what the
// rules allow: equal PlayRules (which hold the type), and nothing in the game that names either
// one (events, covering, auto-fill lists, base objects) or reads them in slot order
// (waste substitutes, the tableaus of a stock that redeals them, the first waste, the
// foundations whose ranks open the next one).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "solver/position.h"

namespace tarnwick::solver {

class Fingerprint {
 public:
  explicit Fingerprint(const GameState& game);

  // The same for positions that differ only by a swap of interchangeable piles or by the
  // waste's fan flags. Each seed gives an independent fingerprint.
  uint64_t Of(const PackedPosition& position, uint64_t seed = 0) const;
  // The class of each slot: equal for interchangeable objects.
  const std::vector<int>& classes() const { return classes_; }

 private:
  int objectCount_;
  std::vector<int> classes_;
};

}  // namespace tarnwick::solver
