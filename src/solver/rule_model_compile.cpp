// SPDX-License-Identifier: GPL-3.0-or-later
// The one place that reads a game's rules and position from the engine's board model
// into the compiled model.
//
// The tables come from the engine's own predicates (CanBuildOn, CanTakeRun,
// SuitRuleHolds) asked about probe piles holding one or two cards, so the model cannot
// drift from the engine's rules; what stays for the model to do at play time are the
// checks a probe cannot ask (pile sizes, free space, packed suits, pairs).
#include <algorithm>
#include <initializer_list>

#include "engine/move_rules.h"
#include "solver/model_state.h"
#include "solver/rule_model.h"
#include "solver/symmetry.h"

namespace tarnwick::solver {
namespace {

Card CardOfId(int id, Side side) {
  return Card{static_cast<Suit>(SuitOfId(id)), RankOfId(id), side, false};
}

uint8_t ByteOf(const Card& card) {
  const int id = (SuitCode(card.suit) - 1) * 13 + card.rank - 1;
  return static_cast<uint8_t>(id | (card.IsFaceUp() ? 0 : kFaceDown));
}

bool IsPlayableCard(const Card& card) {
  return card.rank >= 1 && card.rank <= 13 && SuitCode(card.suit) >= 1 && SuitCode(card.suit) <= 4;
}

// A copy of object with the size limits that the model checks itself lifted.
BoardObject Probe(const BoardObject& object) {
  BoardObject probe = object;
  probe.cardsMax = 0;
  probe.maxCards = kMaxCards;
  return probe;
}

// Every rule of play the model reads is a field of PlayRules; a field the model does not
// know (a script key added after it) makes the game the engine's to search. The known
// fields are reset to their defaults, and whatever is left must be the default too.
bool PlaysOnlyKnownRules(const BoardObject& object) {
  PlayRules rest = object;
  const PlayRules defaults;
  rest.type = defaults.type;
  rest.startRank = defaults.startRank;
  rest.startSuit = defaults.startSuit;
  rest.maxMove = defaults.maxMove;
  rest.maxPutOnEmptyPile = defaults.maxPutOnEmptyPile;
  rest.ruleOfPut = defaults.ruleOfPut;
  rest.isWaste = defaults.isWaste;
  rest.ruleOfRankPut = defaults.ruleOfRankPut;
  rest.ruleOfTake = defaults.ruleOfTake;
  rest.ruleOfRankTake = defaults.ruleOfRankTake;
  rest.foundationRuleOfPut = defaults.foundationRuleOfPut;
  rest.putToEmpty = defaults.putToEmpty;
  rest.putBaseCard = defaults.putBaseCard;  // read by the deal only
  rest.autoFillEmptySpace = defaults.autoFillEmptySpace;
  rest.sequence = defaults.sequence;
  rest.suitRule = defaults.suitRule;
  rest.maxCards = defaults.maxCards;
  rest.takeOnlyTopCard = defaults.takeOnlyTopCard;
  rest.isCompact = defaults.isCompact;  // where a press lands, not what it may do
  rest.isTopCardAvailable = defaults.isTopCardAvailable;
  rest.isWrap = defaults.isWrap;
  rest.cardsMax = defaults.cardsMax;
  rest.pileDirection = defaults.pileDirection;
  rest.runLimit = defaults.runLimit;
  rest.step = defaults.step;
  rest.takesCompletedSuits = defaults.takesCompletedSuits;
  rest.pairSum = defaults.pairSum;  // court cards by value and pairs anywhere: the defaults
  // Refused by their own tests, with their own reasons.
  rest.putOnFaceDown = defaults.putOnFaceDown;
  rest.tableauRedeal = defaults.tableauRedeal;
  rest.redealGroup = defaults.redealGroup;
  return rest == defaults;
}

// The model plays cards one by one, packed suits and pairs of a sum or of one rank; the
// rest read more than the top card (four of a kind, a higher card on another pile) or
// pair by suit.
bool CompilesFoundationRule(FoundationPutRule rule) {
  return rule == FoundationPutRule::kOneByOne || rule == FoundationPutRule::kSuite ||
         rule == FoundationPutRule::kPairsSum || rule == FoundationPutRule::kPairsSameRank;
}

PileKind KindOf(ObjectType type) { return static_cast<PileKind>(static_cast<int>(type)); }

bool IsEventType(EventType type) {
  return type == EventType::kEnableObject || type == EventType::kEnableObjectIfCard;
}

// Why the model cannot play the game, or empty when it can.
std::string Unsupported(const GameState& game) {
  const int count = ObjectCount(game);
  if (count > kModelMaxPiles) return "more objects than the compiled model holds";
  const int decks = game.definition->amountDecks;
  if (decks < 1 || decks > 2) return "a deck count other than one or two";
  int stocks = 0;
  for (int slot = 0; slot < count; ++slot) {
    const BoardObject& object = game.object(slot);
    for (const Card& card : game.cards(slot))
      if (!IsPlayableCard(card)) return "a card the model cannot name";
    if (object.putOnFaceDown) return "cards put on face-down cards";
    if (!PlaysOnlyKnownRules(object)) return "a rule of play the compiled model does not know";
    if (object.type == ObjectType::kStock) {
      ++stocks;
      if (object.tableauRedeal != TableauRedeal::kNo) return "a stock that redeals the tableaus";
      if (game.position.mercisLeft > 0) return "a merci";
      if (game.position.maxRedial < -1) return "a redial count below unlimited";
    }
    if (object.type == ObjectType::kFoundation && object.isTopCardAvailable &&
        (object.foundationRuleOfPut == FoundationPutRule::kPairsSum ||
         object.foundationRuleOfPut == FoundationPutRule::kPairsSameRank))
      return "a discard pile that gives cards back";
    if (!CompilesFoundationRule(object.foundationRuleOfPut))
      return "a foundation rule the compiled model does not know";
    if (object.ruleOfRankPut == RankRule::kOneWay)
      return "piles built one way each, as their cards decide";
    if (object.type == ObjectType::kFoundation && object.sequence == Sequence::kAnyOrder)
      return "a foundation built in any order of ranks";
    if (object.type == ObjectType::kFoundation && object.startRank == kRankFirstCard)
      return "a foundation whose base the first card played decides";
  }
  if (stocks > 1) return "more than one stock";
  const GameDefinition& definition = *game.definition;
  if (definition.winCondition != WinCondition::kAllOnFoundations &&
      definition.winCondition != WinCondition::kLayoutCleared)
    return "a win the compiled model does not count";
  if (definition.rowCloseUp != RowCloseUp::kNo || definition.rowWidth != 0)
    return "a row of places";
  return "";
}

void CompilePile(const GameState& game, int slot, GameState& scratch, PileRules& rules) {
  const BoardObject& object = game.object(slot);
  rules.kind = KindOf(object.type);
  const BoardObject probe = Probe(object);
  Card top;
  for (int row = 0; row < kTopRows; ++row) {
    top = row == kTopFaceDown ? CardOfId(0, Side::kFaceDown)
                              : CardOfId(row % kModelCards, Side::kFaceUp);
    const PileView cards = row == kTopEmpty ? PileView() : PileView(&top, 1);
    const ObjectInPlay target{probe, cards, false, -1};
    CardMask accepted = 0;
    for (int id = 0; id < kModelCards; ++id) {
      const Card card = CardOfId(id, Side::kFaceUp);
      if (CanBuildOn(game, target, &card, 1)) accepted |= Bit(id);
    }
    rules.accepts[row] = accepted;
  }
  switch (object.type) {
    case ObjectType::kTableau: {
      rules.runsReachable = object.pileDirection == PileDirection::kDown;
      rules.maxMove = object.maxMove;
      rules.runLimit = object.runLimit;
      rules.cardsMax = object.cardsMax;
      rules.maxPutOnEmpty = object.maxPutOnEmptyPile;
      rules.freeSpace = object.startRank == kRankAny;
      rules.faceDownBlocks = true;
      // The take rules alone, on the scratch game's copy of this pile: the model checks
      // the run limits itself.
      BoardObject& unlimited = EditDefinition(scratch).objects[slot];
      unlimited.maxMove = 0;
      unlimited.runLimit = RunLimit::kNone;
      for (int lower = 0; lower < kModelCards; ++lower) {
        for (int upper = 0; upper < kModelCards; ++upper) {
          const Card run[2] = {CardOfId(lower, Side::kFaceUp), CardOfId(upper, Side::kFaceUp)};
          scratch.position.SetPile(slot, PileView(run, 2));
          if (CanTakeRun(scratch, slot, 2)) rules.followsTake[lower] |= Bit(upper);
        }
      }
      break;
    }
    case ObjectType::kFoundation:
      rules.gives = object.isTopCardAvailable;
      rules.maxCards = object.maxCards;
      rules.suite = object.foundationRuleOfPut == FoundationPutRule::kSuite;
      rules.takesCompletedSuits = object.takesCompletedSuits;
      break;
    case ObjectType::kReserve:
      rules.givesAnyCard = !object.takeOnlyTopCard;
      rules.cardsMax = object.cardsMax;
      break;
    case ObjectType::kCell:
      rules.freeSpace = true;
      break;
    case ObjectType::kStock:
    case ObjectType::kWaste:
      break;
  }
  rules.autoFillFrom = object.autoFillEmptySpace;
  for (int k = 0; k < kMaxObjects && object.autoFillObjects[k] != 0; ++k) {
    if (object.autoFillObjects[k] <= ObjectCount(game))
      rules.autoFillList.push_back(static_cast<uint8_t>(object.autoFillObjects[k] - 1));
  }
  rules.wasteSubstitute = object.isWaste;
}

void CompileEvents(const GameState& game, RuleModel& model) {
  const int count = model.pileCount;
  for (const ObjectEvent& event : game.definition->events) {
    if (!IsEventType(event.type)) break;
    EventRule rule;
    rule.ifCard = event.type == EventType::kEnableObjectIfCard;
    rule.target = event.target >= 1 && event.target <= count ? event.target - 1 : -1;
    rule.never = event.objects[0] == 0;
    for (int k = 0; k < kMaxObjects && event.objects[k] != 0; ++k) {
      const int number = event.objects[k];
      // A number past the game's objects names a pile that is always empty.
      if (number >= 1 && number <= count) {
        rule.objects |= PileBit(number - 1);
      } else if (rule.ifCard) {
        rule.never = true;
      }
    }
    model.events.push_back(rule);
  }
  for (const ObjectEvent& event : game.definition->events) {
    if (event.type == EventType::kNone) break;
    if (event.target >= 1 && event.target <= count)
      model.piles[event.target - 1].eventTarget = true;
  }
  for (int slot = 0; slot < count; ++slot) {
    const BoardObject& object = game.object(slot);
    for (int k = 0; k < kMaxObjects && object.coveredBy[k] != 0; ++k) {
      if (object.coveredBy[k] <= count)
        model.piles[slot].coveredBy |= PileBit(object.coveredBy[k] - 1);
      model.hasCovering = true;
    }
  }
}

// Whether, in a game of pairs, a pair of the waste's card and another card may be made by
// moving the waste's card, which the stock's bundled moves do: a card laid on the waste's
// card makes the same pair with the two cards in the other order on the discard pile, and
// that order matters to nothing when the discard pile gives nothing back and accepts the
// same whatever its top. The waste's card goes wherever the other card could come from: no
// foundation gives, so that card lies on a tableau, reserve, cell or waste, and any card
// that may be lifted from those takes a pair.
bool PairsCommute(const RuleModel& model) {
  if (model.pairPile < 0) return true;
  const PileRules& pairs = model.piles[model.pairPile];
  if (!model.piles[model.waste].gives || model.removableFoundations || !pairs.keyedByTop)
    return false;
  for (uint8_t key : pairs.topKey)
    if (key != pairs.topKey[0]) return false;
  return true;
}

// Where a card pairs with no card, as a King where pairs add up to 13, sending it home
// from the layout as the only move loses no win. Take any winning line from S; from S'
// (c sent home) play the same line leaving out c's own move. No move of S puts a card on
// c (nothing builds outside the foundations, and c makes no pair), so every move lifts the
// same cards from the same piles in S' as in S. c's pile empties sooner, which can only
// uncover piles (a pile is covered while a pile over it holds a card), and with no events
// or auto-fill nothing else watches it. The discard pile is the only foundation, gives
// nothing back, accepts the same whatever its top and holds every card, so c arriving
// first changes only the order of its cards, which nothing reads; the win counts cards.
bool LoneCardsGoHome(const RuleModel& model) {
  if (model.pairPile < 0 || model.pairRule != FoundationPutRule::kPairsSum || !model.movesGoHome ||
      !model.events.empty() || model.hasAutoFill || model.foundations != PileBit(model.pairPile) ||
      model.pairPileMaxCards < model.decks * kCardsPerDeck)
    return false;
  const PileRules& pairs = model.piles[model.pairPile];
  if (!pairs.keyedByTop) return false;
  for (uint8_t key : pairs.topKey)
    if (key != pairs.topKey[0]) return false;
  return true;
}

// Safe moves (a card sent home at once, as the only move) are offered only where this
// argument holds. Say card c may go to foundation F, and no card that could still be put
// on c in any layout pile is in play (for foundations that give cards back: no card at
// all, and F is empty). Take any winning line from the position S; from S' (c sent home)
// play the same line, leaving out every move of c. While c is in S's layout it lies on
// top of its pile (nothing can be put on it) or in a cell or the waste, and S' is S
// without c: a move that lifts a run with c on top lifts it without c, which the take
// rules allow as well (a shorter part of the same run, as much free space or more) and
// the target accepts, since the bottom card and every limit are the same or easier. No
// move of S puts a card on c, nor on a pile whose top is c. F takes nothing but c before
// c (one deck, every foundation one suit in one direction), so the foundations agree.
// What breaks the argument is excluded: events, covering, auto-fill and pairs (they watch
// which piles are empty or pair c), two decks (a copy of c could need F), foundations
// built both ways or by any suit, foundations that may start with any rank (c could be
// meant to follow another card there), and a waste card that a redial could bring back
// under other cards of a multi-card deal (the waste case is checked per move). Where
// several empty foundations take c, they are interchangeable, and any one of them does.
bool SafeMovesHold(const GameState& game, const RuleModel& model) {
  if (model.decks != 1 || !model.events.empty() || model.hasCovering || model.hasAutoFill ||
      model.pairPile >= 0)
    return false;
  int direction = -1;
  for (int slot = 0; slot < model.pileCount; ++slot) {
    const BoardObject& object = game.object(slot);
    if (object.type != ObjectType::kFoundation) continue;
    if (object.foundationRuleOfPut != FoundationPutRule::kOneByOne ||
        object.suitRule != SuitRule::kSameSuit ||
        object.sequence == Sequence::kAscendingOrDescending || object.startRank < kAce ||
        object.startRank > kKing)
      return false;
    const int sequence = static_cast<int>(object.sequence);
    if (direction >= 0 && direction != sequence) return false;
    direction = sequence;
  }
  return true;
}

}  // namespace

std::optional<RuleModel> CompileRules(const GameState& game, std::string* whyNot) {
  if (std::string why = Unsupported(game); !why.empty()) {
    if (whyNot != nullptr) *whyNot = why;
    return std::nullopt;
  }
  RuleModel model;
  model.pileCount = ObjectCount(game);
  model.decks = game.definition->amountDecks;
  model.win = game.definition->winCondition;
  model.piles.resize(model.pileCount);
  const Fingerprint fingerprint(game);
  // A game of its own for the probes that need a whole board, with no cards: a position
  // holds at most the game's cards, so a probe pile laid on a full one would lose some.
  GameState scratch = game;
  scratch.position = Position{};
  for (int slot = 0; slot < model.pileCount; ++slot) {
    const BoardObject& object = game.object(slot);
    PileRules& rules = model.piles[slot];
    // Interchangeable piles play by the same rules: compile the first of each class.
    const int symmetryClass = fingerprint.classes()[slot];
    int same = 0;
    while (same < slot && model.piles[same].symmetryClass != symmetryClass) ++same;
    if (same < slot) {
      rules = model.piles[same];
    } else {
      CompilePile(game, slot, scratch, rules);
    }
    rules.symmetryClass = symmetryClass;
    model.hasAutoFill |= rules.autoFillFrom != AutoFillFrom::kNone || !rules.autoFillList.empty();
    switch (object.type) {
      case ObjectType::kStock:
        model.stock = slot;
        model.putToEmpty = object.putToEmpty;
        break;
      case ObjectType::kWaste:
        if (model.waste < 0) {
          model.waste = slot;
          model.dealCount = object.amountCards;
          rules.gives = true;
        }
        break;
      case ObjectType::kFoundation:
        model.foundations |= PileBit(slot);
        if (object.takesCompletedSuits) model.completedSuitFoundations |= PileBit(slot);
        if (object.foundationRuleOfPut == FoundationPutRule::kPairsSum ||
            object.foundationRuleOfPut == FoundationPutRule::kPairsSameRank) {
          if (model.pairPile < 0) {
            model.pairPile = slot;
            model.pairRule = object.foundationRuleOfPut;
            model.pairSum = object.pairSum;
            model.pairPileMaxCards = object.maxCards;
          }
        }
        break;
      case ObjectType::kTableau:
      case ObjectType::kReserve:
        model.layout |= PileBit(slot);
        break;
      case ObjectType::kCell:
        break;
    }
    if (object.isWaste) model.substitutes.push_back(static_cast<uint8_t>(slot));
  }
  // A packed suit runs from the King down, each card by the suit rule of its foundation;
  // every packed-suit foundation of the shipped games shares one rule, and the model
  // assumes they do.
  for (int slot = 0; slot < model.pileCount; ++slot) {
    const BoardObject& object = game.object(slot);
    if (object.type != ObjectType::kFoundation || !model.piles[slot].suite) continue;
    for (int lower = 0; lower < kModelCards; ++lower) {
      CardMask next = 0;
      for (int upper = 0; upper < kModelCards; ++upper) {
        if (RankOfId(upper) + 1 == RankOfId(lower) &&
            SuitRuleHolds(object.suitRule, CardOfId(lower, Side::kFaceUp),
                          CardOfId(upper, Side::kFaceUp)))
          next |= Bit(upper);
      }
      if (model.packedNext[lower] != 0 && model.packedNext[lower] != next) {
        if (whyNot != nullptr) *whyNot = "packed-suit foundations with different suit rules";
        return std::nullopt;
      }
      model.packedNext[lower] = next;
    }
  }
  CompileEvents(game, model);
  // A foundation's cards come back only where some other pile takes cards; elsewhere its
  // cards under the top can never matter again, and the key looks at its top alone.
  model.removableFoundations = false;
  for (int pile = 0; pile < model.pileCount; ++pile) {
    PileRules& rules = model.piles[pile];
    if (rules.kind != PileKind::kFoundation) continue;
    bool taker = false;
    for (int other = 0; other < model.pileCount; ++other) {
      const PileRules& to = model.piles[other];
      if (other == pile || to.kind == PileKind::kStock || to.kind == PileKind::kWaste) continue;
      for (CardMask row : to.accepts) taker |= row != 0;
    }
    rules.gives &= taker;
    rules.keyedByTop = !rules.gives;
    // Nothing reads such a foundation's top but its accept row (the win and the events
    // count cards, a packed suit's King is looked for whatever lies below it), so two
    // tops with the same row lead to the same moves from the same position of the rest.
    for (int id = 0; id < kModelCards; ++id) {
      int same = 0;
      while (rules.accepts[same] != rules.accepts[id]) ++same;
      rules.topKey[id] = static_cast<uint8_t>(same);
    }
    model.removableFoundations |= rules.gives;
  }

  // Only foundations take cards, and pairs go to one: every move adds cards home.
  model.movesGoHome = !model.removableFoundations;
  for (int pile = 0; pile < model.pileCount; ++pile) {
    const PileRules& rules = model.piles[pile];
    // A stock or a waste takes no card but a pair's partner.
    if (rules.kind == PileKind::kFoundation || rules.kind == PileKind::kStock ||
        rules.kind == PileKind::kWaste)
      continue;
    for (CardMask row : rules.accepts) model.movesGoHome &= row == 0;
  }

  // A layout card leaves only for a foundation, whose top at that moment is one of today's
  // tops or a card still in play: if none of those would take it, no line clears it. With
  // one deck no card lies on itself; suits that leave whole and pairs leave by other rules.
  // With two decks the ids in play stand for both copies, so a copy is counted too. With
  // one deck, a card under it in a pile that gives its top card only goes home after it.
  model.strandedLose =
      model.movesGoHome && model.pairPile < 0 && model.completedSuitFoundations == 0;
  for (PileMask m = model.foundations; m != 0; m &= m - 1) {
    const PileRules& rules = model.piles[__builtin_ctzll(m)];
    model.strandedLose &= !rules.suite;
    for (int top = 0; top < kModelCards; ++top) {
      for (CardMask taken = rules.accepts[top]; taken != 0; taken &= taken - 1)
        model.takenOn[__builtin_ctzll(taken)] |= Bit(top);
    }
  }

  // Two cards pair only while neither is covered, and a covered card stays where it is, so
  // cards of one pile, or of piles one of which lies over the other through piles still
  // holding cards, never pair. Nor do two cards of the stock and its one waste, of which
  // only the waste's top card is ever open. Auto-fill and events could bring or free
  // cards otherwise.
  model.unpairableLose = model.movesGoHome && model.decks == 1 &&
                         model.pairRule == FoundationPutRule::kPairsSum && model.pairPile >= 0 &&
                         !model.hasAutoFill && model.events.empty();
  int pairWastes = 0;
  for (const PileRules& rules : model.piles) {
    model.unpairableLose &= !rules.givesAnyCard;
    pairWastes += rules.kind == PileKind::kWaste;
  }
  model.unpairableLose &= pairWastes <= 1;

  // Clicks ride with the waste move they serve where nothing but that move sees them:
  // with no event or auto-fill, and no covering that involves the stock or the waste, a
  // click changes only the stock and the waste, so it commutes with every move that does
  // not touch the waste, and any winning line can play its clicks just before the waste
  // move they lead to. Going further than once round the stock only repeats a position
  // with fewer redials left, which can do no more.
  int wastes = 0;
  PileMask covering = 0;
  for (int pile = 0; pile < model.pileCount; ++pile) {
    const PileRules& rules = model.piles[pile];
    wastes += rules.kind == PileKind::kWaste;
    if (rules.coveredBy != 0) covering |= rules.coveredBy | PileBit(pile);
  }
  model.stockMacro = model.stock >= 0 && model.waste >= 0 && wastes == 1 && model.events.empty() &&
                     !model.hasAutoFill && !(covering & PileBit(model.stock)) &&
                     !(covering & PileBit(model.waste)) && PairsCommute(model);
  // A run carried card by card could complete a suit on the way, which would then leave.
  model.plansRuns = model.completedSuitFoundations == 0;
  model.safeMoves = SafeMovesHold(game, model);
  if (LoneCardsGoHome(model)) {
    for (int id = 0; id < kModelCards; ++id) {
      const int partner = model.pairSum - RankOfId(id);
      if (partner < kAce || partner > kKing) model.loneCards |= Bit(id);
    }
  }
  for (int id = 0; id < kModelCards; ++id) {
    for (const PileRules& rules : model.piles) {
      if (rules.kind == PileKind::kTableau || rules.kind == PileKind::kReserve ||
          rules.kind == PileKind::kCell)
        model.baseOf[id] |= rules.accepts[id];
    }
  }
  return model;
}

void ReadPosition(const GameState& game, const RuleModel& model, ModelState& state) {
  uint8_t cards[kPileCapacity];
  PileMask disabled = 0;
  for (int slot = 0; slot < model.pileCount; ++slot) {
    const PileView pile = game.cards(slot);
    const int n = static_cast<int>(pile.size());
    for (int k = 0; k < n; ++k) cards[k] = ByteOf(pile[k]);
    state.Assign(slot, cards, n);
    if (game.isDisabled(slot)) disabled |= PileBit(slot);
  }
  state.AssignCounters(disabled, model.stock >= 0 ? game.position.maxRedial : 0);
}

}  // namespace tarnwick::solver
