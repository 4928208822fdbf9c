// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/script_sections.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/row.h"
#include "engine/script_errors.h"
#include "engine/script_keywords.h"
#include "engine/text_buffer.h"

namespace tarnwick {

namespace {

constexpr int kMaxCoordinate = 99;
constexpr int kMaxAutoFillObjects = kMaxObjects;
constexpr int kMaskCharacters = 32;

// Reads the keys of one section and shows the message for a rejected value.
class SectionReader {
 public:
  SectionReader(const IniFile& ini, std::string section)
      : ini_(ini), section_(std::move(section)) {}

  const std::string& section() const { return section_; }
  // The first rejected value's error; ok while nothing was rejected.
  const Status& error() const { return error_; }
  bool Reject(Status error) const {
    if (error_.ok()) error_ = std::move(error);
    return false;
  }

  std::string Text(std::string_view key, std::string_view fallback) const {
    return ini_.GetString(section_, key, fallback);
  }
  int32_t Int(std::string_view key, int32_t fallback) const {
    return ini_.GetInt(section_, key, fallback);
  }

  // "Key K in section S is incorrect!"
  bool Incorrect(std::string_view key) const {
    return Reject(KeyError(key, section_, " is incorrect!"));
  }

  bool IntInRange(std::string_view key, int32_t fallback, int32_t low, int32_t high,
                  int32_t& out) const {
    int32_t value = Int(key, fallback);
    if (value < low || value > high) return Incorrect(key);
    out = value;
    return true;
  }

  template <typename T>
  bool Keyword(std::string_view key, std::string_view fallback, KeywordTable table, T& out) const {
    if (!MatchKeyword(table, Text(key, fallback), out)) return Incorrect(key);
    return true;
  }

 private:
  const IniFile& ini_;
  std::string section_;
  mutable Status error_;
};

// PILE_MASK: one bit per character, the last character the lowest bit; every character
// but the digit 0 marks a face-up card. Built unsigned so that 32 characters may fill the
// sign bit.
int32_t ParsePileMask(std::string_view text) {
  std::string_view pattern = text.substr(0, kMaskCharacters);
  uint32_t mask = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    mask += pattern[i] != '0' ? 1u : 0u;
    if (i + 1 < pattern.size()) mask <<= 1;
  }
  return static_cast<int32_t>(mask);
}

// ---- Keys every object type reads ----------------------------------------------------

// A numbered list of object numbers, prefix_1, prefix_2, ..., ended by the first 0 or
// absent key; a number outside 1..objectCount, or `self` itself, is refused with
// "<key> in section S is invalid!".
bool ReadObjectList(const SectionReader& in, std::string_view prefix, int32_t objectCount,
                    int32_t self, std::array<uint8_t, kMaxObjects>& list) {
  for (int j = 1; j <= kMaxAutoFillObjects; ++j) {
    std::string key = NumberedKey(prefix, j);
    int32_t number = in.Int(key, 0);
    if (number == 0) break;
    if (number < 0 || number > objectCount || number == self) {
      TextBuffer text(key);
      text.Append(" in section ");
      text.Append(in.section());
      text.Append(" is invalid!");
      return in.Reject(Status::ScriptError(text.view()));
    }
    list[j - 1] = static_cast<uint8_t>(number);
  }
  return true;
}

// The list ends at the first rank that is neither a rank word nor CASUAL. A CASUAL rank
// is drawn before the card's suit is read, and a suit that names none of the four is
// drawn as well.
void ReadStartCards(const SectionReader& in, Random& random, BoardObject& object) {
  for (int j = 1; j <= kMaxCards; ++j) {
    Card& wish = object.startCards[j - 1];
    std::string rank = in.Text(NumberedKey("START_CARD_RANK_", j), "");
    if (rank == "CASUAL") {
      wish.rank = static_cast<uint8_t>(random.Below(kKing) + 1);
    } else if (!MatchKeyword(keywords::kStartCardRanks, rank, wish.rank)) {
      break;
    }
    if (!MatchKeyword(keywords::kStartCardSuits, in.Text(NumberedKey("START_CARD_SUIT_", j), "ANY"),
                      wish.suit)) {
      wish.suit = static_cast<Suit>(random.Below(4) + 1);
    }
    wish.side =
        in.Int(NumberedKey("START_CARD_SIDE_", j), 1) != 0 ? Side::kFaceUp : Side::kFaceDown;
  }
}

bool ReadCommonKeys(const SectionReader& in, GameState& game, Random& random, int number,
                    BoardObject& object) {
  const int32_t objectCount = game.definition->objectCount;
  object.isPutFirst = in.Int("IS_PUT_FIRST", 0) != 0;
  object.cardsMax = in.Int("CARDS_MAX", 0);
  object.indexOfBaseObject = in.Int("INDEX_OF_BASE_OBJECT", 0);
  // An object may refill itself from itself, harmlessly; the auto-fill list has always
  // allowed it.
  if (!ReadObjectList(in, "INDEX_OF_AUTOFILL_OBJECT_", objectCount, -1, object.autoFillObjects)) {
    return false;
  }
  ReadStartCards(in, random, object);
  game.position.SetDisabled(number - 1, in.Text("IS_DISABLED", "NO") == "YES");
  object.pileMask = ParsePileMask(in.Text("PILE_MASK", ""));
  if (!in.Keyword("PILE_DIRECTION", "DOWN", keywords::kPileDirections, object.pileDirection)) {
    return false;
  }
  object.maxPutOnEmptyPile = in.Int("MAX_PUT_ON_EMPTY_PILE", -1);
  if (!in.Keyword("PUT_ON_FACE_DOWN", "NO", keywords::kYesNo, object.putOnFaceDown)) return false;
  // A card covered by itself could never be played.
  return ReadObjectList(in, "COVERED_BY_", objectCount, number, object.coveredBy);
}

// A tableau or reserve stores NONE as -1: no card may start the empty pile.
bool ReadPileStartRank(const SectionReader& in, std::string_view fallback, BoardObject& object) {
  if (!in.Keyword("START_RANK", fallback, keywords::kStartRanks, object.startRank)) return false;
  // Only foundations are started by the first card played to them.
  if (object.startRank == kRankFirstCard) return in.Incorrect("START_RANK");
  if (object.startRank == kRankNone) object.startRank = kRankNoneStored;
  return true;
}

// A list of words joined by " OR ": "1 OR 3", "ACE OR TWO". Each word is handed to
// `add`, which says whether it is one the key takes; the list may not be empty.
template <typename Add>
bool ReadOrList(std::string_view text, Add add) {
  constexpr std::string_view kOr = " OR ";
  if (text.empty()) return false;
  for (;;) {
    const size_t end = text.find(kOr);
    if (!add(text.substr(0, end))) return false;
    if (end == std::string_view::npos) return true;
    text.remove_prefix(end + kOr.size());
  }
}

// ROW_STEPS: "n OR n ...", each n from 1 to kMaxRowStep; only a pile that stands in the
// row can count places from itself.
bool ReadRowSteps(const SectionReader& in, BoardObject& object) {
  const std::string text = in.Text("ROW_STEPS", "");
  if (text.empty()) return true;
  const bool read = ReadOrList(text, [&object](std::string_view word) {
    const std::optional<int32_t> step = MatchPlainNumber(word, 1, kMaxRowStep);
    if (step) object.rowSteps |= 1u << *step;
    return step.has_value();
  });
  if (!read || object.rowPlace == 0) return in.Incorrect("ROW_STEPS");
  return true;
}

// BOTTOM_CARD: "rank OR rank ...", rank words ACE to KING.
bool ReadBottomCard(const SectionReader& in, BoardObject& object) {
  const std::string text = in.Text("BOTTOM_CARD", "");
  if (text.empty()) return true;
  const bool read = ReadOrList(text, [&object](std::string_view word) {
    int32_t rank = 0;
    if (!MatchKeyword(keywords::kStartCardRanks, word, rank)) return false;
    object.bottomRanks = static_cast<uint16_t>(object.bottomRanks | 1u << rank);
    return true;
  });
  return read || in.Incorrect("BOTTOM_CARD");
}

// ---- Keys of each type ---------------------------------------------------------------

bool ReadTableau(const SectionReader& in, BoardObject& object) {
  using namespace keywords;
  if (!in.IntInRange("AMOUNT_CARDS", 1, 0, kMaxCards, object.amountCards) ||
      !in.IntInRange("AMOUNT_OPEN_CARDS", 1, 0, object.amountCards, object.amountOpenCards) ||
      !ReadPileStartRank(in, "KING", object) ||
      !in.IntInRange("MAX_MOVE", 0, 0, kMaxCards, object.maxMove) ||
      !in.Keyword("RULE_OF_PUT", "ALTERNATIVE COLOR", kSuitRules, object.ruleOfPut) ||
      !in.Keyword("RULE_OF_RANK_PUT", "DESCENDING SEQUENCE", kRankPutRules, object.ruleOfRankPut)) {
    return false;
  }
  std::string take = in.Text("RULE_OF_TAKE", "SAME AS PUT");
  if (take == "SAME AS PUT") {
    object.ruleOfTake = object.ruleOfPut;
  } else if (!MatchKeyword(kTakeSuitRules, take, object.ruleOfTake)) {
    return in.Incorrect("RULE_OF_TAKE");
  }
  return in.Keyword("RULE_OF_RANK_TAKE", "DESCENDING SEQUENCE", kRankTakeRules,
                    object.ruleOfRankTake) &&
         in.Keyword("START_INTERLEAVING_CLOSE_OPEN", "NO", kYesNo,
                    object.startInterleavingCloseOpen) &&
         in.Keyword("PUT_BASE_CARD", "NO", kYesNo, object.putBaseCard) &&
         in.Keyword("AUTO_FILL_EMPTY_SPACE", "NO", kAutoFillSources, object.autoFillEmptySpace) &&
         in.Keyword("RUN_LIMIT", "NONE", kRunLimits, object.runLimit) &&
         in.Keyword("KINGS_TO_BOTTOM", "NO", kYesNo, object.kingsToBottom) &&
         in.Keyword("DEAL_TO_FOUNDATIONS", "NO", kYesNo, object.dealsToFoundations) &&
         in.IntInRange("ROW_PLACE", 0, 0, kMaxScriptObjects, object.rowPlace) &&
         ReadRowSteps(in, object) && in.Keyword("WHOLE_PILE", "NO", kYesNo, object.isCompact) &&
         in.Keyword("FILL_FROM", "ANY", kFillFrom, object.fillFrom) &&
         in.Keyword("GIVES_TO", "ANYWHERE", kGivesTo, object.givesTo) &&
         ReadBottomCard(in, object) && in.Keyword("ROW_FILL", "NONE", kRowFills, object.rowFill);
}

constexpr int32_t kDefaultRedealGroup = 3;

bool ReadStock(const SectionReader& in, BoardObject& object, Position& position) {
  using namespace keywords;
  position.maxRedial = in.Int("MAX_REDIAL", -1);
  if (!in.Keyword("PUT_TO_EMPTY", "NO", kPutToEmptyModes, object.putToEmpty) ||
      !in.Keyword("REDEAL_TABLEAUS", "NO", kTableauRedeals, object.tableauRedeal) ||
      !in.Keyword("REFILL_ONLY", "NO", kYesNo, object.refillsOnly)) {
    return false;
  }
  if (object.tableauRedeal == TableauRedeal::kNo) return true;
  bool merci = false;
  if (!in.IntInRange("REDEAL_GROUP", kDefaultRedealGroup, 1, kMaxCards, object.redealGroup) ||
      !in.Keyword("MERCI", "NO", kYesNo, merci)) {
    return false;
  }
  position.mercisLeft = merci ? 1 : 0;
  return true;
}

bool ReadWaste(const SectionReader& in, BoardObject& object) {
  object.isWaste = true;
  object.putToEmpty = PutToEmpty::kYes;
  return in.IntInRange("AMOUNT_CARDS", 1, 1, 3, object.amountCards);
}

// Only a foundation that takes whole suits can collect them from the tableaus.
bool ReadCompletedSuits(const SectionReader& in, BoardObject& object) {
  if (!in.Keyword("TAKE_COMPLETED_SUITS", "NO", keywords::kYesNo, object.takesCompletedSuits)) {
    return false;
  }
  if (object.takesCompletedSuits && object.foundationRuleOfPut != FoundationPutRule::kSuite &&
      object.foundationRuleOfPut != FoundationPutRule::kFourOfAKind) {
    return in.Incorrect("TAKE_COMPLETED_SUITS");
  }
  return true;
}

// The sums two cards can make: two Aces to two Kings.
constexpr int32_t kLowestPairSum = 2;
constexpr int32_t kHighestPairSum = 2 * kKing;

// RULE_OF_PUT of a foundation: a word of the table, or "PAIRS SUM n" with n a sum two
// cards can make, written in plain digits.
bool ReadFoundationPutRule(const SectionReader& in, BoardObject& object) {
  constexpr std::string_view kPairsSum = "PAIRS SUM ";
  const std::string value = in.Text("RULE_OF_PUT", "NONE");
  if (MatchKeyword(keywords::kFoundationPutRules, value, object.foundationRuleOfPut)) return true;
  const std::optional<int32_t> sum =
      value.compare(0, kPairsSum.size(), kPairsSum) == 0
          ? MatchPlainNumber(std::string_view(value).substr(kPairsSum.size()), kLowestPairSum,
                             kHighestPairSum)
          : std::nullopt;
  if (!sum) return in.Incorrect("RULE_OF_PUT");
  object.foundationRuleOfPut = FoundationPutRule::kPairsSum;
  object.pairSum = *sum;
  return true;
}

// Only a discard pile for sums pairs its court cards apart from the numbers, and only a
// discard pile for pairs asks where they lie.
bool ReadCourtCards(const SectionReader& in, BoardObject& object) {
  if (!in.Keyword("COURT_CARDS", "BY VALUE", keywords::kCourtCards, object.courtCards))
    return false;
  if (object.courtCards != CourtCards::kByValue &&
      object.foundationRuleOfPut != FoundationPutRule::kPairsSum) {
    return in.Incorrect("COURT_CARDS");
  }
  if (!in.Keyword("PAIRS_WHERE", "ANYWHERE", keywords::kPairsWhere, object.pairsWhere))
    return false;
  if (object.pairsWhere != PairsWhere::kAnywhere &&
      object.foundationRuleOfPut != FoundationPutRule::kPairsSum &&
      object.foundationRuleOfPut != FoundationPutRule::kPairsSameRank &&
      object.foundationRuleOfPut != FoundationPutRule::kPairsSameSuit) {
    return in.Incorrect("PAIRS_WHERE");
  }
  return true;
}

// Only a foundation that starts from a rank, going up or down, has a last rank to run to.
bool ReadAfterLast(const SectionReader& in, BoardObject& object) {
  if (!in.Keyword("AFTER_LAST", "NONE", keywords::kAfterLast, object.afterLast)) return false;
  if (object.afterLast != AfterLast::kNone &&
      (object.startRank < kAce || object.startRank > kKing ||
       object.sequence == Sequence::kAscendingOrDescending ||
       object.sequence == Sequence::kAnyOrder || object.step != 1)) {
    return in.Incorrect("AFTER_LAST");
  }
  return true;
}

bool ReadFoundation(const SectionReader& in, Random& random, BoardObject& object) {
  using namespace keywords;
  if (!in.Keyword("START_RANK", "ACE", kStartRanks, object.startRank) ||
      !in.Keyword("START_SUIT", "ANY", kSuits, object.startSuit)) {
    return false;
  }
  // CASUAL decides with one draw: an odd number gives the foundation its base card.
  std::string base = in.Text("PUT_BASE_CARD", "NO");
  bool putBase = false;
  if (base == "YES") {
    putBase = true;
  } else if (base == "CASUAL") {
    putBase = random.Next() % 2 == 1;
  } else if (base != "NO") {
    return in.Incorrect("PUT_BASE_CARD");
  }
  if (putBase) {
    object.putBaseCard = true;
    object.amountCards = 1;
    object.amountOpenCards = 1;
  }
  return in.Keyword("SEQUENCE", "ASCENDING", kFoundationSequences, object.sequence) &&
         ReadFoundationPutRule(in, object) && ReadCourtCards(in, object) &&
         in.Keyword("SUIT", "SAME SUIT", kSuitRules, object.suitRule) &&
         in.IntInRange("MAX_CARDS", 13, 1, kMaxCards, object.maxCards) &&
         in.Keyword("IS_TOP_CARD_AVAILABLE", "NO", kYesNo, object.isTopCardAvailable) &&
         in.Keyword("IS_WRAP", "YES", kYesNo, object.isWrap) &&
         in.IntInRange("STEP", 1, 1, kKing - 1, object.step) && ReadCompletedSuits(in, object) &&
         in.Keyword("RANK_GATE", "NONE", kRankGates, object.rankGate) && ReadAfterLast(in, object);
}

bool ReadCell(const SectionReader& in, BoardObject& object) {
  bool fill = false;
  if (!in.Keyword("START_FILL", "NO", keywords::kYesNo, fill)) return false;
  // A filled cell is dealt one face-up card.
  object.amountCards = fill ? 1 : 0;
  object.amountOpenCards = object.amountCards;
  return in.Keyword("AUTO_FILL_EMPTY_SPACE", "NO", keywords::kAutoFillSources,
                    object.autoFillEmptySpace);
}

bool ReadReserve(const SectionReader& in, BoardObject& object) {
  using namespace keywords;
  if (!in.IntInRange("AMOUNT_CARDS", 1, 0, kMaxCards, object.amountCards)) return false;
  // -1, the default, and any value past the pile open every card.
  int32_t open = in.Int("AMOUNT_OPEN_CARDS", -1);
  if (open < -1) return in.Incorrect("AMOUNT_OPEN_CARDS");
  object.amountOpenCards = (open == -1 || open > object.amountCards) ? object.amountCards : open;
  return in.Keyword("TAKE_ONLY_TOP_CARD", "NO", kYesNo, object.takeOnlyTopCard) &&
         in.Keyword("IS_COMPACT", "NO", kYesNo, object.isCompact) &&
         in.Keyword("AUTO_FILL_EMPTY_SPACE", "NO", kAutoFillSources, object.autoFillEmptySpace) &&
         ReadPileStartRank(in, "NONE", object) &&
         in.Keyword("SEQUENCE", "ANY RANK", kReserveSequences, object.sequence) &&
         in.Keyword("SUIT", "ANY COLOR", kReserveSuitRules, object.suitRule) &&
         in.IntInRange("ROW_PLACE", 0, 0, kMaxScriptObjects, object.rowPlace) &&
         in.Keyword("GIVES_TO", "ANYWHERE", kGivesTo, object.givesTo);
}

bool ReadTypeKeys(const SectionReader& in, Random& random, BoardObject& object,
                  Position& position) {
  switch (object.type) {
    case ObjectType::kTableau:
      return ReadTableau(in, object);
    case ObjectType::kStock:
      return ReadStock(in, object, position);
    case ObjectType::kWaste:
      return ReadWaste(in, object);
    case ObjectType::kFoundation:
      return ReadFoundation(in, random, object);
    case ObjectType::kCell:
      return ReadCell(in, object);
    case ObjectType::kReserve:
      return ReadReserve(in, object);
    default:
      return false;
  }
}

}  // namespace

namespace {

bool ReadSection(const SectionReader& in, GameState& game, Random& random, int number,
                 BoardObject& object) {
  // An absent TYPE reads as ERROR, so both are "not found".
  std::string type = in.Text("TYPE", "ERROR");
  if (type == "ERROR") return in.Reject(KeyError("TYPE", in.section(), " not found!"));
  if (!ReadCommonKeys(in, game, random, number, object)) return false;
  if (!MatchKeyword(keywords::kObjectTypes, type, object.type)) return in.Incorrect("TYPE");
  if (!ReadTypeKeys(in, random, object, game.position)) return false;

  if (!in.IntInRange("X", -1, 0, kMaxCoordinate, object.x) ||
      !in.IntInRange("Y", -1, 0, kMaxCoordinate, object.y)) {
    return false;
  }
  // A waste receives the stock's deals by its type (ReadWaste marked it); it has no key.
  if (object.type == ObjectType::kWaste) return true;
  return in.Keyword("IS_WASTE", "NO", keywords::kYesNo, object.isWaste);
}

}  // namespace

Status ReadObjectSection(GameState& game, Random& random, const IniFile& ini, int number) {
  SectionReader in(ini, NumberedKey("OBJECT_", number));
  BoardObject& object = EditDefinition(game).objects[number - 1];
  object = BoardObject{};
  ReadSection(in, game, random, number, object);
  return in.error();
}

std::string NumberedKey(std::string_view prefix, int number, std::string_view suffix) {
  std::string key(prefix);
  key += std::to_string(number);
  key += suffix;
  return key;
}

}  // namespace tarnwick
