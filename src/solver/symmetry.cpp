// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/symmetry.h"

#include <algorithm>
#include <cstring>

#include "engine/move_rules.h"
#include "solver/hash_mix.h"

namespace tarnwick::solver {
namespace {

// Every field a move or one of its consequences reads, as the definition declares them.
bool SamePlayRules(const BoardObject& a, const BoardObject& b) {
  return static_cast<const PlayRules&>(a) == static_cast<const PlayRules&>(b);
}

// Objects that something in the game names or serves in slot order.
std::vector<bool> NamedObjects(const GameState& game, int count) {
  std::vector<bool> named(count, false);
  auto name = [&](int number) {
    if (number >= 1 && number <= count) named[number - 1] = true;
  };
  bool redealsTableaus = false;
  for (int slot = 0; slot < count; ++slot) {
    const BoardObject& object = game.object(slot);
    for (int k = 0; k < kMaxObjects && object.autoFillObjects[k] != 0; ++k)
      name(object.autoFillObjects[k]);
    for (int k = 0; k < kMaxObjects && object.coveredBy[k] != 0; ++k) name(object.coveredBy[k]);
    if (object.autoFillObjects[0] != 0 || object.coveredBy[0] != 0 ||
        object.autoFillEmptySpace != AutoFillFrom::kNone || object.isWaste ||
        object.type == ObjectType::kStock || object.type == ObjectType::kWaste) {
      named[slot] = true;
    }
    if (object.indexOfBaseObject > 0) {
      named[slot] = true;
      name(object.indexOfBaseObject);
    }
    // A foundation opened by the ranks of the one before it depends on where it stands.
    if (object.rankGate != RankGate::kNone) {
      named[slot] = true;
      name(FoundationBefore(game, slot) + 1);
    }
    redealsTableaus |=
        object.type == ObjectType::kStock && object.tableauRedeal != TableauRedeal::kNo;
  }
  for (const ObjectEvent& event : game.definition->events) {
    if (event.type == EventType::kNone) break;
    name(event.target);
    for (int k = 0; k < kMaxObjects && event.objects[k] != 0; ++k) name(event.objects[k]);
  }
  if (redealsTableaus) {
    for (int slot = 0; slot < count; ++slot)
      if (game.object(slot).type == ObjectType::kTableau) named[slot] = true;
  }
  return named;
}

}  // namespace

Fingerprint::Fingerprint(const GameState& game)
    : objectCount_(ObjectCount(game)), classes_(objectCount_) {
  const std::vector<bool> named = NamedObjects(game, objectCount_);
  int nextClass = 0;
  for (int slot = 0; slot < objectCount_; ++slot) {
    classes_[slot] = nextClass++;
    if (named[slot]) continue;
    for (int other = 0; other < slot; ++other) {
      if (!named[other] && SamePlayRules(game.object(slot), game.object(other))) {
        classes_[slot] = classes_[other];
        --nextClass;
        break;
      }
    }
  }
}

uint64_t Fingerprint::Of(const PackedPosition& position, uint64_t seed) const {
  const uint8_t* at = position.data();
  const uint8_t* disabled = at;
  for (int slot = 0; slot < objectCount_; ++slot) disabled += disabled[0] + 1;
  uint64_t sum = 0;
  for (int slot = 0; slot < objectCount_; ++slot) {
    const int n = at[0];
    uint64_t h = Mix(seed + static_cast<uint64_t>(classes_[slot]) * 0x9E3779B97F4A7C15ULL + n +
                     (((disabled[slot / 8] >> (slot % 8)) & 1) << 8));
    for (int k = 1; k <= n; ++k) h = Mix(h ^ (PlayedBits(at[k]) + (static_cast<uint64_t>(k) << 8)));
    sum += h;
    at += n + 1;
  }
  // The counters (and the generator's state) follow the disabled bits.
  at = disabled + (objectCount_ + 7) / 8;
  uint64_t tail = 0x51ED27ULL ^ seed;
  for (const uint8_t* end = position.data() + position.size(); at < end; ++at)
    tail = Mix(tail ^ (*at + 0x100ULL));
  return Mix(sum ^ tail);
}

}  // namespace tarnwick::solver
