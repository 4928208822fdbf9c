// SPDX-License-Identifier: GPL-3.0-or-later
// The positions a search has met, as 128-bit keys in one open-addressed block, each with
// one bit for every scan that has met it.
//
// Two positions share a key with odds of about one in 2^128 / n^2 for n positions met, so
// a "seen" that hides an unseen position (and with it, perhaps, the only win) does not
// happen in practice, and a loss proved over these keys is a proof. The block starts small
// and doubles as it fills, within both caps it was given; a key it has no room for is
// refused, and the scan that met it can no longer call the game lost.
#pragma once

#include <cstdint>
#include <vector>

namespace tarnwick::solver {

struct Key128 {
  uint64_t a = 0;
  uint64_t b = 0;
  bool operator==(const Key128&) const = default;
};

class TranspositionTable {
 public:
  static constexpr int kScans = 8;  // scans that can keep their own marks

  TranspositionTable(int64_t maxEntries, int64_t maxBytes);

  enum class Insert { kNew, kSeen, kFull };
  // Marks key as met by `scan` (0 .. kScans - 1): kNew the first time that scan meets it.
  Insert Add(Key128 key, int scan = 0);
  // Marks key, if held, as met by every scan: a position no win can be reached from.
  void MarkDead(Key128 key);
  int64_t size() const { return size_; }
  int64_t bytes() const {
    return static_cast<int64_t>(slots_.capacity() * sizeof(Key128) + marks_.capacity());
  }

 private:
  bool Grow();

  std::vector<Key128> slots_;
  std::vector<uint8_t> marks_;  // bit s: scan s has met the key in the same slot
  uint64_t mask_ = 0;
  int64_t size_ = 0;
  int64_t maxEntries_ = 0;
  int64_t maxBytes_ = 0;
};

}  // namespace tarnwick::solver
