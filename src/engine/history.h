// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: up to kMaxSnapshots recorded positions of every card.
//
// Snapshot i is the i-th oldest position still recorded; the board shows snapshot
// undoPosition - 1. A snapshot is a Position holding only the piles and the counters of a
// stock that redeals its tableaus: an ordinary stock's redials left, the clock and the
// disabled states are not recorded (a restore judges the events again). Without an
// allocated block every function here does nothing (and both commands stay disabled).
#pragma once

#include "engine/board.h"
#include "engine/host.h"

namespace tarnwick {

// Records the game's cards as the newest position and discards the redoable ones; a
// full history first drops its oldest position.
void TakeSnapshot(UndoHistory& history, const GameState& game);
void ResetHistory(UndoHistory& history);
// Whether the position the history stands at (snapshot undoPosition - 1, the one Undo
// steps back from) is the one the game shows.
bool NewestSnapshotShows(const UndoHistory& history, const GameState& game);
// Drops the newest position when it repeats the one before it (a press that put the
// cards back where they were) and nothing can be redone; true when it did.
bool DropRepeatedSnapshot(UndoHistory& history);

// For its lifetime the snapshots of the moves made join the newest recorded position.
class JoinedSnapshots {
 public:
  explicit JoinedSnapshots(UndoHistory& history) : history_(history) {
    history_.joinsNewest = true;
  }
  ~JoinedSnapshots() { history_.joinsNewest = false; }
  JoinedSnapshots(const JoinedSnapshots&) = delete;
  JoinedSnapshots& operator=(const JoinedSnapshots&) = delete;

 private:
  UndoHistory& history_;
};
// The moves from the recorded start (the deal, or a loaded game) to the position shown:
// an undo counts one back, a redo one on.
int MovesSinceDeal(const UndoHistory& history);
bool CanUndo(const UndoHistory& history);  // the Undo command's enable state
bool CanRedo(const UndoHistory& history);  // the Redo command's enable state
// The commands, with their own preconditions (nothing held, history present).
void Undo(Board& board, Host& host);
void Redo(Board& board, Host& host);
// Rebuilds every pile from snapshot `index`, re-evaluates the events and repaints.
void RestoreSnapshot(Board& board, Host& host, int index);

}  // namespace tarnwick
