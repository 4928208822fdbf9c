// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/transposition_table.h"

#include <cstddef>

namespace tarnwick::solver {
namespace {

constexpr uint64_t kFirstSlots = uint64_t{1} << 12;

bool IsFree(const Key128& slot) { return slot.a == 0 && slot.b == 0; }

}  // namespace

TranspositionTable::TranspositionTable(int64_t maxEntries, int64_t maxBytes)
    : slots_(kFirstSlots),
      marks_(kFirstSlots),
      mask_(kFirstSlots - 1),
      maxEntries_(maxEntries),
      maxBytes_(maxBytes) {}

TranspositionTable::Insert TranspositionTable::Add(Key128 key, int scan) {
  if (IsFree(key)) key.b = 1;  // all zeros marks a free slot
  const auto bit = static_cast<uint8_t>(1u << scan);
  // Past three quarters full the probes grow long: double, if the caps allow.
  if (static_cast<uint64_t>(size_ + 1) * 4 > slots_.size() * 3) Grow();
  for (uint64_t i = key.a & mask_;; i = (i + 1) & mask_) {
    if (slots_[i] == key) {
      if (marks_[i] & bit) return Insert::kSeen;
      marks_[i] |= bit;
      return Insert::kNew;
    }
    if (!IsFree(slots_[i])) continue;
    // Past nine tenths full, refuse rather than probe on.
    if (size_ >= maxEntries_ || static_cast<uint64_t>(size_ + 1) * 10 > slots_.size() * 9)
      return Insert::kFull;
    slots_[i] = key;
    marks_[i] = bit;
    ++size_;
    return Insert::kNew;
  }
}

void TranspositionTable::MarkDead(Key128 key) {
  if (IsFree(key)) key.b = 1;
  for (uint64_t i = key.a & mask_; !IsFree(slots_[i]); i = (i + 1) & mask_) {
    if (slots_[i] == key) {
      marks_[i] = 0xFF;
      return;
    }
  }
}

bool TranspositionTable::Grow() {
  const uint64_t doubled = slots_.size() * 2;
  if (static_cast<int64_t>(doubled * (sizeof(Key128) + 1)) > maxBytes_) return false;
  std::vector<Key128> oldSlots(doubled);
  std::vector<uint8_t> oldMarks(doubled);
  oldSlots.swap(slots_);
  oldMarks.swap(marks_);
  mask_ = doubled - 1;
  for (std::size_t k = 0; k < oldSlots.size(); ++k) {
    if (IsFree(oldSlots[k])) continue;
    uint64_t i = oldSlots[k].a & mask_;
    while (!IsFree(slots_[i])) i = (i + 1) & mask_;
    slots_[i] = oldSlots[k];
    marks_[i] = oldMarks[k];
  }
  return true;
}

}  // namespace tarnwick::solver
