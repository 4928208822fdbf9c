// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/position.h"

#include <cstring>

#include "engine/tableau_redeal.h"

namespace tarnwick::solver {
namespace {

uint8_t CardByte(const Card& card) {
  return static_cast<uint8_t>(card.rank | ((SuitCode(card.suit) - 1) & 3) << 4 |
                              (card.IsFaceUp() ? 1 : 0) << 6 | (card.flag ? 1 : 0) << 7);
}

Card ByteCard(uint8_t byte) {
  Card card;
  card.rank = byte & 0x0F;
  card.suit = static_cast<Suit>(((byte >> 4) & 3) + 1);
  card.side = (byte & 0x40) ? Side::kFaceUp : Side::kFaceDown;
  card.flag = (byte & 0x80) != 0;
  return card;
}

void PutI32(PackedPosition& out, int32_t value) {
  uint8_t bytes[4];
  std::memcpy(bytes, &value, 4);
  out.insert(out.end(), bytes, bytes + 4);
}

int32_t GetI32(const uint8_t* at) {
  int32_t value;
  std::memcpy(&value, at, 4);
  return value;
}

}  // namespace

PositionCodec::PositionCodec(const GameState& game) : objectCount_(ObjectCount(game)) {
  const int stock = FindFirstObjectOfType(game, ObjectType::kStock);
  hasStock_ = stock >= 0;
  keepsRandom_ = hasStock_ && RedealShuffles(game.object(stock).tableauRedeal);
}

void PositionCodec::Encode(const Board& board, PackedPosition& out) const {
  const Position& position = board.game.position;
  out.clear();
  for (int slot = 0; slot < objectCount_; ++slot) {
    const PileView cards = position.cards(slot);
    out.push_back(static_cast<uint8_t>(cards.size()));
    for (const Card& card : cards) out.push_back(CardByte(card));
  }
  uint8_t bits = 0;
  for (int slot = 0; slot < objectCount_; ++slot) {
    if (position.isDisabled(slot)) bits |= static_cast<uint8_t>(1 << (slot % 8));
    if (slot % 8 == 7 || slot + 1 == objectCount_) {
      out.push_back(bits);
      bits = 0;
    }
  }
  if (hasStock_) {
    PutI32(out, position.maxRedial);
    PutI32(out, position.mercisLeft);
  }
  if (keepsRandom_) PutI32(out, static_cast<int32_t>(board.random.state()));
}

void PositionCodec::Write(const PackedPosition& packed, Board& board) const {
  Position position;
  const uint8_t* at = packed.data();
  Card cards[kMaxCards];
  uint8_t counts[kMaxObjects];
  int total = 0;
  for (int slot = 0; slot < objectCount_; ++slot) {
    const int n = at[0];
    counts[slot] = static_cast<uint8_t>(n);
    for (int k = 1; k <= n; ++k) cards[total++] = ByteCard(at[k]);
    at += n + 1;
  }
  position.SetAllPiles(std::span<const uint8_t>(counts, objectCount_), PileView(cards, total));
  for (int slot = 0; slot < objectCount_; ++slot)
    position.SetDisabled(slot, (at[slot / 8] >> (slot % 8)) & 1);
  at += (objectCount_ + 7) / 8;
  if (hasStock_) {
    position.maxRedial = GetI32(at);
    position.mercisLeft = GetI32(at + 4);
    at += 8;
  }
  WritePosition(board, position);
  if (keepsRandom_) board.random.Seed(static_cast<uint32_t>(GetI32(at)));
}

}  // namespace tarnwick::solver
