// SPDX-License-Identifier: GPL-3.0-or-later
// The solver: whether a position can be won, and how.
//
// It works for every script. Most scripts are compiled into tables the search plays
// without the engine (rule_model.h, checked against the engine move by move in the
// tests); the others are searched by asking the engine's own logical operations on one
// private board. Either way the solver plays exactly the rules the player plays. Every
// answer is won (with the moves), lost (the whole space was searched) or unknown (a budget
// ran out); the same budget and position give the same answer, except that a time cap or
// a cancel can stop a search early. A win is reported only after its moves have been
// replayed through the engine to the win.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/host.h"
#include "solver/position.h"

namespace tarnwick::solver {

// One move of the player, as the engine's logical operations take it.
struct Action {
  enum class Kind : uint8_t {
    kMove,   // lift cards from source and drop them on target
    kStock,  // click the stock in source: deal, turn the waste back or redeal
    kTurn,   // turn the face-down top card of source
    kMerci,  // draw the card in fromSlot of the tableau source as the merci, onto target
  };
  Kind kind = Kind::kMove;
  int16_t source = -1;    // object slot
  int16_t count = 1;      // kMove from a tableau: how many top cards
  int16_t fromSlot = -1;  // kMove from a reserve, kMerci: the card's slot in its pile
  int16_t target = -1;    // kMove, kMerci: the object slot that receives the cards

  bool operator==(const Action&) const = default;
};

// Plays the action on board through the engine's logical operations, with all their
// consequences; false, and nothing changed, when the engine refuses it or a player could
// not ask for it with a press (PressCanAsk: a disabled object, a run from a pile that
// fans sideways).
bool PlayAction(Board& board, Host& host, const Action& action);

enum class Verdict { kWon, kLost, kUnknown };

struct Budget {
  // Positions reached: every position a move leads to counts, new or met before.
  int64_t positions = 2'000'000;
  double seconds = 10.0;
  int64_t tableEntries = int64_t{1} << 22;  // positions remembered
  // Every block a search keeps (the table of positions met, the open positions of a
  // best-first scan, the stacks of the depth-first ones) stays within this; the program's
  // own boards and code come on top.
  int64_t memoryBytes = int64_t{384} << 20;
  const std::atomic<bool>* cancel = nullptr;  // checked every few hundred positions
};

struct Solution {
  Verdict verdict = Verdict::kUnknown;
  std::vector<Action> moves;  // kWon: from the position given to the win
  int64_t nodes = 0;          // positions reached, as Budget::positions counts them
  int64_t expanded = 0;       // positions whose moves were listed (compiled games)
  double seconds = 0.0;
};

// Which search plays a game: the compiled rule model (fixed-size positions changed in
// place, moves from tables), or, for a script that uses a rule the model does not cover,
// the engine itself on a private board (the reason says which rule).
struct SearchPath {
  bool compiled = false;
  std::string reason;  // when not compiled
};
SearchPath PathFor(const GameState& game);

// Solves the game as it stands, every card known (face-down cards count as seen). random
// is the state of the board's generator, which a shuffling redeal of the tableaus draws
// from. No line of the answer enters a position of `avoid` (positions of this game, packed
// as PositionCodec packs them, such as those a game has already been through); a kLost
// then says only that no win keeps clear of them. REQUIRES: a loaded game with no cards
// held.
Solution Solve(const GameState& game, const Budget& budget, uint32_t random = 0,
               std::span<const PackedPosition> avoid = {});
// The same by the engine-backed search alone, whatever the script: slower, and the
// yardstick the compiled model's answers are checked against.
Solution SolveWithEngine(const GameState& game, const Budget& budget, uint32_t random = 0,
                         std::span<const PackedPosition> avoid = {});

// The budget of a player's hint: short enough that the answer comes within a fifth of a
// second.
inline constexpr Budget kHintBudget{.positions = 2'000'000, .seconds = 0.15};

}  // namespace tarnwick::solver
