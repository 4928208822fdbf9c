// SPDX-License-Identifier: GPL-3.0-or-later
// A stock that gathers the tableaus and deals them again (REDEAL_TABLEAUS), and the
// merci: one buried tableau card that may be drawn once the last redeal is made.
//
// The redeals left live in the position's maxRedial and the mercis in its mercisLeft; both
// are part of every undo snapshot and of the saved game.
#pragma once

#include "engine/board.h"
#include "engine/host.h"

namespace tarnwick {

// Gathers every tableau's cards (slot order, each pile from the bottom), shuffles them
// unless the stock redeals IN ORDER, and deals them face up, redealGroup cards to each
// tableau in slot order, the last tableau taking any cards left over; a stock that takes
// them back (TO STOCK) receives them face down instead, the first card gathered on top; one
// that keeps the row's sequences (KEEP SEQUENCES) gathers and deals only the rest of the row.
// Beeps, and does nothing, when no redeal is left. Records a snapshot.
// REQUIRES: stockSlot is the game's stock, which redeals its tableaus.
void RedealTableaus(Board& board, Host& host, int stockSlot);

// Whether a redeal of that kind shuffles the cards, drawing from the game's generator.
bool RedealShuffles(TableauRedeal redeal);

// The slot of the game's stock when it redeals its tableaus, else -1.
int RedealStockSlot(const GameState& game);
// The slot of the game's stock when it has a merci to give, else -1: a merci may be
// drawn once no redeal is left.
int MerciStockSlot(const GameState& game);

// Lifts the card in cardSlot of a tableau, with the cards above it staying behind, as
// the game's merci. False (nothing changed) when no merci can be drawn, the object is not
// an enabled tableau, or that card is face down or already the top card.
bool DrawMerci(Board& board, Host& host, int slot, int cardSlot, Point grab);

}  // namespace tarnwick
