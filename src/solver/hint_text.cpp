// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hint_text.h"

#include <algorithm>
#include <initializer_list>

#include "base/translatable.h"
#include "engine/move_rules.h"

namespace tarnwick::solver {
namespace {

const char* const kRankWords[] = {
    QT_TRANSLATE_NOOP("HintText", "ace"),   QT_TRANSLATE_NOOP("HintText", "two"),
    QT_TRANSLATE_NOOP("HintText", "three"), QT_TRANSLATE_NOOP("HintText", "four"),
    QT_TRANSLATE_NOOP("HintText", "five"),  QT_TRANSLATE_NOOP("HintText", "six"),
    QT_TRANSLATE_NOOP("HintText", "seven"), QT_TRANSLATE_NOOP("HintText", "eight"),
    QT_TRANSLATE_NOOP("HintText", "nine"),  QT_TRANSLATE_NOOP("HintText", "ten"),
    QT_TRANSLATE_NOOP("HintText", "jack"),  QT_TRANSLATE_NOOP("HintText", "queen"),
    QT_TRANSLATE_NOOP("HintText", "king"),
};
// By suit code: hearts 1, diamonds 2, spades 3, clubs 4.
const char* const kSuitWords[] = {
    QT_TRANSLATE_NOOP("HintText", "hearts"),
    QT_TRANSLATE_NOOP("HintText", "diamonds"),
    QT_TRANSLATE_NOOP("HintText", "spades"),
    QT_TRANSLATE_NOOP("HintText", "clubs"),
};

std::string Tr(const Translate& translate, const char* text) {
  return translate ? translate(text) : std::string(text);
}

// The pattern with %1, %2, ... replaced by the arguments in order.
std::string Fill(const std::string& pattern, std::initializer_list<std::string> args) {
  std::string text;
  for (size_t k = 0; k < pattern.size(); ++k) {
    const size_t n =
        k + 1 < pattern.size() ? static_cast<size_t>(pattern[k + 1] - '1') : args.size();
    if (pattern[k] == '%' && n < args.size()) {
      text += args.begin()[n];
      ++k;
    } else {
      text += pattern[k];
    }
  }
  return text;
}

bool IsSlot(const GameState& game, int slot) { return slot >= 0 && slot < ObjectCount(game); }

// Reserves dealt several cards each, side by side and fanned, are columns to a player (the
// piles of Golf); a squared reserve, or one of single cards, is a reserve.
bool LooksLikeColumn(const GameState& game, const BoardObject& object) {
  if (object.type == ObjectType::kTableau) return true;
  if (object.type != ObjectType::kReserve || object.isCompact || object.amountCards < 2)
    return false;
  int reserves = 0;
  for (int slot = 0; slot < ObjectCount(game); ++slot)
    reserves += game.object(slot).type == ObjectType::kReserve ? 1 : 0;
  return reserves > 1;
}

const char* KindWord(const GameState& game, const BoardObject& object) {
  if (LooksLikeColumn(game, object)) return QT_TRANSLATE_NOOP("HintText", "column");
  switch (object.type) {
    case ObjectType::kStock:
      return QT_TRANSLATE_NOOP("HintText", "stock");
    case ObjectType::kWaste:
      return QT_TRANSLATE_NOOP("HintText", "waste");
    case ObjectType::kFoundation:
      return QT_TRANSLATE_NOOP("HintText", "foundation");
    case ObjectType::kCell:
      return QT_TRANSLATE_NOOP("HintText", "free cell");
    case ObjectType::kTableau:
    case ObjectType::kReserve:
      break;
  }
  return QT_TRANSLATE_NOOP("HintText", "reserve");
}

// The object's number among the objects named as it is, counted from the left and then
// from the top; 0 when it is the only one.
int NumberAmongKind(const GameState& game, int slot) {
  const BoardObject& object = game.object(slot);
  const std::string_view kind = KindWord(game, object);
  int before = 0;
  int alike = 0;
  for (int k = 0; k < ObjectCount(game); ++k) {
    const BoardObject& other = game.object(k);
    if (std::string_view(KindWord(game, other)) != kind) continue;
    ++alike;
    if (std::pair(other.x, other.y) < std::pair(object.x, object.y) ||
        (std::pair(other.x, other.y) == std::pair(object.x, object.y) && k < slot))
      ++before;
  }
  return alike > 1 ? before + 1 : 0;
}

// "column 3", "the reserve".
std::string PlaceName(const GameState& game, int slot, const Translate& translate) {
  const std::string kind = Tr(translate, KindWord(game, game.object(slot)));
  const int number = NumberAmongKind(game, slot);
  if (number == 0) return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "the %1")), {kind});
  return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "%1 %2")),
              {kind, std::to_string(number)});
}

// Whether another face-up card of the same rank and suit lies in sight (two decks), so
// that naming the card does not say which one moves.
bool IsAmbiguous(const GameState& game, int slot, int k) {
  const Card& card = game.position.card(slot, k);
  for (int other = 0; other < ObjectCount(game); ++other) {
    if (game.object(other).type == ObjectType::kStock) continue;
    const PileView pile = game.cards(other);
    for (int j = 0; j < static_cast<int>(pile.size()); ++j) {
      const Card& twin = pile[j];
      if ((other != slot || j != k) && twin.IsFaceUp() && twin.rank == card.rank &&
          twin.suit == card.suit)
        return true;
    }
  }
  return false;
}

// Where the cards go: "onto the seven of spades", "to an empty column", "to a foundation".
std::string TargetPhrase(const GameState& game, int target, const Translate& translate) {
  const BoardObject& object = game.object(target);
  const int n = game.count(target);
  const Card top = game.position.top(target);
  if (object.type == ObjectType::kFoundation) {
    int foundations = 0;
    for (int slot = 0; slot < ObjectCount(game); ++slot)
      foundations += game.object(slot).type == ObjectType::kFoundation ? 1 : 0;
    return Tr(translate, foundations > 1 ? QT_TRANSLATE_NOOP("HintText", "to a foundation")
                                         : QT_TRANSLATE_NOOP("HintText", "to the foundation"));
  }
  if (n > 0 && top.IsFaceUp())
    return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "onto the %1")),
                {CardName(top, translate)});
  if (n > 0)
    return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "onto %1")),
                {PlaceName(game, target, translate)});
  if (object.type == ObjectType::kCell)
    return Tr(translate, QT_TRANSLATE_NOOP("HintText", "to a free cell"));
  if (LooksLikeColumn(game, object))
    return Tr(translate, QT_TRANSLATE_NOOP("HintText", "to an empty column"));
  return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "to %1")),
              {PlaceName(game, target, translate)});
}

std::string StockSentence(const GameState& game, int slot, const Translate& translate) {
  const BoardObject& stock = game.object(slot);
  const int left = game.count(slot);
  const int waste = FindFirstObjectOfType(game, ObjectType::kWaste);
  if (stock.tableauRedeal != TableauRedeal::kNo && left == 0)
    return Tr(translate, QT_TRANSLATE_NOOP("HintText", "Gather the columns and deal them again"));
  if (waste < 0)
    return Tr(translate, QT_TRANSLATE_NOOP("HintText", "Deal from the stock onto the columns"));
  if (left == 0)
    return Tr(translate, QT_TRANSLATE_NOOP("HintText", "Turn the waste back over onto the stock"));
  const int dealt = std::min(left, std::max(1, game.object(waste).amountCards));
  if (dealt == 1)
    return Tr(translate, QT_TRANSLATE_NOOP("HintText", "Turn the top card of the stock"));
  return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "Turn the next %1 cards of the stock")),
              {std::to_string(dealt)});
}

}  // namespace

std::string CardName(const Card& card, const Translate& translate) {
  const int suit = SuitCode(card.suit);
  if (card.rank < 1 || card.rank > 13 || suit < 1 || suit > 4)
    return Tr(translate, QT_TRANSLATE_NOOP("HintText", "card"));
  //: A card's name: rank, then suit ("six of diamonds").
  return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "%1 of %2")),
              {Tr(translate, kRankWords[card.rank - 1]), Tr(translate, kSuitWords[suit - 1])});
}

std::string MoveSentence(const GameState& game, const Action& action, const Translate& translate) {
  if (action.kind == Action::Kind::kStock) return StockSentence(game, action.source, translate);
  if (action.kind == Action::Kind::kTurn)
    return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "Turn over the top card of %1")),
                {PlaceName(game, action.source, translate)});
  const int n = game.count(action.source);
  if (n == 0) return std::string();
  const bool fromSlot = action.fromSlot >= 0 && action.fromSlot < n;
  const int first = fromSlot ? action.fromSlot : std::clamp(n - action.count, 0, n - 1);
  const Card card = game.position.card(action.source, first);
  std::string cardName = CardName(card, translate);
  if (IsAmbiguous(game, action.source, first))
    cardName = Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "%1 in %2")),
                    {cardName, PlaceName(game, action.source, translate)});
  if (!IsSlot(game, action.target)) return cardName;
  if (action.kind == Action::Kind::kMerci)
    return Fill(
        Tr(translate, QT_TRANSLATE_NOOP("HintText", "Draw the %1 out of its pile and move it %2")),
        {cardName, TargetPhrase(game, action.target, translate)});
  const int pairs = PairDiscardPile(game);
  if (pairs >= 0 && action.target == pairs)
    return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "Remove the %1")), {cardName});
  if (pairs >= 0 && game.count(action.target) > 0 &&
      CanPairWith(game, InPlay(game, action.target), &card, 1))
    return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "Pair the %1 with the %2")),
                {cardName, CardName(game.position.top(action.target), translate)});
  const std::string where = TargetPhrase(game, action.target, translate);
  const int more = fromSlot ? 0 : action.count - 1;
  if (more <= 0)
    return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "Move the %1 %2")), {cardName, where});
  if (more == 1)
    return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "Move the %1 and the card on it %2")),
                {cardName, where});
  return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "Move the %1 and the %2 cards on it %3")),
              {cardName, std::to_string(more), where});
}

std::string HintSentence(const GameState& game, const HintAnswer& answer,
                         const Translate& translate) {
  switch (answer.kind) {
    case HintAnswer::Kind::kWinningLine:
    case HintAnswer::Kind::kBestGuess:
      return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "%1.")),
                  {MoveSentence(game, answer.move, translate)});
    case HintAnswer::Kind::kSuggestion:
      return Fill(Tr(translate, QT_TRANSLATE_NOOP("HintText", "%1 (a suggestion).")),
                  {MoveSentence(game, answer.move, translate)});
    case HintAnswer::Kind::kLost:
      return Tr(translate, QT_TRANSLATE_NOOP("HintText", "This deal cannot be won from here."));
    case HintAnswer::Kind::kNoProgress:
      return Tr(translate, QT_TRANSLATE_NOOP("HintText", "No move leads anywhere new."));
    case HintAnswer::Kind::kNoMoves:
      break;
  }
  return Tr(translate, QT_TRANSLATE_NOOP("HintText", "No moves left."));
}

}  // namespace tarnwick::solver
