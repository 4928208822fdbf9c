// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/rules_text.h"

#include <optional>

#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/move_rules.h"
#include "engine/row.h"
#include "engine/tableau_redeal.h"

// Every sentence is one translatable pattern of the "RulesText" context, its words and
// numbers the arguments: a translation puts them where its language wants them. The
// English patterns keep their blanks, so that the parts read together as before.
namespace tarnwick {
namespace {

using Text = TranslatableText;
using Texts = std::vector<TranslatableText>;

Text Sentence(const char* pattern, Texts args = {}) { return Text{pattern, {}, std::move(args)}; }
Text Number(int32_t number) { return Text::Literal(std::to_string(number)); }
// A word of a table, or the empty text for a code the table does not hold.
Text Word(const char* word) { return word != nullptr ? Sentence(word) : Text::Literal({}); }

const char* const kDisabledText = QT_TRANSLATE_NOOP(
    "RulesText", " The current object is disabled, see rules for more information.");
const char* const kCoveredText =
    QT_TRANSLATE_NOOP("RulesText", " The card is covered by other cards.");

bool HasObjectOfType(const GameState& game, ObjectType type) {
  return FindFirstObjectOfType(game, type) >= 0;
}

const char* SuitWord(SuitRule rule) {
  switch (rule) {
    case SuitRule::kAnyColor:
      return QT_TRANSLATE_NOOP("RulesText", "any suit");
    case SuitRule::kAlternateColor:
      return QT_TRANSLATE_NOOP("RulesText", "alternative color");
    case SuitRule::kSameSuit:
      return QT_TRANSLATE_NOOP("RulesText", "same suit");
    case SuitRule::kSameColor:
      return QT_TRANSLATE_NOOP("RulesText", "same color");
    case SuitRule::kAnySuitExceptSame:
      return QT_TRANSLATE_NOOP("RulesText", "any suit except same");
    default:
      return nullptr;
  }
}

const char* const kRankNames[] = {
    QT_TRANSLATE_NOOP("RulesText", "Ace"),   QT_TRANSLATE_NOOP("RulesText", "Two"),
    QT_TRANSLATE_NOOP("RulesText", "Three"), QT_TRANSLATE_NOOP("RulesText", "Four"),
    QT_TRANSLATE_NOOP("RulesText", "Five"),  QT_TRANSLATE_NOOP("RulesText", "Six"),
    QT_TRANSLATE_NOOP("RulesText", "Seven"), QT_TRANSLATE_NOOP("RulesText", "Eight"),
    QT_TRANSLATE_NOOP("RulesText", "Nine"),  QT_TRANSLATE_NOOP("RulesText", "Ten"),
    QT_TRANSLATE_NOOP("RulesText", "Jack"),  QT_TRANSLATE_NOOP("RulesText", "Queen"),
    QT_TRANSLATE_NOOP("RulesText", "King")};

const char* RankName(int32_t rank) {
  return rank >= kAce && rank <= kKing ? kRankNames[rank - 1] : nullptr;
}

// "twos", "threes", ... for a foundation built by more than one rank at a time.
const char* StepWord(int32_t step) {
  static const char* const kWords[] = {
      QT_TRANSLATE_NOOP("RulesText", "twos"),   QT_TRANSLATE_NOOP("RulesText", "threes"),
      QT_TRANSLATE_NOOP("RulesText", "fours"),  QT_TRANSLATE_NOOP("RulesText", "fives"),
      QT_TRANSLATE_NOOP("RulesText", "sixes"),  QT_TRANSLATE_NOOP("RulesText", "sevens"),
      QT_TRANSLATE_NOOP("RulesText", "eights"), QT_TRANSLATE_NOOP("RulesText", "nines"),
      QT_TRANSLATE_NOOP("RulesText", "tens"),   QT_TRANSLATE_NOOP("RulesText", "elevens"),
      QT_TRANSLATE_NOOP("RulesText", "twelves")};
  return step >= 2 && step <= 12 ? kWords[step - 2] : nullptr;
}

// "(maximum 1 card in the pile)" has no leading blank, unlike the plural form.
Text MaximumCards(int32_t count) {
  if (count == 1) return Sentence(QT_TRANSLATE_NOOP("RulesText", "(maximum 1 card in the pile)"));
  return Sentence(QT_TRANSLATE_NOOP("RulesText", " (maximum %1 cards in the pile)"),
                  {Number(count)});
}

// "1 redeal left. ", "Unlimited redeals. ", ...
Text RedealsLeft(int32_t left) {
  if (left == -1) return Sentence(QT_TRANSLATE_NOOP("RulesText", "Unlimited redeals. "));
  if (left == 0) return Sentence(QT_TRANSLATE_NOOP("RulesText", "No redeals. "));
  if (left == 1) return Sentence(QT_TRANSLATE_NOOP("RulesText", "1 redeal left. "));
  return Sentence(QT_TRANSLATE_NOOP("RulesText", "%1 redeals left. "), {Number(left)});
}

Text RedialsLeft(int32_t left) {
  if (left == -1) return Sentence(QT_TRANSLATE_NOOP("RulesText", "Unlimited redials. "));
  if (left == 0) return Sentence(QT_TRANSLATE_NOOP("RulesText", "No redials. "));
  if (left == 1) return Sentence(QT_TRANSLATE_NOOP("RulesText", "1 redial left. "));
  return Sentence(QT_TRANSLATE_NOOP("RulesText", "%1 redials left. "), {Number(left)});
}

// Where a card taken from the object may go, as one phrase.
Text Where(const GameState& game, const BoardObject& object) {
  const bool foundation = HasObjectOfType(game, ObjectType::kFoundation);
  const int tableau = FindFirstObjectOfType(game, ObjectType::kTableau);
  const bool toTableau =
      tableau >= 0 && game.object(tableau).autoFillEmptySpace == AutoFillFrom::kNone;
  const int cell = FindFirstObjectOfType(game, ObjectType::kCell);
  const bool toCell = object.type != ObjectType::kCell && cell >= 0 &&
                      game.object(cell).autoFillEmptySpace == AutoFillFrom::kNone;
  // Indexed by foundation, tableau, cell as bits 4, 2, 1.
  static const char* const kPhrases[] = {
      nullptr,
      QT_TRANSLATE_NOOP("RulesText", "to the cell."),
      QT_TRANSLATE_NOOP("RulesText", "to the tableau."),
      QT_TRANSLATE_NOOP("RulesText", "to the tableau or to the cell."),
      QT_TRANSLATE_NOOP("RulesText", "to the foundation."),
      QT_TRANSLATE_NOOP("RulesText", "to the foundation or to the cell."),
      QT_TRANSLATE_NOOP("RulesText", "to the foundation or to the tableau."),
      QT_TRANSLATE_NOOP("RulesText", "to the foundation or to the tableau or to the cell."),
  };
  return Word(kPhrases[(foundation ? 4 : 0) + (toTableau ? 2 : 0) + (toCell ? 1 : 0)]);
}

// How the object's emptied space is filled, if it is.
void AddRefill(const GameState& game, const BoardObject& object, Texts& text) {
  if (object.autoFillEmptySpace == AutoFillFrom::kStockThenWaste) {
    text.push_back(
        Sentence(HasObjectOfType(game, ObjectType::kWaste)
                     ? QT_TRANSLATE_NOOP("RulesText",
                                         " Space will be filled from the stock or the "
                                         "waste.")
                     : QT_TRANSLATE_NOOP("RulesText", " Space will be filled from the stock.")));
  } else if (object.autoFillEmptySpace == AutoFillFrom::kWasteThenStock) {
    text.push_back(
        Sentence(HasObjectOfType(game, ObjectType::kStock)
                     ? QT_TRANSLATE_NOOP("RulesText",
                                         " Space will be filled from the waste or the "
                                         "stock.")
                     : QT_TRANSLATE_NOOP("RulesText", " Space will be filled from the waste.")));
  }
}

// A sentence that says where the object's cards go ("Move a card %1"), then how its space
// is filled, then the closing blank.
void AddMoveSentence(const GameState& game, const BoardObject& object, const char* pattern,
                     Texts& text) {
  text.push_back(Sentence(pattern, {Where(game, object)}));
  AddRefill(game, object, text);
  text.push_back(Text::Literal(" "));
}

Texts DescribeRedealStock(const GameState& game, int stock) {
  const int32_t left = game.position.maxRedial;
  Texts text{RedealsLeft(left)};
  if (game.count(stock) == 0 && left != 0) {
    const TableauRedeal redeal = game.object(stock).tableauRedeal;
    text.push_back(Sentence(
        redeal == TableauRedeal::kToStock
            ? QT_TRANSLATE_NOOP("RulesText", "Click to gather the tableaus into the stock. ")
        : redeal == TableauRedeal::kKeepSequences
            ? QT_TRANSLATE_NOOP("RulesText",
                                "Click to gather the cards out of sequence and deal them again, "
                                "a gap after each sequence. ")
            : QT_TRANSLATE_NOOP("RulesText",
                                "Click to gather the tableaus and deal them again. ")));
  }
  if (MerciStockSlot(game) >= 0)
    text.push_back(
        Sentence(QT_TRANSLATE_NOOP("RulesText", "You may draw one buried card (merci). ")));
  return text;
}

Texts DescribeStock(const GameState& game, int stock) {
  const int32_t redials = game.position.maxRedial;
  // What the stock deals to: the first WASTE, else the kinds of waste substitutes.
  const BoardObject* waste = nullptr;
  bool toTableau = false;
  bool toFoundation = false;
  bool toReserve = false;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const BoardObject& object = game.object(slot);
    if (!object.isWaste) continue;
    if (object.type == ObjectType::kWaste && waste == nullptr) waste = &object;
    toTableau |= object.type == ObjectType::kTableau;
    toFoundation |= object.type == ObjectType::kFoundation;
    toReserve |= object.type == ObjectType::kReserve;
  }
  Texts text;
  if (game.definition->rowCloseUp == RowCloseUp::kByStock) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP(
        "RulesText", "Click to close up the gaps and fill them from the stock. ")));
    return text;
  }
  if (game.object(stock).refillsOnly) {
    text.push_back(
        Sentence(QT_TRANSLATE_NOOP("RulesText", "Cards from the stock fill the emptied spaces. ")));
    return text;
  }
  if (waste != nullptr) text.push_back(RedialsLeft(redials));
  const char* click = nullptr;
  if (game.count(stock) != 0) {
    if (waste != nullptr) {
      click = waste->amountCards == 1
                  ? QT_TRANSLATE_NOOP("RulesText", "Click for move a card to the waste.")
                  : QT_TRANSLATE_NOOP("RulesText", "Click for move cards to the waste.");
    } else if (toTableau) {
      click = QT_TRANSLATE_NOOP("RulesText", "Click for move cards to the tableaus.");
    } else if (toFoundation) {
      click = QT_TRANSLATE_NOOP("RulesText", "Click for move a card to the foundation.");
    } else if (toReserve) {
      click = QT_TRANSLATE_NOOP("RulesText", "Click for move cards to reserves.");
    }
  } else if (waste != nullptr && redials != 0) {
    click = QT_TRANSLATE_NOOP("RulesText", "Click for move cards from the waste");
  }
  if (click != nullptr) text.push_back(Sentence(click));
  return text;
}

// "Build up in same suit from Ace to King. " and the other sentences of a foundation
// built one rank at a time.
Text FoundationBuild(const BoardObject& object) {
  const bool down = object.sequence == Sequence::kDescending;
  const Text suit = Word(SuitWord(object.suitRule));
  const Text from = Word(RankName(object.startRank));
  if (object.maxCards == 13) {
    const Text to = Word(RankName(WrapRank(down ? object.startRank + 1 : object.startRank - 1)));
    return Sentence(down ? QT_TRANSLATE_NOOP("RulesText", "Build down in %1 from %2 to %3. ")
                         : QT_TRANSLATE_NOOP("RulesText", "Build up in %1 from %2 to %3. "),
                    {suit, from, to});
  }
  if (object.maxCards == 1) {
    return Sentence(down ? QT_TRANSLATE_NOOP("RulesText",
                                             "Build down in %1 from %2(maximum 1 card in the "
                                             "pile). ")
                         : QT_TRANSLATE_NOOP("RulesText",
                                             "Build up in %1 from %2(maximum 1 card in the "
                                             "pile). "),
                    {suit, from});
  }
  return Sentence(down ? QT_TRANSLATE_NOOP("RulesText",
                                           "Build down in %1 from %2 (maximum %3 cards in the "
                                           "pile). ")
                       : QT_TRANSLATE_NOOP("RulesText",
                                           "Build up in %1 from %2 (maximum %3 cards in the "
                                           "pile). "),
                  {suit, from, Number(object.maxCards)});
}

// A foundation built by twos, threes, ...
Text FoundationSteps(const BoardObject& object) {
  const bool down = object.sequence == Sequence::kDescending;
  Texts args{Word(StepWord(object.step)), Word(SuitWord(object.suitRule)),
             Word(RankName(object.startRank))};
  if (object.maxCards == 13 && object.startRank >= kAce && object.startRank <= kKing) {
    args.push_back(Word(RankName(StepRank(object.startRank, 12 * object.step, !down))));
    return Sentence(down ? QT_TRANSLATE_NOOP("RulesText", "Build down by %1 in %2 from %3 to %4. ")
                         : QT_TRANSLATE_NOOP("RulesText", "Build up by %1 in %2 from %3 to %4. "),
                    std::move(args));
  }
  return Sentence(down ? QT_TRANSLATE_NOOP("RulesText", "Build down by %1 in %2 from %3. ")
                       : QT_TRANSLATE_NOOP("RulesText", "Build up by %1 in %2 from %3. "),
                  std::move(args));
}

// What a discard pile for pairs that add up to a sum takes, court cards included.
Text PairSum(const BoardObject& pile) {
  switch (pile.courtCards) {
    case CourtCards::kByValue:
      if (pile.pairSum == 13) {
        return Sentence(
            QT_TRANSLATE_NOOP("RulesText", "Discard pairs that add up to 13; a King goes alone. "));
      }
      return Sentence(QT_TRANSLATE_NOOP("RulesText", "Discard pairs that add up to %1. "),
                      {Number(pile.pairSum)});
    case CourtCards::kSameRank:
      return Sentence(QT_TRANSLATE_NOOP("RulesText",
                                        "Discard pairs that add up to %1; Jacks, Queens and Kings "
                                        "pair with their own rank. "),
                      {Number(pile.pairSum)});
    case CourtCards::kKingWithQueen:
      return Sentence(QT_TRANSLATE_NOOP("RulesText",
                                        "Discard pairs that add up to %1; a King pairs with a "
                                        "Queen of another suit and a Jack with a Jack. "),
                      {Number(pile.pairSum)});
    case CourtCards::kJackQueenKing:
      return Sentence(QT_TRANSLATE_NOOP("RulesText",
                                        "Discard pairs that add up to %1; a Jack, a Queen and a "
                                        "King go together. "),
                      {Number(pile.pairSum)});
  }
  return Text::Literal({});
}

// Where the two cards of a pair must lie, when it matters.
void AddPairPlaces(const BoardObject& pile, Texts& text) {
  if (pile.pairsWhere == PairsWhere::kNeighbours) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP(
        "RulesText", "The two cards must lie next to each other, corners included. ")));
  } else if (pile.pairsWhere == PairsWhere::kSameLine) {
    text.push_back(Sentence(
        QT_TRANSLATE_NOOP("RulesText", "The two cards must lie in one row or one column. ")));
  }
}

// What follows the last rank of a foundation that starts again or turns back.
void AddAfterLast(const BoardObject& object, Texts& text) {
  const bool down = object.sequence == Sequence::kDescending;
  if (object.afterLast == AfterLast::kStartAgain) {
    text.push_back(
        Sentence(down ? QT_TRANSLATE_NOOP("RulesText", "After the Ace comes a %1 again. ")
                      : QT_TRANSLATE_NOOP("RulesText", "After the King comes a %1 again. "),
                 {Word(RankName(object.startRank))}));
  } else if (object.afterLast == AfterLast::kTurnBack) {
    text.push_back(Sentence(down ? QT_TRANSLATE_NOOP("RulesText",
                                                     "After the Ace comes another Ace, and then "
                                                     "back up. ")
                                 : QT_TRANSLATE_NOOP("RulesText",
                                                     "After the King comes another King, and "
                                                     "then back down. ")));
  }
}

Texts DescribeFoundation(const BoardObject& object) {
  Texts text;
  if (object.foundationRuleOfPut == FoundationPutRule::kSuite) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", "Move suite (packed sequince).")));
    if (object.takesCompletedSuits) {
      text.push_back(
          Sentence(QT_TRANSLATE_NOOP("RulesText", " Completed suits come here by themselves. ")));
    }
  } else if (object.foundationRuleOfPut == FoundationPutRule::kFourOfAKind) {
    text.push_back(
        Sentence(QT_TRANSLATE_NOOP("RulesText", "Move four cards of one rank here at once. ")));
    if (object.takesCompletedSuits) {
      text.push_back(Sentence(
          QT_TRANSLATE_NOOP("RulesText", "Four of a kind on a tableau comes here by itself. ")));
    }
  } else if (object.foundationRuleOfPut == FoundationPutRule::kPairsSum) {
    text.push_back(PairSum(object));
    AddPairPlaces(object, text);
  } else if (object.foundationRuleOfPut == FoundationPutRule::kPairsSameRank) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", "Discard pairs of the same rank. ")));
    AddPairPlaces(object, text);
  } else if (object.foundationRuleOfPut == FoundationPutRule::kBeatenInSuit) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP(
        "RulesText",
        "Discard a card while another pile shows a higher card of its suit; Aces rank "
        "highest. ")));
  } else if (object.foundationRuleOfPut == FoundationPutRule::kPairsSameSuit) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", "Discard pairs of the same suit. ")));
    AddPairPlaces(object, text);
  } else if (object.startRank == kRankFirstCard) {
    text.push_back(Sentence(object.sequence == Sequence::kDescending
                                ? QT_TRANSLATE_NOOP("RulesText",
                                                    "Build down in %1; the first card played "
                                                    "to a foundation sets the rank they all "
                                                    "start from. ")
                                : QT_TRANSLATE_NOOP("RulesText",
                                                    "Build up in %1; the first card played to "
                                                    "a foundation sets the rank they all start "
                                                    "from. "),
                            {Word(SuitWord(object.suitRule))}));
  } else if (object.sequence == Sequence::kAnyOrder) {
    const Text suit = Word(SuitWord(object.suitRule));
    text.push_back(
        object.startRank >= kAce && object.startRank <= kKing
            ? Sentence(QT_TRANSLATE_NOOP("RulesText", "Start from %1, then build any rank in %2. "),
                       {Word(RankName(object.startRank)), suit})
            : Sentence(QT_TRANSLATE_NOOP("RulesText", "Build any rank in %1. "), {suit}));
  } else if (object.step > 1) {
    text.push_back(FoundationSteps(object));
  } else if (object.sequence == Sequence::kAscendingOrDescending) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", "Build up or down. ")));
  } else {
    text.push_back(FoundationBuild(object));
  }
  AddAfterLast(object, text);
  if (object.rankGate == RankGate::kFoundationBefore) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP(
        "RulesText", "A rank goes here only once it lies on the foundation before. ")));
  }
  if (object.isTopCardAvailable)
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", " Top card is available for play. ")));
  if (!object.isWrap) {
    text.push_back(
        Sentence(QT_TRANSLATE_NOOP("RulesText", " You may not wrap (ie Ace to King). ")));
  }
  return text;
}

Text TableauBuild(const BoardObject& object) {
  if (object.ruleOfRankPut == RankRule::kNone) {
    return Sentence(QT_TRANSLATE_NOOP("RulesText", "No card goes on another here. "));
  }
  const char* pattern = QT_TRANSLATE_NOOP("RulesText", " %1. ");
  switch (object.ruleOfRankPut) {
    case RankRule::kAnyRank:
      pattern = QT_TRANSLATE_NOOP("RulesText", "Build any way %1. ");
      break;
    case RankRule::kDescending:
      pattern = QT_TRANSLATE_NOOP("RulesText", "Build down in %1. ");
      break;
    case RankRule::kAscending:
      pattern = QT_TRANSLATE_NOOP("RulesText", "Build up in %1. ");
      break;
    case RankRule::kAscendingOrDescending:
      pattern = QT_TRANSLATE_NOOP("RulesText", "Build up or down in %1. ");
      break;
    case RankRule::kEqualRank:
      pattern = QT_TRANSLATE_NOOP("RulesText", "Build on cards of the same rank in %1. ");
      break;
    case RankRule::kOneWay:
      pattern = QT_TRANSLATE_NOOP("RulesText", "Build up or down in %1, each pile one way. ");
      break;
    case RankRule::kEqualRankOrSuit:
      pattern = QT_TRANSLATE_NOOP("RulesText",
                                  "Build on cards of the same rank, or in %1 whatever the rank. ");
      break;
    default:
      break;
  }
  return Sentence(pattern, {Word(SuitWord(object.ruleOfPut))});
}

// "1 or 3": the places back along the row that a pile may come from.
Text RowStepList(uint32_t steps) {
  std::optional<Text> list;
  for (int step = 1; step <= kMaxRowStep; ++step) {
    if ((steps >> step & 1u) == 0) continue;
    list = list ? Sentence(QT_TRANSLATE_NOOP("RulesText", "%1 or %2"), {*list, Number(step)})
                : Number(step);
  }
  return list.value_or(Text::Literal({}));
}

// Who may start the empty pile, when not anyone.
void AddFillFrom(FillSource from, Texts& text) {
  const char* pattern = nullptr;
  switch (from) {
    case FillSource::kReserve:
      pattern = QT_TRANSLATE_NOOP("RulesText", "Only a card from a reserve starts an empty pile. ");
      break;
    case FillSource::kWaste:
      pattern = QT_TRANSLATE_NOOP("RulesText", "Only a card from the waste starts an empty pile. ");
      break;
    case FillSource::kReserveThenWaste:
      pattern = QT_TRANSLATE_NOOP("RulesText",
                                  "Only a card from a reserve starts an empty pile; once the "
                                  "reserves are empty, only one from the waste. ");
      break;
    case FillSource::kReserveThenAny:
      pattern = QT_TRANSLATE_NOOP("RulesText",
                                  "Only a card from a reserve starts an empty pile; once the "
                                  "reserves are empty, any card. ");
      break;
    default:
      return;
  }
  text.push_back(Sentence(pattern));
}

void AddGivesTo(GivesTo to, Texts& text) {
  if (to == GivesTo::kFoundations) {
    text.push_back(
        Sentence(QT_TRANSLATE_NOOP("RulesText", "Its cards go only to the foundations. ")));
  }
}

Texts DescribeTableau(const BoardObject& object) {
  Texts text{TableauBuild(object)};
  if (object.isCompact) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", "The pile moves only whole. ")));
  }
  if (object.rowFill == RowFill::kNextInSuit) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText",
                                              "An empty place takes the card one rank above the "
                                              "one to its left, in its suit; at the start of a "
                                              "line, a %1. "),
                            {Word(RankName(object.startRank))}));
  }
  if (object.rowSteps != 0) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText",
                                              "A pile comes here only from %1 places further "
                                              "along the row. "),
                            {RowStepList(object.rowSteps)}));
  }
  if (object.maxMove == 1) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", "Only one card can move. ")));
  } else if (object.ruleOfTake != object.ruleOfPut && !object.isCompact) {
    // A compact pile moves whole whatever lies in it; it has no rule of taking.
    text.push_back(
        Sentence(object.ruleOfRankTake == RankRule::kAnyRank
                     ? QT_TRANSLATE_NOOP("RulesText", "Rule of taking cards: %1 and any ranks. ")
                     : QT_TRANSLATE_NOOP("RulesText", "Rule of taking cards: %1. "),
                 {Word(SuitWord(object.ruleOfTake))}));
  }
  if (object.runLimit == RunLimit::kFreeSpace) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP(
        "RulesText", "Runs move as far as the free cells and empty piles allow. ")));
  } else if (object.runLimit == RunLimit::kTopCardOrWholePile) {
    text.push_back(
        Sentence(QT_TRANSLATE_NOOP("RulesText", "Move the top card or the whole pile. ")));
  }
  if (object.maxPutOnEmptyPile == 1 && object.maxMove != 1) {
    text.push_back(
        Sentence(QT_TRANSLATE_NOOP("RulesText", "Only on card can be placed on an empty pile. ")));
  }
  if (object.putOnFaceDown) {
    text.push_back(
        Sentence(QT_TRANSLATE_NOOP("RulesText", "You may put a card on top face down card. ")));
  }
  AddFillFrom(object.fillFrom, text);
  AddGivesTo(object.givesTo, text);
  if (object.cardsMax != 0) text.push_back(MaximumCards(object.cardsMax));
  return text;
}

// The reserve's kind is set only when it can still be played from or to.
Texts DescribeReserve(const GameState& game, int slot, std::string* kind) {
  const BoardObject& object = game.object(slot);
  Texts text;
  if (object.sequence == Sequence::kDescending)
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", "Build in descending sequence. ")));
  if (object.sequence == Sequence::kAscendingOrDescending) {
    text.push_back(
        Sentence(QT_TRANSLATE_NOOP("RulesText", "Build in ascending or descending sequence. ")));
  }
  if (object.sequence == Sequence::kEqualRank)
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", "Build in equal rank. ")));
  if (object.suitRule == SuitRule::kSameSuit)
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", "Build in the same suit. ")));
  if (object.cardsMax != 0) {
    text.push_back(Sentence(QT_TRANSLATE_NOOP("RulesText", "Maximum cards are %1. "),
                            {Number(object.cardsMax)}));
  }
  AddGivesTo(object.givesTo, text);
  if (game.count(slot) != 0 || object.startRank != kRankNoneStored) {
    *kind = ObjectKindText(ObjectType::kReserve);
    AddMoveSentence(game, object,
                    object.takeOnlyTopCard ? QT_TRANSLATE_NOOP("RulesText", "Move top card %1")
                                           : QT_TRANSLATE_NOOP("RulesText", "Move any card %1"),
                    text);
  }
  if (object.takeOnlyTopCard) {
    text.push_back(
        Sentence(QT_TRANSLATE_NOOP("RulesText", "Only a top card available for play. ")));
  }
  return text;
}

// What the object plays like; its kind too where that depends on the rules.
Texts DescribeRules(const GameState& game, int slot, std::string* kind) {
  const BoardObject& object = game.object(slot);
  const int n = game.count(slot);
  Texts text;
  switch (object.type) {
    case ObjectType::kStock:
      *kind = ObjectKindText(object.type);
      return object.tableauRedeal != TableauRedeal::kNo && n == 0 ? DescribeRedealStock(game, slot)
                                                                  : DescribeStock(game, slot);
    case ObjectType::kWaste:
      if (n > 0) {
        *kind = ObjectKindText(object.type);
        AddMoveSentence(game, object, QT_TRANSLATE_NOOP("RulesText", "Move a top card %1"), text);
      }
      break;
    case ObjectType::kFoundation:
      *kind = ObjectKindText(object.type);
      return DescribeFoundation(object);
    case ObjectType::kTableau:
      if (n > 0 || object.startRank != kRankNoneStored) {
        *kind = ObjectKindText(object.type);
        text = DescribeTableau(object);
      }
      break;
    case ObjectType::kCell:
      *kind = ObjectKindText(object.type);
      AddMoveSentence(game, object, QT_TRANSLATE_NOOP("RulesText", "Move a card %1"), text);
      break;
    case ObjectType::kReserve:
      text = DescribeReserve(game, slot, kind);
      break;
    default:
      break;
  }
  // Stocks and foundations returned above: they take no pairs.
  if (PairDiscardPile(game) >= 0) {
    text.push_back(Sentence(
        QT_TRANSLATE_NOOP("RulesText", "Drop a card on its partner to discard the pair. ")));
  }
  return text;
}

}  // namespace

std::string_view ObjectKindText(ObjectType type) {
  for (const ObjectKindName& kind : kObjectKindNames) {
    if (kind.type == type) return kind.name;
  }
  return {};
}

ObjectDescription DescribeObjectUnderCursor(const GameState& game, const BoardLayout& layout,
                                            Point cursor) {
  // The highest-numbered object wins where active rectangles overlap.
  for (int slot = ObjectCount(game) - 1; slot >= 0; --slot) {
    if (ActiveRect(layout, game, slot).Contains(cursor)) return DescribeObject(game, slot);
  }
  return ObjectDescription{};
}

ObjectDescription DescribeObject(const GameState& game, int slot) {
  ObjectDescription description;
  if (slot < 0 || slot >= ObjectCount(game)) return description;
  description.hintText = DescribeRules(game, slot, &description.kind);
  const int n = game.count(slot);
  if (n > 0) description.count = "\t" + std::to_string(n);
  if (game.isDisabled(slot))
    description.hintText = {Sentence(IsCovered(game, slot) ? kCoveredText : kDisabledText)};
  description.hint = EnglishText(description.hintText);
  return description;
}

std::string SuitWords(SuitRule rule) { return Word(SuitWord(rule)).English(); }

std::string RankRuleWords(RankRule rule) {
  switch (rule) {
    case RankRule::kAnyRank:
      return "Build any way";
    case RankRule::kDescending:
      return "Build down in";
    case RankRule::kAscending:
      return "Build up in";
    case RankRule::kAscendingOrDescending:
      return "Build up or down in";
    default:
      return {};
  }
}

std::string RankWord(int32_t rank) { return Word(RankName(rank)).English(); }

std::string Destinations(const GameState& game, const BoardObject& object) {
  Texts text{Where(game, object)};
  AddRefill(game, object, text);
  text.push_back(Text::Literal(" "));
  return EnglishText(text);
}

}  // namespace tarnwick
