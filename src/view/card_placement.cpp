// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/card_placement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/geometry.h"

namespace tarnwick {
namespace {

Rect CardSized(const BoardLayout& layout, int left, int top) {
  return Rect{left, top, left + layout.cardWidth, top + layout.cardHeight};
}

// The painter's place for card k of the object: the stock steps down, the waste fans its
// flagged cards to the right (the others lie under the first of them), a tableau and a
// reserve follow the card geometry, the rest are stacked on the base.
Rect PlaceOf(const BoardLayout& layout, const GameState& game, int slot, int k, int n) {
  const BoardObject& object = game.object(slot);
  const Rect base = ObjectBase(layout, object);
  switch (object.type) {
    case ObjectType::kStock:
      return CardSized(layout, base.left, base.top + k * layout.stockStep);
    case ObjectType::kWaste: {
      const int fanned = std::min(std::max(CountFlagged(game.cards(slot)), 1), n);
      const int j = std::max(k - (n - fanned), 0);
      return CardSized(layout, base.left + j * layout.horizontalStep, base.top);
    }
    case ObjectType::kTableau:
    case ObjectType::kReserve: {
      const Rect strip = CardRect(layout, game, slot, k, false);
      return CardSized(layout, strip.left, strip.top);
    }
    default:
      return CardSized(layout, base.left, base.top);
  }
}

bool PaintedFaceUp(const BoardObject& object, const Card& card) {
  switch (object.type) {
    case ObjectType::kStock:
      return false;
    case ObjectType::kTableau:
    case ObjectType::kReserve:
      return card.IsFaceUp();
    default:
      return true;
  }
}

bool SameRect(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

int CardKey(const Card& card) { return SuitCode(card.suit) * 16 + card.rank; }

int Lerp(int a, int b, double t) { return a + static_cast<int>(std::lround((b - a) * t)); }

}  // namespace

std::vector<PlacedCard> PlaceCards(const GameState& game, const BoardLayout& layout) {
  std::vector<PlacedCard> placed;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const BoardObject& object = game.object(slot);
    const PileView cards = game.cards(slot);
    const int n = static_cast<int>(cards.size());
    for (int k = 0; k < n; ++k) {
      placed.push_back(PlacedCard{cards[k], slot, k, PlaceOf(layout, game, slot, k, n),
                                  PaintedFaceUp(object, cards[k])});
    }
  }
  return placed;
}

std::vector<CardFlight> MatchFlights(const std::vector<PlacedCard>& before,
                                     const std::vector<PlacedCard>& after) {
  // Suit codes 0..4 and ranks 0..13 give keys below 80.
  constexpr int kKeys = 80;
  std::array<std::vector<int>, kKeys> unpaired;
  for (int i = 0; i < static_cast<int>(before.size()); ++i) {
    const int key = CardKey(before[i].card);
    if (key >= 0 && key < kKeys) unpaired[key].push_back(i);
  }
  // First the copies that stayed where they were, then the others in order.
  std::vector<int> partner(after.size(), -1);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t j = 0; j < after.size(); ++j) {
      if (partner[j] >= 0) continue;
      const int key = CardKey(after[j].card);
      if (key < 0 || key >= kKeys) continue;
      std::vector<int>& candidates = unpaired[key];
      auto it = candidates.begin();
      if (pass == 0) {
        it = std::find_if(candidates.begin(), candidates.end(),
                          [&](int i) { return SameRect(before[i].rect, after[j].rect); });
      }
      if (it == candidates.end()) continue;
      partner[j] = *it;
      candidates.erase(it);
    }
  }
  std::vector<CardFlight> flights;
  for (size_t j = 0; j < after.size(); ++j) {
    if (partner[j] < 0) continue;
    const PlacedCard& from = before[partner[j]];
    if (SameRect(from.rect, after[j].rect)) continue;
    flights.push_back(CardFlight{from, after[j], 0});
  }
  return flights;
}

int SpreadDeal(std::vector<CardFlight>& flights, int flightMs, int gapMs) {
  if (flights.size() < 2) return flightMs;
  const int source = flights.front().from.slot;
  bool severalTargets = false;
  for (const CardFlight& flight : flights) {
    if (flight.from.slot != source) return flightMs;
    severalTargets |= flight.to.slot != flights.front().to.slot;
  }
  if (!severalTargets) return flightMs;
  std::stable_sort(flights.begin(), flights.end(), [](const CardFlight& a, const CardFlight& b) {
    return a.from.index > b.from.index;
  });
  const int count = static_cast<int>(flights.size());
  const int total = flightMs + (count - 1) * gapMs;
  for (int i = 0; i < count; ++i) flights[i].delay = static_cast<double>(i) * gapMs / total;
  // Painted in order: the last to leave lies lowest on the pile, the first on its way on top.
  std::reverse(flights.begin(), flights.end());
  return total;
}

void RemoveArrivingCards(GameState& game, const std::vector<CardFlight>& flights) {
  std::array<std::array<bool, kMaxCards>, kMaxObjects> leaving{};
  for (const CardFlight& flight : flights) {
    if (flight.to.slot >= 0 && flight.to.slot < kMaxObjects && flight.to.index >= 0 &&
        flight.to.index < kMaxCards) {
      leaving[flight.to.slot][flight.to.index] = true;
    }
  }
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const PileView cards = game.cards(slot);
    Card kept[kMaxCards];
    int n = 0;
    for (int k = 0; k < static_cast<int>(cards.size()); ++k) {
      if (!leaving[slot][k]) kept[n++] = cards[k];
    }
    game.position.SetPile(slot, PileView(kept, n));
  }
}

Rect Interpolate(const Rect& a, const Rect& b, double t) {
  return Rect{Lerp(a.left, b.left, t), Lerp(a.top, b.top, t), Lerp(a.right, b.right, t),
              Lerp(a.bottom, b.bottom, t)};
}

}  // namespace tarnwick
