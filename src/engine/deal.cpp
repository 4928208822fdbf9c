#include "engine/deal.h"

#include <algorithm>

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
Card TakeDeckCard(Board& board, int s) {
  Card card{board.deck[s].suit, board.deck[s].rank};
  board.deck[s] = Card{};
  CompactDeck(board);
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

bool TakeStartRanksFromBaseObjects(Board& board, Host& host) {
  for (int i = 0; i < board.objectCount; ++i) {
    BoardObject& object = board.objects[i];
    if (object.startRank < kRankAccordingToObject ||
        object.startRank > kRankAccordingToObjectMinus) {
      continue;
    }
    const int32_t base = object.indexOfBaseObject;
    if (base < 1 || base > board.objectCount) {
      ShowObjectError(host, i, "Invalid index of base card!");
      return false;
    }
    const BoardObject& baseObject = board.objects[base - 1];
    if (CountCards(baseObject) == 0) {
      ShowObjectError(host, i, "Base object has not card!");
      return false;
    }
    ResolveRankFromBaseObjects(object.startRank, baseObject.cards[0].rank);
  }
  return true;
}

// Puts the wished card, face up, as the object's bottom card.
bool PutBaseCard(Board& board, Host& host, BoardObject& object, Wish wish) {
  int s = FindDeckCard(board, wish.rank, wish.suit);
  if (s < 0) {
    ShowScriptError(host, "Not enough base card!");
    return false;
  }
  object.cards[0] = TakeDeckCard(board, s);
  object.cards[0].side = Side::kFaceUp;
  return true;
}

// Base cards of the foundations, then the tableau ranks that follow the first foundation,
// then the base cards of the tableaus. A wish once chosen is repeated for later objects
// that fix no rank of their own, so that they all start alike.
bool DealBaseCards(Board& board, Host& host) {
  Wish wish;
  bool wishChosen = false;
  bool foundationDealt = false;
  for (int i = 0; i < board.objectCount; ++i) {
    BoardObject& object = board.objects[i];
    if (object.type != ObjectType::kFoundation || !object.putBaseCard) continue;
    if (IsPlainRank(object.startRank)) {
      wish = Wish{object.startRank, object.startSuit};
      wishChosen = true;
    } else if (!wishChosen) {
      wish = Wish{board.deck[0].rank, Suit::kNone};
      wishChosen = true;
    }
    if (!PutBaseCard(board, host, object, wish)) return false;
    foundationDealt = true;
  }

  if (foundationDealt) {
    for (int i = 0; i < board.objectCount; ++i) {
      BoardObject& object = board.objects[i];
      if (object.type == ObjectType::kFoundation && object.startRank == kRankAny) object.startRank = wish.rank;
    }
  }

  for (int i = 0; i < board.objectCount; ++i) {
    BoardObject& object = board.objects[i];
    if (object.type != ObjectType::kTableau || object.startRank != kRankAccordingToFoundation) continue;
    int f = FindFirstObjectOfType(board, ObjectType::kFoundation);
    if (f < 0) {
      ShowScriptError(host, "Object FOUNDATION is not found!");
      return false;
    }
    const BoardObject& foundation = board.objects[f];
    object.startRank =
        WrapRank(foundation.startRank + (foundation.sequence == Sequence::kAscending ? -1 : 1));
  }

  wishChosen = false;
  for (int i = 0; i < board.objectCount; ++i) {
    BoardObject& object = board.objects[i];
    if (object.type != ObjectType::kTableau || !object.putBaseCard) continue;
    if (IsPlainRank(object.startRank)) {
      wish = Wish{object.startRank, Suit::kNone};
      wishChosen = true;
    } else if (!wishChosen) {
      wish = Wish{board.deck[0].rank, board.deck[0].suit};
      wishChosen = true;
    }
    if (!PutBaseCard(board, host, object, wish)) return false;
  }
  return true;
}

bool AnyBaseCard(const Board& board) {
  for (int i = 0; i < board.objectCount; ++i) {
    if (board.objects[i].putBaseCard) return true;
  }
  return false;
}

// The undealt rest goes to the stock, face down, the deck's last card on top. It goes
// above any start cards the stock was given, which would otherwise be overwritten and
// drop out of the game.
bool FillStock(Board& board, Host& host) {
  const int rest = CountCards(board.deck);
  if (rest == 0) return true;
  int stock = FindFirstObjectOfType(board, ObjectType::kStock);
  if (stock < 0) {
    ShowScriptError(host, "Not all cards are dealt and there is no STOCK object!");
    return false;
  }
  BoardObject& pile = board.objects[stock];
  const int held = CountCards(pile);
  for (int k = 0; k < rest && held + k < kMaxCards; ++k) {
    pile.cards[held + k] = Card{board.deck[k].suit, board.deck[k].rank};
  }
  return true;
}

// The mask's lowest bit faces the top card; the arithmetic shift repeats the sign bit, so
// a 32-character mask starting with a face-up mark turns up everything below it too.
void ApplyPileMask(BoardObject& object) {
  int32_t mask = object.pileMask;
  for (int k = CountCards(object) - 1; k >= 0; --k) {
    object.cards[k].side = (mask & 1) != 0 ? Side::kFaceUp : Side::kFaceDown;
    mask >>= 1;
  }
}

}  // namespace

void BuildDeck(Board& board, SuitSet suits) {
  const Suit* runSuits = kRunSuits[static_cast<int>(suits)];
  const int n = board.amountDecks * kCardsPerDeck;
  for (int slot = 0; slot < kMaxCards; ++slot) {
    if (slot < n) {
      board.deck[slot] = Card{runSuits[(slot / 13) % 4], slot % 13 + 1};
    } else {
      board.deck[slot] = Card{};
    }
  }
}

void ShuffleDeck(Board& board) {
  const int n = board.amountDecks * kCardsPerDeck;
  for (int step = 0; step < kShuffleSteps; ++step) {
    int a = board.random.Below(n);
    int b = board.random.Below(n);
    if (a != b) std::swap(board.deck[a], board.deck[b]);
  }
}

int FindDeckCard(const Board& board, int32_t rank, Suit suit) {
  for (int slot = 0; slot < kMaxCards; ++slot) {
    const Card& card = board.deck[slot];
    if (card.rank == 0) continue;
    if ((rank == 0 || card.rank == rank) && (suit == Suit::kNone || card.suit == suit)) return slot;
  }
  return -1;
}

void CompactDeck(Board& board) {
  int kept = 0;
  for (int slot = 0; slot < kMaxCards; ++slot) {
    if (board.deck[slot].rank != 0) board.deck[kept++] = board.deck[slot];
  }
  std::fill(board.deck + kept, board.deck + kMaxCards, Card{});
}

bool PlaceStartCards(Board& board, Host& host) {
  for (int i = 0; i < board.objectCount; ++i) {
    BoardObject& object = board.objects[i];
    const int held = CountCards(object);
    for (int j = 0; j < kMaxCards && held + j < kMaxCards; ++j) {
      const Card& wish = object.startCards[j];
      if (wish.rank == 0) break;
      int s = FindDeckCard(board, wish.rank, wish.suit);
      if (s < 0) {
        TextBuffer text("Not enough start card for object ");
        text.AppendNumber(i);
        ShowScriptError(host, text.view());
        return false;
      }
      Card card = TakeDeckCard(board, s);
      card.side = wish.side;
      object.cards[held + j] = card;
    }
  }
  return true;
}

bool FillFromDeckTop(Board& board, Host& host, BoardObject& object) {
  const int amount = std::min(object.amountCards, kMaxCards);
  int top = CountCards(board.deck) - 1;
  for (int k = CountCards(object); k < amount; ++k) {
    if (top < 0) {
      ShowScriptError(host, "Too many start amount cards is set!");
      return false;
    }
    Card card{board.deck[top].suit, board.deck[top].rank};
    board.deck[top] = Card{};
    --top;
    bool faceUp = object.startInterleavingCloseOpen ? (amount - 1 - k) % 2 == 0
                                                    : k >= amount - object.amountOpenCards;
    card.side = faceUp ? Side::kFaceUp : Side::kFaceDown;
    object.cards[k] = card;
  }
  // Taking only from the top leaves the deck packed; nothing to compact.
  return true;
}

bool DealRemainingCards(Board& board, Host& host) {
  for (int i = 0; i < board.objectCount; ++i) {
    BoardObject& object = board.objects[i];
    if (object.isPutFirst && !FillFromDeckTop(board, host, object)) return false;
  }
  if (!TakeStartRanksFromBaseObjects(board, host)) return false;
  if (AnyBaseCard(board) && !DealBaseCards(board, host)) return false;
  for (int i = 0; i < board.objectCount; ++i) {
    BoardObject& object = board.objects[i];
    if (object.type == ObjectType::kWaste || object.amountCards == 0 || object.isPutFirst) continue;
    if (!FillFromDeckTop(board, host, object)) return false;
  }
  if (!FillStock(board, host)) return false;
  for (int i = 0; i < board.objectCount; ++i) {
    if (board.objects[i].pileMask != 0) ApplyPileMask(board.objects[i]);
  }
  return true;
}

}  // namespace tarnwick
