// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "app/settings_file.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

// What the program writes at its first exit: every default, no lists.
constexpr std::string_view kFirstRunText =
    "[VIEW]\r\n"
    "SHADOW = 1\r\n"
    "CARD SIZE = 1\r\n"
    "HIGHLIGHT = 1\r\n"
    "TYPE DY = 1\r\n"
    "COLOR BORDER = 16744448\r\n"
    "ROUNDED CORNERS = 8\r\n"
    "AUTO SCALING = 1\r\n"
    "CARD SET = 2\r\n"
    "FIT TO WINDOW = 0\r\n"
    "PILE GUIDES = 0\r\n"
    "\r\n"
    "[BACKGROUND]\r\n"
    "TYPE = 0\r\n"
    "FILE NAME = \r\n"
    "COLOR = 32768\r\n"
    "FADE = 1\r\n"
    "COLOR_2 = 16384\r\n"
    "\r\n"
    "[SUIT]\r\n"
    "TYPE = 1\r\n"
    "FILE NAME = standard 6.bmp\r\n"
    "COLOR = 8404992\r\n"
    "BORDER = 1\r\n"
    "COLOR BORDER = 8421440\r\n"
    "\r\n"
    "[SHOW]\r\n"
    "STATUS BAR = 1\r\n"
    "TOOL BAR = 0\r\n"
    "\r\n"
    "[PLAY]\r\n"
    "TURN UNCOVERED CARDS = 0\r\n"
    "MOVE SAFE CARDS = 0\r\n"
    "ANIMATION = 1\r\n"
    "WINNABLE DEALS ONLY = 0\r\n"
    "SHOW WINNABLE = 0\r\n"
    "CLICK TO MOVE = 0\r\n"
    "RESUME GAME = 0\r\n"
    "\r\n"
    "[FAVORITE]\r\n"
    "\r\n"
    "[COMPLETED]\r\n"
    "\r\n"
    "[LAST]\r\n"
    "GROUP = All\r\n"
    "GAME = Klondike\r\n"
    "\r\n"
    "\r\n"
    "[WINDOW]\r\n"
    "LEFT = 0\r\n"
    "RIGHT = 1920\r\n"
    "TOP = 0\r\n"
    "BOTTOM = 1040\r\n"
    "\r\n"
    "\r\n"
    "[FILTER]\r\n"
    "ON_0 = 0\r\nNUM_0 = 0\r\nTYPE_0 = 0\r\n"
    "ON_1 = 0\r\nNUM_1 = 0\r\nTYPE_1 = 0\r\n"
    "ON_2 = 0\r\nNUM_2 = 0\r\nTYPE_2 = 0\r\n"
    "ON_3 = 0\r\nNUM_3 = 0\r\nTYPE_3 = 0\r\n"
    "ON_4 = 0\r\nNUM_4 = 0\r\nTYPE_4 = 0\r\n"
    "ON_5 = 0\r\nNUM_5 = 0\r\nTYPE_5 = 0\r\n"
    "ON_6 = 0\r\nNUM_6 = 0\r\nTYPE_6 = 0\r\n";

constexpr Rect kWorkArea = {0, 0, 1920, 1040};

TEST(ComposeSettingsTextTest, FirstRunWritesEveryDefault) {
  auto board = std::make_unique<Board>();
  EXPECT_EQ(ComposeSettingsText(Settings{}, board->progress, kWorkArea).view(), kFirstRunText);
}

TEST(ComposeSettingsTextTest, WritesListsTimesFilterAndNegativeEdges) {
  auto board = std::make_unique<Board>();
  board->progress.favorites.Add("Klondike");
  board->progress.favorites.Add("Spider two suits");
  board->progress.completed.Add("FreeCell");
  board->progress.bestTimes[0] = {1, 2, 3};
  board->progress.completed.Add("Golf");
  board->progress.bestTimes[1] = {0, 0, 59};
  board->progress.currentGroup = "Two decks";
  board->progress.currentGame = "Spider two suits";
  Settings settings;
  settings.filters[3] = {1, 8, 2};
  settings.filters[6] = {1, 0, 1};
  settings.cornerRadius = 0;

  std::string text = ComposeSettingsText(settings, board->progress, {-8, -4, 1000, 700}).str();
  auto contains = [&](std::string_view part) { return text.find(part) != std::string::npos; };
  EXPECT_TRUE(contains("ROUNDED CORNERS = 0\r\n"));
  EXPECT_TRUE(
      contains("[FAVORITE]\r\nFAVORITE_0 = Klondike\r\nFAVORITE_1 = Spider two suits\r\n\r\n"));
  EXPECT_TRUE(
      contains("[COMPLETED]\r\nCOMPLETED_0 = FreeCell\r\nBEST_TIME_0 = 01:02:03\r\n"
               "COMPLETED_1 = Golf\r\nBEST_TIME_1 = 00:00:59\r\n\r\n"));
  EXPECT_TRUE(contains("[LAST]\r\nGROUP = Two decks\r\nGAME = Spider two suits\r\n\r\n\r\n"));
  EXPECT_TRUE(contains("LEFT = -8\r\nRIGHT = 1000\r\nTOP = -4\r\nBOTTOM = 700\r\n"));
  EXPECT_TRUE(contains("ON_3 = 1\r\nNUM_3 = 8\r\nTYPE_3 = 2\r\n"));
  EXPECT_TRUE(contains("ON_6 = 1\r\nNUM_6 = 0\r\nTYPE_6 = 1\r\n"));
}

TEST(WriteSettingsFileTest, ReplacesTheFileInTheSettingsFolder) {
  testing::TempDir dir;
  dir.Write("tarnwick.ini", "[OLD]\r\nKEY = 1\r\n");
  auto board = std::make_unique<Board>();
  ASSERT_TRUE(WriteSettingsFile(dir.path(), Settings{}, board->progress, kWorkArea));
  EXPECT_EQ(dir.Read("tarnwick.ini"), kFirstRunText);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "tarnwick.ini.tmp"));
}

}  // namespace
}  // namespace tarnwick
