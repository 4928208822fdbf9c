// SPDX-License-Identifier: GPL-3.0-or-later
// Where every card of a position is painted, and which cards move between two
// positions: what an animation needs to slide cards from one position of the model to
// the next. Nothing here changes the board.
#pragma once

#include <vector>

#include "engine/board.h"

namespace tarnwick {

// One card as the painter shows it: its full card rectangle and its face.
struct PlacedCard {
  Card card;
  int slot = 0;   // the object holding it
  int index = 0;  // its slot in the object's pile
  Rect rect;      // the whole card, cardWidth x cardHeight
  bool faceUp = false;
};

// Every card of the game's objects, object by object in slot order and bottom card
// first, so that painting them in order stacks them as the board does.
std::vector<PlacedCard> PlaceCards(const GameState& game, const BoardLayout& layout);

// A card that moves from one place to another between two positions.
struct CardFlight {
  PlacedCard from;
  PlacedCard to;
  double delay = 0;  // fraction of the animation's time before it starts
};

// The cards whose rectangle differs between the two positions, in the order of `after`.
// Cards are paired by suit and rank; where a game holds copies, a copy that did not
// move keeps its place and the others pair in order.
std::vector<CardFlight> MatchFlights(const std::vector<PlacedCard>& before,
                                     const std::vector<PlacedCard>& after);

// When every flight leaves one pile for several others, as a deal from the stock onto each
// column does, spreads the flights out so that the cards leave one after another, top card
// first, gapMs apart, each flying for flightMs, and orders them so that the cards still
// waiting are painted stacked as on their pile, under those on their way. Returns the time
// the flights take in all: flightMs when they are no such deal and keep flying together.
int SpreadDeal(std::vector<CardFlight>& flights, int flightMs, int gapMs);

// The game with the cards of `flights` taken out of the piles they arrive on: the still
// picture under the moving cards.
void RemoveArrivingCards(GameState& game, const std::vector<CardFlight>& flights);

// The rectangle between a and b at progress t (0 at a, 1 at b).
Rect Interpolate(const Rect& a, const Rect& b, double t);

}  // namespace tarnwick
