// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine_actions.h"

#include "solver/solver_host.h"

namespace tarnwick::solver {

std::vector<Action> ActionsTheEngineAccepts(Board& board, ActionKinds kinds) {
  std::vector<Action> accepted;
  // The game is put back whole after each action, after a win too (which clears it).
  const GameState before = board.game;
  auto tryAction = [&](const Action& action) {
    SolverHost host;
    if (!PlayAction(board, host, action)) return;
    accepted.push_back(action);
    board.game = before;
    WritePosition(board, before.position);
  };
  const int count = ObjectCount(board.game);
  for (int source = 0; source < count; ++source) {
    const BoardObject& object = board.game.object(source);
    const int n = board.game.count(source);
    const auto from = static_cast<int16_t>(source);
    if (kinds == ActionKinds::kAll) {
      if (object.type == ObjectType::kStock) tryAction(Action{Action::Kind::kStock, from});
      if (object.type == ObjectType::kTableau || object.type == ObjectType::kReserve)
        tryAction(Action{Action::Kind::kTurn, from});
    }
    for (int target = 0; target < count; ++target) {
      if (target == source) continue;
      auto at = [&](Action::Kind kind, int cards, int fromSlot) {
        tryAction(Action{kind, from, static_cast<int16_t>(cards), static_cast<int16_t>(fromSlot),
                         static_cast<int16_t>(target)});
      };
      switch (object.type) {
        case ObjectType::kTableau:
          for (int k = 1; k <= n; ++k) at(Action::Kind::kMove, k, -1);
          for (int slot = 0; slot + 1 < n; ++slot) at(Action::Kind::kMerci, 1, slot);
          break;
        case ObjectType::kReserve:
          for (int slot = 0; slot < n; ++slot) at(Action::Kind::kMove, 1, slot);
          break;
        case ObjectType::kStock:
          break;
        default:
          at(Action::Kind::kMove, 1, -1);
      }
    }
  }
  return accepted;
}

}  // namespace tarnwick::solver
