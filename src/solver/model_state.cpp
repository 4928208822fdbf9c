// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/model_state.h"

#include <cstring>

#include "solver/hash_mix.h"

namespace tarnwick::solver {
namespace {

constexpr uint64_t kLaneSeed[2] = {0x243F6A8885A308D3ULL, 0x13198A2E03707344ULL};

// One random key per lane, depth in the pile and card (its id and its face).
struct CardKeys {
  uint64_t key[2][kPileCapacity][128];
  CardKeys() {
    for (int lane = 0; lane < 2; ++lane)
      for (int slot = 0; slot < kPileCapacity; ++slot)
        for (int card = 0; card < 128; ++card)
          key[lane][slot][card] = Mix(kLaneSeed[lane] + static_cast<uint64_t>(slot * 128 + card));
  }
};

const CardKeys& Keys() {
  static const CardKeys keys;
  return keys;
}

int KeyIndex(uint8_t card) { return IdOf(card) | ((card & kFaceDown) >> 1); }

}  // namespace

ModelState::ModelState(const RuleModel& model)
    : model_(&model), pileCount_(model.pileCount), foundations_(model.foundations) {
  for (int pile = 0; pile < pileCount_; ++pile) {
    dirty_ |= PileBit(pile);
    if (model.piles[pile].keyedByTop) keyedByTop_ |= PileBit(pile);
  }
  journal_.reserve(1024);
}

void ModelState::Toggle(int pile, int slot, uint8_t card, bool arrives) {
  dirty_ |= PileBit(pile);
  if (!((keyedByTop_ >> pile) & 1)) {
    const CardKeys& keys = Keys();
    const int index = KeyIndex(card);
    pileHash_[0][pile] ^= keys.key[0][slot][index];
    pileHash_[1][pile] ^= keys.key[1][slot][index];
  }
  if ((foundations_ >> pile) & 1) {
    if (arrives) {
      home_ |= Bit(IdOf(card));
    } else {
      home_ &= ~Bit(IdOf(card));
    }
  }
}

void ModelState::Push(int pile, uint8_t card) {
  const uint8_t n = length_[pile];
  journal_.push_back(Entry{Op::kPush, static_cast<uint8_t>(pile), n, cards_[pile][n], 0});
  cards_[pile][n] = card;
  length_[pile] = n + 1;
  Toggle(pile, n, card, true);
}

uint8_t ModelState::Pop(int pile) {
  const uint8_t n = length_[pile] - 1;
  journal_.push_back(Entry{Op::kPop, static_cast<uint8_t>(pile), n, 0, 0});
  length_[pile] = n;
  const uint8_t card = cards_[pile][n];
  Toggle(pile, n, card, false);
  return card;
}

void ModelState::Set(int pile, int slot, uint8_t card) {
  const uint8_t old = cards_[pile][slot];
  if (old == card) return;
  journal_.push_back(
      Entry{Op::kSet, static_cast<uint8_t>(pile), static_cast<uint8_t>(slot), old, 0});
  cards_[pile][slot] = card;
  Toggle(pile, slot, old, false);
  Toggle(pile, slot, card, true);
}

uint8_t ModelState::TakeAt(int pile, int slot) {
  const uint8_t card = cards_[pile][slot];
  const int n = length_[pile];
  for (int k = slot; k + 1 < n; ++k) Set(pile, k, cards_[pile][k + 1]);
  Pop(pile);
  return card;
}

void ModelState::SetDisabled(int pile, bool disabled) {
  if (Disabled(pile) == disabled) return;
  journal_.push_back(Entry{Op::kDisabled, static_cast<uint8_t>(pile), 0, 0, 0});
  disabled_ ^= PileBit(pile);
}

void ModelState::SetRedials(int32_t redials) {
  if (redials == redials_) return;
  journal_.push_back(Entry{Op::kRedials, 0, 0, 0, redials_});
  redials_ = redials;
}

void ModelState::UndoTo(size_t mark) {
  while (journal_.size() > mark) {
    const Entry entry = journal_.back();
    journal_.pop_back();
    switch (entry.op) {
      case Op::kPush:
        Toggle(entry.pile, entry.slot, cards_[entry.pile][entry.slot], false);
        cards_[entry.pile][entry.slot] = entry.old;
        length_[entry.pile] = entry.slot;
        break;
      case Op::kPop:
        length_[entry.pile] = entry.slot + 1;
        Toggle(entry.pile, entry.slot, cards_[entry.pile][entry.slot], true);
        break;
      case Op::kSet:
        Toggle(entry.pile, entry.slot, cards_[entry.pile][entry.slot], false);
        cards_[entry.pile][entry.slot] = entry.old;
        Toggle(entry.pile, entry.slot, entry.old, true);
        break;
      case Op::kDisabled:
        disabled_ ^= PileBit(entry.pile);
        break;
      case Op::kRedials:
        redials_ = entry.wide;
        break;
    }
  }
}

int ModelState::TopKeyIndex(int pile) const {
  const uint8_t top = cards_[pile][length_[pile] - 1];
  if (top & kFaceDown) return KeyIndex(top);
  return model_->piles[pile].topKey[IdOf(top)];
}

Key128 ModelState::Key() {
  for (PileMask dirty = dirty_; dirty != 0; dirty &= dirty - 1) {
    const int pile = __builtin_ctzll(dirty);
    const uint64_t salt =
        static_cast<uint64_t>(model_->piles[pile].symmetryClass + 1) * 0x9E3779B97F4A7C15ULL;
    if ((keyedByTop_ >> pile) & 1) {
      const int n = length_[pile];
      for (int lane = 0; lane < 2; ++lane)
        pileHash_[lane][pile] = n == 0 ? 0 : Keys().key[lane][n - 1][TopKeyIndex(pile)];
    }
    for (int lane = 0; lane < 2; ++lane) {
      const uint64_t contribution =
          Mix(pileHash_[lane][pile] ^ salt ^ (static_cast<uint64_t>(length_[pile]) << 56) ^
              kLaneSeed[lane]);
      sum_[lane] += contribution - contribution_[lane][pile];
      contribution_[lane][pile] = contribution;
    }
  }
  dirty_ = 0;
  const uint64_t counters =
      disabled_ ^ (static_cast<uint64_t>(static_cast<uint32_t>(redials_)) * 0xD6E8FEB86659FD93ULL);
  return Key128{Mix(sum_[0] ^ Mix(counters ^ kLaneSeed[0])),
                Mix(sum_[1] ^ Mix(counters + kLaneSeed[1]))};
}

void ModelState::Assign(int pile, const uint8_t* cards, int length) {
  while (length_[pile] > 0) Pop(pile);
  for (int k = 0; k < length; ++k) Push(pile, cards[k]);
  journal_.clear();
}

void ModelState::AssignCounters(PileMask disabled, int32_t redials) {
  disabled_ = disabled;
  redials_ = redials;
  journal_.clear();
}

}  // namespace tarnwick::solver
