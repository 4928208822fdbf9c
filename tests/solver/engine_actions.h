// SPDX-License-Identifier: GPL-3.0-or-later
// Every action a player could ask of a position, found by trying them all.
#pragma once

#include <vector>

#include "engine/board.h"
#include "solver/solver.h"

namespace tarnwick::solver {

// Every action of the kinds named that the engine accepts at the position on board (the
// position is put back after each): moves of every count and from every card to every
// object, mercis, stock clicks and turns.
enum class ActionKinds { kMovesOnly, kAll };
std::vector<Action> ActionsTheEngineAccepts(Board& board, ActionKinds kinds);

}  // namespace tarnwick::solver
