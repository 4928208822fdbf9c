// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/automatic_moves.h"

#include <algorithm>
#include <optional>

#include "engine/autoplay.h"
#include "engine/history.h"
#include "engine/move_rules.h"
#include "engine/moves.h"

namespace tarnwick {
namespace {

bool TopFaceDown(const GameState& game, int slot) {
  const Card top = game.position.top(slot);
  return top.rank != 0 && !top.IsFaceUp();
}

bool SameCard(const Card& a, const Card& b) {
  return a.rank == b.rank && a.suit == b.suit && a.side == b.side;
}

bool AutoFills(const BoardObject& object) {
  return object.autoFillEmptySpace != AutoFillFrom::kNone || object.autoFillObjects[0] != 0;
}

// A face-down top card of a tableau or reserve that the move left: the pile lost cards
// or its top card was face up before.
bool Uncovered(const PileCensus& before, const GameState& game, int slot) {
  const ObjectType type = game.object(slot).type;
  if (type != ObjectType::kTableau && type != ObjectType::kReserve) return false;
  if (!TopFaceDown(game, slot)) return false;
  return before.top[slot].IsFaceUp() || game.count(slot) != before.cards[slot];
}

}  // namespace

PileCensus TakePileCensus(const Board& board) {
  PileCensus census;
  census.counted = ObjectCount(board.game);
  for (int slot = 0; slot < census.counted; ++slot) {
    census.cards[slot] = board.game.count(slot);
    census.top[slot] = board.game.position.top(slot);
  }
  const int held = CountCards(board.drag.dragCards);
  if (held > 0 && board.drag.dragSource >= 0 && board.drag.dragSource < kMaxObjects) {
    census.cards[board.drag.dragSource] += held;
    census.top[board.drag.dragSource] = board.drag.dragCards[held - 1];
    census.counted = std::max(census.counted, board.drag.dragSource + 1);
  }
  return census;
}

bool PilesChanged(const PileCensus& before, const Board& board) {
  const PileCensus now = TakePileCensus(board);
  for (int slot = 0; slot < std::max(now.counted, before.counted); ++slot) {
    if (now.cards[slot] != before.cards[slot] || !SameCard(now.top[slot], before.top[slot]))
      return true;
  }
  return false;
}

// Covered cards come into play as their covers leave, like the targets of events.
bool HasCoveredObjects(const GameState& game) {
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (game.object(slot).coveredBy[0] != 0) return true;
  }
  return false;
}

bool IsSafeToFoundation(const GameState& game, int slot) {
  if (slot < 0 || slot >= ObjectCount(game)) return false;
  if (game.definition->events[0].type != EventType::kNone || HasCoveredObjects(game)) return false;
  const int n = game.count(slot);
  const int foundation = n == 0 ? -1 : AcceptingFoundation(game, slot, n - 1);
  if (foundation < 0) return false;
  // A pile built both ways is shared by every card that fits it: playing one card there
  // chooses against the others.
  if (game.object(foundation).sequence == Sequence::kAscendingOrDescending) return false;
  // The first card played to foundations that take their rank from it chooses that rank.
  if (game.object(foundation).startRank == kRankFirstCard && FirstCardRank(game) == kRankAny)
    return false;
  if (n == 1 && AutoFills(game.object(slot))) return false;
  const Card card = game.position.top(slot);
  for (int builder = 0; builder < ObjectCount(game); ++builder) {
    const BoardObject& object = game.object(builder);
    if (object.type == ObjectType::kFoundation || object.type == ObjectType::kStock) continue;
    // The builder's rules with the card alone on it, enabled, whatever it holds now: what
    // it would accept on that card.
    Card base = card;
    base.side = Side::kFaceUp;
    const ObjectInPlay probe{object, PileView(&base, 1), false, -1};
    // Every card still in play, face down or not, might one day be put on it there.
    for (int other = 0; other < ObjectCount(game); ++other) {
      if (game.object(other).type == ObjectType::kFoundation) continue;
      const PileView cards = game.cards(other);
      for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
        if (other == slot && k == n - 1) continue;  // the card itself
        Card moved = cards[k];
        moved.side = Side::kFaceUp;
        moved.flag = false;
        if (CanPut(game, probe, &moved, 1)) return false;
      }
    }
  }
  return true;
}

int PlayAutomaticMoves(Board& board, Host& host, const AutomaticPlay& play,
                       const PileCensus& before) {
  if (!play.turnUncoveredCards && !play.moveSafeCards) return 0;
  if (!board.game.isGameLoaded || HoldsCards(board.drag) || !PilesChanged(before, board)) return 0;
  // The automatic moves join the move's snapshot; a move that recorded none (cards put
  // back where they came from) gets one from the first automatic move.
  std::optional<JoinedSnapshots> joined;
  if (NewestSnapshotShows(board.history, board.game)) joined.emplace(board.history);
  int made = 0;
  bool moved = true;
  while (moved && board.game.isGameLoaded) {
    moved = false;
    for (int slot = 0; play.turnUncoveredCards && slot < ObjectCount(board.game); ++slot) {
      if (!Uncovered(before, board.game, slot)) continue;
      TurnTopCard(board, host, slot);
      ++made;
      if (!joined) joined.emplace(board.history);
    }
    for (int slot = 0; play.moveSafeCards && slot < ObjectCount(board.game); ++slot) {
      if (!IsSafeToFoundation(board.game, slot)) continue;
      const int top = board.game.count(slot) - 1;
      if (!SendCardToFoundation(board, host, slot, top)) continue;
      ++made;
      if (!joined) joined.emplace(board.history);
      moved = true;  // the picture changed: look again from the start
      break;
    }
  }
  return made;
}

}  // namespace tarnwick
