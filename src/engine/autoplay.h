// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic moves to the foundations, and the win.
#pragma once

#include "engine/board.h"
#include "engine/host.h"

namespace tarnwick {

// Secondary-button press at a client point: sends one card to the first accepting
// foundation. Does nothing unless a game is loaded, and nothing while cards are held.
// True when a card went.
bool SendToFoundation(Board& board, Host& host, Point point);
// The object whose card a secondary press at point would send, with that card's slot in
// *cardSlot; -1 when the press would send none.
int CardToSendAt(const Board& board, Point point, int* cardSlot);
// The logical operation behind it: sends the card in `cardSlot` of the object in `slot`
// (a waste, tableau, cell or reserve, the card in its open run) to the first foundation
// that accepts it, with auto-fill, events, snapshot and win test. False, and nothing
// changed, when the object may not give that card or no foundation takes it.
bool SendCardToFoundation(Board& board, Host& host, int slot, int cardSlot);
// The first foundation that would take the card in `cardSlot` of the object in `slot`
// as SendCardToFoundation sends it, or -1.
int AcceptingFoundation(const GameState& game, int slot, int cardSlot);
// Whether the game's goal is reached: every card on the foundations, or what its WIN asks
// (every tableau and reserve empty, a count of cards on the foundations, a pattern of piles).
bool IsWon(const GameState& game);
// Whether the game is won by the pattern of its piles, so that a drop anywhere may win it.
bool IsWonByPattern(const GameState& game);
// After a card reached a foundation: when the game is won, tells the host (GameWon),
// records the best time, congratulates, clears the board and posts Restart.
void CheckWin(Board& board, Host& host);

}  // namespace tarnwick
