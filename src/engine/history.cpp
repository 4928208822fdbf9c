// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/history.h"

#include "engine/events.h"
#include "engine/tableau_redeal.h"

namespace tarnwick {
namespace {

// The block slot of snapshot `index`, counted from the oldest one.
Snapshot& SnapshotAt(UndoHistory& history, int index) {
  return history.snapshots[(history.oldest + index) % kMaxSnapshots];
}

const Snapshot& SnapshotAt(const UndoHistory& history, int index) {
  return history.snapshots[(history.oldest + index) % kMaxSnapshots];
}

// The piles of the game, and the counters of a stock that redeals its tableaus; nothing
// else of the position, so that two snapshots are equal exactly when what undo restores is.
void Record(Snapshot& snapshot, const GameState& game) {
  snapshot = Snapshot{};
  snapshot.SetPiles(game.position);
  if (RedealStockSlot(game) >= 0) {
    snapshot.maxRedial = game.position.maxRedial;
    snapshot.mercisLeft = game.position.mercisLeft;
  }
}

}  // namespace

void TakeSnapshot(UndoHistory& history, const GameState& game) {
  if (!history.snapshots) return;
  if (history.joinsNewest && history.undoPosition > 0) {
    Record(SnapshotAt(history, history.undoPosition - 1), game);
    history.undoTop = history.undoPosition;
    return;
  }
  if (history.undoPosition >= kMaxSnapshots) {
    history.oldest = (history.oldest + 1) % kMaxSnapshots;
    history.undoPosition = kMaxSnapshots - 1;
    ++history.dropped;
  }
  Record(SnapshotAt(history, history.undoPosition), game);
  history.undoPosition += 1;
  history.undoTop = history.undoPosition;
}

void ResetHistory(UndoHistory& history) {
  if (!history.snapshots) return;
  history.undoPosition = 0;
  history.undoTop = 0;
  history.oldest = 0;
  history.dropped = 0;
}

int MovesSinceDeal(const UndoHistory& history) {
  return history.undoPosition == 0 ? 0 : history.dropped + history.undoPosition - 1;
}

bool NewestSnapshotShows(const UndoHistory& history, const GameState& game) {
  if (!history.snapshots || history.undoPosition == 0) return false;
  Snapshot shown;
  Record(shown, game);
  return SnapshotAt(history, history.undoPosition - 1) == shown;
}

bool DropRepeatedSnapshot(UndoHistory& history) {
  if (!history.snapshots || history.undoPosition < 2 || history.undoPosition != history.undoTop)
    return false;
  if (SnapshotAt(history, history.undoPosition - 1) !=
      SnapshotAt(history, history.undoPosition - 2)) {
    return false;
  }
  history.undoPosition -= 1;
  history.undoTop = history.undoPosition;
  return true;
}

bool CanUndo(const UndoHistory& history) { return history.snapshots && history.undoPosition > 1; }

bool CanRedo(const UndoHistory& history) {
  return history.snapshots && history.undoTop > 1 && history.undoTop != history.undoPosition;
}

void Undo(Board& board, Host& host) {
  UndoHistory& history = board.history;
  // A restore rebuilds every pile, so held cards would exist twice after their drop.
  if (!history.snapshots || history.undoPosition <= 1 || HoldsCards(board.drag)) return;
  history.undoPosition -= 2;
  RestoreSnapshot(board, host, history.undoPosition);
  history.undoPosition += 1;
}

void Redo(Board& board, Host& host) {
  UndoHistory& history = board.history;
  if (!history.snapshots || history.undoPosition == 0 || history.undoPosition >= history.undoTop ||
      HoldsCards(board.drag)) {
    return;
  }
  RestoreSnapshot(board, host, history.undoPosition);
  history.undoPosition += 1;
}

void RestoreSnapshot(Board& board, Host& host, int index) {
  UndoHistory& history = board.history;
  if (!history.snapshots || index < 0 || index >= kMaxSnapshots) return;
  const Snapshot& snapshot = SnapshotAt(history, index);
  Position& position = board.game.position;
  position.SetPiles(snapshot);
  if (RedealStockSlot(board.game) >= 0) {
    position.maxRedial = snapshot.maxRedial;
    position.mercisLeft = snapshot.mercisLeft;
  }
  EvaluateEvents(board.game, board.drag);
  host.InvalidateBoardArea();
}

}  // namespace tarnwick
