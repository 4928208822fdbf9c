// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/move_rules.h"

#include <algorithm>

#include "engine/row.h"

namespace tarnwick {
namespace {

bool IsAceOnKing(const Card& lower, const Card& upper) {
  return lower.rank == kAce && upper.rank == kKing;
}

// Whether `upper` may follow `lower` in a tableau built by `rule`; `wrap` lets an Ace
// and a King meet.
bool TableauRankHolds(RankRule rule, const Card& lower, const Card& upper, bool wrap) {
  bool down = upper.rank == lower.rank - 1 || (wrap && IsAceOnKing(lower, upper));
  bool up = upper.rank == lower.rank + 1 || (wrap && IsAceOnKing(upper, lower));
  switch (rule) {
    case RankRule::kAnyRank:
      return true;
    case RankRule::kDescending:
      return down;
    case RankRule::kAscending:
      return up;
    case RankRule::kAscendingOrDescending:
      return down || up;
    case RankRule::kEqualRank:
      return upper.rank == lower.rank;
    default:
      return false;
  }
}

// The way a pile built one way only runs: the rule its top two face-up cards follow, up or
// down; either while they show none.
RankRule WayOfPile(PileView cards, bool wrap) {
  const int n = static_cast<int>(cards.size());
  if (n < 2 || !cards[n - 2].IsFaceUp()) return RankRule::kAscendingOrDescending;
  for (RankRule way : {RankRule::kAscending, RankRule::kDescending}) {
    if (TableauRankHolds(way, cards[n - 2], cards[n - 1], wrap)) return way;
  }
  return RankRule::kAscendingOrDescending;
}

// Whether `card` may go on the face-up top card of `cards`, a tableau built by the object's
// rules.
bool TableauPutHolds(const BoardObject& object, PileView cards, const Card& card, bool wrap) {
  const Card& top = cards.back();
  const bool suitHolds = SuitRuleHolds(object.ruleOfPut, card, top);
  if (object.ruleOfRankPut == RankRule::kEqualRankOrSuit) return suitHolds || card.rank == top.rank;
  if (object.ruleOfRankPut == RankRule::kNone) return false;
  const RankRule rule =
      object.ruleOfRankPut == RankRule::kOneWay ? WayOfPile(cards, wrap) : object.ruleOfRankPut;
  return suitHolds && TableauRankHolds(rule, top, card, wrap);
}

bool AnyReserveHoldsCards(const GameState& game) {
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (game.object(slot).type == ObjectType::kReserve && game.count(slot) != 0) return true;
  }
  return false;
}

// Whether the object in slot `source` may give the card that starts an empty tableau with
// the rule `from`; a source that is not known may. A reserve always may: the held card has
// left it already, so the last reserve card finds every reserve empty.
bool MayStartPile(const GameState& game, FillSource from, int source) {
  if (from == FillSource::kAny || source < 0) return true;
  const ObjectType type = game.object(source).type;
  if (from == FillSource::kWaste) return type == ObjectType::kWaste;
  if (type == ObjectType::kReserve) return true;
  if (from == FillSource::kReserve || AnyReserveHoldsCards(game)) return false;
  return from == FillSource::kReserveThenAny || type == ObjectType::kWaste;
}

bool CanPutOnTableau(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
                     int source) {
  const BoardObject& object = target.object;
  int n = static_cast<int>(target.cards.size());
  if (object.cardsMax != 0 && n + h > object.cardsMax) return false;
  // A whole pile put on a compact one shows, and is matched by, its top card.
  const Card& card = object.isCompact ? group[h - 1] : group[0];
  bool fits;
  if (n == 0) {
    if (object.startRank == kRankNoneStored) return false;
    const int left = object.rowFill == RowFill::kNextInSuit ? LeftNeighbour(game, target.slot) : -1;
    if (left >= 0) {
      // The card that follows the one to its left, in suit; nothing after a gap or a King.
      const Card after = game.position.top(left);
      if (game.count(left) == 0 || after.rank >= kKing || card.rank != after.rank + 1 ||
          card.suit != after.suit) {
        return false;
      }
    } else if (object.startRank != kRankAny && card.rank != object.startRank) {
      return false;
    }
    fits = (object.maxPutOnEmptyPile == -1 || h <= object.maxPutOnEmptyPile) &&
           MayStartPile(game, object.fillFrom, source);
  } else if (const Card& top = target.cards[n - 1]; !top.IsFaceUp()) {
    fits = object.putOnFaceDown;
  } else {
    fits = TableauPutHolds(object, target.cards, card, game.definition->cardsWrapOnTableau);
  }
  fits = fits && RowStepAllows(game, target.slot, source);
  // The free-space limit counts the whole board, so it is asked last; one card always fits.
  return fits && (h == 1 || object.runLimit != RunLimit::kFreeSpace ||
                  h <= FreeSpaceRunLimit(game, target.slot, source));
}

bool CanPutOnReserve(const ObjectInPlay& target, const Card* group, int h) {
  const BoardObject& object = target.object;
  if (object.startRank == kRankNoneStored) return false;
  int n = static_cast<int>(target.cards.size());
  if (object.cardsMax != 0 && n >= object.cardsMax) return false;
  if (h != 1) return false;
  const Card& card = group[0];
  if (n == 0) return object.startRank == kRankAny || card.rank == object.startRank;
  const Card& top = target.cards[n - 1];
  if (object.suitRule == SuitRule::kSameSuit && card.suit != top.suit) return false;
  // A reserve always wraps between King and Ace.
  switch (object.sequence) {
    case Sequence::kAnyRank:
      return true;
    case Sequence::kDescending:
      return TableauRankHolds(RankRule::kDescending, top, card, true);
    case Sequence::kAscendingOrDescending:
      return TableauRankHolds(RankRule::kAscendingOrDescending, top, card, true);
    case Sequence::kEqualRank:
      return top.rank == card.rank;
    default:
      return false;
  }
}

// A packed suit: King down to Ace, each card following the previous one by suitRule.
bool IsPackedSuit(const BoardObject& object, const Card* group, int h) {
  if (h != 13) return false;
  for (int i = 1; i < 13; ++i) {
    if (group[i].rank != group[i - 1].rank - 1) return false;
    if (!SuitRuleHolds(object.suitRule, group[i - 1], group[i])) return false;
  }
  return true;
}

bool IsCourt(const Card& card) { return card.rank >= kJack; }

// Whether two cards make a pair for the discard pile by themselves. A court card that is
// not counted by value never adds up with a number card.
bool PairHolds(const BoardObject& discard, const Card& a, const Card& b) {
  if (discard.foundationRuleOfPut == FoundationPutRule::kPairsSameRank) return a.rank == b.rank;
  if (discard.foundationRuleOfPut == FoundationPutRule::kPairsSameSuit) return a.suit == b.suit;
  if (discard.foundationRuleOfPut != FoundationPutRule::kPairsSum) return false;
  if (discard.courtCards == CourtCards::kByValue || (!IsCourt(a) && !IsCourt(b))) {
    return a.rank + b.rank == discard.pairSum;
  }
  if (!IsCourt(a) || !IsCourt(b)) return false;
  switch (discard.courtCards) {
    case CourtCards::kSameRank:
      return a.rank == b.rank;
    case CourtCards::kKingWithQueen:
      if (a.rank == kJack || b.rank == kJack) return a.rank == b.rank;
      return a.rank != b.rank && a.suit != b.suit;
    default:
      return false;  // Jack, Queen and King sets go three at a time
  }
}

// The rank that completes the Jack, Queen and King set that a and b begin; 0 when they
// begin none.
int ThirdOfSet(const BoardObject& discard, const Card& a, const Card& b) {
  if (discard.foundationRuleOfPut != FoundationPutRule::kPairsSum ||
      discard.courtCards != CourtCards::kJackQueenKing || !IsCourt(a) || !IsCourt(b) ||
      a.rank == b.rank) {
    return 0;
  }
  return kJack + kQueen + kKing - a.rank - b.rank;
}

bool TakesPairs(const BoardObject& object) {
  return object.type == ObjectType::kFoundation &&
         (object.foundationRuleOfPut == FoundationPutRule::kPairsSum ||
          object.foundationRuleOfPut == FoundationPutRule::kPairsSameRank ||
          object.foundationRuleOfPut == FoundationPutRule::kPairsSameSuit);
}

// Whether the face-up top card of the object in play may be a card of a pair.
bool OffersTopCard(const ObjectInPlay& pile) {
  const ObjectType type = pile.object.type;
  if (pile.isDisabled || (type != ObjectType::kTableau && type != ObjectType::kReserve &&
                          type != ObjectType::kWaste && type != ObjectType::kCell)) {
    return false;
  }
  return !pile.cards.empty() && pile.cards.back().IsFaceUp();
}

// The first object, other than the target and the source, whose face-up top card has
// `rank`; -1 when none.
int FindTopCard(const GameState& game, int rank, int target, int source) {
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (slot == target || slot == source) continue;
    const ObjectInPlay pile = InPlay(game, slot);
    if (OffersTopCard(pile) && pile.cards.back().rank == rank) return slot;
  }
  return -1;
}

// Aces rank above Kings where a card is beaten by a higher one of its suit.
int AceHighRank(const Card& card) { return card.rank == kAce ? kKing + 1 : card.rank; }

// Whether another pile than `source` shows a higher card of the suit of `card` on top.
bool IsBeatenInSuit(const GameState& game, const Card& card, int source) {
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (slot == source) continue;
    const ObjectInPlay pile = InPlay(game, slot);
    if (!OffersTopCard(pile)) continue;
    const Card& top = pile.cards.back();
    if (top.suit == card.suit && AceHighRank(top) > AceHighRank(card)) return true;
  }
  return false;
}

// Whether `card` may follow `top` on a foundation of n cards that runs from its START_RANK
// to the last rank of its direction and then starts again or turns back.
bool AfterLastHolds(const BoardObject& object, int n, const Card& top, const Card& card) {
  const bool up = object.sequence != Sequence::kDescending;
  // The cards of one run: START_RANK up to the King, or down to the Ace.
  const int run = up ? kKing - object.startRank + 1 : object.startRank;
  if (object.afterLast == AfterLast::kStartAgain) {
    if (n % run == 0) return card.rank == object.startRank;
    return card.rank == top.rank + (up ? 1 : -1);
  }
  if (n == run) return card.rank == top.rank;
  return card.rank == top.rank + ((n < run) == up ? 1 : -1);
}

// Whether a card of `rank` lies on the foundation before the one in `slot`, in slot
// order; true where there is none, or the slot is not known.
bool RankLiesBefore(const GameState& game, int slot, int32_t rank) {
  const int before = FoundationBefore(game, slot);
  if (before < 0) return true;
  const PileView cards = game.cards(before);
  return std::any_of(cards.begin(), cards.end(), [rank](const Card& c) { return c.rank == rank; });
}

}  // namespace

int FoundationBefore(const GameState& game, int slot) {
  for (int before = slot - 1; before >= 0; --before) {
    if (game.object(before).type == ObjectType::kFoundation) return before;
  }
  return -1;
}

OpenRun ComputeOpenRun(PileView cards) {
  OpenRun run;
  run.cards = static_cast<int>(cards.size());
  for (const Card& card : cards) {
    if (!card.IsFaceUp()) {
      ++run.faceDown;
      run.run = 0;  // only face-up cards above the last face-down one count
    } else {
      ++run.run;
    }
  }
  run.firstOpen = run.cards - run.run;
  return run;
}

bool SuitRuleHolds(SuitRule rule, const Card& a, const Card& b) {
  switch (rule) {
    case SuitRule::kAnyColor:
      return true;
    case SuitRule::kAlternateColor:
      return IsRed(a.suit) != IsRed(b.suit);
    case SuitRule::kSameSuit:
      return a.suit == b.suit;
    case SuitRule::kSameColor:
      return IsRed(a.suit) == IsRed(b.suit);
    case SuitRule::kAnySuitExceptSame:
      return a.suit != b.suit;
    default:
      return false;
  }
}

int32_t StepRank(int32_t rank, int32_t step, bool up) {
  int32_t zeroBased = (rank - 1 + (up ? step : -step)) % 13;
  if (zeroBased < 0) zeroBased += 13;
  return zeroBased + 1;
}

int FreeSpaceRunLimit(const GameState& game, int target, int source) {
  int cells = 0;
  int piles = 0;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (game.isDisabled(slot) || game.count(slot) != 0 || slot == target || slot == source) {
      continue;
    }
    const BoardObject& other = game.object(slot);
    if (other.type == ObjectType::kCell) ++cells;
    // Only a pile that takes any card can hold a card of the run in passing.
    if (other.type == ObjectType::kTableau && other.startRank == kRankAny) ++piles;
  }
  // Past 2^7 the limit exceeds any pile; stop doubling before it could overflow.
  int limit = cells + 1;
  for (int i = 0; i < piles && limit < kMaxCards; ++i) limit *= 2;
  return limit;
}

int PairDiscardPile(const GameState& game) {
  return game.definition->pairPile.Get([&game] {
    for (int slot = 0; slot < ObjectCount(game); ++slot) {
      if (TakesPairs(game.object(slot))) return slot;
    }
    return -1;
  });
}

PairMatch MatchPair(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
                    int source) {
  PairMatch match;
  if (h != 1 || !OffersTopCard(target)) return match;
  const int pile = PairDiscardPile(game);
  if (pile < 0 || game.isDisabled(pile)) return match;
  const BoardObject& discard = game.object(pile);
  if (!PlacesPair(game, discard.pairsWhere, target.slot, source)) return match;
  const Card& top = target.cards.back();
  int cards = 2;
  if (const int third = ThirdOfSet(discard, group[0], top); third != 0) {
    match.third = FindTopCard(game, third, target.slot, source);
    if (match.third < 0) return match;
    cards = 3;
  } else if (!PairHolds(discard, group[0], top)) {
    return match;
  }
  match.pairs = game.count(pile) + cards <= discard.maxCards;
  return match;
}

bool CanPairWith(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
                 int source) {
  return MatchPair(game, target, group, h, source).pairs;
}

bool CanTakeRun(const GameState& game, int slot, int k) {
  const BoardObject& object = game.object(slot);
  const PileView cards = game.cards(slot);
  const int n = static_cast<int>(cards.size());
  if (k < 1 || k > n) return false;
  if (object.maxMove != 0 && k > object.maxMove) return false;
  if (object.runLimit == RunLimit::kTopCardOrWholePile && k != 1 && k != n) return false;
  // A compact pile moves whole, whatever lies in it.
  if (object.isCompact) return k == n;
  // An Ace and a King may always meet in a run that goes both ways.
  bool wrap = game.definition->cardsWrapOnTableau ||
              object.ruleOfRankTake == RankRule::kAscendingOrDescending;
  for (int i = n - k; i + 1 < n; ++i) {
    const Card& lower = cards[i];
    const Card& upper = cards[i + 1];
    if (!SuitRuleHolds(object.ruleOfTake, upper, lower)) return false;
    if (!TableauRankHolds(object.ruleOfRankTake, lower, upper, wrap)) return false;
  }
  // The free-space limit counts the whole board, so it is asked last; one card always goes.
  return k == 1 || object.runLimit != RunLimit::kFreeSpace ||
         k <= FreeSpaceRunLimit(game, slot, -1);
}

bool CanPut(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
            int source) {
  if (target.isDisabled || h < 1) return false;
  if (source >= 0 && game.object(source).givesTo == GivesTo::kFoundations &&
      target.object.type != ObjectType::kFoundation) {
    return false;
  }
  // A card cannot pair with the one it lay on in its own pile.
  if ((target.slot < 0 || target.slot != source) && CanPairWith(game, target, group, h, source))
    return true;
  return CanBuildOn(game, target, group, h, source);
}

bool CanPut(const GameState& game, int target, const Card* group, int h, int source) {
  return CanPut(game, InPlay(game, target), group, h, source);
}

bool CanBuildOn(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
                int source) {
  if (target.isDisabled || h < 1) return false;
  switch (target.object.type) {
    case ObjectType::kFoundation:
      return CanPutOnFoundation(game, target, group, h, source);
    case ObjectType::kTableau:
      return CanPutOnTableau(game, target, group, h, source);
    case ObjectType::kCell:
      return h == 1 && target.cards.empty();
    case ObjectType::kReserve:
      return CanPutOnReserve(target, group, h);
    default:
      return false;
  }
}

bool CanBuildOn(const GameState& game, int target, const Card* group, int h, int source) {
  return CanBuildOn(game, InPlay(game, target), group, h, source);
}

bool CanPutOnFoundation(const GameState& game, const ObjectInPlay& target, const Card* group, int h,
                        int source) {
  const BoardObject& object = target.object;
  if (object.type != ObjectType::kFoundation || target.isDisabled || h < 1) return false;
  const int n = static_cast<int>(target.cards.size());
  if (n >= object.maxCards) return false;
  if (object.foundationRuleOfPut == FoundationPutRule::kSuite) {
    return n == 0 && IsPackedSuit(object, group, h);
  }
  if (object.foundationRuleOfPut == FoundationPutRule::kFourOfAKind) {
    return h == kFourOfAKind && n + h <= object.maxCards &&
           std::all_of(group, group + h, [&](const Card& c) { return c.rank == group[0].rank; });
  }
  if (h > 1) return false;
  const Card& card = group[0];
  if (object.foundationRuleOfPut == FoundationPutRule::kBeatenInSuit) {
    return IsBeatenInSuit(game, card, source);
  }
  // A discard pile takes single cards only where one card makes the pair alone: a King
  // counted as thirteen.
  if (TakesPairs(object)) {
    return object.foundationRuleOfPut == FoundationPutRule::kPairsSum && object.pairSum == 13 &&
           object.courtCards == CourtCards::kByValue && card.rank == kKing;
  }
  if (object.rankGate == RankGate::kFoundationBefore &&
      !RankLiesBefore(game, target.slot, card.rank))
    return false;
  if (n == 0) {
    int32_t rank = object.startRank;
    // Until the first card is played, any rank may be it.
    if (rank == kRankFirstCard) {
      rank = FirstCardRank(game);
      if (rank == kRankAny) return object.startSuit == Suit::kNone || card.suit == object.startSuit;
    }
    if (object.startSuit == Suit::kNone) return rank == kRankAny || card.rank == rank;
    return card.rank == rank && card.suit == object.startSuit;
  }
  const Card& top = target.cards[n - 1];
  bool suitHolds = SuitRuleHolds(object.suitRule, card, top);
  if (object.sequence == Sequence::kAnyOrder) return suitHolds;
  if (object.afterLast != AfterLast::kNone)
    return AfterLastHolds(object, n, top, card) && suitHolds;
  if (!object.isWrap && (IsAceOnKing(top, card) || IsAceOnKing(card, top))) return false;
  bool up = StepRank(top.rank, object.step, true) == card.rank;
  bool down = StepRank(top.rank, object.step, false) == card.rank;
  if ((object.sequence == Sequence::kAscending ||
       object.sequence == Sequence::kAscendingOrDescending) &&
      up && suitHolds) {
    return true;
  }
  return (object.sequence == Sequence::kDescending ||
          object.sequence == Sequence::kAscendingOrDescending) &&
         down && suitHolds;
}

bool CanPutOnFoundation(const GameState& game, int target, const Card* group, int h, int source) {
  // Most objects are no foundation; they are answered before their pile is looked at.
  if (game.object(target).type != ObjectType::kFoundation) return false;
  return CanPutOnFoundation(game, InPlay(game, target), group, h, source);
}

int32_t FirstCardRank(const GameState& game) {
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const BoardObject& object = game.object(slot);
    if (object.type == ObjectType::kFoundation && object.startRank == kRankFirstCard &&
        game.count(slot) != 0) {
      return game.position.card(slot, 0).rank;
    }
  }
  return kRankAny;
}

}  // namespace tarnwick
