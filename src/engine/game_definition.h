// SPDX-License-Identifier: GPL-3.0-or-later
// GameDefinition: what a loaded script fixes about a game, built once by the loader and
// the deal and then shared, unchanged, by every copy of the game.
//
// Each object is a BoardObject: its rules of play (PlayRules) and the rest of what the
// script says about it (ObjectSetup: where it stands, how it is dealt, what it names).
// The cards, the disabled states and the stock's counters change in play and live in the
// game's Position instead.
//
// Objects are numbered from 1 in scripts, events and auto-fill lists (section OBJECT_k
// is slot k - 1); loader messages and saved games number them by slot from 0.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "engine/card.h"
#include "engine/text_buffer.h"

namespace tarnwick {

// ---- Codes ---------------------------------------------------------------------------

enum class ObjectType : int32_t {
  kStock = 0,
  kWaste = 1,
  kFoundation = 2,
  kTableau = 3,
  kCell = 4,
  kReserve = 5,
};

// Rank keyword codes (startRank, start cards): 1..13 are the ranks themselves.
enum RankKeyword : int32_t {
  kRankAny = 0,
  kRankAccordingToFoundation = 14,
  kRankAccordingToObject = 15,
  kRankAccordingToObjectPlus = 16,
  kRankAccordingToObjectMinus = 17,
  kRankNone = 18,  // as stored on a foundation
  // FOUNDATION: the rank of the first card played to any foundation that says so
  // (FirstCardRank in move_rules.h); any rank until then.
  kRankFirstCard = 19,
  kRankNoneStored = -1,  // NONE as stored on a tableau or reserve
};

// Suit rules (ruleOfPut, ruleOfTake, suitRule).
enum class SuitRule : int32_t {
  kAnyColor = 0,
  kAlternateColor = 1,
  kSameSuit = 2,
  kSameColor = 3,
  kAnySuitExceptSame = 4,
};

// Tableau rank rules (ruleOfRankPut, ruleOfRankTake).
enum class RankRule : int32_t {
  kAnyRank = 0,
  kDescending = 1,
  kAscending = 2,
  kAscendingOrDescending = 3,
  kEqualRank = 4,
  // A card of the same rank whatever the suits, or any card the suit rule allows whatever
  // the ranks (only to put).
  kEqualRankOrSuit = 5,
  // Up or down, but each pile one way only once its top two cards show which (only to put).
  kOneWay = 6,
  kNone = 7,  // nothing is built on the pile; only its empty place takes a card (only to put)
};

// A foundation and a reserve store their sequence in the same field, read by type: code
// 0 means ascending on a foundation and any rank on a reserve.
enum class Sequence : int32_t {
  kAscending = 0,  // FOUNDATION
  kAnyRank = 0,    // RESERVE
  kDescending = 1,
  kAscendingOrDescending = 2,
  kEqualRank = 4,  // RESERVE
  kAnyOrder = 5,   // FOUNDATION: any rank, by the suit rule alone
};

// What a foundation takes once it has run from its START_RANK to the last rank of its
// direction (a King going up, an Ace going down): nothing more; its START_RANK again, to run
// once more; or the last rank again, to run back the other way.
enum class AfterLast : int32_t { kNone = 0, kStartAgain = 1, kTurnBack = 2 };

// Which ranks a foundation takes after its first card, beyond its sequence: any, or only
// ranks that already lie on the foundation before it in slot order.
enum class RankGate : int32_t { kNone = 0, kFoundationBefore = 1 };

enum class AutoFillFrom : int32_t { kNone = 0, kStockThenWaste = 1, kWasteThenStock = 2 };

enum class PutToEmpty : int32_t { kNo = 0, kYes = 1, kSkip = 2 };

enum class PileDirection : int32_t { kDown = 0, kRight = 1, kLeft = 2 };

enum class EventType : int32_t { kNone = 0, kEnableObject = 1, kEnableObjectIfCard = 2 };

// How cards arrive on a foundation: one by one, as whole packed suits, or as discarded
// pairs: two cards whose ranks add up to pairSum (a King alone for thirteen), two of the
// same rank, or two of the same suit.
enum class FoundationPutRule : int32_t {
  kOneByOne = 0,
  kSuite = 1,
  kPairsSum = 2,
  kPairsSameRank = 3,
  kFourOfAKind = 4,  // four cards of one rank at once, on whatever the pile holds
  kPairsSameSuit = 5,
  // A card, alone, while another pile shows a higher card of its suit on top, Aces highest.
  kBeatenInSuit = 6,
};

// How a discard pile for pairs that add up to a sum takes the court cards: counted as 11,
// 12 and 13 like the numbers; or apart from the numbers, each with its own partner: a
// Jack with a Jack, a Queen with a Queen, a King with a King; a King with a Queen of
// another suit and a Jack with a Jack; or a Jack, a Queen and a King together.
enum class CourtCards : int32_t {
  kByValue = 0,
  kSameRank = 1,
  kKingWithQueen = 2,
  kJackQueenKing = 3,
};

// Where the two cards of a pair must lie, by their places in the row: anywhere; next to
// each other across, up and down or corner to corner; or in one line or column.
enum class PairsWhere : int32_t { kAnywhere = 0, kNeighbours = 1, kSameLine = 2 };

// Which piles may give the card that starts an empty tableau: any; only a reserve; only
// the waste; or only a reserve while any holds cards, and then only the waste, or any.
enum class FillSource : int32_t {
  kAny = 0,
  kReserve = 1,
  kWaste = 2,
  kReserveThenWaste = 3,
  kReserveThenAny = 4,
};

// Where the cards of a pile may go: wherever the rules take them, or only to the
// foundations.
enum class GivesTo : int32_t { kAnywhere = 0, kFoundations = 1 };

// When the row closes up its gaps: never, at once after every move, once the stock is
// empty, or when the stock is clicked, which then also fills the row's empty places.
enum class RowCloseUp : int32_t { kNo = 0, kAtOnce = 1, kWhenStockEmpty = 2, kByStock = 3 };

// Which runs a tableau gives at once, beyond MAX_MOVE: any open run, only as many as
// could travel card by card through the free cells and empty piles, or either its top
// card or its whole pile.
enum class RunLimit : int32_t { kNone = 0, kFreeSpace = 1, kTopCardOrWholePile = 2 };

// A stock that gathers the tableaus when it is empty and clicked, and deals them again, or
// takes them back to be dealt by its clicks.
// KEEP SEQUENCES gathers only the cards of the row that do not follow on from the start of
// their line, and deals them back shuffled, one a place, leaving a gap after each line's
// sequence.
enum class TableauRedeal : int32_t {
  kNo = 0,
  kShuffled = 1,
  kInOrder = 2,
  kToStock = 3,
  kKeepSequences = 4,
};

// What an empty pile of the row takes: by its START_RANK, or, but in the first place of a
// line, the card one rank above the top card to its left and of its suit.
enum class RowFill : int32_t { kNone = 0, kNextInSuit = 1 };

// When the game is won: every card on the foundations, every tableau and reserve
// emptied, or winCards cards on the foundations.
enum class WinCondition : int32_t {
  kAllOnFoundations = 0,
  kLayoutCleared = 1,
  kCardsOnFoundations = 2,
  kPilesOfFourOfAKind = 3,  // every tableau empty or four cards of one rank
  kOnePileLeft = 4,         // every card of the game in one tableau or reserve
  kLinesInSequence = 5,     // every line of the row one suit from its start up to the King
};

// ---- Objects -------------------------------------------------------------------------

// The rules of play of one object: what a press, a drop, a stock click and their
// consequences read of it. The solver counts two objects as interchangeable when their
// PlayRules are equal and nothing in the game names either one, so a script key that
// play reads belongs here: the comparison takes every field without being told.
struct PlayRules {
  ObjectType type = ObjectType::kStock;
  int32_t startRank = 0;  // a RankKeyword code or a rank; the deal resolves codes 14..17
  Suit startSuit = Suit::kNone;
  int32_t maxMove = 0;
  int32_t maxPutOnEmptyPile = 0;
  SuitRule ruleOfPut = SuitRule::kAnyColor;
  bool isWaste = false;
  RankRule ruleOfRankPut = RankRule::kAnyRank;
  SuitRule ruleOfTake = SuitRule::kAnyColor;
  RankRule ruleOfRankTake = RankRule::kAnyRank;
  FoundationPutRule foundationRuleOfPut = FoundationPutRule::kOneByOne;
  PutToEmpty putToEmpty = PutToEmpty::kNo;
  // Only the deal reads it. It is compared with the rules all the same: a pile dealt a
  // base card and one that was not are not taken for each other.
  bool putBaseCard = false;
  AutoFillFrom autoFillEmptySpace = AutoFillFrom::kNone;
  Sequence sequence = Sequence::kAscending;
  SuitRule suitRule = SuitRule::kAnyColor;
  int32_t maxCards = 0;
  bool takeOnlyTopCard = false;
  // RESERVE: its cards lie on one spot. TABLEAU: the same, and the pile moves only whole,
  // its top card standing for it in the rules of put.
  bool isCompact = false;
  bool isTopCardAvailable = false;
  bool isWrap = false;
  int32_t cardsMax = 0;
  PileDirection pileDirection = PileDirection::kDown;
  bool putOnFaceDown = false;

  // Keys beyond the original format; each default plays as the format always did.
  RunLimit runLimit = RunLimit::kNone;               // TABLEAU
  int32_t step = 1;                                  // FOUNDATION: ranks between neighbours
  bool takesCompletedSuits = false;                  // SUITE FOUNDATION
  TableauRedeal tableauRedeal = TableauRedeal::kNo;  // STOCK
  int32_t redealGroup = 0;                           // STOCK: cards per pile in a redeal
  int32_t pairSum = 0;                               // FOUNDATION with kPairsSum
  CourtCards courtCards = CourtCards::kByValue;      // FOUNDATION with kPairsSum
  bool refillsOnly = false;                          // STOCK: clicks deal nothing
  int32_t rowPlace = 0;                              // TABLEAU, RESERVE: place in the row
  PairsWhere pairsWhere = PairsWhere::kAnywhere;     // FOUNDATION that takes pairs
  // TABLEAU: the steps back along the row from which piles may be put on this one, bit s
  // for s places; 0 for anywhere.
  uint32_t rowSteps = 0;
  FillSource fillFrom = FillSource::kAny;  // TABLEAU: who may start the empty pile
  GivesTo givesTo = GivesTo::kAnywhere;    // TABLEAU, RESERVE
  RankGate rankGate = RankGate::kNone;     // FOUNDATION
  RowFill rowFill = RowFill::kNone;        // TABLEAU of the row
  AfterLast afterLast = AfterLast::kNone;  // FOUNDATION with a rank to start from

  bool operator==(const PlayRules&) const = default;
};

// What a script says of one object besides its rules of play: where it stands, how it is
// dealt, and the objects it names (which makes it no one's stand-in in the solver).
struct ObjectSetup {
  int32_t x = 0;  // grid units, 0..99
  int32_t y = 0;
  // Cards dealt at start; for a WASTE the cards one stock click moves, a rule of play of
  // an object that is never interchangeable.
  int32_t amountCards = 0;
  int32_t amountOpenCards = 0;
  bool startInterleavingCloseOpen = false;
  bool isPutFirst = false;
  int32_t indexOfBaseObject = 0;
  std::array<Card, kMaxCards> startCards = {};  // wished start cards, ended by rank 0
  int32_t pileMask = 0;                         // one bit per card, the lowest bit the top card's
  std::array<uint8_t, kMaxObjects> autoFillObjects = {};  // 1-based object numbers, ended by 0
  std::array<uint8_t, kMaxObjects> coveredBy = {};        // 1-based object numbers, ended by 0
  // TABLEAU, read by the deal alone: the Kings dealt to the pile go beneath its other
  // cards; the pile is dealt round by round with the others that say so, and a dealt card
  // that a foundation takes goes there instead.
  bool kingsToBottom = false;
  bool dealsToFoundations = false;
  // TABLEAU, read by the deal alone: the ranks (bit r for rank r) of which the pile takes
  // one, the nearest the deck's top, as its bottom card before the deal; 0 for none.
  uint16_t bottomRanks = 0;
};

// One object of the game. Its fields are the PlayRules and the ObjectSetup and nothing
// else (a test counts them), so that every field is declared a rule of play or not one.
struct BoardObject : PlayRules, ObjectSetup {};

struct ObjectEvent {
  EventType type = EventType::kNone;  // kNone ends the event list
  int32_t target = 0;                 // 1-based object number
  int32_t objects[kMaxObjects] = {};  // 1-based object numbers, ended by 0
};

// ---- The game ------------------------------------------------------------------------

// A slot the rules work out from the objects the first time they need it, kept with the
// definition so that a hot path does not search the objects again, and forgotten
// whenever the definition is edited (EditDefinition). The threads that share a
// definition may all ask for it.
class CachedSlot {
 public:
  CachedSlot() = default;
  CachedSlot(const CachedSlot&) {}
  CachedSlot& operator=(const CachedSlot&) {
    Forget();
    return *this;
  }

  // The slot, worked out by find() when it is not known.
  template <typename Find>
  int32_t Get(Find find) const {
    int32_t slot = slot_.load(std::memory_order_relaxed);
    if (slot == kUnknown) {
      slot = find();
      slot_.store(slot, std::memory_order_relaxed);
    }
    return slot;
  }
  void Forget() { slot_.store(kUnknown, std::memory_order_relaxed); }

 private:
  static constexpr int32_t kUnknown = -2;
  mutable std::atomic<int32_t> slot_{kUnknown};
};

struct GameDefinition {
  // The shuffled deck while the game is dealt; afterwards the cards the stock received.
  // Only suit and rank are used, and a rank of 0 marks a card already dealt.
  Card deck[kMaxCards] = {};
  BoardObject objects[kMaxObjects] = {};
  int32_t objectCount = 0;  // 0 when no game is loaded
  int32_t amountDecks = 0;
  TextBuffer name;  // display name (NAME)
  bool cardsWrapOnTableau = false;
  TextBuffer scriptName;  // script file name without its last four characters
  int32_t helpId = 0;
  ObjectEvent events[kMaxEvents] = {};
  WinCondition winCondition = WinCondition::kAllOnFoundations;
  int32_t winCards = 0;  // with kCardsOnFoundations
  int32_t rowWidth = 0;  // places in each line of the row; 0: one line
  RowCloseUp rowCloseUp = RowCloseUp::kNo;
  // The first foundation that takes discarded pairs, -1 when none (PairDiscardPile).
  CachedSlot pairPile;
};

}  // namespace tarnwick
