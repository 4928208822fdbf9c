// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/budget.h"

#include <limits>

namespace tarnwick::cli {

namespace {

// Longer than any run, and still a duration every clock can add to its present.
constexpr double kNoTimeCap = 1e7;

}  // namespace

solver::Budget MakeBudget(const BudgetOptions& options, const solver::Budget& defaults) {
  solver::Budget budget = defaults;
  if (options.seconds) {
    budget.seconds = *options.seconds;
    if (!options.nodes) budget.positions = std::numeric_limits<int64_t>::max();
  }
  if (options.nodes) {
    budget.positions = *options.nodes;
    if (!options.seconds) budget.seconds = kNoTimeCap;
  }
  if (options.memoryMegabytes) budget.memoryBytes = *options.memoryMegabytes << 20;
  return budget;
}

}  // namespace tarnwick::cli
