// SPDX-License-Identifier: GPL-3.0-or-later
// Hints, the Demo and the frictions of play in the real window: the FreeCell deal whose
// hints went round in circles, a deal lost from the start, the Demo stopping at any input
// and never counted as a win, Exit counting the game once, the move counter, Click to move
// and the game resumed at the next start.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "app/qt/command_ids.h"
#include "app/qt/status_panel.h"
#include "app/resume_game.h"
#include "engine/history.h"
#include "library/statistics_file.h"
#include "window_test_support.h"

namespace tarnwick::testing {
namespace {

constexpr int kAnswerMs = 10000;  // far more than any answer takes; a hang still ends

class HintsWindowTest : public ::testing::Test {
 protected:
  void Use(const char* shippedScript, const std::vector<std::string>& play = {}) {
    dir.Write(std::string("Script/") + shippedScript,
              ReadFile(ShippedDataDir() / "Script" / shippedScript));
    const std::string game = shippedScript;
    WritePlaySettings(dir, play, game.substr(0, game.size() - 4));
  }
  static QString Note(WindowUnderTest& app) { return app.window().statusPanel().note(); }
  // The slot of the object whose top card is rank of suit, or -1.
  static int PileTopped(const GameState& game, int rank, Suit suit) {
    for (int slot = 0; slot < ObjectCount(game); ++slot) {
      const Card top = game.position.top(slot);
      if (game.count(slot) > 0 && top.rank == rank && top.suit == suit) return slot;
    }
    return -1;
  }
  Statistics Written() const { return ParseStatistics(dir.Read("statistics.ini")); }

  WindowWorkDir dir{{"window_coin.txt", "window_play.txt"}};
};

// Deal 2515297334, 2♦ dragged onto 3♣, then H, H again and again: the hints used to go
// back and forth between two positions for ever. Now every hinted move reaches a position
// the game has not been in, and the hints win.
TEST_F(HintsWindowTest, TheFreeCellDealThatWentRoundInCirclesIsWon) {
  Use("FreeCell.txt");
  WindowUnderTest app(dir);
  PlayDeal(app, 2515297334u);
  const int two = PileTopped(app.board().game, 2, Suit::kDiamonds);
  const int three = PileTopped(app.board().game, 3, Suit::kClubs);
  ASSERT_GE(two, 0);
  ASSERT_GE(three, 0);
  app.Drag(app.TopCardCentre(two), app.TopCardCentre(three));
  ASSERT_EQ(PileTopped(app.board().game, 2, Suit::kDiamonds), three);
  HintCommand& hint = app.window().solverAids().hint();
  const size_t messagesBefore = app.messages.size();
  for (int move = 0; move < 1000 && app.messages.size() == messagesBefore; ++move) {
    const size_t played = hint.hints().played().size();
    app.window().RunCommand(kCmdHint);
    ASSERT_TRUE(WaitUntil([&] { return hint.IsFramed() || !hint.IsSearching(); }, kAnswerMs));
    ASSERT_TRUE(hint.IsFramed()) << Note(app).toStdString() << " at move " << move;
    app.window().RunCommand(kCmdHint);
    if (app.messages.size() != messagesBefore) break;  // the win's message
    EXPECT_EQ(hint.hints().played().size(), played + 1) << "a position came back at " << move;
  }
  ASSERT_GT(app.messages.size(), messagesBefore);
  EXPECT_EQ(app.messages.back(), "Congratulations! The game is won!");
}

// Klondike by threes deal 2659624950 cannot be won from the start: the verdict says so at
// once, and so does the hint, at once too, revealing nothing else.
TEST_F(HintsWindowTest, ADealLostFromTheStartIsSaidToBe) {
  Use("Klondike by threes.txt", {"SHOW WINNABLE = 1"});
  WindowUnderTest app(dir);
  PlayDeal(app, 2659624950u);
  ASSERT_TRUE(WaitUntil([&] { return Note(app) == "Cannot be won"; }, kAnswerMs))
      << Note(app).toStdString();
  app.window().RunCommand(kCmdHint);
  ASSERT_TRUE(WaitUntil([&] { return !Note(app).startsWith("Looking"); }, kAnswerMs));
  EXPECT_EQ(Note(app).toStdString(), "This deal cannot be won from here.");
  EXPECT_FALSE(app.window().solverAids().hint().IsFramed());
}

TEST_F(HintsWindowTest, TheDemoPlaysUntilAKeyOrAClickStopsIt) {
  Use("FreeCell.txt");
  WindowUnderTest app(dir);
  PlayDeal(app, 3);
  app.window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
  QTest::keyClick(&app.window(), Qt::Key_D);
  EXPECT_TRUE(app.window().demo().IsRunning());
  EXPECT_TRUE(app.window().menuAction(kCmdDemo)->isChecked());
  ASSERT_TRUE(WaitUntil([&] { return MovesSinceDeal(app.board().history) >= 2; }, kAnswerMs));
  // A key stops it, and does nothing else.
  const BoardFocus focus = app.window().keyboard().focus();
  QTest::keyClick(&app.window().boardView(), Qt::Key_Right);
  EXPECT_FALSE(app.window().demo().IsRunning());
  EXPECT_EQ(app.window().keyboard().focus().slot, focus.slot);
  const int moves = MovesSinceDeal(app.board().history);
  ProcessEventsFor(3 * kDemoPaceMs);
  EXPECT_EQ(MovesSinceDeal(app.board().history), moves);
  EXPECT_FALSE(app.window().menuAction(kCmdDemo)->isChecked());
  // Again, stopped by a click; its moves can be undone as the player's.
  app.window().RunCommand(kCmdDemo);
  ASSERT_TRUE(WaitUntil([&] { return MovesSinceDeal(app.board().history) > moves; }, kAnswerMs));
  QTest::mouseClick(&app.window().boardView(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(app.window().demo().IsRunning());
  EXPECT_TRUE(app.window().menuAction(kCmdUndo)->isEnabled());
}

// Window Coin with the Queen on top is won in two moves: by the Demo, it counts nothing.
TEST_F(HintsWindowTest, AGameTheDemoWonIsNotCountedAsWon) {
  WritePlaySettings(dir, {}, "window_coin");
  WindowUnderTest app(dir);
  const size_t messagesBefore = app.messages.size();
  for (uint32_t number = 1; app.messages.size() == messagesBefore && number < 40; ++number) {
    PlayDeal(app, number);
    app.window().RunCommand(kCmdDemo);
    WaitUntil([&] { return !app.window().demo().IsRunning(); }, kAnswerMs);
  }
  ASSERT_GT(app.messages.size(), messagesBefore) << "the Demo won no deal";
  const GameRecord* coin = FindGame(app.window().statistics().statistics(), "window_coin");
  EXPECT_TRUE(coin == nullptr || coin->won == 0);
}

// Exit is a command like any other, and the refresh after it came too late: the game was
// counted twice and written as still in play.
TEST_F(HintsWindowTest, ExitCountsTheGameOnceAndLeavesNothingInPlay) {
  WritePlaySettings(dir, {}, "window_play");
  {
    WindowUnderTest app(dir);
    const QPoint stock = app.TopCardCentre(0);
    app.Press(Qt::LeftButton, stock);
    app.Release(Qt::LeftButton, stock);
    app.window().RunCommand(kCmdExit);
  }
  const Statistics written = Written();
  ASSERT_EQ(written.games.size(), 1u);
  EXPECT_EQ(written.games[0].played, 1);
  EXPECT_FALSE(written.games[0].inPlay);
  EXPECT_EQ(dir.Read("statistics.ini").find("IN PLAY"), std::string::npos);
}

TEST_F(HintsWindowTest, TheMoveCounterCountsMovesAndUndoCountsBack) {
  WritePlaySettings(dir, {}, "window_play");
  WindowUnderTest app(dir);
  EXPECT_EQ(app.window().movesText().toStdString(), "Moves: 0");
  const QPoint stock = app.TopCardCentre(0);
  for (int k = 0; k < 3; ++k) {
    app.Press(Qt::LeftButton, stock);
    app.Release(Qt::LeftButton, stock);
  }
  EXPECT_EQ(app.window().movesText().toStdString(), "Moves: 3");
  app.window().RunCommand(kCmdUndo);
  EXPECT_EQ(app.window().movesText().toStdString(), "Moves: 2");
  app.window().RunCommand(kCmdRedo);
  EXPECT_EQ(app.window().movesText().toStdString(), "Moves: 3");
  app.window().RunCommand(kCmdRestart);
  EXPECT_EQ(app.window().movesText().toStdString(), "Moves: 0");
}

// Window Coin's Queen goes home with one click when Click to move is on, not before.
TEST_F(HintsWindowTest, ClickToMovePlaysTheClickedCard) {
  WritePlaySettings(dir, {}, "window_coin");
  WindowUnderTest app(dir);
  constexpr int kFoundation = 0;
  constexpr int kTableau = 1;
  const int before = CardsIn(app.board(), kFoundation);
  const QPoint top = app.TopCardCentre(kTableau);
  app.Press(Qt::LeftButton, top);
  app.Release(Qt::LeftButton, top);
  EXPECT_EQ(CardsIn(app.board(), kFoundation), before) << "off: a click only picks up";
  app.window().RunCommand(kCmdClickToMove);
  EXPECT_EQ(app.settings().clickToMove, OnOff::kOn);
  // Deals until the Queen is on top, which the foundation takes.
  for (uint32_t number = 1; number < 40 && CardsIn(app.board(), kFoundation) == before; ++number) {
    PlayDeal(app, number);
    app.Press(Qt::LeftButton, top);
    app.Release(Qt::LeftButton, top);
  }
  EXPECT_EQ(CardsIn(app.board(), kFoundation), before + 1);
}

// Exit keeps the game; the next start deals it again, cards and deal number as they were.
TEST_F(HintsWindowTest, TheGameIsResumedAtTheNextStart) {
  WritePlaySettings(dir, {"RESUME GAME = 1"}, "window_play");
  std::unique_ptr<GameState> left;
  {
    WindowUnderTest app(dir);
    const QPoint stock = app.TopCardCentre(0);
    app.Press(Qt::LeftButton, stock);
    app.Release(Qt::LeftButton, stock);
    left = std::make_unique<GameState>(app.board().game);
    app.window().RunCommand(kCmdExit);
  }
  ASSERT_TRUE(HasGameToResume(dir.path()));
  {
    WindowUnderTest app(dir);
    EXPECT_TRUE(SamePiles(app.board().game, *left));
    EXPECT_EQ(app.board().game.dealNumber, left->dealNumber);
    app.window().RunCommand(kCmdResumeGame);  // off again
    app.window().RunCommand(kCmdExit);
  }
  EXPECT_FALSE(HasGameToResume(dir.path()));
}

}  // namespace
}  // namespace tarnwick::testing
