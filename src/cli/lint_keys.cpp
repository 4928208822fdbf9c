// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/lint_keys.h"

#include <cstdint>

namespace tarnwick::cli {

namespace {

constexpr uint32_t Bit(ObjectType type) { return 1u << static_cast<int>(type); }

constexpr uint32_t kStock = Bit(ObjectType::kStock);
constexpr uint32_t kWaste = Bit(ObjectType::kWaste);
constexpr uint32_t kFoundation = Bit(ObjectType::kFoundation);
constexpr uint32_t kTableau = Bit(ObjectType::kTableau);
constexpr uint32_t kCell = Bit(ObjectType::kCell);
constexpr uint32_t kReserve = Bit(ObjectType::kReserve);
constexpr uint32_t kAll = kStock | kWaste | kFoundation | kTableau | kCell | kReserve;
constexpr uint32_t kPiles = kTableau | kReserve;

struct KeySpec {
  std::string_view name;  // for a numbered key its stem, ending in "_"
  bool numbered;
  int highest;  // numbered keys: the largest number read
  uint32_t types;
};

constexpr KeySpec kObjectKeys[] = {
    {"TYPE", false, 0, kAll},
    {"X", false, 0, kAll},
    {"Y", false, 0, kAll},
    {"IS_PUT_FIRST", false, 0, kAll & ~kStock & ~kWaste},
    {"CARDS_MAX", false, 0, kPiles},
    {"INDEX_OF_BASE_OBJECT", false, 0, kTableau | kFoundation | kReserve},
    {"INDEX_OF_AUTOFILL_OBJECT_", true, kMaxObjects, kAll & ~kStock},
    {"START_CARD_RANK_", true, kMaxCards, kAll & ~kWaste},
    {"START_CARD_SUIT_", true, kMaxCards, kAll & ~kWaste},
    {"START_CARD_SIDE_", true, kMaxCards, kAll & ~kWaste},
    {"IS_DISABLED", false, 0, kAll},
    {"PILE_MASK", false, 0, kAll & ~kWaste},
    {"PILE_DIRECTION", false, 0, kPiles},
    {"MAX_PUT_ON_EMPTY_PILE", false, 0, kTableau},
    {"PUT_ON_FACE_DOWN", false, 0, kTableau},
    {"IS_WASTE", false, 0, kAll & ~kWaste & ~kStock},
    {"COVERED_BY_", true, kMaxObjects, kAll & ~kStock},
    {"AMOUNT_CARDS", false, 0, kTableau | kWaste | kReserve},
    {"AMOUNT_OPEN_CARDS", false, 0, kTableau | kReserve},
    {"START_RANK", false, 0, kTableau | kFoundation | kReserve},
    {"MAX_MOVE", false, 0, kTableau},
    {"RULE_OF_PUT", false, 0, kTableau | kFoundation},
    {"RULE_OF_RANK_PUT", false, 0, kTableau},
    {"RULE_OF_TAKE", false, 0, kTableau},
    {"RULE_OF_RANK_TAKE", false, 0, kTableau},
    {"START_INTERLEAVING_CLOSE_OPEN", false, 0, kTableau},
    {"PUT_BASE_CARD", false, 0, kTableau | kFoundation},
    {"AUTO_FILL_EMPTY_SPACE", false, 0, kTableau | kCell | kReserve},
    {"RUN_LIMIT", false, 0, kTableau},
    {"KINGS_TO_BOTTOM", false, 0, kTableau},
    {"DEAL_TO_FOUNDATIONS", false, 0, kTableau},
    {"MAX_REDIAL", false, 0, kStock},
    {"PUT_TO_EMPTY", false, 0, kStock},
    {"REDEAL_TABLEAUS", false, 0, kStock},
    {"REDEAL_GROUP", false, 0, kStock},
    {"MERCI", false, 0, kStock},
    {"REFILL_ONLY", false, 0, kStock},
    {"START_SUIT", false, 0, kFoundation},
    {"SEQUENCE", false, 0, kFoundation | kReserve},
    {"SUIT", false, 0, kFoundation | kReserve},
    {"MAX_CARDS", false, 0, kFoundation},
    {"IS_TOP_CARD_AVAILABLE", false, 0, kFoundation},
    {"IS_WRAP", false, 0, kFoundation},
    {"STEP", false, 0, kFoundation},
    {"TAKE_COMPLETED_SUITS", false, 0, kFoundation},
    {"COURT_CARDS", false, 0, kFoundation},
    {"PAIRS_WHERE", false, 0, kFoundation},
    {"RANK_GATE", false, 0, kFoundation},
    {"AFTER_LAST", false, 0, kFoundation},
    {"ROW_PLACE", false, 0, kPiles},
    {"ROW_STEPS", false, 0, kTableau},
    {"WHOLE_PILE", false, 0, kTableau},
    {"FILL_FROM", false, 0, kTableau},
    {"GIVES_TO", false, 0, kPiles},
    {"BOTTOM_CARD", false, 0, kTableau},
    {"ROW_FILL", false, 0, kTableau},
    {"START_FILL", false, 0, kCell},
    {"TAKE_ONLY_TOP_CARD", false, 0, kReserve},
    {"IS_COMPACT", false, 0, kReserve},
};

constexpr std::string_view kMainKeys[] = {
    "NAME",    "OBJECTS", "AMOUNT_DECKS", "SUITS",        "CARDS WRAP ON TABLEAU",
    "HELP_ID", "WIN",     "ROW_WIDTH",    "ROW_CLOSE_UP",
};

// The decimal number at the start of text, digits set to how many digits it has (none: 0).
// Long runs of digits stop counting before they could overflow.
int LeadingNumber(std::string_view text, size_t& digits) {
  int number = 0;
  for (digits = 0; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
    if (number < 1000000) number = number * 10 + (text[digits] - '0');
  }
  return number;
}

// The number that key holds after prefix, with nothing after it; 0 when none.
int NumberAfter(std::string_view key, std::string_view prefix) {
  if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) return 0;
  std::string_view rest = key.substr(prefix.size());
  size_t digits = 0;
  int number = LeadingNumber(rest, digits);
  return digits == rest.size() ? number : 0;
}

}  // namespace

KeyUse ObjectKeyUse(std::string_view upperKey, ObjectType type) {
  for (const KeySpec& spec : kObjectKeys) {
    bool matches = spec.numbered ? NumberAfter(upperKey, spec.name) >= 1 &&
                                       NumberAfter(upperKey, spec.name) <= spec.highest
                                 : upperKey == spec.name;
    if (!matches) continue;
    return (spec.types & Bit(type)) != 0 ? KeyUse::kUsed : KeyUse::kNoEffect;
  }
  return KeyUse::kUnknown;
}

int EventNumber(std::string_view upperKey) {
  constexpr std::string_view kPrefix = "EVENT_";
  if (upperKey.substr(0, kPrefix.size()) != kPrefix) return 0;
  size_t digits = 0;
  int number = LeadingNumber(upperKey.substr(kPrefix.size()), digits);
  return digits > 0 ? number : 0;
}

bool IsMainKey(std::string_view upperKey) {
  for (std::string_view key : kMainKeys) {
    if (upperKey == key) return true;
  }
  int e = EventNumber(upperKey);
  if (e < 1 || e > kMaxEvents) return false;
  std::string prefix = "EVENT_" + std::to_string(e) + "_";
  if (upperKey.substr(0, prefix.size()) != prefix) return false;
  std::string_view rest = upperKey.substr(prefix.size());
  if (rest == "TYPE" || rest == "TARGET_OBJECT_INDEX") return true;
  int j = NumberAfter(rest, "OBJECT_INDEX_");
  return j >= 1 && j <= kMaxObjects;
}

}  // namespace tarnwick::cli
