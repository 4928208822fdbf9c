// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/classic_deal.h"

#include <array>
#include <vector>

#include "engine/random.h"

namespace tarnwick {
namespace {

constexpr int kColumns = 8;
constexpr Suit kSuitOrder[] = {Suit::kClubs, Suit::kDiamonds, Suit::kHearts, Suit::kSpades};

std::vector<int> TableauSlots(const GameState& game) {
  std::vector<int> slots;
  for (int slot = 0; slot < ObjectCount(game); ++slot)
    if (game.object(slot).type == ObjectType::kTableau) slots.push_back(slot);
  return slots;
}

}  // namespace

bool TakesClassicDeals(const GameState& game) {
  if (game.definition->amountDecks != 1) return false;
  const std::vector<int> tableaus = TableauSlots(game);
  if (tableaus.size() != kColumns) return false;
  for (int k = 0; k < kColumns; ++k) {
    if (game.object(tableaus[k]).amountCards != (k < 4 ? 7 : 6)) return false;
  }
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const BoardObject& object = game.object(slot);
    if (object.type != ObjectType::kTableau && object.amountCards > 0) return false;
  }
  return true;
}

bool LayClassicDeal(GameState& game, uint32_t number) {
  if (number < kFirstClassicDeal || number > kLastClassicDeal || !TakesClassicDeals(game))
    return false;
  std::array<Card, kCardsPerDeck> deck;
  for (int k = 0; k < kCardsPerDeck; ++k)
    deck[k] = Card{kSuitOrder[k % 4], static_cast<uint8_t>(k / 4 + 1), Side::kFaceUp, false};
  const std::vector<int> tableaus = TableauSlots(game);
  for (int slot = 0; slot < ObjectCount(game); ++slot) game.position.Clear(slot);
  Random random;
  random.Seed(number);
  for (int k = 0; k < kCardsPerDeck; ++k) {
    const int left = kCardsPerDeck - k;
    const int drawn = random.Below(left);
    game.position.Push(tableaus[k % kColumns], deck[drawn]);
    deck[drawn] = deck[left - 1];
  }
  game.dealNumber.reset();
  return true;
}

}  // namespace tarnwick
