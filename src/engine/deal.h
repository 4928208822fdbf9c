// Dealing: builds and shuffles the deck and deals it into the loaded objects.
//
// The deck occupies board.deck slots 0 .. count-1 (rank 0 marks a free slot); only suit
// and rank are used there. Taking a card out of the middle writes rank 0 into its slot
// and compacts the deck, so the deck top (the card dealt next) is always the last card.
// Every random draw goes through board.random. The failing steps show their message
// through the Host and return false; the board is then partly dealt and unusable.
#pragma once

#include <cstdint>

#include "engine/board.h"
#include "engine/host.h"

namespace tarnwick {

enum class SuitSet : int32_t { kUsual = 0, kSpades = 1, kSpadesAndHearts = 2 };

// Fills the deck with board.amountDecks decks in runs of thirteen, ace to king, and
// empties the slots after them. REQUIRES: board.amountDecks is 1 or 2.
void BuildDeck(Board& board, SuitSet suits);
// 10000 steps, each drawing two slots and swapping them when they differ.
void ShuffleDeck(Board& board);
// The lowest deck slot holding a card of that rank and suit (rank 0 and Suit::kNone match
// any); -1 when none.
int FindDeckCard(const Board& board, int32_t rank, Suit suit);
// Moves the deck's cards to the front, keeping their order.
void CompactDeck(Board& board);

// Gives every object its wished start cards, in slot order, from the deck.
bool PlaceStartCards(Board& board, Host& host);
// Deals the object from the deck top up to its amountCards, facing the cards by its
// amountOpenCards or its interleaving.
bool FillFromDeckTop(Board& board, Host& host, BoardObject& object);
// The deal after the start cards: put-first fills, ranks taken from base objects, base
// cards, the dealt cards, the stock and the pile masks.
bool DealRemainingCards(Board& board, Host& host);

}  // namespace tarnwick
