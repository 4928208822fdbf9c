// Automatic moves to the foundations, and the win.
#pragma once

#include "engine/board.h"
#include "engine/host.h"

namespace tarnwick {

// Secondary-button press at a client point: sends one card to the first accepting
// foundation. Does nothing unless a game is loaded, and nothing while cards are held.
void SendToFoundation(Board& board, Host& host, Point point);
// After a card reached a foundation: when the foundations hold every card, records the
// best time, tells the host (GameWon), congratulates, clears the board and posts Restart.
void CheckWin(Board& board, Host& host);

}  // namespace tarnwick
