// The three-part status bar: what it shows and when it is rewritten.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>

#include "app/qt/status_panel.h"
#include "window_test_support.h"

namespace tarnwick::testing {
namespace {

std::vector<std::string> Parts(MainWindow& window) {
  std::vector<std::string> parts;
  for (int part = 0; part < StatusPanel::kPartCount; ++part) {
    parts.push_back(window.statusPanel().PartText(part).toStdString());
  }
  return parts;
}

class StatusTest : public ::testing::Test {
 protected:
  WindowWorkDir dir{{"window_play.txt"}};
  void SetUp() override { dir.WriteSettingsLines({"[LAST]", "GAME = window_play"}); }
};

TEST_F(StatusTest, DescribesTheObjectUnderTheCursorAndClearsOffIt) {
  WindowUnderTest app(dir);
  app.Move(app.TopCardCentre(3));
  EXPECT_EQ(Parts(app.window()),
            (std::vector<std::string>{"Tableau", "\t1", "Build down in alternative color. "}));
  app.Move(QPoint(app.window().boardView().width() - 2,
                  app.window().boardView().BoardArea().bottom() - 2));
  EXPECT_EQ(Parts(app.window()), (std::vector<std::string>{"", "", ""}));
}

TEST_F(StatusTest, LeavingTheBoardForTheMenuBarClearsTheParts) {
  WindowUnderTest app(dir);
  app.Move(app.TopCardCentre(3));
  ASSERT_EQ(app.window().statusPanel().PartText(0).toStdString(), "Tableau");
  BoardView& view = app.window().boardView();
  const QPoint onMenuBar = view.mapToGlobal(QPoint(view.width() / 2, -4));
  QCursor::setPos(onMenuBar);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&view, &leave);
  EXPECT_EQ(app.board().drag.cursorPos.y, -4);
  EXPECT_EQ(Parts(app.window()), (std::vector<std::string>{"", "", ""}));
}

TEST_F(StatusTest, PartsAreRewrittenOnlyWhenTheirTextChanges) {
  WindowUnderTest app(dir);
  const QPoint centre = app.TopCardCentre(3);
  app.Move(centre);
  const int rewrites = app.window().statusPanel().rewriteCount();
  app.Move(centre + QPoint(3, 3));
  app.Move(centre + QPoint(-3, 5));
  EXPECT_EQ(app.window().statusPanel().rewriteCount(), rewrites);
  // Both tableaus read the same, so moving from one to the other rewrites nothing.
  app.Move(app.TopCardCentre(4));
  EXPECT_EQ(app.window().statusPanel().rewriteCount(), rewrites);
  // The emptied tableau shows no count.
  app.Press(Qt::RightButton, centre);
  app.Release(Qt::RightButton, centre);
  app.Move(centre);
  EXPECT_EQ(app.window().statusPanel().PartText(1).toStdString(), "");
}

TEST_F(StatusTest, PartsEndAt70And90PixelsAndTheWindowEdge) {
  WindowUnderTest app(dir);
  StatusPanel& panel = app.window().statusPanel();
  const QList<QWidget*> labels = panel.findChildren<QWidget*>();
  ASSERT_EQ(labels.size(), 3);
  EXPECT_EQ(labels[0]->geometry().right() + 1, 70);
  EXPECT_EQ(labels[1]->geometry().right() + 1, 90);
  EXPECT_EQ(labels[2]->geometry().right() + 1, app.window().boardView().width());
  EXPECT_EQ(panel.geometry().bottom() + 1, app.window().boardView().height());
}

}  // namespace
}  // namespace tarnwick::testing
