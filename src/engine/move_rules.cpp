#include "engine/move_rules.h"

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
    default:
      return false;
  }
}

bool CanPutOnTableau(const GameState& game, const BoardObject& object, const Card* group, int h) {
  int n = CountCards(object);
  if (object.cardsMax != 0 && n + h > object.cardsMax) return false;
  if (n == 0) {
    if (object.startRank == kRankNoneStored) return false;
    if (object.startRank != kRankAny && group[0].rank != object.startRank) return false;
    return object.maxPutOnEmptyPile == -1 || h <= object.maxPutOnEmptyPile;
  }
  const Card& top = object.cards[n - 1];
  if (!top.IsFaceUp()) return object.putOnFaceDown;
  if (!TableauRankHolds(object.ruleOfRankPut, top, group[0], game.cardsWrapOnTableau)) {
    return false;
  }
  return SuitRuleHolds(object.ruleOfPut, group[0], top);
}

bool CanPutOnReserve(const BoardObject& object, const Card* group, int h) {
  if (object.startRank == kRankNoneStored) return false;
  int n = CountCards(object);
  if (object.cardsMax != 0 && n >= object.cardsMax) return false;
  if (h != 1) return false;
  const Card& card = group[0];
  if (n == 0) return object.startRank == kRankAny || card.rank == object.startRank;
  const Card& top = object.cards[n - 1];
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

}  // namespace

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

bool CanTakeRun(const GameState& game, const BoardObject& object, int k) {
  int n = CountCards(object);
  if (k < 1 || k > n) return false;
  if (object.maxMove != 0 && k > object.maxMove) return false;
  // An Ace and a King may always meet in a run that goes both ways.
  bool wrap = game.cardsWrapOnTableau || object.ruleOfRankTake == RankRule::kAscendingOrDescending;
  for (int i = n - k; i + 1 < n; ++i) {
    const Card& lower = object.cards[i];
    const Card& upper = object.cards[i + 1];
    if (!SuitRuleHolds(object.ruleOfTake, upper, lower)) return false;
    if (!TableauRankHolds(object.ruleOfRankTake, lower, upper, wrap)) return false;
  }
  return true;
}

bool CanPut(const GameState& game, const BoardObject& object, const Card* group, int h) {
  if (object.isDisabled || h < 1) return false;
  switch (object.type) {
    case ObjectType::kFoundation:
      return CanPutOnFoundation(object, group, h);
    case ObjectType::kTableau:
      return CanPutOnTableau(game, object, group, h);
    case ObjectType::kCell:
      return h == 1 && object.cards[0].rank == 0;
    case ObjectType::kReserve:
      return CanPutOnReserve(object, group, h);
    default:
      return false;
  }
}

bool CanPutOnFoundation(const BoardObject& object, const Card* group, int h) {
  if (object.type != ObjectType::kFoundation || object.isDisabled || h < 1) return false;
  int n = CountCards(object);
  if (n >= object.maxCards) return false;
  if (object.foundationRuleOfPut == FoundationPutRule::kSuite) {
    return n == 0 && IsPackedSuit(object, group, h);
  }
  if (h > 1) return false;
  const Card& card = group[0];
  if (n == 0) {
    if (object.startSuit == Suit::kNone) {
      return object.startRank == kRankAny || card.rank == object.startRank;
    }
    return card.rank == object.startRank && card.suit == object.startSuit;
  }
  const Card& top = object.cards[n - 1];
  if (!object.isWrap && (IsAceOnKing(top, card) || IsAceOnKing(card, top))) return false;
  bool suitHolds = SuitRuleHolds(object.suitRule, card, top);
  bool up = top.rank == card.rank - 1 || IsAceOnKing(card, top);
  bool down = top.rank == card.rank + 1 || IsAceOnKing(top, card);
  if ((object.sequence == Sequence::kAscending ||
       object.sequence == Sequence::kAscendingOrDescending) &&
      up && suitHolds) {
    return true;
  }
  return (object.sequence == Sequence::kDescending ||
          object.sequence == Sequence::kAscendingOrDescending) &&
         down && suitHolds;
}

}  // namespace tarnwick
