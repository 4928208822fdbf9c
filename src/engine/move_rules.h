// SPDX-License-Identifier: GPL-3.0-or-later
// Move rules: which cards may leave an object and which cards an object accepts.
// Pure functions of the game; they change nothing.
#pragma once

#include "engine/board.h"

namespace tarnwick {

// One object as the rules read it: its definition, its cards and whether it is disabled.
// slot is -1 for an object the rules are asked about that does not stand on the board.
struct ObjectInPlay {
  const BoardObject& object;
  PileView cards;
  bool isDisabled = false;
  int slot = -1;
};
// The object in `slot` as it stands. REQUIRES: 0 <= slot < kMaxObjects.
inline ObjectInPlay InPlay(const GameState& game, int slot) {
  return ObjectInPlay{game.object(slot), game.cards(slot), game.isDisabled(slot), slot};
}

// Counts derived from a pile's faces.
struct OpenRun {
  int cards = 0;      // n
  int faceDown = 0;   // d
  int run = 0;        // r: face-up cards above the last face-down card
  int firstOpen = 0;  // s = n - r
};
OpenRun ComputeOpenRun(PileView cards);

bool SuitRuleHolds(SuitRule rule, const Card& a, const Card& b);
// Whether the top k cards (k >= 1) of the TABLEAU in `slot` may be lifted together.
bool CanTakeRun(const GameState& game, int slot, int k);
// Whether the object accepts the group (group[0] lands on the top card), h >= 1: by its
// own building rules, or as the partner of a discarded pair (CanPairWith). source is the
// slot the group was lifted from, when it is known (else -1): a pile it left empty is no
// free space for a run.
bool CanPut(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
            int source = -1);
bool CanPut(const GameState& game, int target, const Card* group, int h, int source = -1);
// CanPut by the object's building rules alone, the pairing left out: the same answer in
// a game without a pair discard pile, and cheaper.
bool CanBuildOn(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
                int source = -1);
bool CanBuildOn(const GameState& game, int target, const Card* group, int h, int source = -1);
// source, when known, is the slot the group was lifted from: a card beaten in its suit is
// beaten by a card on another pile, never by the one it uncovered.
bool CanPutOnFoundation(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
                        int source = -1);
bool CanPutOnFoundation(const GameState& game, int target, const Card* group, int h,
                        int source = -1);

// The longest run that could travel card by card through the free cells and the empty
// tableaus that take any card: (cells + 1) * 2^piles, the piles counted without the
// target and source slots (either may be -1).
int FreeSpaceRunLimit(const GameState& game, int target, int source);

// The slot of the game's pair discard pile (the first foundation that takes pairs), or -1.
int PairDiscardPile(const GameState& game);
// How a single held card pairs with the face-up top card of the target: not at all, as a
// pair, or, for a Jack, Queen and King set, with the third card on top of the object in
// slot `third`, the first other than the target and the source (the slot the card was
// lifted from, or -1) to show one. The discard pile must have room for them all.
struct PairMatch {
  bool pairs = false;
  int third = -1;
};
PairMatch MatchPair(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
                    int source = -1);
// Whether a single held card and the face-up top card of the target make a pair (or the
// start of a set) that the discard pile takes; the target's own building rules are not
// asked.
bool CanPairWith(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
                 int source = -1);

// The cards of a set that a FOUR OF A KIND foundation takes at once.
constexpr int kFourOfAKind = 4;

// The rank that every foundation with START_RANK = FIRST CARD starts with: the bottom card's
// rank of the first such foundation that holds cards, or 0 while they are all empty and
// the next card played to one of them decides it.
int32_t FirstCardRank(const GameState& game);

// The nearest foundation before the object in `slot`, in slot order, or -1: the one whose
// ranks open a foundation with RANK_GATE = FOUNDATION BEFORE.
int FoundationBefore(const GameState& game, int slot);

// The rank `step` places above (up) or below rank, counted round the thirteen ranks.
int32_t StepRank(int32_t rank, int32_t step, bool up);

}  // namespace tarnwick
