// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/board_focus.h"

#include <gtest/gtest.h>

#include "engine/moves.h"
#include "support/board_builder.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

using testing::AddObject;
using testing::MakeBoard;
using testing::SetPile;

// A stock and waste above two tableaus:   S  W
//                                        T1 T2
class BoardFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    board = MakeBoard();
    SetPile(*board, AddObject(*board, ObjectType::kStock, 0, 0), "#2C");
    SetPile(*board, AddObject(*board, ObjectType::kWaste, 7, 0), "");
    SetPile(*board, AddObject(*board, ObjectType::kTableau, 0, 10), "#KS #QS 9C 8H 7S");
    SetPile(*board, AddObject(*board, ObjectType::kTableau, 7, 10), "");
  }
  BoardFocus Step(BoardFocus from, FocusStep step) const {
    return MoveFocus(board->game, board->layout, from, step);
  }
  std::unique_ptr<Board> board;
};

struct StepCase {
  BoardFocus from;
  FocusStep step;
  BoardFocus to;
};

TEST_F(BoardFocusTest, ArrowsWalkTheOpenCardsAndTheNeighbours) {
  const StepCase cases[] = {
      {{2, 4}, FocusStep::kUp, {2, 3}},     // up the open run
      {{2, 2}, FocusStep::kUp, {0, 0}},     // past its deepest open card: the stock above
      {{2, 2}, FocusStep::kDown, {2, 3}},   //
      {{2, 4}, FocusStep::kDown, {2, 4}},   // nothing below: stays
      {{2, 3}, FocusStep::kRight, {3, 0}},  // the empty tableau beside it
      {{3, 0}, FocusStep::kLeft, {2, 2}},   // into a pile from the side: its deepest takeable card
      {{0, 0}, FocusStep::kDown, {2, 2}},   // and from above
      {{0, 0}, FocusStep::kLeft, {0, 0}},   // nothing to the left
      {{1, 0}, FocusStep::kLeft, {0, 0}},
  };
  for (const StepCase& c : cases) {
    const BoardFocus to = Step(c.from, c.step);
    EXPECT_EQ(to.slot, c.to.slot) << c.from.slot << "/" << c.from.card;
    EXPECT_EQ(to.card, c.to.card) << c.from.slot << "/" << c.from.card;
  }
}

// Where a run cannot be taken whole (one card a move, or a run broken below its top), the
// focus comes in on the deepest card a press can take, down to the top card alone.
TEST_F(BoardFocusTest, ComingIntoAPileLandsOnTheDeepestCardThatCanBeTaken) {
  struct Case {
    const char* pile;
    int maxMove;
    int card;
  };
  for (const Case& c : {Case{"#KS #QS 9C 8H 7S", 1, 4}, Case{"#KS #QS 9C 8H 7S", 2, 3},
                        Case{"#KS 9C 8H 7S", 0, 1}, Case{"#KS 9C 9D 8S", 0, 2}}) {
    SetPile(*board, 2, c.pile);
    EditDefinition(board->game).objects[2].maxMove = c.maxMove;
    for (const FocusStep step : {FocusStep::kLeft, FocusStep::kDown}) {
      const BoardFocus from = step == FocusStep::kLeft ? BoardFocus{3, 0} : BoardFocus{0, 0};
      const BoardFocus to = Step(from, step);
      EXPECT_EQ(to.slot, 2) << c.pile;
      EXPECT_EQ(to.card, c.card) << c.pile << " max " << c.maxMove;
    }
  }
}

TEST_F(BoardFocusTest, AFocusLeftOnACardThatWentIsMovedBackOntoThePile) {
  BoardFocus stale{2, 4};
  SetPile(*board, 2, "#KS 9C");
  const BoardFocus valid = ValidFocus(board->game, stale);
  EXPECT_EQ(valid.slot, 2);
  EXPECT_EQ(valid.card, 1);
  EXPECT_EQ(ValidFocus(board->game, BoardFocus{}).slot, 0);
  EditDefinition(board->game).objectCount = 0;
  EXPECT_EQ(ValidFocus(board->game, stale).slot, -1);
}

// A press at the focus point takes the focused card and the cards on it.
TEST_F(BoardFocusTest, APressAtTheFocusPointTakesTheFocusedCardAndWhatLiesOnIt) {
  for (int card = 2; card <= 4; ++card) {
    auto played = MakeBoard();
    played->game = board->game;
    testing::RecordingHost host;
    const Point at = FocusPoint(played->game, played->layout, BoardFocus{2, card});
    PressObjectAt(*played, host, 2, at);
    EXPECT_EQ(CountCards(played->drag.dragCards), 5 - card) << card;
  }
}

}  // namespace
}  // namespace tarnwick
