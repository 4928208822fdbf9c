// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's aids through the real window with their worker threads: Hint, winnable
// deals only and the verdict after each move. Window Coin deals the Queen and King of
// spades onto its one tableau: with the Queen on top the game is won in two moves, with
// the King on top it is lost; which one depends on the deal.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/qt/command_ids.h"
#include "app/qt/status_panel.h"
#include "engine/host.h"
#include "engine/script_loader.h"
#include "window_test_support.h"

namespace tarnwick::testing {
namespace {

constexpr int kFoundation = 0;
constexpr int kTableau = 1;
constexpr int kAnswerMs = 5000;  // far more than any answer takes; a hang still ends

// Whether deal `number` of Window Coin has the Queen on top, as the loader deals it.
bool QueenOnTop(const WindowWorkDir& dir, uint32_t number) {
  auto board = std::make_unique<Board>();
  board->random.Seed(number);
  SilentHost host;
  EXPECT_TRUE(LoadGameScript(*board, host, dir.ScriptFolder(), "window_coin.txt").ok());
  return board->game.position.top(kTableau).rank == kQueen;
}

// The first deal number from 1 on with the Queen on top (won) or not (lost).
uint32_t FirstDeal(const WindowWorkDir& dir, bool won) {
  for (uint32_t number = 1;; ++number) {
    if (QueenOnTop(dir, number) == won) return number;
  }
}

class SolverAidsTest : public ::testing::Test {
 protected:
  WindowWorkDir dir{{"window_coin.txt", "window_play.txt"}};
  void Settings(const std::vector<std::string>& play, const char* game = "window_coin") {
    WritePlaySettings(dir, play, game);
  }
  static QString Note(WindowUnderTest& app) { return app.window().statusPanel().note(); }
};

TEST_F(SolverAidsTest, HintFramesTheMoveSaysItAndASecondHintPlaysIt) {
  Settings({});
  WindowUnderTest app(dir);
  PlayDeal(app, FirstDeal(dir, true));
  HintCommand& hint = app.window().solverAids().hint();
  app.window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));

  QTest::keyClick(&app.window(), Qt::Key_H);
  // The command returns before the answer: the search runs on the worker.
  EXPECT_FALSE(hint.IsFramed());
  EXPECT_EQ(Note(app).toStdString(), "Looking for a hint...");
  ASSERT_TRUE(WaitUntil([&] { return hint.IsFramed(); }, kAnswerMs));
  EXPECT_EQ(Note(app).toStdString(), "Move the queen of spades to the foundation.");
  // The Queen's card and the foundation's top are framed, and the frame is painted.
  const std::vector<QRect> frames = hint.FrameRects();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frames[0].contains(app.TopCardCentre(kTableau)));
  EXPECT_TRUE(frames[1].contains(app.TopCardCentre(kFoundation)));
  const QImage shown = app.Grab();
  const QRgb frameColour = qRgb(255, 140, 0);
  const QPoint corner = frames[0].topLeft() - QPoint(4, 4);
  EXPECT_EQ(shown.pixel(corner), frameColour);
  ASSERT_EQ(CardsIn(app.board(), kTableau), 2) << "a hint alone moves nothing";

  // The hint is played as a move of the player's: it can be undone.
  QTest::keyClick(&app.window(), Qt::Key_H);
  EXPECT_EQ(CardsIn(app.board(), kTableau), 1);
  EXPECT_EQ(CardsIn(app.board(), kFoundation), 51);
  EXPECT_FALSE(hint.IsFramed());
  EXPECT_TRUE(Note(app).isEmpty());
  EXPECT_TRUE(app.window().menuAction(kCmdUndo)->isEnabled());
}

TEST_F(SolverAidsTest, TheFrameGoesAfterAWhileAndWithAnyMove) {
  Settings({});
  WindowUnderTest app(dir);
  PlayDeal(app, FirstDeal(dir, true));
  HintCommand& hint = app.window().solverAids().hint();
  app.window().RunCommand(kCmdHint);
  ASSERT_TRUE(WaitUntil([&] { return hint.IsFramed(); }, kAnswerMs));
  ProcessEventsFor(kHintFrameMs / 2);
  EXPECT_TRUE(hint.IsFramed());
  ASSERT_TRUE(WaitUntil([&] { return !hint.IsFramed(); }, kAnswerMs));
  EXPECT_TRUE(Note(app).isEmpty());

  // A move of the player's drops the hint at once, and so does a new deal.
  app.window().RunCommand(kCmdHint);
  ASSERT_TRUE(WaitUntil([&] { return hint.IsFramed(); }, kAnswerMs));
  const QPoint queen = app.TopCardCentre(kTableau);
  app.Press(Qt::RightButton, queen);
  app.Release(Qt::RightButton, queen);
  ASSERT_EQ(CardsIn(app.board(), kFoundation), 51);
  EXPECT_FALSE(hint.IsFramed());
  app.window().RunCommand(kCmdHint);
  app.window().RunCommand(kCmdRestart);
  EXPECT_FALSE(hint.IsSearching());
  ProcessEventsFor(300);
  EXPECT_FALSE(hint.IsFramed()) << "the answer for the old deal was dropped";
}

TEST_F(SolverAidsTest, HintSaysWhenTheGameCannotBeWon) {
  Settings({});
  WindowUnderTest app(dir);
  PlayDeal(app, FirstDeal(dir, false));
  app.window().RunCommand(kCmdHint);
  ASSERT_TRUE(WaitUntil([&] { return !Note(app).startsWith("Looking"); }, kAnswerMs));
  EXPECT_EQ(Note(app).toStdString(), "This deal cannot be won from here.");
  EXPECT_FALSE(app.window().solverAids().hint().IsFramed());
  // H again asks again; nothing is played.
  app.window().RunCommand(kCmdHint);
  EXPECT_EQ(CardsIn(app.board(), kTableau), 2);
}

TEST_F(SolverAidsTest, TheVerdictFollowsEveryMove) {
  Settings({"SHOW WINNABLE = 1"});
  WindowUnderTest app(dir);
  EXPECT_TRUE(app.window().menuAction(kCmdShowWinnable)->isChecked());
  const PositionVerdict& verdict = app.window().solverAids().verdict();
  struct Step {
    bool won;
    const char* said;
  };
  for (const Step step : {Step{true, "Winnable"}, Step{false, "Cannot be won"}}) {
    PlayDeal(app, FirstDeal(dir, step.won));
    ASSERT_TRUE(WaitUntil([&] { return !verdict.IsJudging(); }, kAnswerMs));
    EXPECT_EQ(Note(app).toStdString(), step.said);
  }
  // Judged again after a move; switched off, it says nothing more.
  PlayDeal(app, FirstDeal(dir, true));
  const QPoint queen = app.TopCardCentre(kTableau);
  app.Press(Qt::RightButton, queen);
  app.Release(Qt::RightButton, queen);
  EXPECT_TRUE(verdict.IsJudging() || Note(app) == "Winnable");
  ASSERT_TRUE(WaitUntil([&] { return !verdict.IsJudging(); }, kAnswerMs));
  EXPECT_EQ(Note(app).toStdString(), "Winnable");
  app.window().RunCommand(kCmdShowWinnable);
  EXPECT_TRUE(Note(app).isEmpty());
  EXPECT_FALSE(app.window().menuAction(kCmdShowWinnable)->isChecked());
  EXPECT_EQ(app.settings().showWinnable, OnOff::kOff);
}

// Every new deal is one the solver won: the first, each Restart, and the deal after a win.
TEST_F(SolverAidsTest, WinnableDealsOnlyDealsOnlyWonDeals) {
  Settings({"WINNABLE DEALS ONLY = 1"});
  WindowUnderTest app(dir);
  ASSERT_TRUE(WaitUntil([&] { return app.board().game.isGameLoaded; }, kAnswerMs));
  EXPECT_TRUE(app.window().menuAction(kCmdWinnableDealsOnly)->isChecked());
  EXPECT_TRUE(app.window().menuAction(kCmdWinnableDealsOnly)->isEnabled());
  std::vector<uint32_t> dealt;
  for (int k = 0; k < 8; ++k) {
    ASSERT_TRUE(WaitUntil([&] { return app.board().game.isGameLoaded; }, kAnswerMs));
    ASSERT_TRUE(app.board().game.dealNumber.has_value());
    dealt.push_back(*app.board().game.dealNumber);
    EXPECT_TRUE(QueenOnTop(dir, dealt.back())) << dealt.back();
    EXPECT_EQ(CardsIn(app.board(), kTableau), 2);
    if (k == 3) {
      // Won by hand: the deal after the win is chosen too.
      for (int move = 0; move < 2; ++move) {
        const QPoint top = app.TopCardCentre(kTableau);
        app.Press(Qt::RightButton, top);
        app.Release(Qt::RightButton, top);
      }
      ASSERT_TRUE(WaitUntil(
          [&] {
            return app.board().game.dealNumber != dealt.back() && app.board().game.isGameLoaded;
          },
          kAnswerMs));
      continue;
    }
    // The next deal was found while this one was played: Restart deals it at once.
    ASSERT_TRUE(WaitUntil([&] { return !app.window().solverAids().dealSearch().IsSearching(); },
                          kAnswerMs));
    app.window().RunCommand(kCmdRestart);
    EXPECT_EQ(app.window().solverAids().waitNote(), nullptr);
  }
  std::sort(dealt.begin(), dealt.end());
  EXPECT_EQ(std::unique(dealt.begin(), dealt.end()), dealt.end()) << "every deal is another";
}

// Where no deal is won, the wait ends with an undecided or plain deal said to be
// unverified: at once when Cancel is pressed, else when the search gives up or the wait's
// time is over.
TEST_F(SolverAidsTest, WithoutAWinnableDealTheWaitEndsInAnUnverifiedDeal) {
  Settings({"WINNABLE DEALS ONLY = 1"}, "window_play");
  WindowUnderTest app(dir);
  SolverAids& aids = app.window().solverAids();
  ASSERT_NE(aids.waitNote(), nullptr);
  EXPECT_FALSE(app.board().game.isGameLoaded);
  EXPECT_TRUE(aids.waitNote()->isVisible());
  EXPECT_EQ(aids.waitNote()->labelText().toStdString(), "Looking for a deal that can be won...");
  QPushButton* cancel = aids.waitNote()->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text().toStdString(), "Cancel");
  cancel->click();
  EXPECT_EQ(aids.waitNote(), nullptr);
  EXPECT_TRUE(app.board().game.isGameLoaded);
  EXPECT_EQ(Note(app).toStdString(), "This deal is not verified as winnable.");

  const std::optional<uint32_t> first = app.board().game.dealNumber;
  app.window().RunCommand(kCmdRestart);
  ASSERT_NE(aids.waitNote(), nullptr);
  EXPECT_EQ(app.board().game.dealNumber, first) << "the old deal stays while the wait lasts";
  ASSERT_TRUE(WaitUntil([&] { return aids.waitNote() == nullptr; }, kDealWaitMs + 2000));
  EXPECT_NE(app.board().game.dealNumber, first);
  EXPECT_EQ(Note(app).toStdString(), "This deal is not verified as winnable.");

  // Switched off, Restart deals at once and the note goes with the unverified deal.
  app.window().RunCommand(kCmdWinnableDealsOnly);
  EXPECT_EQ(app.settings().winnableDealsOnly, OnOff::kOff);
  app.window().RunCommand(kCmdRestart);
  EXPECT_EQ(aids.waitNote(), nullptr);
  EXPECT_TRUE(Note(app).isEmpty());
}

// The choice is greyed for a game whose deals the solver leaves undecided too often, and
// deals there are dealt as usual; a table without the game greys nothing.
TEST_F(SolverAidsTest, WinnableDealsOnlyIsGreyedWhereTheSolverDecidesTooFew) {
  Settings({"WINNABLE DEALS ONLY = 1"}, "window_play");
  dir.Write("win-rates.csv",
            "name,deals,won,lost,unknown,rate,low,high,median_ms,p95_ms\n"
            "Window Play,100,0,70,30,0.0,0.0,3.7,1,2\n"
            "Window Coin,100,50,40,10,50.0,40.4,59.6,1,2\n");
  WindowUnderTest app(dir);
  EXPECT_TRUE(app.board().game.isGameLoaded) << "dealt at once";
  EXPECT_EQ(app.window().solverAids().waitNote(), nullptr);
  EXPECT_FALSE(app.window().menuAction(kCmdWinnableDealsOnly)->isEnabled());
  EXPECT_TRUE(app.window().menuAction(kCmdWinnableDealsOnly)->isChecked());
  app.window().RunCommand(kCmdRestart);
  EXPECT_EQ(app.window().solverAids().waitNote(), nullptr);
  // The greyed item and the status bar say why.
  const std::string why =
      "Winnable deals only is not available for this game: the solver decides too few of its "
      "deals (30 % undecided).";
  EXPECT_EQ(app.window().menuAction(kCmdWinnableDealsOnly)->toolTip().toStdString(), why);
  EXPECT_EQ(Note(app).toStdString(), why);

  app.board().progress.currentGame = "window_coin";
  app.window().RunCommand(kCmdRestart);  // deals as usual: the old game was greyed
  ASSERT_TRUE(app.board().game.isGameLoaded);
  EXPECT_TRUE(app.window().menuAction(kCmdWinnableDealsOnly)->isEnabled());
  EXPECT_EQ(app.window().menuAction(kCmdWinnableDealsOnly)->toolTip().toStdString(),
            "Winnable deals only");
}

// The search skips exactly the deals the solver does not win, in the order Restart would
// deal them: each next deal is the generator's state after the one before.
TEST(WinnableDealSearchTest, FindsTheFirstWonDealInTheOrderRestartDealsThem) {
  WindowWorkDir dir{{"window_coin.txt"}};
  const uint32_t start = FirstDeal(dir, false);
  uint32_t expected = start;
  int skipped = 0;
  for (;; ++skipped) {
    auto board = std::make_unique<Board>();
    board->random.Seed(expected);
    SilentHost host;
    ASSERT_TRUE(LoadGameScript(*board, host, dir.ScriptFolder(), "window_coin.txt").ok());
    if (board->game.position.top(kTableau).rank == kQueen) break;
    expected = board->random.state();
  }
  ASSERT_GE(skipped, 1);

  WinnableDealSearch search(dir.ScriptFolder());
  int done = 0;
  search.SetOnDone([&] { ++done; });
  search.Prepare("window_coin", start);
  EXPECT_TRUE(search.IsSearching());
  ASSERT_TRUE(WaitUntil([&] { return done == 1; }, kAnswerMs));
  EXPECT_EQ(search.triesMade(), skipped + 1);
  EXPECT_FALSE(search.TakeWinnable("window_play", std::nullopt).has_value()) << "another game";
  EXPECT_FALSE(search.TakeWinnable("window_coin", expected).has_value()) << "the deal on the board";
  EXPECT_EQ(search.TakeWinnable("window_coin", std::nullopt), expected);
  EXPECT_FALSE(search.TakeWinnable("window_coin", std::nullopt).has_value()) << "taken once";

  // A game that does not load ends the search at once.
  search.Prepare("no such game", start);
  ASSERT_TRUE(WaitUntil([&] { return done == 2; }, kAnswerMs));
  EXPECT_FALSE(search.TakeWinnable("no such game", std::nullopt).has_value());
  EXPECT_FALSE(search.TakeUndecided("no such game", std::nullopt).has_value());
}

// Closing the window cancels what the solver is doing rather than waiting for its
// budgets (seconds each): the window is gone long before a search would end.
TEST(SolverAidsStallTest, ClosingTheWindowCancelsTheSearches) {
  WindowWorkDir dir;
  dir.CopyShippedScripts();
  dir.WriteSettingsLines({"[PLAY]", "ANIMATION = 0", "SHOW WINNABLE = 1", "WINNABLE DEALS ONLY = 1",
                          "[LAST]", "GAME = Spider four suits"});
  auto app = std::make_unique<WindowUnderTest>(dir);
  SolverAids& aids = app->window().solverAids();
  if (aids.waitNote() != nullptr) aids.waitNote()->findChild<QPushButton*>()->click();
  ASSERT_TRUE(app->board().game.isGameLoaded);
  app->window().RunCommand(kCmdHint);
  ASSERT_TRUE(aids.hint().IsSearching());
  ASSERT_TRUE(aids.verdict().IsJudging() || aids.dealSearch().IsSearching());
  QElapsedTimer closing;
  closing.start();
  app->window().close();
  app.reset();
  EXPECT_LT(closing.elapsed(), 1000);
}

// The window's event loop keeps turning while the solver works on a large game.
TEST(SolverAidsStallTest, TheEventLoopNeverWaitsForTheSolver) {
  WindowWorkDir dir;
  dir.CopyShippedScripts();
  dir.WriteSettingsLines({"[PLAY]", "ANIMATION = 0", "SHOW WINNABLE = 1", "WINNABLE DEALS ONLY = 1",
                          "[LAST]", "GAME = Klondike"});
  WindowUnderTest app(dir);
  SolverAids& aids = app.window().solverAids();
  if (aids.waitNote() != nullptr) aids.waitNote()->findChild<QPushButton*>()->click();
  ASSERT_TRUE(app.board().game.isGameLoaded);
  QElapsedTimer clock;
  clock.start();
  qint64 last = 0;
  qint64 longest = 0;
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    longest = std::max(longest, clock.elapsed() - last);
    last = clock.elapsed();
  });
  tick.start(1);
  // The commands' own work (a deal, its layout) is not the solver's: it is left out.
  auto command = [&](int id) {
    app.window().RunCommand(id);
    last = clock.elapsed();
  };
  for (int k = 0; k < 3; ++k) {
    command(kCmdHint);
    ProcessEventsFor(200);
    command(kCmdRestart);
    ProcessEventsFor(200);
  }
  ProcessEventsFor(500);
  tick.stop();
  // A search on the UI thread would hold it for its whole budget (up to seconds); the
  // bound leaves room for a busy machine.
  EXPECT_LT(longest, 250) << "longest event-loop stall in ms";
  RecordProperty("LongestStallMs", static_cast<int>(longest));
}

}  // namespace
}  // namespace tarnwick::testing
