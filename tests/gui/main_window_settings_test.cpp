// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick.ini as the window reads it at creation and writes it when it is closed.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

#include "app/qt/command_ids.h"
#include "app/qt/status_panel.h"
#include "window_test_support.h"

namespace tarnwick::testing {
namespace {

// How far a platform may move a window to keep its frame on the screen.
constexpr int kFrameSlack = 16;

std::string WithCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string WindowLines(const QRect& geometry) {
  return WithCrLf({"LEFT = " + std::to_string(geometry.left()),
                   "RIGHT = " + std::to_string(geometry.left() + geometry.width()),
                   "TOP = " + std::to_string(geometry.top()),
                   "BOTTOM = " + std::to_string(geometry.top() + geometry.height())});
}

TEST(SettingsFileTest, FirstRunWritesEveryDefault) {
  WindowWorkDir dir;
  dir.CopyShippedScripts();
  QRect geometry;
  int32_t cardSize = -1;
  {
    WindowUnderTest app(dir);
    ASSERT_TRUE(app.board().game.isGameLoaded);  // Klondike, the default game
    // Without a file the window starts on the work area (the layout may enlarge it); the
    // platform may keep its frame inside the screen.
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((app.window().geometry().topLeft() - workArea.topLeft()).manhattanLength(),
              kFrameSlack);
    app.window().close();
    geometry = app.window().geometry();
    cardSize =
        static_cast<int32_t>(app.settings().cardSize);  // auto scaling chose it for the screen
  }
  ASSERT_GE(cardSize, 0);
  ASSERT_LE(cardSize, 2);
  const std::string expected =
      WithCrLf({"[VIEW]",
                "SHADOW = 1",
                "CARD SIZE = " + std::to_string(cardSize),
                "HIGHLIGHT = 1",
                "TYPE DY = 1",
                "COLOR BORDER = 16744448",
                "ROUNDED CORNERS = 8",
                "AUTO SCALING = 1",
                "CARD SET = 2",
                "FIT TO WINDOW = 0",
                "PILE GUIDES = 0",
                "",
                "[BACKGROUND]",
                "TYPE = 0",
                "FILE NAME = ",
                "COLOR = 32768",
                "FADE = 1",
                "COLOR_2 = 16384",
                "",
                "[SUIT]",
                "TYPE = 1",
                "FILE NAME = standard 6.bmp",
                "COLOR = 8404992",
                "BORDER = 1",
                "COLOR BORDER = 8421440",
                "",
                "[SHOW]",
                "STATUS BAR = 1",
                "TOOL BAR = 0",
                "",
                "[PLAY]",
                "TURN UNCOVERED CARDS = 0",
                "MOVE SAFE CARDS = 0",
                "ANIMATION = 1",
                "WINNABLE DEALS ONLY = 0",
                "SHOW WINNABLE = 0",
                "CLICK TO MOVE = 0",
                "RESUME GAME = 0",
                "",
                "[FAVORITE]",
                "",
                "[COMPLETED]",
                "",
                "[LAST]",
                "GROUP = All",
                "GAME = Klondike",
                "",
                "",
                "[WINDOW]"}) +
      WindowLines(geometry) + WithCrLf({"", "", "[FILTER]"}) + [] {
        std::string filters;
        for (int k = 0; k < 7; ++k) {
          const std::string n = std::to_string(k);
          filters += WithCrLf({"ON_" + n + " = 0", "NUM_" + n + " = 0", "TYPE_" + n + " = 0"});
        }
        return filters;
      }();
  EXPECT_EQ(dir.Read("tarnwick.ini"), expected);
}

TEST(SettingsFileTest, SettingsSurviveARunUnchanged) {
  WindowWorkDir dir{{"window_play.txt"}};
  std::vector<std::string> lines = {"[VIEW]",
                                    "SHADOW = 2",
                                    "CARD SIZE = 0",
                                    "HIGHLIGHT = 2",
                                    "TYPE DY = 0",
                                    "COLOR BORDER = 255",
                                    "ROUNDED CORNERS = 0",
                                    "AUTO SCALING = 0",
                                    "CARD SET = 1",
                                    "FIT TO WINDOW = 0",
                                    "PILE GUIDES = 0",
                                    "",
                                    "[BACKGROUND]",
                                    "TYPE = 0",
                                    "FILE NAME = ",
                                    "COLOR = 4210752",
                                    "FADE = 0",
                                    "COLOR_2 = 16384",
                                    "",
                                    "[SUIT]",
                                    "TYPE = 0",
                                    "FILE NAME = standard 6.bmp",
                                    "COLOR = 8404992",
                                    "BORDER = 0",
                                    "COLOR BORDER = 8421440",
                                    "",
                                    "[SHOW]",
                                    "STATUS BAR = 0",
                                    "TOOL BAR = 1",
                                    "",
                                    "[PLAY]",
                                    "TURN UNCOVERED CARDS = 1",
                                    "MOVE SAFE CARDS = 1",
                                    "ANIMATION = 0",
                                    "WINNABLE DEALS ONLY = 1",
                                    "SHOW WINNABLE = 1",
                                    "CLICK TO MOVE = 1",
                                    "RESUME GAME = 0",
                                    "",
                                    "[FAVORITE]",
                                    "FAVORITE_0 = window_play",
                                    "FAVORITE_1 = Klondike",
                                    "",
                                    "[COMPLETED]",
                                    "COMPLETED_0 = window_play",
                                    "BEST_TIME_0 = 01:02:03",
                                    "",
                                    "[LAST]",
                                    "GROUP = Favorites",
                                    "GAME = window_play",
                                    "",
                                    "",
                                    "[WINDOW]",
                                    "LEFT = 30",
                                    "RIGHT = 730",
                                    "TOP = 40",
                                    "BOTTOM = 560",
                                    "",
                                    "",
                                    "[FILTER]"};
  for (int k = 0; k < 7; ++k) {
    const std::string n = std::to_string(k);
    lines.push_back("ON_" + n + " = " + std::to_string(k % 2));
    lines.push_back("NUM_" + n + " = " + std::to_string(k + 1));
    lines.push_back("TYPE_" + n + " = " + std::to_string(k % 3));
  }
  dir.WriteSettingsLines(lines);
  const std::string written = dir.Read("tarnwick.ini");
  {
    WindowUnderTest app(dir);
    // With winnable deals only, the first deal waits for the solver's.
    ASSERT_TRUE(WaitUntil([&] { return app.board().game.isGameLoaded; }, 6000));
    EXPECT_EQ(app.window().geometry(), QRect(30, 40, 700, 520));
    EXPECT_TRUE(app.window().toolBar().isVisible());
    EXPECT_FALSE(app.window().statusPanel().isVisible());
    EXPECT_EQ(app.board().layout.cardWidth, 72);
    EXPECT_TRUE(app.window().menuAction(kCmdTurnUncoveredCards)->isChecked());
    EXPECT_TRUE(app.window().menuAction(kCmdMoveSafeCards)->isChecked());
    EXPECT_FALSE(app.window().menuAction(kCmdAnimation)->isChecked());
    EXPECT_TRUE(app.window().menuAction(kCmdWinnableDealsOnly)->isChecked());
    EXPECT_TRUE(app.window().menuAction(kCmdShowWinnable)->isChecked());
    app.window().close();
  }
  EXPECT_EQ(dir.Read("tarnwick.ini"), written);
}

TEST(SettingsFileTest, AStoredRectangleBeyondTheScreenIsClipped) {
  WindowWorkDir dir{{"window_play.txt"}};
  const QSize screen = QGuiApplication::primaryScreen()->size();
  dir.WriteSettingsLines(
      {"[LAST]", "GAME = window_play", "[WINDOW]", "LEFT = " + std::to_string(screen.width() + 50),
       "RIGHT = " + std::to_string(screen.width() + 500), "TOP = 10", "BOTTOM = 500"});
  WindowUnderTest app(dir);
  EXPECT_LE(app.window().geometry().left(), kFrameSlack);
  // Clipped to the screen's width, less the frame that must stay on the screen too.
  EXPECT_GE(app.window().geometry().width(), screen.width() - kFrameSlack);
  EXPECT_LE(app.window().frameGeometry().width(), screen.width());
}

}  // namespace
}  // namespace tarnwick::testing
