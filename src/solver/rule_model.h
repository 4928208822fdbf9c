// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of one dealt game compiled for the search: per pile, what it accepts on each
// possible top card as a bit mask over the 52 cards, what it gives, and what follows a
// move (auto-fill, completed suits, pairs, events, covering), so that a move is a few
// table look-ups instead of calls into the engine.
//
// Cards are bytes: the card's id (suit * 13 + rank - 1, suits from hearts) with kFaceDown
// set while it lies face down. Two decks hold each id twice; the copies play alike.
//
// The model covers the rule classes most scripts use. CompileRules refuses a game whose
// script uses anything else (the reason in *whyNot); the engine-backed search then plays
// it. Every table is built by asking the engine's own rule predicates about probe piles,
// so the model decides exactly as the engine does; the differential test checks the
// rest (what a move does) against the engine on every shipped script.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/board.h"

namespace tarnwick::solver {

constexpr int kModelMaxPiles = 64;
constexpr int kModelCards = 52;
constexpr int kPileCapacity = kMaxCards;
constexpr uint8_t kFaceDown = 0x80;

using CardMask = uint64_t;  // bit id for each card id
using PileMask = uint64_t;  // bit p for each pile

constexpr int IdOf(uint8_t card) { return card & 0x3F; }
constexpr int RankOfId(int id) { return id % 13 + 1; }
constexpr int SuitOfId(int id) { return id / 13 + 1; }  // the suit's stored code, 1 hearts
constexpr CardMask Bit(int id) { return CardMask{1} << id; }
constexpr PileMask PileBit(int pile) { return PileMask{1} << pile; }

// Rows of a pile's accept table beyond the 52 face-up top cards.
constexpr int kTopEmpty = 52;
constexpr int kTopFaceDown = 53;
constexpr int kTopRows = 54;

enum class PileKind : uint8_t { kStock, kWaste, kFoundation, kTableau, kCell, kReserve };

struct PileRules {
  PileKind kind = PileKind::kStock;
  int symmetryClass = 0;  // equal for interchangeable piles
  // The single cards a put on each top row accepts, cardsMax and maxCards aside.
  std::array<CardMask, kTopRows> accepts{};

  // Giving. A tableau gives runs whose neighbours all satisfy followsTake[lower] (the
  // cards that may lie on `lower` in a lifted run), as long as a press reaches them.
  bool gives = false;          // waste: the game's first; foundation: its top card comes back
  bool runsReachable = false;  // tableau fanned downwards
  bool givesAnyCard = false;   // reserve that gives any of its cards
  int maxMove = 0;             // 0: no limit
  RunLimit runLimit = RunLimit::kNone;
  std::array<CardMask, kModelCards> followsTake{};

  // Receiving, beyond the table.
  int cardsMax = 0;          // tableau, reserve: 0 no limit
  int maxPutOnEmpty = -1;    // tableau: -1 no limit
  int maxCards = kMaxCards;  // foundation
  bool suite = false;        // foundation that takes packed suits only
  bool takesCompletedSuits = false;
  bool freeSpace = false;  // an empty one holds a card of a run in passing (cells, ANY piles)
  // A face-down top card takes nothing (a tableau); elsewhere its own rank and suit decide.
  bool faceDownBlocks = false;
  // Only the top card and the length can ever matter: a foundation nothing takes back.
  bool keyedByTop = false;
  // keyedByTop: the card that stands in the key for each face-up top, the lowest id whose
  // accept row is the same, since tops that accept alike play alike.
  std::array<uint8_t, kModelCards> topKey{};

  // Consequences.
  AutoFillFrom autoFillFrom = AutoFillFrom::kNone;
  std::vector<uint8_t> autoFillList;  // piles, in order
  PileMask coveredBy = 0;
  bool eventTarget = false;
  bool wasteSubstitute = false;
};

struct EventRule {
  bool ifCard = false;  // holds while every listed pile holds a card, else while all are empty
  bool never = false;   // lists nothing, or a pile that is never there while cards are wanted
  int target = -1;      // -1: a slot the game does not use
  PileMask objects = 0;
};

struct RuleModel {
  int pileCount = 0;
  int decks = 1;
  WinCondition win = WinCondition::kAllOnFoundations;
  std::vector<PileRules> piles;

  int stock = -1;
  int waste = -1;     // the first waste, the only one that deals and gives
  int dealCount = 0;  // cards a click deals to the waste
  PutToEmpty putToEmpty = PutToEmpty::kNo;
  std::vector<uint8_t> substitutes;  // waste substitutes, in slot order

  int pairPile = -1;  // the discard pile of pairs
  FoundationPutRule pairRule = FoundationPutRule::kOneByOne;
  int pairSum = 0;  // kPairsSum: what the two ranks add up to
  int pairPileMaxCards = 0;

  std::vector<EventRule> events;
  bool hasCovering = false;
  bool hasAutoFill = false;
  PileMask foundations = 0;
  PileMask layout = 0;  // tableaus and reserves: emptied, they win a LAYOUT CLEARED game
  PileMask completedSuitFoundations = 0;
  CardMask packedNext[kModelCards] = {};  // suite: cards that may follow each one downwards

  // What the search may assume (rule_model_compile.cpp gives the argument for each).
  bool stockMacro = false;  // clicks ride with the waste move they serve
  bool plansRuns = false;   // runs of one-card-a-move piles travel through the free space
  bool safeMoves = false;   // a card no card in play could ever use goes home at once
  CardMask loneCards = 0;   // cards that pair with none, sent home at once from the layout
  bool removableFoundations = false;
  // Every move but a stock click puts cards on a foundation that gives nothing back.
  bool movesGoHome = false;
  // movesGoHome, no pairs: a layout card that no foundation top still to come takes can
  // never leave, and the position is lost. takenOn[c]: the tops that take c.
  bool strandedLose = false;
  CardMask takenOn[kModelCards] = {};
  // movesGoHome, one deck, pairs that add up, cards lifted from the top only: a layout card
  // whose every partner still in play lies in its own pile, over it or under it can never
  // be paired, and the position is lost.
  bool unpairableLose = false;
  // baseOf[c]: every card that some layout pile would accept on c, the cards a safe move of
  // c must find at home.
  CardMask baseOf[kModelCards] = {};
};

// The compiled rules of the game as dealt, or nothing (with the reason) when its script
// uses a rule the model does not cover.
std::optional<RuleModel> CompileRules(const GameState& game, std::string* whyNot);

class ModelState;
// Reads the piles, disabled objects and redials of game into state.
// REQUIRES: model was compiled from this game.
void ReadPosition(const GameState& game, const RuleModel& model, ModelState& state);

}  // namespace tarnwick::solver
