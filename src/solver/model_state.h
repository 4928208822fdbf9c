// SPDX-License-Identifier: GPL-3.0-or-later
// A position of a compiled game, changed in place: every pile a fixed array of card bytes
// with its length, the disabled piles, the stock's redials left. Each change goes through
// a primitive that writes the old value to a journal, so a move is taken back by undoing
// the journal to the mark taken before it: no position is copied in the search loop.
//
// The position's key is kept up to date with every change: two 64-bit lanes, each the sum
// over piles of a mixed hash of the pile's cards salted by the pile's symmetry class, so
// positions that differ only by a swap of interchangeable piles have the same key, and
// two different positions share a key with odds too small to matter (128 bits).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/rule_model.h"
#include "solver/transposition_table.h"

namespace tarnwick::solver {

class ModelState {
 public:
  explicit ModelState(const RuleModel& model);
  ModelState(const ModelState&) = default;
  ModelState& operator=(const ModelState&) = default;

  int Length(int pile) const { return length_[pile]; }
  const uint8_t* Cards(int pile) const { return cards_[pile]; }
  uint8_t Top(int pile) const { return cards_[pile][length_[pile] - 1]; }
  bool Empty(int pile) const { return length_[pile] == 0; }
  bool Disabled(int pile) const { return (disabled_ >> pile) & 1; }
  PileMask disabled() const { return disabled_; }
  int32_t redials() const { return redials_; }
  // The cards on foundations (one bit per id, so exact in one-deck games only).
  CardMask home() const { return home_; }
  // The row of pile's accept table its top selects.
  int TopRow(int pile) const {
    if (length_[pile] == 0) return kTopEmpty;
    const uint8_t top = cards_[pile][length_[pile] - 1];
    return (top & kFaceDown) && model_->piles[pile].faceDownBlocks ? kTopFaceDown : IdOf(top);
  }

  // Journaled changes.
  void Push(int pile, uint8_t card);
  uint8_t Pop(int pile);
  void Set(int pile, int slot, uint8_t card);
  // Removes the card in slot, the cards above it moving down one each.
  uint8_t TakeAt(int pile, int slot);
  void SetDisabled(int pile, bool disabled);
  void SetRedials(int32_t redials);

  size_t Mark() const { return journal_.size(); }
  size_t JournalBytes() const { return journal_.capacity() * sizeof(Entry); }
  void UndoTo(size_t mark);

  Key128 Key();

  // Outside the search: piles written whole, the journal cleared.
  void Assign(int pile, const uint8_t* cards, int length);
  void AssignCounters(PileMask disabled, int32_t redials);

 private:
  enum class Op : uint8_t { kPush, kPop, kSet, kDisabled, kRedials };
  struct Entry {
    Op op;
    uint8_t pile;
    uint8_t slot;
    uint8_t old;
    int32_t wide;
  };

  // The key's index of a keyed-by-top pile's top card.
  int TopKeyIndex(int pile) const;
  // Adds or removes the card in slot of pile from the key and the home cards.
  void Toggle(int pile, int slot, uint8_t card, bool arrives);

  const RuleModel* model_;
  int pileCount_;
  uint8_t length_[kModelMaxPiles] = {};
  uint8_t cards_[kModelMaxPiles][kPileCapacity] = {};
  PileMask foundations_;
  PileMask keyedByTop_ = 0;
  PileMask disabled_ = 0;
  int32_t redials_ = 0;
  CardMask home_ = 0;
  uint64_t pileHash_[2][kModelMaxPiles] = {};
  uint64_t contribution_[2][kModelMaxPiles] = {};
  uint64_t sum_[2] = {};
  PileMask dirty_ = 0;
  std::vector<Entry> journal_;
};

}  // namespace tarnwick::solver
