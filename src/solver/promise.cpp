// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/promise.h"

#include "engine/move_rules.h"

namespace tarnwick::solver {

namespace {

// The cards of a tableau that do not lie on the card below them as the tableau builds.
int Breaks(const BoardObject& object, PileView cards) {
  const int n = static_cast<int>(cards.size());
  int breaks = 0;
  for (int k = 0; k + 1 < n; ++k) {
    if (!BuildsInSequence(object, cards[k], cards[k + 1])) ++breaks;
  }
  return breaks;
}

}  // namespace

bool BuildsInSequence(const BoardObject& tableau, const Card& lower, const Card& upper) {
  const bool follows = tableau.ruleOfRankPut == RankRule::kDescending ? upper.rank + 1 == lower.rank
                       : tableau.ruleOfRankPut == RankRule::kAscending
                           ? upper.rank == lower.rank + 1
                           : true;
  return follows && SuitRuleHolds(tableau.ruleOfPut, upper, lower);
}

int32_t Promise(const GameState& game) {
  const int count = ObjectCount(game);
  int home = 0;
  int free = 0;
  int faceDown = 0;
  int buried = 0;
  int breaks = 0;  // cards of a tableau that do not build on the card below them
  int emptyPiles = 0;
  int foundations[kMaxObjects];
  int foundationCount = 0;
  for (int slot = 0; slot < count; ++slot) {
    if (game.object(slot).type == ObjectType::kFoundation) {
      home += game.count(slot);
      if (!game.isDisabled(slot)) foundations[foundationCount++] = slot;
    }
  }
  for (int slot = 0; slot < count; ++slot) {
    const BoardObject& object = game.object(slot);
    if (object.type == ObjectType::kFoundation || object.type == ObjectType::kStock) continue;
    const PileView cards = game.cards(slot);
    const int n = static_cast<int>(cards.size());
    if (n == 0) {
      if (object.type == ObjectType::kCell || object.type == ObjectType::kTableau) ++free;
      if (object.type == ObjectType::kTableau) ++emptyPiles;
      continue;
    }
    if (object.type == ObjectType::kTableau) breaks += Breaks(object, cards);
    for (int k = 0; k < n; ++k) {
      const Card& card = cards[k];
      if (!card.IsFaceUp()) ++faceDown;
      for (int f = 0; f < foundationCount; ++f) {
        if (CanPutOnFoundation(game, foundations[f], &card, 1)) {
          buried += n - 1 - k;
          break;
        }
      }
    }
  }
  // Weighed on FreeCell, Eight Off, Baker's Game and Klondike deals: counting the breaks
  // in the columns halved the positions FreeCell needed.
  return 10 * home + 6 * free + 6 * emptyPiles - 3 * faceDown - 2 * buried - 4 * breaks;
}

}  // namespace tarnwick::solver
