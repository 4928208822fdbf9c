// SPDX-License-Identifier: GPL-3.0-or-later
// The row: piles that stand in numbered places (ROW_PLACE), read in place order as lines of
// the game's ROW_WIDTH. Where a pair may be made depends on the places of its two cards,
// and the row closes up its gaps, at once, when the stock is empty, or when the stock is
// clicked (ROW_CLOSE_UP).
#pragma once

#include <vector>

#include "engine/board.h"

namespace tarnwick {

// The slots of the row's piles, in place order; empty in a game without a row.
std::vector<int> RowSlots(const GameState& game);

// Whether the cards on the piles in slots a and b may pair where they stand, by the
// discard pile's PAIRS_WHERE: anywhere; next to each other across, up and down or corner
// to corner; or in one line or column. Two piles of which either stands in no place of
// the row pair only anywhere.
bool PlacesPair(const GameState& game, PairsWhere where, int a, int b);

// The most places back along the row that ROW_STEPS can name.
constexpr int kMaxRowStep = 31;

// Whether a pile of the row may be put on the one in slot `target` from slot `source` by
// the target's ROW_STEPS: from a place that many places further along the row. A target
// without steps takes from anywhere, and so does one asked about without both slots.
bool RowStepAllows(const GameState& game, int target, int source);

// The slot of the pile in the place just before the one in `slot`, in the same line of the
// row, or -1: for the first place of a line, a pile outside the row, or a slot not known.
int LeftNeighbour(const GameState& game, int slot);

// The row's lines, each the slots of its piles in place order.
std::vector<std::vector<int>> RowLines(const GameState& game);

// How many piles from the start of the line follow on from it: the first holding a card of
// its START_RANK, each next one the card one rank above in the same suit.
int LeadingSequence(const GameState& game, const std::vector<int>& line);

// Whether every line of the row runs so from its start up to a King, with nothing after it.
bool LinesInSequence(const GameState& game);

// Moves the piles of the row back into its first places, keeping their order, so that
// the empty places are all at its end. Whether any pile moved.
bool CloseUpRow(Position& position, const std::vector<int>& row);

// What the row does after a move: closes up when it always does, or when the stock is
// empty and it does so then.
void SettleRow(GameState& game);

// A click on the stock of a row that closes up by the stock: the row closes up and its
// empty places, in place order, are filled from the stock's top, face up. Whether any
// card moved.
bool CloseUpAndRefillRow(GameState& game, int stock);

}  // namespace tarnwick
