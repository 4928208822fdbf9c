// SPDX-License-Identifier: GPL-3.0-or-later
// The keyword tables of the game-script format and their stored codes.
//
// A keyword matches only when the whole value equals the word byte for byte, case
// included ("tableau" is not TABLEAU). Each table lists the words one key accepts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarnwick {

struct Keyword {
  std::string_view word;
  int32_t code;
};

using KeywordTable = std::span<const Keyword>;

// The code of value in table; nothing when it is not one of the words.
std::optional<int32_t> MatchKeyword(KeywordTable table, std::string_view value);

// The same for a field of a named type; false (field untouched) when value is not one of
// the words.
template <typename T>
bool MatchKeyword(KeywordTable table, std::string_view value, T& field) {
  std::optional<int32_t> code = MatchKeyword(table, value);
  if (!code) return false;
  field = static_cast<T>(*code);
  return true;
}

// A decimal number written in plain digits, without a sign or leading zero, from low to
// high; nothing for any other text.
std::optional<int32_t> MatchPlainNumber(std::string_view text, int32_t low, int32_t high);

namespace keywords {

extern const KeywordTable kSuitSets;         // SUITS: USUAL, SPADES, SPADES AND HEARTS
extern const KeywordTable kYesNo;            // YES 1, NO 0
extern const KeywordTable kObjectTypes;      // TYPE, in the order they are tried
extern const KeywordTable kStartRanks;       // START_RANK: ranks, ANY, ACCORDING TO ..., NONE
extern const KeywordTable kStartCardRanks;   // START_CARD_RANK_j: ACE .. KING (CASUAL apart)
extern const KeywordTable kSuits;            // START_SUIT: HEARTS .. CLUBS, ANY
extern const KeywordTable kStartCardSuits;   // START_CARD_SUIT_j: HEARTS .. CLUBS
extern const KeywordTable kSuitRules;        // RULE_OF_PUT of a tableau, SUIT of a foundation
extern const KeywordTable kTakeSuitRules;    // RULE_OF_TAKE (SAME AS PUT apart)
extern const KeywordTable kRankPutRules;     // RULE_OF_RANK_PUT
extern const KeywordTable kRankTakeRules;    // RULE_OF_RANK_TAKE
extern const KeywordTable kAutoFillSources;  // AUTO_FILL_EMPTY_SPACE
extern const KeywordTable kPutToEmptyModes;  // PUT_TO_EMPTY of a stock
extern const KeywordTable kFoundationSequences;
// RULE_OF_PUT of a foundation: NONE, SUITE, PAIRS SAME RANK, FOUR OF A KIND, PAIRS SAME
// SUIT; "PAIRS SUM n" is read apart.
extern const KeywordTable kFoundationPutRules;
extern const KeywordTable kCourtCards;   // COURT_CARDS of a discard pile for pairs
extern const KeywordTable kPairsWhere;   // PAIRS_WHERE of a discard pile for pairs
extern const KeywordTable kRowCloseUps;  // ROW_CLOSE_UP in MAIN
extern const KeywordTable kReserveSequences;
extern const KeywordTable kReserveSuitRules;  // ANY COLOR, SAME SUIT
extern const KeywordTable kPileDirections;
extern const KeywordTable kEventTypes;      // EVENT_e_TYPE: ENABLE_OBJECT, ENABLE_OBJECT_IF_CARD
extern const KeywordTable kRunLimits;       // RUN_LIMIT of a tableau
extern const KeywordTable kTableauRedeals;  // REDEAL_TABLEAUS of a stock
extern const KeywordTable kWinConditions;   // WIN in MAIN
extern const KeywordTable kFillFrom;        // FILL_FROM of a tableau
extern const KeywordTable kGivesTo;         // GIVES_TO of a tableau or reserve
extern const KeywordTable kRankGates;       // RANK_GATE of a foundation
extern const KeywordTable kRowFills;        // ROW_FILL of a tableau
extern const KeywordTable kAfterLast;       // AFTER_LAST of a foundation

}  // namespace keywords
}  // namespace tarnwick
