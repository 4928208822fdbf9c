// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/deal.h"

#include <algorithm>

#include "engine/move_rules.h"
#include "engine/script_errors.h"
#include "engine/text_buffer.h"

namespace tarnwick {

namespace {

constexpr int kShuffleSteps = 10000;

// A wished card; 0 in either field matches any.
struct Wish {
  int32_t rank = 0;
  Suit suit = Suit::kNone;
};

bool IsPlainRank(int32_t rank) { return rank >= kAce && rank <= kKing; }

// Takes the deck card in slot s out of the deck.
Card TakeDeckCard(GameState& game, int s) {
  Card* deck = EditDefinition(game).deck;
  Card card{deck[s].suit, deck[s].rank};
  deck[s] = Card{};
  CompactDeck(game);
  return card;
}

// The cards of each run of thirteen, by suit set; runs 4..7 of a second deck repeat 0..3.
constexpr Suit kRunSuits[3][4] = {
    {Suit::kHearts, Suit::kDiamonds, Suit::kClubs, Suit::kSpades},  // USUAL
    {Suit::kSpades, Suit::kSpades, Suit::kSpades, Suit::kSpades},   // SPADES
    {Suit::kHearts, Suit::kHearts, Suit::kSpades, Suit::kSpades},   // SPADES AND HEARTS
};

void ResolveRankFromBaseObjects(int32_t& startRank, int32_t baseRank) {
  switch (startRank) {
    case kRankAccordingToObject:
      startRank = baseRank;
      break;
    case kRankAccordingToObjectPlus:
      startRank = WrapRank(baseRank + 1);
      break;
    case kRankAccordingToObjectMinus:
      startRank = WrapRank(baseRank - 1);
      break;
    default:
      break;
  }
}

Status TakeStartRanksFromBaseObjects(GameState& game) {
  GameDefinition& definition = EditDefinition(game);
  for (int i = 0; i < definition.objectCount; ++i) {
    BoardObject& object = definition.objects[i];
    if (object.startRank < kRankAccordingToObject ||
        object.startRank > kRankAccordingToObjectMinus) {
      continue;
    }
    const int32_t base = object.indexOfBaseObject;
    if (base < 1 || base > definition.objectCount) {
      return ObjectError(i, "Invalid index of base card!");
    }
    if (game.count(base - 1) == 0) {
      return ObjectError(i, "Base object has not card!");
    }
    ResolveRankFromBaseObjects(object.startRank, game.position.card(base - 1, 0).rank);
  }
  return Status::Ok();
}

// Puts the wished card, face up, as the bottom card of the object in `slot`: on an empty
// pile, or in place of the bottom card already dealt.
Status PutBaseCard(GameState& game, int slot, Wish wish) {
  int s = FindDeckCard(game, wish.rank, wish.suit);
  if (s < 0) {
    return Status::ScriptError("Not enough base card!");
  }
  Card card = TakeDeckCard(game, s);
  card.side = Side::kFaceUp;
  if (game.count(slot) == 0) {
    game.position.Push(slot, card);
  } else {
    game.position.SetCard(slot, 0, card);
  }
  return Status::Ok();
}

// Base cards of the foundations, then the tableau ranks that follow the first foundation,
// then the base cards of the tableaus. A wish once chosen is repeated for later objects
// that fix no rank of their own, so that they all start alike.
Status DealBaseCards(GameState& game) {
  GameDefinition& definition = EditDefinition(game);
  BoardObject* objects = definition.objects;
  Wish wish;
  bool wishChosen = false;
  bool foundationDealt = false;
  for (int i = 0; i < definition.objectCount; ++i) {
    BoardObject& object = objects[i];
    if (object.type != ObjectType::kFoundation || !object.putBaseCard) continue;
    if (IsPlainRank(object.startRank)) {
      wish = Wish{object.startRank, object.startSuit};
      wishChosen = true;
    } else if (!wishChosen) {
      wish = Wish{definition.deck[0].rank, Suit::kNone};
      wishChosen = true;
    }
    if (Status status = PutBaseCard(game, i, wish); !status.ok()) return status;
    foundationDealt = true;
  }

  if (foundationDealt) {
    for (int i = 0; i < definition.objectCount; ++i) {
      BoardObject& object = objects[i];
      if (object.type == ObjectType::kFoundation && object.startRank == kRankAny)
        object.startRank = wish.rank;
    }
  }

  for (int i = 0; i < definition.objectCount; ++i) {
    BoardObject& object = objects[i];
    if (object.type != ObjectType::kTableau || object.startRank != kRankAccordingToFoundation)
      continue;
    int f = FindFirstObjectOfType(game, ObjectType::kFoundation);
    if (f < 0) {
      return Status::ScriptError("Object FOUNDATION is not found!");
    }
    const BoardObject& foundation = objects[f];
    object.startRank =
        WrapRank(foundation.startRank + (foundation.sequence == Sequence::kAscending ? -1 : 1));
  }

  wishChosen = false;
  for (int i = 0; i < definition.objectCount; ++i) {
    BoardObject& object = objects[i];
    if (object.type != ObjectType::kTableau || !object.putBaseCard) continue;
    if (IsPlainRank(object.startRank)) {
      wish = Wish{object.startRank, Suit::kNone};
      wishChosen = true;
    } else if (!wishChosen) {
      wish = Wish{definition.deck[0].rank, definition.deck[0].suit};
      wishChosen = true;
    }
    if (Status status = PutBaseCard(game, i, wish); !status.ok()) return status;
  }
  return Status::Ok();
}

bool AnyBaseCard(const GameState& game) {
  for (int i = 0; i < game.definition->objectCount; ++i) {
    if (game.object(i).putBaseCard) return true;
  }
  return false;
}

// The undealt rest goes to the stock, face down, the deck's last card on top. It goes
// above any start cards the stock was given, which would otherwise be overwritten and
// drop out of the game.
Status FillStock(GameState& game) {
  const Card* deck = game.definition->deck;
  const int rest = CountCards(deck);
  if (rest == 0) return Status::Ok();
  int stock = FindFirstObjectOfType(game, ObjectType::kStock);
  if (stock < 0) {
    return Status::ScriptError("Not all cards are dealt and there is no STOCK object!");
  }
  for (int k = 0; k < rest; ++k) game.position.Push(stock, Card{deck[k].suit, deck[k].rank});
  return Status::Ok();
}

// The mask's lowest bit faces the top card; the arithmetic shift repeats the sign bit, so
// a 32-character mask starting with a face-up mark turns up everything below it too.
void ApplyPileMask(GameState& game, int slot) {
  int32_t mask = game.object(slot).pileMask;
  for (int k = game.count(slot) - 1; k >= 0; --k) {
    Card card = game.position.card(slot, k);
    card.side = (mask & 1) != 0 ? Side::kFaceUp : Side::kFaceDown;
    game.position.SetCard(slot, k, card);
    mask >>= 1;
  }
}

// Whether the deal of an object with amountCards A and amountOpenCards O lays its card k
// face up.
bool DealsFaceUp(const BoardObject& object, int amount, int k) {
  return object.startInterleavingCloseOpen ? (amount - 1 - k) % 2 == 0
                                           : k >= amount - object.amountOpenCards;
}

// The tableaus that deal to the foundations are dealt together, round by round in slot
// order, one card each a round until each has had its amountCards; a dealt card that a
// foundation takes goes there instead, and the pile it was meant for waits for the next
// round.
Status DealRoundsToFoundations(GameState& game) {
  const int objectCount = game.definition->objectCount;
  for (int round = 0;; ++round) {
    bool dealt = false;
    for (int slot = 0; slot < objectCount; ++slot) {
      const BoardObject& object = game.object(slot);
      const int amount = std::min(object.amountCards, kMaxCards);
      if (!object.dealsToFoundations || object.isPutFirst || round >= amount) continue;
      Card* deck = EditDefinition(game).deck;
      const int top = CountCards(deck) - 1;
      if (top < 0) return Status::ScriptError("Too many start amount cards is set!");
      Card card{deck[top].suit, deck[top].rank};
      deck[top] = Card{};
      dealt = true;
      card.side = Side::kFaceUp;
      int to = slot;
      for (int f = 0; f < objectCount && to == slot; ++f) {
        if (CanPutOnFoundation(game, f, &card, 1)) to = f;
      }
      if (to == slot && !DealsFaceUp(object, amount, round)) card.side = Side::kFaceDown;
      game.position.Push(to, card);
    }
    if (!dealt) return Status::Ok();
  }
}

// The pile's Kings go beneath its other cards, each group in the order it was dealt; the
// faces stay where they were dealt, so that the pile shows as many cards as before.
void MoveKingsToBottom(GameState& game, int slot) {
  const PileView cards = game.cards(slot);
  const int n = static_cast<int>(cards.size());
  Card pile[kMaxCards];
  std::copy(cards.begin(), cards.end(), pile);
  std::stable_partition(pile, pile + n, [](const Card& card) { return card.rank == kKing; });
  for (int k = 0; k < n; ++k) pile[k].side = cards[k].side;
  game.position.SetPile(slot, PileView(pile, n));
}

// Each pile that wishes a bottom card takes, in slot order, the card nearest the deck's
// top of one of its ranks, face as its deal lays its first card; a pile whose ranks the
// deck no longer holds is dealt as any other. All are set out before any pile is dealt, so
// that no pile's deal takes a card another wishes.
void DealBottomCards(GameState& game) {
  for (int slot = 0; slot < game.definition->objectCount; ++slot) {
    const BoardObject& object = game.object(slot);
    if (object.bottomRanks == 0 || object.amountCards == 0) continue;
    const Side side = DealsFaceUp(object, object.amountCards, 0) ? Side::kFaceUp : Side::kFaceDown;
    const uint16_t ranks = object.bottomRanks;
    for (int s = CountCards(game.definition->deck) - 1; s >= 0; --s) {
      if ((ranks >> game.definition->deck[s].rank & 1u) == 0) continue;
      Card card = TakeDeckCard(game, s);
      card.side = side;
      game.position.Push(slot, card);
      break;
    }
  }
}

}  // namespace

void BuildDeck(GameState& game, SuitSet suits) {
  GameDefinition& definition = EditDefinition(game);
  const Suit* runSuits = kRunSuits[static_cast<int>(suits)];
  const int n = definition.amountDecks * kCardsPerDeck;
  for (int slot = 0; slot < kMaxCards; ++slot) {
    if (slot < n) {
      definition.deck[slot] = Card{runSuits[(slot / 13) % 4], static_cast<uint8_t>(slot % 13 + 1)};
    } else {
      definition.deck[slot] = Card{};
    }
  }
}

void ShuffleDeck(GameState& game, Random& random) {
  GameDefinition& definition = EditDefinition(game);
  const int n = definition.amountDecks * kCardsPerDeck;
  for (int step = 0; step < kShuffleSteps; ++step) {
    int a = random.Below(n);
    int b = random.Below(n);
    if (a != b) std::swap(definition.deck[a], definition.deck[b]);
  }
}

int FindDeckCard(const GameState& game, int32_t rank, Suit suit) {
  for (int slot = 0; slot < kMaxCards; ++slot) {
    const Card& card = game.definition->deck[slot];
    if (card.rank == 0) continue;
    if ((rank == 0 || card.rank == rank) && (suit == Suit::kNone || card.suit == suit)) return slot;
  }
  return -1;
}

void CompactDeck(GameState& game) {
  Card* deck = EditDefinition(game).deck;
  int kept = 0;
  for (int slot = 0; slot < kMaxCards; ++slot) {
    if (deck[slot].rank != 0) deck[kept++] = deck[slot];
  }
  std::fill(deck + kept, deck + kMaxCards, Card{});
}

Status PlaceStartCards(GameState& game) {
  const GameDefinition& definition = EditDefinition(game);
  for (int i = 0; i < definition.objectCount; ++i) {
    const BoardObject& object = definition.objects[i];
    const int held = game.count(i);
    for (int j = 0; j < kMaxCards && held + j < kMaxCards; ++j) {
      const Card& wish = object.startCards[j];
      if (wish.rank == 0) break;
      int s = FindDeckCard(game, wish.rank, wish.suit);
      if (s < 0) {
        TextBuffer text("Not enough start card for object ");
        text.AppendNumber(i);
        return Status::ScriptError(text.view());
      }
      Card card = TakeDeckCard(game, s);
      card.side = wish.side;
      game.position.Push(i, card);
    }
  }
  return Status::Ok();
}

Status FillFromDeckTop(GameState& game, int slot) {
  Card* deck = EditDefinition(game).deck;
  const BoardObject& object = game.object(slot);
  const int amount = std::min(object.amountCards, kMaxCards);
  int top = CountCards(deck) - 1;
  for (int k = game.count(slot); k < amount; ++k) {
    if (top < 0) {
      return Status::ScriptError("Too many start amount cards is set!");
    }
    Card card{deck[top].suit, deck[top].rank};
    deck[top] = Card{};
    --top;
    card.side = DealsFaceUp(object, amount, k) ? Side::kFaceUp : Side::kFaceDown;
    game.position.Push(slot, card);
  }
  // Taking only from the top leaves the deck packed; nothing to compact.
  return Status::Ok();
}

Status DealRemainingCards(GameState& game) {
  const int objectCount = game.definition->objectCount;
  for (int i = 0; i < objectCount; ++i) {
    if (!game.object(i).isPutFirst) continue;
    if (Status status = FillFromDeckTop(game, i); !status.ok()) return status;
  }
  if (Status status = TakeStartRanksFromBaseObjects(game); !status.ok()) return status;
  if (AnyBaseCard(game)) {
    if (Status status = DealBaseCards(game); !status.ok()) return status;
  }
  DealBottomCards(game);
  bool roundsDealt = false;
  for (int i = 0; i < objectCount; ++i) {
    const BoardObject& object = game.object(i);
    if (object.type == ObjectType::kWaste || object.amountCards == 0 || object.isPutFirst) continue;
    // The piles dealt round by round are dealt together, in the turn of the first of them.
    if (object.dealsToFoundations) {
      if (roundsDealt) continue;
      roundsDealt = true;
      if (Status status = DealRoundsToFoundations(game); !status.ok()) return status;
      continue;
    }
    if (Status status = FillFromDeckTop(game, i); !status.ok()) return status;
  }
  for (int i = 0; i < objectCount; ++i) {
    if (game.object(i).kingsToBottom) MoveKingsToBottom(game, i);
  }
  if (Status status = FillStock(game); !status.ok()) return status;
  for (int i = 0; i < objectCount; ++i) {
    if (game.object(i).pileMask != 0) ApplyPileMask(game, i);
  }
  return Status::Ok();
}

}  // namespace tarnwick
