#include "engine/automatic_moves.h"
#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/move_rules.h"
#include "engine/moves.h"
#include "engine/tableau_redeal.h"
#include "solver/solver.h"

namespace tarnwick::solver {

namespace {

bool IsEnabledSlot(const Board& board, int slot) {
  return slot >= 0 && slot < board.game.objectCount && slot < kMaxObjects &&
         !board.game.objects[slot].isDisabled;
}

// A press on a pile that fans sideways reaches only its top card, so only a tableau that
// fans downwards gives runs.
bool PressCanLift(const Board& board, const Action& action) {
  const BoardObject& source = board.game.objects[action.source];
  return action.count == 1 || source.type != ObjectType::kTableau ||
         source.pileDirection == PileDirection::kDown;
}

// A press that does not lift cards (a stock click, a turn) ends, as every press does, by
// judging the events again.
bool PressChanges(Board& board, Host& host, const Action& action,
                  void (*press)(Board&, Host&, int)) {
  const PileCensus before = TakePileCensus(board);
  const int32_t redials = board.game.objects[action.source].maxRedial;
  press(board, host, action.source);
  if (!board.game.isGameLoaded) return true;
  EvaluateEvents(board.game, board.drag);
  return PilesChanged(before, board) || board.game.objects[action.source].maxRedial != redials;
}

}  // namespace

// A press on a buried card draws it as the merci only where it cannot lift the run from
// that card, and only a pile that fans downwards shows buried cards to press.
bool PressDrawsMerci(const Board& board, const Action& action) {
  const BoardObject& source = board.game.objects[action.source];
  if (source.type != ObjectType::kTableau || source.pileDirection != PileDirection::kDown)
    return false;
  const int k = CountCards(source) - action.fromSlot;
  return k > ComputeOpenRun(source).run || !CanTakeRun(board.game, source, k);
}

bool PlayAction(Board& board, Host& host, const Action& action) {
  if (!board.game.isGameLoaded || HoldsCards(board.drag) || !IsEnabledSlot(board, action.source))
    return false;
  switch (action.kind) {
    case Action::Kind::kMove:
      if (!PressCanLift(board, action) ||
          !LiftCards(board, host, action.source, action.count, action.fromSlot, Point{}))
        return false;
      return DropHeldCards(board, host, action.target);
    case Action::Kind::kMerci:
      if (!PressDrawsMerci(board, action) ||
          !DrawMerci(board, host, action.source, action.fromSlot, Point{}))
        return false;
      return DropHeldCards(board, host, action.target);
    case Action::Kind::kStock:
      return PressChanges(board, host, action, ClickStock);
    case Action::Kind::kTurn:
      return PressChanges(board, host, action, TurnTopCard);
  }
  return false;
}

}  // namespace tarnwick::solver
