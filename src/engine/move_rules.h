// Move rules: which cards may leave an object and which cards an object accepts.
// Pure functions of the board; they change nothing.
#pragma once

#include "engine/board.h"

namespace tarnwick {

bool SuitRuleHolds(SuitRule rule, const Card& a, const Card& b);
// Whether the top k cards (k >= 1) of a TABLEAU may be lifted together.
bool CanTakeRun(const GameState& game, const BoardObject& object, int k);
// Whether the object accepts the group (group[0] lands on the top card), h >= 1.
bool CanPut(const GameState& game, const BoardObject& object, const Card* group, int h);
bool CanPutOnFoundation(const BoardObject& object, const Card* group, int h);

}  // namespace tarnwick
