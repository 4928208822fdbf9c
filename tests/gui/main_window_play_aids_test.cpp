// SPDX-License-Identifier: GPL-3.0-or-later
// The play aids through the real window: double-click, automatic play with its undo,
// the animation, keyboard play and the accessible board.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMouseEvent>
#include <QTest>

#include "app/qt/command_ids.h"
#include "engine/history.h"
#include "view/card_placement.h"
#include "view/qt/board_animation.h"
#include "window_test_support.h"

namespace tarnwick::testing {
namespace {

// Slots of window_play_aids.txt: foundations 2-5 (hearts go to the first), a cell with
// the Ace of hearts, a tableau of a face-down Ace of spades under the Two of hearts, a
// tableau with the Nine of clubs.
constexpr int kStock = 0;
constexpr int kWaste = 1;
constexpr int kFirstFoundation = 2;
constexpr int kCell = 6;
constexpr int kTwoOverAce = 7;
constexpr int kNine = 8;

class PlayAidsTest : public ::testing::Test {
 protected:
  WindowWorkDir dir{{"window_play_aids.txt", "window_nearly_won.txt"}};
  void Play(const char* game, const std::vector<std::string>& playLines = {"ANIMATION = 0"}) {
    std::vector<std::string> lines{"[PLAY]"};
    lines.insert(lines.end(), playLines.begin(), playLines.end());
    lines.push_back("[LAST]");
    lines.push_back(std::string("GAME = ") + game);
    dir.WriteSettingsLines(lines);
  }
};

// Press, release, then the second press as the system delivers a double-click.
void DoubleClick(WindowUnderTest& app, QPoint at) {
  app.Press(Qt::LeftButton, at);
  app.Release(Qt::LeftButton, at);
  QMouseEvent second(QEvent::MouseButtonDblClick, at, app.window().boardView().mapToGlobal(at),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&app.window().boardView(), &second);
  app.Release(Qt::LeftButton, at);
}

void Key(WindowUnderTest& app, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(&app.window().boardView(), key, modifiers);
}

TEST_F(PlayAidsTest, DoubleClickSendsTheCardAndOneUndoTakesItBack) {
  Play("window_play_aids");
  WindowUnderTest app(dir);
  ASSERT_TRUE(app.board().game.isGameLoaded);
  ASSERT_EQ(CardsIn(app.board(), kCell), 1);
  // The first click lifts the Ace and puts it back on its cell, which counts as a move.
  const QPoint cell = app.TopCardCentre(kCell);
  DoubleClick(app, cell);
  EXPECT_EQ(CardsIn(app.board(), kCell), 0);
  EXPECT_EQ(app.board().drag.cursorPos.x, cell.x()) << "the status bar describes the cell";
  EXPECT_EQ(app.board().drag.cursorPos.y, cell.y());
  ASSERT_EQ(CardsIn(app.board(), kFirstFoundation), 1);
  EXPECT_FALSE(HoldsCards(app.board().drag));
  EXPECT_FALSE(app.board().drag.isMouseHeld);
  app.window().RunCommand(kCmdUndo);
  EXPECT_EQ(CardsIn(app.board(), kCell), 1);
  EXPECT_EQ(CardsIn(app.board(), kFirstFoundation), 0);
  EXPECT_FALSE(CanUndo(app.board().history)) << "the put-back left no position behind";
}

TEST_F(PlayAidsTest, DoubleClickOnACardThatCannotGoDoesNothing) {
  Play("window_play_aids");
  WindowUnderTest app(dir);
  DoubleClick(app, app.TopCardCentre(kNine));
  EXPECT_EQ(CardsIn(app.board(), kNine), 1);
  EXPECT_FALSE(HoldsCards(app.board().drag));
  for (int f = 0; f < 4; ++f) EXPECT_EQ(CardsIn(app.board(), kFirstFoundation + f), 0);
  EXPECT_FALSE(CanUndo(app.board().history));
}

TEST_F(PlayAidsTest, AutomaticPlayFollowsAMoveAndIsUndoneWithIt) {
  Play("window_play_aids", {"ANIMATION = 0", "TURN UNCOVERED CARDS = 1", "MOVE SAFE CARDS = 1"});
  WindowUnderTest app(dir);
  EXPECT_TRUE(app.window().menuAction(kCmdMoveSafeCards)->isChecked());
  for (int slot : {kCell, kTwoOverAce}) {
    const QPoint at = app.TopCardCentre(slot);
    app.Press(Qt::RightButton, at);
    app.Release(Qt::RightButton, at);
  }
  // The Two uncovered the Ace of spades: it was turned and, as no card can ever lie on
  // an Ace, sent to a foundation.
  EXPECT_EQ(CardsIn(app.board(), kTwoOverAce), 0);
  EXPECT_EQ(CardsIn(app.board(), kFirstFoundation), 2);
  EXPECT_EQ(CardsIn(app.board(), kFirstFoundation + 1), 1);
  app.window().RunCommand(kCmdUndo);
  ASSERT_EQ(CardsIn(app.board(), kTwoOverAce), 2);
  EXPECT_FALSE(app.board().game.position.card(kTwoOverAce, 0).IsFaceUp());
  EXPECT_EQ(CardsIn(app.board(), kFirstFoundation), 1);
  EXPECT_EQ(CardsIn(app.board(), kFirstFoundation + 1), 0);
}

TEST_F(PlayAidsTest, AutomaticPlayIsOffUntilSwitchedOn) {
  Play("window_play_aids");
  WindowUnderTest app(dir);
  EXPECT_FALSE(app.window().menuAction(kCmdTurnUncoveredCards)->isChecked());
  const QPoint two = app.TopCardCentre(kTwoOverAce);
  const auto sendTheTwo = [&] {
    app.Press(Qt::RightButton, two);
    app.Release(Qt::RightButton, two);
  };
  app.Drag(app.TopCardCentre(kCell), app.TopCardCentre(kFirstFoundation));
  sendTheTwo();
  ASSERT_EQ(CardsIn(app.board(), kTwoOverAce), 1);
  EXPECT_FALSE(app.board().game.position.card(kTwoOverAce, 0).IsFaceUp());
  // Switched on by its key, the same move turns the card it uncovers.
  app.window().RunCommand(kCmdUndo);
  Key(app, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(IsOn(app.settings().turnUncoveredCards));
  sendTheTwo();
  ASSERT_EQ(CardsIn(app.board(), kTwoOverAce), 1);
  EXPECT_TRUE(app.board().game.position.card(kTwoOverAce, 0).IsFaceUp());
}

TEST_F(PlayAidsTest, CardsSlideAndInputFinishesTheSlideAtOnce) {
  Play("window_play_aids", {});
  WindowUnderTest app(dir);
  ASSERT_TRUE(IsOn(app.settings().animation));
  const QPoint cell = app.TopCardCentre(kCell);
  const QImage before = app.Grab();
  app.Press(Qt::RightButton, cell);
  app.Release(Qt::RightButton, cell);
  // The model is already at the new position; the picture is on its way.
  EXPECT_EQ(CardsIn(app.board(), kFirstFoundation), 1);
  ASSERT_TRUE(app.window().animation().IsRunning());
  // A press where no pile lies is input all the same.
  const QPoint empty(app.window().boardView().width() - 4, app.TopCardCentre(kNine).y());
  app.Press(Qt::LeftButton, empty);
  EXPECT_FALSE(app.window().animation().IsRunning());
  app.Release(Qt::LeftButton, empty);
  // Undo slides too, and finishes by itself.
  app.window().RunCommand(kCmdUndo);
  EXPECT_TRUE(app.window().animation().IsRunning());
  EXPECT_TRUE(WaitUntil([&] { return !app.window().animation().IsRunning(); }, 1000));
  EXPECT_EQ(app.Grab(), before);
}

// A click on the stock of Spider deals a card onto each of the ten columns. Animated, the
// cards leave the stock one after another, top card first, and any input puts them all in
// place at once; without the animation the board shows the deal at once.
TEST(DealAnimationTest, AStockDealOntoTheColumnsSlidesItsCardsInTurn) {
  constexpr int kStock = 0;
  constexpr int kFirstColumn = 9;
  constexpr int kColumns = 10;
  for (const bool animated : {true, false}) {
    SCOPED_TRACE(animated ? "animated" : "still");
    WindowWorkDir dir;
    dir.Write("Script/Spider one suit.txt",
              ReadFile(ShippedDataDir() / "Script" / "Spider one suit.txt"));
    dir.WriteSettingsLines({"[PLAY]", animated ? "ANIMATION = 1" : "ANIMATION = 0", "[LAST]",
                            "GAME = Spider one suit"});
    WindowUnderTest app(dir);
    ASSERT_TRUE(app.board().game.isGameLoaded);
    ASSERT_EQ(CardsIn(app.board(), kStock), 50);
    const std::vector<PlacedCard> before = PlaceCards(app.board().game, app.board().layout);
    const QPoint stock = app.TopCardCentre(kStock);
    app.Press(Qt::LeftButton, stock);
    app.Release(Qt::LeftButton, stock);
    ASSERT_EQ(CardsIn(app.board(), kStock), 40);
    EXPECT_EQ(app.window().animation().IsRunning(), animated);

    // The deal's flights: one onto each column, the stock's top card first.
    std::vector<CardFlight> flights =
        MatchFlights(before, PlaceCards(app.board().game, app.board().layout));
    ASSERT_EQ(flights.size(), static_cast<size_t>(kColumns));
    EXPECT_EQ(SpreadDeal(flights, kSlideMs, kDealGapMs), kSlideMs + (kColumns - 1) * kDealGapMs);
    std::vector<bool> columns(kColumns);
    for (size_t i = 0; i < flights.size(); ++i) {
      const CardFlight& flight = flights[i];
      EXPECT_EQ(flight.from.slot, kStock);
      const int column = flight.to.slot - kFirstColumn;
      ASSERT_TRUE(column >= 0 && column < kColumns) << flight.to.slot;
      EXPECT_FALSE(columns[column]) << "two cards onto column " << column;
      columns[column] = true;
      // Painted last is the first to leave: the top of the stock.
      EXPECT_EQ(flight.from.index, 40 + static_cast<int>(i));
      if (i > 0) {
        EXPECT_LT(flight.delay, flights[i - 1].delay);
      }
    }
    EXPECT_EQ(flights.back().delay, 0);

    if (animated) {
      QTest::keyClick(&app.window().boardView(), Qt::Key_Shift);
      EXPECT_FALSE(app.window().animation().IsRunning());
    }
  }
}

TEST_F(PlayAidsTest, DraggedCardsDoNotSlide) {
  Play("window_play_aids", {});
  WindowUnderTest app(dir);
  app.Drag(app.TopCardCentre(kCell), app.TopCardCentre(kFirstFoundation));
  EXPECT_EQ(CardsIn(app.board(), kFirstFoundation), 1);
  EXPECT_FALSE(app.window().animation().IsRunning());
}

TEST_F(PlayAidsTest, AWinCelebratesBeforeTheNewDeal) {
  Play("window_nearly_won", {});
  WindowUnderTest app(dir);
  const QPoint king = app.TopCardCentre(1);
  app.Press(Qt::RightButton, king);
  app.Release(Qt::RightButton, king);
  ASSERT_FALSE(app.messages.empty());
  EXPECT_TRUE(app.window().animation().IsRunning());
  ProcessEventsFor(50);
  EXPECT_FALSE(app.board().game.isGameLoaded) << "the deal waits for the celebration";
  EXPECT_TRUE(WaitUntil([&] { return app.board().game.isGameLoaded; }));
  EXPECT_FALSE(app.window().animation().IsRunning());
}

TEST_F(PlayAidsTest, TheKeyboardAloneWinsAGame) {
  Play("window_nearly_won");
  WindowUnderTest app(dir);
  ASSERT_TRUE(app.window().boardView().hasFocus());
  Key(app, Qt::Key_Down);  // shows the focus on the first pile, the foundation
  EXPECT_TRUE(app.window().keyboard().IsFocusShown());
  EXPECT_EQ(app.window().keyboard().focus().slot, 0);
  Key(app, Qt::Key_Down);
  EXPECT_EQ(app.window().keyboard().focus().slot, 1);
  Key(app, Qt::Key_Space);
  ASSERT_TRUE(HoldsCards(app.board().drag));
  EXPECT_FALSE(app.board().drag.isMouseHeld) << "no button is down";
  Key(app, Qt::Key_Escape);
  EXPECT_FALSE(HoldsCards(app.board().drag));
  EXPECT_EQ(CardsIn(app.board(), 1), 1);
  Key(app, Qt::Key_Return);
  Key(app, Qt::Key_Up);
  EXPECT_EQ(app.window().keyboard().focus().slot, 0);
  Key(app, Qt::Key_Space);
  ASSERT_FALSE(app.messages.empty());
  EXPECT_EQ(app.messages.back(), "Congratulations! The game is won!");
  EXPECT_EQ(app.board().progress.completed.count(), 1);
}

TEST_F(PlayAidsTest, TheKeyboardDealsFromTheStockAndDropsOnlyWhereTheRulesAllow) {
  Play("window_play_aids");
  WindowUnderTest app(dir);
  Key(app, Qt::Key_Right);  // the focus starts on the stock
  Key(app, Qt::Key_Space);
  EXPECT_EQ(CardsIn(app.board(), kWaste), 1);
  // The Nine of clubs cannot go on a foundation: Space there puts it back.
  Key(app, Qt::Key_Down);
  Key(app, Qt::Key_Right);
  ASSERT_EQ(app.window().keyboard().focus().slot, kNine);
  Key(app, Qt::Key_Space);
  ASSERT_TRUE(HoldsCards(app.board().drag));
  Key(app, Qt::Key_Up);
  Key(app, Qt::Key_Space);
  EXPECT_FALSE(HoldsCards(app.board().drag));
  EXPECT_EQ(CardsIn(app.board(), kNine), 1);
}

TEST_F(PlayAidsTest, EveryMenuCommandHasAKey) {
  Play("window_play_aids");
  WindowUnderTest app(dir);
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int command;
  } toggles[] = {
      {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, kCmdShowStatusBar},
      {Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier, kCmdShowToolBar},
      {Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier, kCmdMoveSafeCards},
      {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, kCmdAnimation},
  };
  for (const auto& toggle : toggles) {
    const bool was = app.window().menuAction(toggle.command)->isChecked();
    Key(app, toggle.key, toggle.modifiers);
    EXPECT_NE(app.window().menuAction(toggle.command)->isChecked(), was) << toggle.command;
  }
}

TEST_F(PlayAidsTest, TheBoardReadsItsPilesToAssistiveTechnology) {
  Play("window_play_aids");
  WindowUnderTest app(dir);
  QAccessibleInterface* area = QAccessible::queryAccessibleInterface(&app.window().boardView());
  ASSERT_NE(area, nullptr);
  QAccessibleInterface* board = area->child(0);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::List);
  EXPECT_EQ(board->text(QAccessible::Name).toStdString(), "Board");
  EXPECT_EQ(board->parent(), area);
  ASSERT_EQ(board->childCount(), 9);
  const auto name = [&](int slot) {
    return board->child(slot)->text(QAccessible::Name).toStdString();
  };
  EXPECT_EQ(name(kStock), "Stock, face-down card, 48 cards");
  EXPECT_EQ(name(kFirstFoundation + 1), "Foundation 2, empty");
  EXPECT_EQ(name(kCell), "Cell, ace of hearts, 1 card");
  EXPECT_EQ(name(kTwoOverAce), "Tableau 1, two of hearts, 2 cards");
  EXPECT_FALSE(board->child(kTwoOverAce)->text(QAccessible::Description).isEmpty());
  EXPECT_EQ(board->indexOfChild(board->child(kNine)), kNine);
  // The focus follows the keyboard.
  Key(app, Qt::Key_Down);
  Key(app, Qt::Key_Down);
  ASSERT_EQ(app.window().keyboard().focus().slot, kTwoOverAce);
  ASSERT_NE(board->focusChild(), nullptr);
  EXPECT_EQ(board->focusChild(), board->child(kTwoOverAce));
  EXPECT_TRUE(board->child(kTwoOverAce)->state().focused);
  EXPECT_FALSE(board->child(kNine)->state().focused);
  Key(app, Qt::Key_Space);
  EXPECT_EQ(board->text(QAccessible::Value).toStdString(), "Holding the two of hearts");
}

}  // namespace
}  // namespace tarnwick::testing
