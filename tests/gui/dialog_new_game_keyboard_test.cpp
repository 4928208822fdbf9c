// SPDX-License-Identifier: GPL-3.0-or-later
// The New game dialog without the mouse: the focus in the list, typing a name, Enter, the
// filter field and its arrow keys; and the preview of the selected game.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/qt/command_ids.h"
#include "dialog_test_support.h"
#include "library/qt/new_game_dialog.h"
#include "window_test_support.h"

namespace tarnwick {
namespace {

using testing::DialogRig;
using testing::TempDir;
using testing::WhenModalOpens;

class NewGameKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string mini = testing::ReadFile(testing::FixturesDir() / "saves" / "Mini.txt");
    for (const char* name : {"Mini", "beta", "Golf", "Gypsy", "Grandfather's Clock", "Zed",
                             "Double Golf", "Golf Two"}) {
      dir.Write(std::string("Script/") + name + ".txt", mini);
    }
    rig.board->progress.currentGame = "Mini";
  }

  static std::string SelectedName(NewGameDialog& dialog) {
    const auto selected = dialog.gameList().selectedItems();
    return selected.isEmpty() ? std::string() : selected.front()->text().toStdString();
  }

  static std::vector<std::string> Names(NewGameDialog& dialog) {
    std::vector<std::string> names;
    for (int row = 0; row < dialog.gameList().rowCount(); ++row) {
      names.push_back(dialog.gameList().item(row, 0)->text().toStdString());
    }
    return names;
  }

  // Opens the dialog modally, as the Ctrl+N command does, and runs keys on it.
  void RunModal(const std::function<void(NewGameDialog&)>& keys) {
    WhenModalOpens<NewGameDialog>([keys](NewGameDialog& dialog) {
      QApplication::setActiveWindow(&dialog);
      keys(dialog);
      if (dialog.isVisible()) dialog.reject();
    });
    NewGameDialog dialog(rig.context.ForNewGame(), NewGameMode::kNormal);
    dialog.exec();
  }

  TempDir dir;
  DialogRig rig{dir.path()};
};

// Typing "Golf" used to go to the group box, which jumped to group "G"; Enter then said
// "Please select a game.".
TEST_F(NewGameKeyboardTest, TypingANameInTheListSelectsItAndEnterStartsIt) {
  RunModal([&](NewGameDialog& dialog) {
    EXPECT_EQ(QApplication::focusWidget(), &dialog.gameList());
    EXPECT_EQ(SelectedName(dialog), "Mini");
    QTest::keyClicks(QApplication::focusWidget(), "golf");
    EXPECT_EQ(SelectedName(dialog), "Golf");
    EXPECT_EQ(dialog.groupBox().currentText(), "All");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  });
  EXPECT_TRUE(rig.host.messages.empty());
  EXPECT_EQ(rig.board->progress.currentGame, "Golf");
  EXPECT_EQ(rig.board->game.definition->scriptName.view(), "Golf");
  EXPECT_EQ(rig.layoutPasses, 1);
}

TEST_F(NewGameKeyboardTest, TheFilterNarrowsTheListAndItsArrowsMoveTheSelection) {
  RunModal([&](NewGameDialog& dialog) {
    QLineEdit& filter = dialog.filterField();
    filter.setFocus();
    QTest::keyClicks(&filter, "G");
    // Names holding the text anywhere, in either case; the first is selected, so that
    // Enter starts the best match.
    EXPECT_EQ(Names(dialog), (std::vector<std::string>{"Double Golf", "Golf", "Golf Two",
                                                       "Grandfather's Clock", "Gypsy"}));
    EXPECT_EQ(SelectedName(dialog), "Double Golf");
    QTest::keyClick(&filter, Qt::Key_Down);
    QTest::keyClick(&filter, Qt::Key_Down);
    QTest::keyClick(&filter, Qt::Key_Down);
    QTest::keyClick(&filter, Qt::Key_Down);
    EXPECT_EQ(SelectedName(dialog), "Gypsy");
    EXPECT_EQ(filter.text(), "G");
    // A selection that stays listed stays selected.
    QTest::keyClicks(&filter, "y");
    EXPECT_EQ(Names(dialog), (std::vector<std::string>{"Gypsy"}));
    EXPECT_EQ(SelectedName(dialog), "Gypsy");
    QTest::keyClick(&filter, Qt::Key_Backspace);
    EXPECT_EQ(SelectedName(dialog), "Gypsy");
    // "'s C" is only in one name.
    filter.setText(QStringLiteral("'S c"));
    EXPECT_EQ(Names(dialog), (std::vector<std::string>{"Grandfather's Clock"}));
    // Nothing matches: the list is empty and Enter says so.
    filter.setText(QStringLiteral("xyz"));
    EXPECT_EQ(dialog.gameList().rowCount(), 0);
    EXPECT_FALSE(dialog.applyButton().isEnabled());
    QTest::keyClick(&filter, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(rig.host.LastMessage(),
              "The selected group has not solitaires. Please select other group.");
    // The filter holds within another group, and an empty filter lists the whole group.
    filter.setText(QStringLiteral("e"));
    dialog.groupBox().setCurrentText(QStringLiteral("G"));
    EXPECT_EQ(Names(dialog), (std::vector<std::string>{"Grandfather's Clock"}));
    EXPECT_EQ(SelectedName(dialog), "");  // a new group selects nothing, as before
    filter.clear();
    EXPECT_EQ(Names(dialog),
              (std::vector<std::string>{"Golf", "Golf Two", "Grandfather's Clock", "Gypsy"}));
    QTest::keyClick(&filter, Qt::Key_Return);
  });
  EXPECT_EQ(rig.board->progress.currentGame, "Golf");
  EXPECT_EQ(rig.board->progress.currentGroup, "G");
}

// Typing a whole name starts that game, not the first of the longer names holding it.
TEST_F(NewGameKeyboardTest, AnExactNameInTheFilterWinsOnEnter) {
  RunModal([&](NewGameDialog& dialog) {
    QLineEdit& filter = dialog.filterField();
    filter.setFocus();
    QTest::keyClicks(&filter, "golf");
    EXPECT_EQ(Names(dialog), (std::vector<std::string>{"Double Golf", "Golf", "Golf Two"}));
    EXPECT_EQ(SelectedName(dialog), "Golf");
    QTest::keyClick(&filter, Qt::Key_Return);
  });
  EXPECT_EQ(rig.board->progress.currentGame, "Golf");
}

// Each game's preview is painted once and shown whenever it is selected again.
TEST_F(NewGameKeyboardTest, ThePreviewFollowsTheSelectionAndIsPaintedOncePerGame) {
  std::vector<std::string> painted;
  rig.context.paintPreview = [&](const std::string& game, QSize box) {
    painted.push_back(game);
    QImage image(box, QImage::Format_RGB32);
    image.fill(game == "Golf" ? Qt::red : Qt::blue);
    return game == "Zed" ? QImage() : image;
  };
  NewGameDialog dialog(rig.context.ForNewGame(), NewGameMode::kNormal);
  dialog.show();
  ASSERT_TRUE(dialog.preview().isVisible());
  auto shown = [&] { return dialog.preview().pixmap().toImage().pixel(5, 5); };
  EXPECT_EQ(painted, std::vector<std::string>{"Mini"});
  EXPECT_EQ(shown(), qRgb(0, 0, 255));
  dialog.filterField().setText(QStringLiteral("golf"));
  EXPECT_EQ(shown(), qRgb(255, 0, 0));
  dialog.filterField().setText(QStringLiteral("mini"));
  EXPECT_EQ(shown(), qRgb(0, 0, 255));
  EXPECT_EQ(painted, (std::vector<std::string>{"Mini", "Golf"}));
  EXPECT_EQ(dialog.previewsPainted(), 2);
  // A game without a picture says so; no selection shows nothing.
  dialog.filterField().setText(QStringLiteral("zed"));
  EXPECT_EQ(dialog.preview().text().toStdString(), "No preview");
  dialog.filterField().setText(QStringLiteral("nothing"));
  EXPECT_TRUE(dialog.preview().pixmap().isNull());
  EXPECT_TRUE(dialog.preview().text().isEmpty());
}

TEST_F(NewGameKeyboardTest, WithoutAPainterThereIsNoPreview) {
  NewGameDialog dialog(rig.context.ForNewGame(), NewGameMode::kNormal);
  dialog.show();
  EXPECT_FALSE(dialog.preview().isVisible());
}

// The window hands the dialog its painter: the selected game appears on the board's own
// background and cards.
TEST(NewGameWindowTest, TheWindowsDialogShowsThePreviewOfTheSelectedGame) {
  testing::WindowWorkDir dir{{"window_play.txt"}};
  dir.WriteSettingsLines({"[LAST]", "GAME = window_play"});
  testing::WindowUnderTest app(dir);
  WhenModalOpens<NewGameDialog>([](NewGameDialog& dialog) {
    const QImage picture = dialog.preview().pixmap().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_LE(picture.width(), dialog.preview().contentsRect().width());
    EXPECT_LE(picture.height(), dialog.preview().contentsRect().height());
    dialog.reject();
  });
  app.window().RunCommand(kCmdNewGame);
}

}  // namespace
}  // namespace tarnwick
