// SPDX-License-Identifier: GPL-3.0-or-later
// The board model: the one in-memory description of the game being played.
//
// A Board is made of named parts that functions take separately: the game, the drag
// state, the layout metrics, the player's progress (user lists and current game), the
// clock, the undo history and the run's random generator. The game is a shared,
// unchanging GameDefinition (what the script fixed: objects, rules, events) and the
// Position that play changes (the cards, disabled states, the stock's counters). Copying
// a game copies its position and shares its definition.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/geometry_types.h"
#include "engine/card.h"
#include "engine/game_definition.h"
#include "engine/position.h"
#include "engine/random.h"
#include "engine/text_buffer.h"

namespace tarnwick {

// ---- Undo history --------------------------------------------------------------------

constexpr int kMaxSnapshots = 101;

// A recorded position: its piles, and the counters of a stock that redeals its tableaus,
// which undo restores with the cards. The redials of an ordinary stock and the disabled
// states are not recorded (they stay empty in a snapshot).
using Snapshot = Position;

struct UndoHistory {
  // One block allocated once at start; null when the allocation failed, in which case
  // every snapshot, undo and redo does nothing.
  std::unique_ptr<Snapshot[]> snapshots;
  int32_t undoPosition = 0;  // snapshots up to and including the position shown
  int32_t undoTop = 0;       // valid snapshots
  // Block slot of the oldest snapshot: the block is used as a ring, so that dropping
  // the oldest snapshot of a full history moves nothing.
  int32_t oldest = 0;
  // Positions dropped from a full history since the last reset: the moves made are these
  // and the ones still recorded.
  int32_t dropped = 0;
  // While set, a snapshot replaces the newest position instead of adding one, so that
  // the automatic moves after a move are undone together with it.
  bool joinsNewest = false;

  // Allocates the block; returns false (and leaves it null) when that fails.
  bool Allocate();
};

// ---- User lists and times ------------------------------------------------------------

struct BestTime {
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;

  int64_t TotalSeconds() const { return int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds; }
};

struct ElapsedTime {
  int32_t hours = 0;
  int32_t minutes = 0;
  int32_t seconds = 0;

  int64_t TotalSeconds() const { return int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds; }
};

// ---- The board -----------------------------------------------------------------------

// The definition of a game that has no objects: what a board holds before its first load.
const std::shared_ptr<const GameDefinition>& EmptyGameDefinition();

// The loaded game: its definition, shared by every copy, and its position.
struct GameState {
  // Never null; unchanged while another game shares it (see EditDefinition).
  std::shared_ptr<const GameDefinition> definition = EmptyGameDefinition();
  Position position;
  bool isGameLoaded = false;
  // The deal's number: the generator's state just before the shuffle, so that seeding
  // the generator with it and loading the same script deals the same cards. Empty for a
  // position whose deal is not known (a saved game that did not record it).
  std::optional<uint32_t> dealNumber;

  // REQUIRES for every slot argument: 0 <= slot < kMaxObjects.
  const BoardObject& object(int slot) const { return definition->objects[slot]; }
  PileView cards(int slot) const { return position.cards(slot); }
  int count(int slot) const { return position.count(slot); }
  bool isDisabled(int slot) const { return position.isDisabled(slot); }
};

// The game's definition to build or change, for the loader, the deal and a test's board:
// a copy of its own first when another game shares it, so that no copy of the game ever
// sees its definition change.
GameDefinition& EditDefinition(GameState& game);

// Empties every object slot: default rules, no cards, nothing disabled, no counters, as
// a won game leaves the board. objectCount and the game's other fields stay.
void ClearObjects(GameState& game);

// The cards held by a press, and the cursor that carries them.
struct DragState {
  Card dragCards[kMaxCards] = {};  // slot 0 the card that was deepest in its source
  int32_t dragSource = 0;
  Point grabOffset;
  Point cursorPos;
  bool isMouseHeld = false;
  // The slot a merci card was drawn from (tableau_redeal.h), so that a refused drop puts
  // it back where it lay; -1 for every other lift.
  int32_t merciSlot = -1;
};

// Pixel sizes and the grid origin, set by the card metrics and the layout pass.
struct BoardLayout {
  int32_t cardWidth = 0;
  int32_t cardHeight = 0;
  int32_t gridUnit = 0;
  int32_t verticalStep = 0;
  int32_t horizontalStep = 0;
  int32_t originX = 0;
  int32_t originY = 0;
  int32_t stockStep = 1;
  // A copy of the settings' corner radius (8 or 0), which the card geometry needs.
  int32_t cornerRadius = 0;
};

// What the player keeps from game to game, filled from and written to the settings file.
struct UserProgress {
  StringList favorites;
  StringList completed;
  BestTime bestTimes[StringList::kCapacity] = {};  // bestTimes[k] belongs to completed k
  // The script name (without ".txt") that Restart deals and that a win is recorded under.
  std::string currentGame = "Klondike";
  std::string currentGroup = "All";
};

struct Board {
  GameState game;
  DragState drag;
  BoardLayout layout;
  UserProgress progress;
  ElapsedTime elapsed;  // the clock of the game being played
  UndoHistory history;
  // The one random generator of the run; loading and dealing draw from it.
  Random random;
  // Object labels of the Info command are drawn while this is non-zero.
  int32_t infoCountdown = 0;
};

// ---- Small queries -------------------------------------------------------------------

// Whether two games stand in the same position: loaded alike, as many objects, and every
// object with the same cards, the same disabled state and the same redials and mercis left.
bool SamePiles(const GameState& a, const GameState& b);

// Whether a group of cards is lifted and not yet dropped.
bool HoldsCards(const DragState& drag);

// Puts `position` on the board: every pile, disabled state and counter of the game
// becomes the position's, and the drag is emptied, as after a drop. The history and the
// clock are left alone. How a caller that plays without a mouse (the solver) moves the
// board to a position it remembered; the position is read back as board.game.position.
// REQUIRES: position was taken from a game with the board's definition.
void WritePosition(Board& board, const Position& position);

// One second more on the game's clock; seconds and minutes carry at 60, hours have no
// upper bound.
void AdvanceElapsedTime(ElapsedTime& elapsed);
// `seconds` more in one step, the same as that many one-second steps; the hours stop at
// INT32_MAX rather than wrap. REQUIRES: seconds >= 0.
void AdvanceElapsedTime(ElapsedTime& elapsed, int64_t seconds);

// The slots in use: objectCount, kept within 0 .. kMaxObjects.
inline int ObjectCount(const GameState& game) {
  const int count = game.definition->objectCount;
  return count < 0 ? 0 : count > kMaxObjects ? kMaxObjects : count;
}

// Lowest slot among the first objectCount whose type matches; -1 when none.
int FindFirstObjectOfType(const GameState& game, ObjectType type);

}  // namespace tarnwick
