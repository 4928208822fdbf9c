#include "engine/automatic_moves.h"
#include "engine/moves.h"
#include "engine/tableau_redeal.h"
#include "solver/solver.h"

namespace tarnwick::solver {

bool PlayAction(Board& board, Host& host, const Action& action) {
  if (!board.game.isGameLoaded || HoldsCards(board.drag)) return false;
  switch (action.kind) {
    case Action::Kind::kMove:
      if (!LiftCards(board, host, action.source, action.count, action.fromSlot, Point{}))
        return false;
      return DropHeldCards(board, host, action.target);
    case Action::Kind::kMerci:
      if (!DrawMerci(board, host, action.source, action.fromSlot, Point{})) return false;
      return DropHeldCards(board, host, action.target);
    case Action::Kind::kStock: {
      const PileCensus before = TakePileCensus(board);
      const int32_t redials = action.source >= 0 && action.source < board.game.objectCount
                                  ? board.game.objects[action.source].maxRedial
                                  : 0;
      ClickStock(board, host, action.source);
      return !board.game.isGameLoaded || PilesChanged(before, board) ||
             board.game.objects[action.source].maxRedial != redials;
    }
    case Action::Kind::kTurn: {
      const PileCensus before = TakePileCensus(board);
      TurnTopCard(board, host, action.source);
      return PilesChanged(before, board);
    }
  }
  return false;
}

}  // namespace tarnwick::solver
