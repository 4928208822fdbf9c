// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of a position, asked of the engine's own rules, best first.
#pragma once

#include <vector>

#include "engine/board.h"
#include "solver/position.h"
#include "solver/solver.h"

namespace tarnwick::solver {

// What the move generator knows of the game beyond one position.
struct GameFacts {
  explicit GameFacts(const GameState& game);

  int objectCount = 0;
  int firstWaste = -1;  // the only waste a player can take from
  // Turning a face-down top card can never hurt when no object takes cards on a face-down
  // one: it is then played at once, as the only move.
  bool turnsAreForced = true;
  // A provably safe card to a foundation is played at once, as the only move.
  bool safeMovesAreForced = true;
  bool hasPairs = false;  // a foundation takes discarded pairs
  // The stock whose clicks may be played as part of the move that uses the waste card
  // they bring up (-1 when none): in a game where the stock only deals to one waste and
  // nothing watches the stock or the waste (no events, no auto-fill from them), clicks
  // change nothing else, so they can always wait for the waste move they serve.
  int macroStock = -1;
  // Runs are carried card by card (run_plan.h) unless a completed suit can leave in the
  // middle of the carrying and win the game there.
  bool plansRuns = true;
};

// One edge of the search: `clicks` clicks on the macro stock, then the action; a planned
// action moves its run one card at a time (run_plan.h).
struct Move {
  Action action;
  int16_t clicks = 0;
  bool planned = false;
};

// Plays the move's clicks and its action; false when the engine refuses one, the board then
// holding what the steps before the refusal made of it. Each action the player would make
// is added to `played` when it is given.
bool PlayMove(Board& board, Host& host, const GameFacts& facts, const Move& move,
              std::vector<Action>* played = nullptr);

// The moves of the position on board, best first: a single forced move where one is
// proven as good as any (turning a card, a safe card to a foundation), else every move the
// engine allows of what a press could ask for (ListPressRequests). Each one is checked by
// lifting the cards through the engine and asking the target, so none is refused when
// played, except a plain stock click, which may find nothing to do. board holds the same
// position again on return.
void GenerateMoves(Board& board, const GameFacts& facts, std::vector<Move>& out);

}  // namespace tarnwick::solver
