// Object events: switch objects off and on as other piles empty or fill.
#pragma once

#include "engine/board.h"

namespace tarnwick {

// Sets every event target's isDisabled from the cards in the game; does nothing while
// cards are held.
void EvaluateEvents(GameState& game, const DragState& drag);

}  // namespace tarnwick
