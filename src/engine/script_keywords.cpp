// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/script_keywords.h"

#include <algorithm>

#include "engine/board.h"
#include "engine/deal.h"

namespace tarnwick {

std::optional<int32_t> MatchKeyword(KeywordTable table, std::string_view value) {
  for (const Keyword& keyword : table) {
    if (keyword.word == value) return keyword.code;
  }
  return std::nullopt;
}

std::optional<int32_t> MatchPlainNumber(std::string_view text, int32_t low, int32_t high) {
  // Four digits read any number a key takes; longer runs could overflow.
  if (text.empty() || text.size() > 4 || text[0] == '0' ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int32_t number = 0;
  for (char c : text) number = number * 10 + (c - '0');
  if (number < low || number > high) return std::nullopt;
  return number;
}

namespace keywords {
namespace {

template <typename E>
constexpr int32_t Code(E value) {
  return static_cast<int32_t>(value);
}

constexpr Keyword kSuitSetWords[] = {
    {"USUAL", Code(SuitSet::kUsual)},
    {"SPADES", Code(SuitSet::kSpades)},
    {"SPADES AND HEARTS", Code(SuitSet::kSpadesAndHearts)},
};

constexpr Keyword kYesNoWords[] = {{"YES", 1}, {"NO", 0}};

constexpr Keyword kObjectTypeWords[] = {
    {"TABLEAU", Code(ObjectType::kTableau)}, {"STOCK", Code(ObjectType::kStock)},
    {"WASTE", Code(ObjectType::kWaste)},     {"FOUNDATION", Code(ObjectType::kFoundation)},
    {"CELL", Code(ObjectType::kCell)},       {"RESERVE", Code(ObjectType::kReserve)},
};

// The thirteen ranks come first: START_CARD_RANK_j accepts exactly those.
constexpr Keyword kStartRankWords[] = {
    {"ACE", 1},
    {"TWO", 2},
    {"THREE", 3},
    {"FOUR", 4},
    {"FIVE", 5},
    {"SIX", 6},
    {"SEVEN", 7},
    {"EIGHT", 8},
    {"NINE", 9},
    {"TEN", 10},
    {"JACK", 11},
    {"QUEEN", 12},
    {"KING", 13},
    {"ANY", kRankAny},
    {"ACCORDING TO FOUNDATION", kRankAccordingToFoundation},
    {"ACCORDING TO OBJECT", kRankAccordingToObject},
    {"ACCORDING TO OBJECT PLUS", kRankAccordingToObjectPlus},
    {"ACCORDING TO OBJECT MINUS", kRankAccordingToObjectMinus},
    {"NONE", kRankNone},
    {"FIRST CARD", kRankFirstCard},
};

constexpr Keyword kStartCardSuitWords[] = {{"HEARTS", Code(Suit::kHearts)},
                                           {"DIAMONDS", Code(Suit::kDiamonds)},
                                           {"SPADES", Code(Suit::kSpades)},
                                           {"CLUBS", Code(Suit::kClubs)}};

constexpr Keyword kSuitWords[] = {{"HEARTS", Code(Suit::kHearts)},
                                  {"DIAMONDS", Code(Suit::kDiamonds)},
                                  {"SPADES", Code(Suit::kSpades)},
                                  {"CLUBS", Code(Suit::kClubs)},
                                  {"ANY", Code(Suit::kNone)}};

constexpr Keyword kSuitRuleWords[] = {
    {"ANY COLOR", Code(SuitRule::kAnyColor)},
    {"ALTERNATIVE COLOR", Code(SuitRule::kAlternateColor)},
    {"SAME SUIT", Code(SuitRule::kSameSuit)},
    {"SAME COLOR", Code(SuitRule::kSameColor)},
    {"ANY SUIT EXCEPT THE SAME", Code(SuitRule::kAnySuitExceptSame)},
};

// RULE_OF_TAKE spells the last rule differently; scripts rely on that spelling.
constexpr Keyword kTakeSuitRuleWords[] = {
    {"ANY COLOR", Code(SuitRule::kAnyColor)},
    {"ALTERNATIVE COLOR", Code(SuitRule::kAlternateColor)},
    {"SAME SUIT", Code(SuitRule::kSameSuit)},
    {"SAME COLOR", Code(SuitRule::kSameColor)},
    {"ANY COLOR EXEPT THE SAME", Code(SuitRule::kAnySuitExceptSame)},
};

constexpr Keyword kRankPutRuleWords[] = {
    {"DESCENDING SEQUENCE", Code(RankRule::kDescending)},
    {"ASCENDING SEQUENCE", Code(RankRule::kAscending)},
    {"ASCENDING OR DESCENDING SEQUENCE", Code(RankRule::kAscendingOrDescending)},
    {"EQUAL RANK", Code(RankRule::kEqualRank)},
    {"EQUAL RANK OR SUIT", Code(RankRule::kEqualRankOrSuit)},
    {"ASCENDING OR DESCENDING ONE WAY", Code(RankRule::kOneWay)},
    {"NONE", Code(RankRule::kNone)},
};

constexpr Keyword kRankTakeRuleWords[] = {
    {"ANY RANK", Code(RankRule::kAnyRank)},
    {"DESCENDING SEQUENCE", Code(RankRule::kDescending)},
    {"ASCENDING SEQUENCE", Code(RankRule::kAscending)},
    {"ASCENDING OR DESCENDING SEQUENCE", Code(RankRule::kAscendingOrDescending)},
    {"EQUAL RANK", Code(RankRule::kEqualRank)},
};

constexpr Keyword kAutoFillWords[] = {
    {"NO", Code(AutoFillFrom::kNone)},
    {"STOCK AND WASTE", Code(AutoFillFrom::kStockThenWaste)},
    {"WASTE AND STOCK", Code(AutoFillFrom::kWasteThenStock)},
};

constexpr Keyword kPutToEmptyWords[] = {{"NO", Code(PutToEmpty::kNo)},
                                        {"YES", Code(PutToEmpty::kYes)},
                                        {"SKIP", Code(PutToEmpty::kSkip)}};

constexpr Keyword kFoundationSequenceWords[] = {
    {"ASCENDING", Code(Sequence::kAscending)},
    {"DESCENDING", Code(Sequence::kDescending)},
    {"ASCENDING_OR_DESCENDING", Code(Sequence::kAscendingOrDescending)},
    {"ANY RANK", Code(Sequence::kAnyOrder)},
};

constexpr Keyword kRankGateWords[] = {
    {"NONE", Code(RankGate::kNone)},
    {"FOUNDATION BEFORE", Code(RankGate::kFoundationBefore)},
};

constexpr Keyword kFoundationPutRuleWords[] = {
    {"NONE", Code(FoundationPutRule::kOneByOne)},
    {"SUITE", Code(FoundationPutRule::kSuite)},
    {"PAIRS SAME RANK", Code(FoundationPutRule::kPairsSameRank)},
    {"FOUR OF A KIND", Code(FoundationPutRule::kFourOfAKind)},
    {"PAIRS SAME SUIT", Code(FoundationPutRule::kPairsSameSuit)},
    {"BEATEN IN SUIT", Code(FoundationPutRule::kBeatenInSuit)},
};

constexpr Keyword kPairsWhereWords[] = {
    {"ANYWHERE", Code(PairsWhere::kAnywhere)},
    {"NEIGHBOURS", Code(PairsWhere::kNeighbours)},
    {"SAME LINE", Code(PairsWhere::kSameLine)},
};

constexpr Keyword kRowCloseUpWords[] = {
    {"NO", Code(RowCloseUp::kNo)},
    {"AT ONCE", Code(RowCloseUp::kAtOnce)},
    {"WHEN STOCK EMPTY", Code(RowCloseUp::kWhenStockEmpty)},
    {"BY STOCK", Code(RowCloseUp::kByStock)},
};

constexpr Keyword kCourtCardWords[] = {
    {"BY VALUE", Code(CourtCards::kByValue)},
    {"SAME RANK", Code(CourtCards::kSameRank)},
    {"KING WITH QUEEN", Code(CourtCards::kKingWithQueen)},
    {"JACK QUEEN KING", Code(CourtCards::kJackQueenKing)},
};

constexpr Keyword kRunLimitWords[] = {
    {"NONE", Code(RunLimit::kNone)},
    {"FREE CELLS AND PILES", Code(RunLimit::kFreeSpace)},
    {"TOP CARD OR WHOLE PILE", Code(RunLimit::kTopCardOrWholePile)},
};

constexpr Keyword kTableauRedealWords[] = {
    {"NO", Code(TableauRedeal::kNo)},
    {"SHUFFLED", Code(TableauRedeal::kShuffled)},
    {"IN ORDER", Code(TableauRedeal::kInOrder)},
    {"TO STOCK", Code(TableauRedeal::kToStock)},
    {"KEEP SEQUENCES", Code(TableauRedeal::kKeepSequences)},
};

constexpr Keyword kAfterLastWords[] = {
    {"NONE", Code(AfterLast::kNone)},
    {"START AGAIN", Code(AfterLast::kStartAgain)},
    {"TURN BACK", Code(AfterLast::kTurnBack)},
};

constexpr Keyword kRowFillWords[] = {
    {"NONE", Code(RowFill::kNone)},
    {"NEXT IN SUIT", Code(RowFill::kNextInSuit)},
};

constexpr Keyword kWinConditionWords[] = {
    {"ALL CARDS ON FOUNDATIONS", Code(WinCondition::kAllOnFoundations)},
    {"LAYOUT CLEARED", Code(WinCondition::kLayoutCleared)},
    {"PILES OF FOUR OF A KIND", Code(WinCondition::kPilesOfFourOfAKind)},
    {"ONE PILE LEFT", Code(WinCondition::kOnePileLeft)},
    {"LINES IN SEQUENCE", Code(WinCondition::kLinesInSequence)},
};

constexpr Keyword kFillFromWords[] = {
    {"ANY", Code(FillSource::kAny)},
    {"RESERVE", Code(FillSource::kReserve)},
    {"WASTE", Code(FillSource::kWaste)},
    {"RESERVE THEN WASTE", Code(FillSource::kReserveThenWaste)},
    {"RESERVE THEN ANY", Code(FillSource::kReserveThenAny)},
};

constexpr Keyword kGivesToWords[] = {
    {"ANYWHERE", Code(GivesTo::kAnywhere)},
    {"FOUNDATIONS", Code(GivesTo::kFoundations)},
};

constexpr Keyword kReserveSequenceWords[] = {
    {"ANY RANK", Code(Sequence::kAnyRank)},
    {"DESCENDING", Code(Sequence::kDescending)},
    {"ASCENDING_OR_DESCENDING", Code(Sequence::kAscendingOrDescending)},
    {"EQUAL RANK", Code(Sequence::kEqualRank)},
};

constexpr Keyword kReserveSuitRuleWords[] = {{"ANY COLOR", Code(SuitRule::kAnyColor)},
                                             {"SAME SUIT", Code(SuitRule::kSameSuit)}};

constexpr Keyword kPileDirectionWords[] = {{"DOWN", Code(PileDirection::kDown)},
                                           {"RIGHT", Code(PileDirection::kRight)},
                                           {"LEFT", Code(PileDirection::kLeft)}};

constexpr Keyword kEventTypeWords[] = {
    {"ENABLE_OBJECT", Code(EventType::kEnableObject)},
    {"ENABLE_OBJECT_IF_CARD", Code(EventType::kEnableObjectIfCard)}};

}  // namespace

const KeywordTable kSuitSets(kSuitSetWords);
const KeywordTable kYesNo(kYesNoWords);
const KeywordTable kObjectTypes(kObjectTypeWords);
const KeywordTable kStartRanks(kStartRankWords);
const KeywordTable kStartCardRanks = KeywordTable(kStartRankWords).first(13);
const KeywordTable kSuits(kSuitWords);
const KeywordTable kStartCardSuits(kStartCardSuitWords);
const KeywordTable kSuitRules(kSuitRuleWords);
const KeywordTable kTakeSuitRules(kTakeSuitRuleWords);
const KeywordTable kRankPutRules(kRankPutRuleWords);
const KeywordTable kRankTakeRules(kRankTakeRuleWords);
const KeywordTable kAutoFillSources(kAutoFillWords);
const KeywordTable kPutToEmptyModes(kPutToEmptyWords);
const KeywordTable kFoundationSequences(kFoundationSequenceWords);
const KeywordTable kFoundationPutRules(kFoundationPutRuleWords);
const KeywordTable kCourtCards(kCourtCardWords);
const KeywordTable kPairsWhere(kPairsWhereWords);
const KeywordTable kRowCloseUps(kRowCloseUpWords);
const KeywordTable kReserveSequences(kReserveSequenceWords);
const KeywordTable kReserveSuitRules(kReserveSuitRuleWords);
const KeywordTable kPileDirections(kPileDirectionWords);
const KeywordTable kEventTypes(kEventTypeWords);
const KeywordTable kRunLimits(kRunLimitWords);
const KeywordTable kTableauRedeals(kTableauRedealWords);
const KeywordTable kWinConditions(kWinConditionWords);
const KeywordTable kFillFrom(kFillFromWords);
const KeywordTable kGivesTo(kGivesToWords);
const KeywordTable kRankGates(kRankGateWords);
const KeywordTable kRowFills(kRowFillWords);
const KeywordTable kAfterLast(kAfterLastWords);

}  // namespace keywords
}  // namespace tarnwick
