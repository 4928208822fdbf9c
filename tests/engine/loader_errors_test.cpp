// SPDX-License-Identifier: GPL-3.0-or-later
// Every message a script can make the loader show, each from its own fixture script.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "loader_test_support.h"

namespace tarnwick::testing {
namespace {

struct ErrorCase {
  std::string fixture;
  std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.fixture; }

// A key of OBJECT_1 whose value its check rejects; the fixture is key_<file>.txt.
ErrorCase KeyCase(const std::string& file, const std::string& key) {
  return {"key_" + file + ".txt", "Key " + key + " in section OBJECT_1 is incorrect!"};
}

class LoaderErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LoaderErrorTest, ReturnsTheScriptErrorAndShowsNothing) {
  const ErrorCase& c = GetParam();
  TempDir dir;
  CopyLoaderFixture(dir, c.fixture);
  auto board = MakeSeededBoard();
  EditDefinition(board->game).objectCount = 3;  // the game played before this load
  RecordingHost host;
  Status status = LoadGameScript(*board, host, dir.ScriptFolder(), c.fixture);
  EXPECT_EQ(status.kind(), StatusKind::kScriptError);
  EXPECT_EQ(status.message(), c.message);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.title, "Tarnwick");
  EXPECT_EQ(board->game.isGameLoaded, 0);
  EXPECT_EQ(ObjectCount(board->game), 0);
  EXPECT_EQ(host.clockRestarts, 0);
  EXPECT_EQ(host.boardInvalidations, 0);
}

// main_name_absent.txt -> MainNameAbsent
std::string CaseName(const ::testing::TestParamInfo<ErrorCase>& info) {
  std::string name;
  bool upper = true;
  for (char c : info.param.fixture.substr(0, info.param.fixture.size() - 4)) {
    if (c == '_') {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(
    Main, LoaderErrorTest,
    ::testing::Values(
        ErrorCase{"main_name_absent.txt", "Key NAME in section MAIN is absent!"},
        ErrorCase{"main_name_empty.txt", "Key NAME in section MAIN is absent!"},
        ErrorCase{"main_objects_absent.txt", "Key OBJECTS in section MAIN not found!"},
        ErrorCase{"main_objects_200.txt", "OBJECTS value in section MAIN incorrect!"},
        ErrorCase{"main_objects_huge.txt", "OBJECTS value in section MAIN incorrect!"},
        ErrorCase{"main_decks_3.txt",
                  "Key AMOUNT_DECKS in section MAIN is incorrect (must to be 1 or 2)!"},
        ErrorCase{"main_suits_lower.txt", "Key SUITS in section MAIN is incorrect!"},
        ErrorCase{"main_wrap_bad.txt", "Key CARDS WRAP ON TABLEAU in section MAIN is incorrect!"},
        ErrorCase{"main_help_id_absent.txt",
                  "Key HELP_ID in section MAIN is incorrect (must to be 1 or high)!"},
        ErrorCase{"main_win_bad.txt", "Key WIN in section MAIN is incorrect!"},
        ErrorCase{"main_row_close_up_bad.txt", "Key ROW_CLOSE_UP in section MAIN is incorrect!"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    ObjectSections, LoaderErrorTest,
    ::testing::Values(
        ErrorCase{"object_type_absent.txt", "Key TYPE in section OBJECT_3 not found!"},
        ErrorCase{"object_type_error.txt", "Key TYPE in section OBJECT_3 not found!"},
        ErrorCase{"object_type_lower.txt", "Key TYPE in section OBJECT_2 is incorrect!"},
        ErrorCase{"object_x_absent.txt", "Key X in section OBJECT_1 is incorrect!"},
        ErrorCase{"object_y_100.txt", "Key Y in section OBJECT_1 is incorrect!"},
        ErrorCase{"object_autofill_invalid.txt",
                  "INDEX_OF_AUTOFILL_OBJECT_2 in section OBJECT_4 is invalid!"},
        ErrorCase{"object_autofill_negative.txt",
                  "INDEX_OF_AUTOFILL_OBJECT_1 in section OBJECT_1 is invalid!"},
        ErrorCase{"object_covered_by_self.txt", "COVERED_BY_2 in section OBJECT_2 is invalid!"},
        ErrorCase{"object_covered_by_invalid.txt", "COVERED_BY_1 in section OBJECT_1 is invalid!"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    CheckedKeys, LoaderErrorTest,
    ::testing::Values(
        KeyCase("pile_direction", "PILE_DIRECTION"),
        KeyCase("put_on_face_down", "PUT_ON_FACE_DOWN"), KeyCase("is_waste", "IS_WASTE"),
        KeyCase("tableau_amount_cards", "AMOUNT_CARDS"),
        KeyCase("tableau_amount_open_cards", "AMOUNT_OPEN_CARDS"),
        KeyCase("tableau_start_rank", "START_RANK"), KeyCase("tableau_max_move", "MAX_MOVE"),
        KeyCase("tableau_rule_of_put", "RULE_OF_PUT"),
        KeyCase("tableau_rule_of_rank_put", "RULE_OF_RANK_PUT"),
        KeyCase("tableau_rule_of_take", "RULE_OF_TAKE"),
        KeyCase("tableau_rule_of_rank_take", "RULE_OF_RANK_TAKE"),
        KeyCase("tableau_interleaving", "START_INTERLEAVING_CLOSE_OPEN"),
        KeyCase("tableau_put_base_card", "PUT_BASE_CARD"),
        KeyCase("tableau_auto_fill", "AUTO_FILL_EMPTY_SPACE"),
        KeyCase("stock_put_to_empty", "PUT_TO_EMPTY"),
        KeyCase("waste_amount_cards", "AMOUNT_CARDS"),
        KeyCase("foundation_start_rank", "START_RANK"),
        KeyCase("foundation_start_suit", "START_SUIT"),
        KeyCase("foundation_put_base_card", "PUT_BASE_CARD"),
        KeyCase("foundation_sequence", "SEQUENCE"),
        KeyCase("foundation_rule_of_put", "RULE_OF_PUT"), KeyCase("foundation_suit", "SUIT"),
        KeyCase("foundation_max_cards", "MAX_CARDS"),
        KeyCase("foundation_top_card_available", "IS_TOP_CARD_AVAILABLE"),
        KeyCase("foundation_is_wrap", "IS_WRAP"), KeyCase("cell_start_fill", "START_FILL"),
        KeyCase("cell_auto_fill", "AUTO_FILL_EMPTY_SPACE"),
        KeyCase("reserve_amount_cards", "AMOUNT_CARDS"),
        KeyCase("reserve_amount_open_cards", "AMOUNT_OPEN_CARDS"),
        KeyCase("reserve_take_only_top", "TAKE_ONLY_TOP_CARD"),
        KeyCase("reserve_is_compact", "IS_COMPACT"), KeyCase("reserve_start_rank", "START_RANK"),
        KeyCase("reserve_sequence", "SEQUENCE"), KeyCase("reserve_suit", "SUIT"),
        KeyCase("reserve_auto_fill", "AUTO_FILL_EMPTY_SPACE"),
        KeyCase("tableau_run_limit", "RUN_LIMIT"), KeyCase("foundation_step", "STEP"),
        KeyCase("foundation_take_completed_suits", "TAKE_COMPLETED_SUITS"),
        KeyCase("stock_redeal_tableaus", "REDEAL_TABLEAUS"),
        KeyCase("stock_redeal_group", "REDEAL_GROUP"), KeyCase("stock_merci", "MERCI"),
        KeyCase("foundation_court_cards", "COURT_CARDS"),
        KeyCase("stock_refill_only", "REFILL_ONLY"),
        KeyCase("tableau_start_rank_first_card", "START_RANK"),
        KeyCase("foundation_pairs_where", "PAIRS_WHERE"), KeyCase("tableau_fill_from", "FILL_FROM"),
        KeyCase("reserve_gives_to", "GIVES_TO"), KeyCase("tableau_whole_pile", "WHOLE_PILE"),
        KeyCase("foundation_rank_gate", "RANK_GATE"), KeyCase("tableau_row_fill", "ROW_FILL"),
        KeyCase("foundation_after_last", "AFTER_LAST")),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    WholeBoard, LoaderErrorTest,
    ::testing::Values(
        ErrorCase{"board_no_card_for_base.txt",
                  "Error in object number: 2 No card for put base card!"},
        ErrorCase{"board_base_with_start_cards.txt",
                  "Error in object number: 3 Base card can not be combined with start cards or "
                  "IS_PUT_FIRST!"},
        ErrorCase{"board_base_with_put_first.txt",
                  "Error in object number: 2 Base card can not be combined with start cards or "
                  "IS_PUT_FIRST!"},
        ErrorCase{"board_bottom_card_with_base.txt",
                  "Error in object number: 1 Bottom card can not be combined with a base card, "
                  "start cards, IS_PUT_FIRST or DEAL_TO_FOUNDATIONS!"},
        ErrorCase{"board_two_stocks.txt", "Found more than 1 STOCK object"},
        ErrorCase{"board_row_place_twice.txt",
                  "Error in object number: 2 Place in the row is used twice!"},
        ErrorCase{"board_start_card_twice.txt", "Not enough start card for object 2"},
        ErrorCase{"board_no_stock_51_cards.txt", "STOCK object not found!"},
        ErrorCase{"board_no_waste.txt", "WASTE object not found!"},
        ErrorCase{"board_too_many_cards.txt", "Too many start amount cards is set!"},
        ErrorCase{"board_base_index_invalid.txt",
                  "Error in object number: 2 Invalid index of base card!"},
        ErrorCase{"board_base_object_empty.txt",
                  "Error in object number: 2 Base object has not card!"},
        ErrorCase{"board_not_enough_base.txt", "Not enough base card!"},
        ErrorCase{"board_foundation_missing.txt", "Object FOUNDATION is not found!"},
        ErrorCase{"board_cards_left_without_stock.txt",
                  "Not all cards are dealt and there is no STOCK object!"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Events, LoaderErrorTest,
    ::testing::Values(ErrorCase{"event_index_invalid.txt", "Event error! Invalid index."},
                      ErrorCase{"event_no_objects.txt", "Object index for events not found!"},
                      ErrorCase{"event_target_invalid.txt", "Event error! Invalid target index."},
                      ErrorCase{"event_target_absent.txt", "Event error! Invalid target index."}),
    CaseName);

}  // namespace
}  // namespace tarnwick::testing
