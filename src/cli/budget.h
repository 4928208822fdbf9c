// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's budget from the command's --seconds and --nodes.
#pragma once

#include "cli/options.h"
#include "solver/solver.h"

namespace tarnwick::cli {

// The caps of `defaults` (the solver's own unless given), except that naming one cap alone
// lifts the other, so that the cap named is the one that ends the search (and --nodes alone
// gives the same answer on any machine, at any load). --memory sets the cap on the search's
// memory.
solver::Budget MakeBudget(const BudgetOptions& options, const solver::Budget& defaults = {});

}  // namespace tarnwick::cli
