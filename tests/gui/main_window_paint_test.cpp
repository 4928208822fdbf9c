// SPDX-License-Identifier: GPL-3.0-or-later
// Painting through the real window, checked by pixels at known points.
#include <gtest/gtest.h>

#include "app/qt/command_ids.h"
#include "window_test_support.h"

namespace tarnwick::testing {
namespace {

bool IsBackgroundGreen(QRgb pixel) {
  // The default background: a vertical gradient from (0, 128, 0) to (0, 64, 0).
  return qRed(pixel) < 16 && qBlue(pixel) < 16 && qGreen(pixel) >= 56 && qGreen(pixel) <= 136;
}

bool IsLight(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200; }

// A window playing the shipped script `name`.txt.
void UseShippedGame(const WindowWorkDir& dir, const std::string& name) {
  const std::string file = name + ".txt";
  dir.Write("Script/" + file, ReadFile(ShippedDataDir() / "Script" / file));
  dir.WriteSettingsLines({"[LAST]", "GAME = " + name});
}

TEST(PaintTest, BackgroundAndCardFacesLieWhereTheLayoutPutsThem) {
  WindowWorkDir dir{{"window_play.txt"}};
  dir.WriteSettingsLines({"[LAST]", "GAME = window_play"});
  WindowUnderTest app(dir);
  ASSERT_TRUE(app.board().game.isGameLoaded);
  const QImage image = app.Grab();
  const Board& board = app.board();
  const QRect area = app.window().boardView().BoardArea();

  EXPECT_TRUE(IsBackgroundGreen(image.pixel(area.left() + 2, area.top() + 2)));
  EXPECT_TRUE(IsBackgroundGreen(image.pixel(area.right() - 2, area.bottom() - 2)));
  // The ace of hearts: the middle of its left edge is the white of the face.
  const int left = board.layout.originX + board.game.object(3).x * board.layout.gridUnit;
  const int top = board.layout.originY + board.game.object(3).y * board.layout.gridUnit;
  EXPECT_TRUE(IsLight(image.pixel(left + 4, top + board.layout.cardHeight / 2)));
  // Between the two tableaus lies the background again.
  EXPECT_TRUE(IsBackgroundGreen(
      image.pixel(left + board.layout.cardWidth + 4, top + board.layout.cardHeight / 2)));
}

TEST(PaintTest, ATwofoldPixelRatioScalesTheBoardWithoutCuttingOrMovingIt) {
  WindowWorkDir dir{{"window_play.txt"}};
  dir.WriteSettingsLines({"[LAST]", "GAME = window_play"});
  WindowUnderTest app(dir);
  BoardView& view = app.window().boardView();
  QImage image(view.size() * 2, QImage::Format_RGB32);
  image.setDevicePixelRatio(2);
  image.fill(Qt::black);
  view.render(&image);
  const Board& board = app.board();
  const int left = board.layout.originX + board.game.object(3).x * board.layout.gridUnit;
  const int top = board.layout.originY + board.game.object(3).y * board.layout.gridUnit;
  EXPECT_TRUE(IsLight(image.pixel(2 * (left + 4), 2 * (top + board.layout.cardHeight / 2))));
  EXPECT_TRUE(
      IsBackgroundGreen(image.pixel(2 * (left - 4), 2 * (top + board.layout.cardHeight / 2))));
  const QRect area = view.BoardArea();
  EXPECT_TRUE(IsBackgroundGreen(image.pixel(2 * area.right() - 2, 2 * area.bottom() - 2)));
}

TEST(PaintTest, MouseMovesRepaintOnlyForTheHighlightOrHeldCards) {
  WindowWorkDir dir{{"window_play.txt"}};
  dir.WriteSettingsLines({"[VIEW]", "HIGHLIGHT = 0", "[LAST]", "GAME = window_play"});
  WindowUnderTest app(dir);
  ProcessEventsFor(50);  // let the first paints settle
  PaintCounter paints(app.window().boardView());
  const QPoint ace = app.TopCardCentre(3);
  app.Move(ace);
  app.Move(ace + QPoint(5, 5));
  ProcessEventsFor(50);
  EXPECT_EQ(paints.count, 0);

  app.Press(Qt::LeftButton, ace);
  ProcessEventsFor(20);
  const int afterPress = paints.count;
  app.Move(ace + QPoint(30, 0));
  ProcessEventsFor(20);
  EXPECT_GT(paints.count, afterPress);
  app.Release(Qt::LeftButton, ace + QPoint(30, 0));

  app.settings().highlight = Highlight::kWideBorder;
  ProcessEventsFor(20);
  const int beforeHover = paints.count;
  app.Move(ace);
  ProcessEventsFor(20);
  EXPECT_GT(paints.count, beforeHover);
}

TEST(PaintTest, WithoutAGameOnlyTheBackgroundIsShown) {
  WindowWorkDir dir;
  dir.WriteSettingsLines({"[LAST]", "GAME = missing"});
  WindowUnderTest app(dir);
  const QImage image = app.Grab();
  const QRect area = app.window().boardView().BoardArea();
  for (QPoint at :
       {area.topLeft() + QPoint(2, 2), area.center(), area.bottomRight() - QPoint(2, 2)}) {
    EXPECT_TRUE(IsBackgroundGreen(image.pixel(at))) << at.x() << "," << at.y();
  }
}

// Canfield starts with an empty waste and a reserve of 13 that shows one card. The classic
// board leaves the waste unmarked and the reserve's depth unseen; the pile guides mark the
// one and count the other, and switched off again the board is exactly as before.
TEST(PaintTest, PileGuidesMarkTheEmptyWasteAndCountTheCompactReserve) {
  constexpr int kWaste = 1;
  constexpr int kReserve = 6;
  WindowWorkDir dir;
  UseShippedGame(dir, "Canfield");
  WindowUnderTest app(dir);
  ASSERT_TRUE(app.board().game.isGameLoaded);
  ASSERT_EQ(CardsIn(app.board(), kWaste), 0);
  ASSERT_EQ(CardsIn(app.board(), kReserve), 13);
  ASSERT_FALSE(app.window().menuAction(kCmdShowPileGuides)->isChecked());
  const QPoint waste = app.TopCardCentre(kWaste);
  const int cardHeight = app.board().layout.cardHeight;
  const QPoint reserve = app.TopCardCentre(kReserve);
  // The foot of the reserve's top card, where the count stands.
  const QRect foot(reserve.x() - 14, reserve.y() + cardHeight / 2 - 22, 28, 20);
  const QImage classic = app.Grab();
  EXPECT_TRUE(IsBackgroundGreen(classic.pixel(waste)));

  app.window().RunCommand(kCmdShowPileGuides);
  EXPECT_TRUE(app.window().menuAction(kCmdShowPileGuides)->isChecked());
  const QImage guided = app.Grab();
  // The waste's place is the grey of every empty place's marker.
  EXPECT_EQ(guided.pixel(waste), qRgb(176, 176, 176));
  const QImage count = guided.copy(foot);
  EXPECT_NE(count, classic.copy(foot));
  int white = 0;
  int dark = 0;
  for (int y = 0; y < count.height(); ++y) {
    for (int x = 0; x < count.width(); ++x) {
      white += count.pixel(x, y) == qRgb(255, 255, 255);
      dark += qGray(count.pixel(x, y)) < 60;
    }
  }
  EXPECT_GT(white, 0) << "the count's box";
  EXPECT_GT(dark, 0) << "the count's figures";
  app.window().RunCommand(kCmdShowPileGuides);
  EXPECT_EQ(app.Grab(), classic);
}

}  // namespace
}  // namespace tarnwick::testing
