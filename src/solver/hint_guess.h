// SPDX-License-Identifier: GPL-3.0-or-later
// What a player who sees only the face-up cards may imagine of the others.
#pragma once

#include <vector>

#include "engine/board.h"
#include "engine/random.h"

namespace tarnwick::solver {

// A card's place: the object's slot and the card's slot in its pile.
struct CardPlace {
  int slot;
  int k;
};

// Where the face-down cards of the game lie.
std::vector<CardPlace> HiddenCards(const GameState& game);

// Deals the cards at `hidden` of guess again among those places. The cards are put in
// order before they are shuffled, so a guess depends on what is visible (the cards not
// seen are the ones not shown) and never on where the hidden cards really lie.
void GuessHiddenCards(GameState& guess, const std::vector<CardPlace>& hidden, Random& random);

// The generator of a position's guesses: the same for the same visible position.
Random GuessGenerator(uint32_t random, const std::vector<CardPlace>& hidden);

}  // namespace tarnwick::solver
