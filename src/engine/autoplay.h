// Automatic moves to the foundations, and the win.
#pragma once

#include "engine/board.h"
#include "engine/host.h"

namespace tarnwick {

// Secondary-button press at a client point: sends one card to the first accepting
// foundation. Does nothing unless a game is loaded, and nothing while cards are held.
void SendToFoundation(Board& board, Host& host, Point point);
// Whether the game's goal is reached: every card on the foundations, or with WIN =
// LAYOUT CLEARED every tableau and reserve empty.
bool IsWon(const GameState& game);
// After a card reached a foundation: when the game is won, records the best time,
// congratulates, clears the board and posts Restart.
void CheckWin(Board& board, Host& host);

}  // namespace tarnwick
