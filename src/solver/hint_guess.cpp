// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hint_guess.h"

#include <algorithm>
#include <utility>

namespace tarnwick::solver {

std::vector<CardPlace> HiddenCards(const GameState& game) {
  std::vector<CardPlace> hidden;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const PileView pile = game.cards(slot);
    for (int k = 0; k < static_cast<int>(pile.size()); ++k) {
      if (!pile[k].IsFaceUp()) hidden.push_back(CardPlace{slot, k});
    }
  }
  return hidden;
}

void GuessHiddenCards(GameState& guess, const std::vector<CardPlace>& hidden, Random& random) {
  if (hidden.empty()) return;
  std::vector<std::pair<int32_t, Suit>> cards;
  for (const CardPlace& place : hidden) {
    const Card& card = guess.position.card(place.slot, place.k);
    cards.emplace_back(card.rank, card.suit);
  }
  std::sort(cards.begin(), cards.end());
  for (size_t k = cards.size() - 1; k > 0; --k)
    std::swap(cards[k], cards[random.Below(static_cast<int32_t>(k + 1))]);
  for (size_t k = 0; k < hidden.size(); ++k) {
    Card card = guess.position.card(hidden[k].slot, hidden[k].k);
    card.rank = cards[k].first;
    card.suit = cards[k].second;
    guess.position.SetCard(hidden[k].slot, hidden[k].k, card);
  }
}

Random GuessGenerator(uint32_t random, const std::vector<CardPlace>& hidden) {
  Random guesses;
  guesses.Seed(random ^ static_cast<uint32_t>(hidden.size() * 2654435761u));
  return guesses;
}

}  // namespace tarnwick::solver
