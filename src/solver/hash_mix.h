// SPDX-License-Identifier: GPL-3.0-or-later
// The finalizer the solver's position keys are built with: every bit of the input moves
// about half the bits of the output, so sums and exclusive ors of mixed values keep
// distinct inputs apart.
#pragma once

#include <cstdint>

namespace tarnwick::solver {

inline uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

}  // namespace tarnwick::solver
