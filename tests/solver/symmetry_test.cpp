// SPDX-License-Identifier: GPL-3.0-or-later
// Which piles the position fingerprint takes for one another.
#include "solver/symmetry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/board_builder.h"

namespace tarnwick::solver {
namespace {

TEST(FingerprintTest, FoundationsOpenedByTheOneBeforeThemAreNeverInterchangeable) {
  auto board = testing::MakeBoard();
  // Three plain foundations alike, then two that open to the ranks of the one before.
  for (int k = 0; k < 5; ++k) {
    BoardObject& foundation = testing::AddObject(*board, ObjectType::kFoundation, 7 * k, 1);
    if (k >= 3) foundation.rankGate = RankGate::kFoundationBefore;
  }
  const Fingerprint fingerprint(board->game);
  const std::vector<int>& classes = fingerprint.classes();
  EXPECT_EQ(classes[0], classes[1]);
  // The third plain one opens the first gated one: it matters where it stands, too.
  for (int a = 0; a < 5; ++a) {
    for (int b = std::max(a + 1, 2); b < 5; ++b) {
      EXPECT_NE(classes[a], classes[b]) << a << " and " << b;
    }
  }
}

}  // namespace
}  // namespace tarnwick::solver
