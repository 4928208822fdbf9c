// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, the tool bar, the accelerators and the greying of the commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <map>
#include <set>

#include "app/qt/about_box.h"
#include "app/qt/command_ids.h"
#include "app/qt/command_table.h"
#include "app/qt/help_window.h"
#include "app/qt/menus.h"
#include "app/qt/select_deal_dialog.h"
#include "app/qt/status_panel.h"
#include "dialog_test_support.h"
#include "library/qt/new_game_dialog.h"
#include "library/qt/statistics_dialog.h"
#include "saves/qt/load_game_dialog.h"
#include "saves/qt/save_name_dialog.h"
#include "view/qt/customize_sheet.h"
#include "window_test_support.h"

namespace tarnwick::testing {
namespace {

// "-" is a separator, "Show>" the submenu; an item with a key reads "label\tkey", the key
// as Qt writes it.
std::vector<std::string> ItemTexts(const QMenu& menu) {
  std::vector<std::string> texts;
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      texts.push_back("-");
    } else if (action->menu() != nullptr) {
      texts.push_back(action->text().toStdString() + ">");
    } else if (action->shortcut().isEmpty()) {
      texts.push_back(action->text().toStdString());
    } else {
      texts.push_back(
          (action->text() + "\t" + action->shortcut().toString(QKeySequence::PortableText))
              .toStdString());
    }
  }
  return texts;
}

const QMenu* TopMenu(MainWindow& window, const char* title) {
  for (const QAction* action : window.menuBar()->actions()) {
    if (action->text() == QLatin1String(title)) return action->menu();
  }
  return nullptr;
}

// Expects a modal dialog of type D to open next, and closes it.
template <typename D>
void ExpectModal() {
  WhenModalOpens<D>([](D& dialog) { dialog.reject(); });
}

class CommandsTest : public ::testing::Test {
 protected:
  WindowWorkDir dir{{"window_play.txt"}};
  void SetUp() override { dir.WriteSettingsLines({"[LAST]", "GAME = window_play"}); }
};

TEST_F(CommandsTest, MenuBarHoldsEveryItemInOrder) {
  WindowUnderTest app(dir);
  struct Menu {
    const char* title;
    std::vector<std::string> items;
  };
  // The keys after the tabs are the specified ones (CTRL+N is Ctrl+N), shown alike.
  const Menu menus[] = {
      {"&Game",
       {"New game...\tCtrl+N", "-", "Add to favorite\tCtrl+A", "Restart\tCtrl+R",
        "Restart this deal\tCtrl+Shift+R", "Select deal...\tCtrl+G",
        "Winnable deals only\tCtrl+Shift+W", "Demo\tD", "Find similar...\tCtrl+D",
        "Statistics...\tCtrl+E", "-", "Load...\tCtrl+L", "Save...\tCtrl+S", "-",
        "Resume the game at the next start\tCtrl+Shift+P", "-", "E&xit\tAlt+F4"}},
      {"&Customize",
       {"&Background...\tCtrl+B", "&Cards view...\tCtrl+V", "&Suit...\tCtrl+T", "-", "Show>"}},
      {"&Move",
       {"Undo\tCtrl+Z", "Redo\tCtrl+Y", "Hint\tH", "-", "Turn uncovered cards\tCtrl+Shift+T",
        "Move safe cards to the foundations\tCtrl+Shift+F", "Animation\tCtrl+Shift+A",
        "Can this still be won?\tCtrl+Shift+C", "Click to move\tCtrl+Shift+M"}},
      {"&Help",
       {"Info \tCtrl+I", "Quick start\tShift+F1", "&Rules\tCtrl+H", "&User manual\tF1", "-",
        "&About...\tAlt+/", "-", "&Tarnwick home page\tCtrl+F1"}},
  };
  std::vector<std::string> titles;
  for (const QAction* action : app.window().menuBar()->actions()) {
    titles.push_back(action->text().toStdString());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"&Game", "&Customize", "&Move", "&Help"}));
  for (const Menu& menu : menus) {
    const QMenu* found = TopMenu(app.window(), menu.title);
    ASSERT_NE(found, nullptr) << menu.title;
    EXPECT_EQ(ItemTexts(*found), menu.items) << menu.title;
  }
  const QMenu* show = TopMenu(app.window(), "&Customize")->actions().back()->menu();
  EXPECT_EQ(ItemTexts(*show),
            (std::vector<std::string>{"status bar\tCtrl+Shift+S", "tool bar\tCtrl+Shift+B",
                                      "pile outlines and counts\tCtrl+Shift+O"}));
  // Defaults: status bar shown, tool bar hidden.
  EXPECT_TRUE(app.window().menuAction(kCmdShowStatusBar)->isChecked());
  EXPECT_FALSE(app.window().menuAction(kCmdShowToolBar)->isChecked());
}

// The menu items of bar and its submenus, separators and submenus left out.
std::vector<QAction*> MenuItems(const QMenuBar& bar) {
  std::vector<QAction*> items;
  std::vector<const QMenu*> menus;
  for (const QAction* top : bar.actions()) menus.push_back(top->menu());
  while (!menus.empty()) {
    const QMenu* menu = menus.back();
    menus.pop_back();
    for (QAction* action : menu->actions()) {
      if (action->menu() != nullptr) {
        menus.push_back(action->menu());
      } else if (!action->isSeparator()) {
        items.push_back(action);
      }
    }
  }
  return items;
}

// Every menu item has a command in the table and carries its keys, and every command can
// be reached from a menu item or a key.
TEST_F(CommandsTest, EveryMenuItemRunsACommandOfTheTableAndCarriesItsKeys) {
  WindowUnderTest app(dir);
  const CommandTable& table = app.window().commands();
  std::set<int> inMenus;
  for (const QAction* item : MenuItems(*app.window().menuBar())) {
    const int id = item->data().toInt();
    SCOPED_TRACE(item->text().toStdString());
    inMenus.insert(id);
    const Command* command = table.Find(id);
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->run);
    EXPECT_EQ(item->isCheckable(), static_cast<bool>(command->checked));
    QList<QKeySequence> keys;
    for (QKeyCombination combination : command->keys) keys << QKeySequence(combination);
    EXPECT_EQ(item->shortcuts(), keys);
  }
  for (const Command& command : table.commands()) {
    EXPECT_TRUE(inMenus.count(command.id) == 1 || !command.keys.empty()) << command.id;
  }
}

// The README's table of keys names each key as the menus show it.
TEST_F(CommandsTest, TheReadmeListsEveryItemsKeyAsTheMenuShowsIt) {
  WindowUnderTest app(dir);
  const std::string readme =
      ReadFile(std::filesystem::path(TARNWICK_SHIPPED_DATA_DIR).parent_path() / "README.md");
  const std::string table = readme.substr(readme.find("| Keys | Command |"));
  const auto listed = [&](const std::string& key) {
    for (const char* after : {",", " |", " ("}) {
      if (table.find(" " + key + after) != std::string::npos) return true;
    }
    return false;
  };
  for (const QAction* item : MenuItems(*app.window().menuBar())) {
    if (item->shortcut().isEmpty()) continue;
    const std::string shown = item->shortcut().toString(QKeySequence::PortableText).toStdString();
    EXPECT_TRUE(listed(shown)) << shown;
  }
}

// Items placed among the others after they were made (Statistics after Find similar, the
// deal items after Restart) run their commands like every item.
TEST_F(CommandsTest, ItemsPlacedAmongTheOthersRunTheirCommands) {
  WindowUnderTest app(dir);
  ExpectModal<StatisticsDialog>();
  app.window().menuAction(kCmdStatistics)->trigger();
  ProcessEventsFor(10);
  ExpectModal<SelectDealDialog>();
  app.window().menuAction(kCmdSelectDeal)->trigger();
  ProcessEventsFor(10);
}

TEST_F(CommandsTest, ToolBarButtonsCarryTheirMenuTextsAsTooltips) {
  WindowUnderTest app(dir);
  std::vector<int> commands;
  int separators = 0;
  for (QAction* action : app.window().toolBar().actions()) {
    if (action->isSeparator()) {
      ++separators;
      continue;
    }
    commands.push_back(action->data().toInt());
    EXPECT_EQ(action->toolTip(), MenuItemText(*app.window().menuAction(action->data().toInt())));
  }
  EXPECT_EQ(commands, (std::vector<int>{kCmdNewGame, kCmdRestart, kCmdCardsView, kCmdUndo, kCmdRedo,
                                        kCmdHint, kCmdInfo, kCmdRules}));
  EXPECT_EQ(separators, 4);
  EXPECT_EQ(app.window().menuAction(kCmdNewGame)->toolTip().toStdString(), "New game...\tCtrl+N");
}

TEST_F(CommandsTest, ToolBarButtonsRunTheirCommands) {
  dir.WriteSettingsLines({"[SHOW]", "TOOL BAR = 1", "[LAST]", "GAME = window_play"});
  WindowUnderTest app(dir);
  auto click = [&](int command) {
    QWidget* button = app.window().toolBar().widgetForAction(app.window().menuAction(command));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
  };
  click(kCmdInfo);
  EXPECT_EQ(app.board().infoCountdown, 1);

  const QPoint ace = app.TopCardCentre(3);
  app.Press(Qt::RightButton, ace);
  app.Release(Qt::RightButton, ace);
  ASSERT_EQ(CardsIn(app.board(), 3), 0);
  click(kCmdUndo);
  EXPECT_EQ(CardsIn(app.board(), 3), 1);
  click(kCmdRedo);
  EXPECT_EQ(CardsIn(app.board(), 3), 0);
  click(kCmdRestart);  // a fresh deal of the same game
  EXPECT_EQ(CardsIn(app.board(), 3), 1);
  EXPECT_FALSE(app.window().menuAction(kCmdUndo)->isEnabled());
}

// How much a button's picture stands out from its background: the summed channel
// differences of every pixel from the top-left one, which the icon does not reach.
int64_t Contrast(const QImage& button) {
  const QRgb ground = button.pixel(0, 0);
  int64_t sum = 0;
  for (int y = 0; y < button.height(); ++y) {
    for (int x = 0; x < button.width(); ++x) {
      const QRgb p = button.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) +
             std::abs(qBlue(p) - qBlue(ground));
    }
  }
  return sum;
}

// The disabled Restart button differed from the enabled one by a few grey levels (a
// white page on a light bar); every disabled button now stands out at most half as much.
TEST_F(CommandsTest, ADisabledToolBarButtonIsPlainlyFainterThanAnEnabledOne) {
  dir.WriteSettingsLines({"[LAST]", "GAME = window_play", "[SHOW]", "TOOL BAR = 1"});
  WindowUnderTest app(dir);
  for (QAction* action : app.window().toolBar().actions()) {
    if (action->isSeparator()) continue;
    SCOPED_TRACE(action->text().toStdString());
    QWidget* button = app.window().toolBar().widgetForAction(action);
    action->setEnabled(true);
    const int64_t enabled = Contrast(button->grab().toImage());
    action->setEnabled(false);
    const int64_t disabled = Contrast(button->grab().toImage());
    EXPECT_GT(enabled, 0);
    EXPECT_LE(disabled * 2, enabled);
  }
}

TEST_F(CommandsTest, WithoutAGameSaveRestartAndFavoriteAreGreyed) {
  dir.WriteSettingsLines({"[LAST]", "GAME = no such game"});
  WindowUnderTest app(dir);
  ASSERT_FALSE(app.messages.empty());  // the loader said why
  EXPECT_EQ(ObjectCount(app.board().game), 0);
  for (int command : {kCmdSave, kCmdRestart, kCmdAddToFavorite, kCmdUndo, kCmdRedo}) {
    EXPECT_FALSE(app.window().menuAction(command)->isEnabled()) << command;
  }
  QAction* restart = app.window().menuAction(kCmdRestart);
  EXPECT_FALSE(app.window().toolBar().widgetForAction(restart)->isEnabled());
  // Presses do nothing without a game; the window title names no game.
  app.Press(Qt::LeftButton, QPoint(50, 50));
  app.Release(Qt::LeftButton, QPoint(50, 50));
  EXPECT_EQ(app.window().windowTitle().toStdString(), "Tarnwick");
}

TEST_F(CommandsTest, UndoAndRedoFollowTheHistory) {
  WindowUnderTest app(dir);
  ASSERT_TRUE(app.board().game.isGameLoaded);
  EXPECT_EQ(app.window().windowTitle().toStdString(), "Tarnwick [Window Play]");
  QAction* undo = app.window().menuAction(kCmdUndo);
  QAction* redo = app.window().menuAction(kCmdRedo);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  EXPECT_TRUE(app.window().menuAction(kCmdSave)->isEnabled());
  EXPECT_TRUE(app.window().menuAction(kCmdAddToFavorite)->isEnabled());

  app.Press(Qt::RightButton, app.TopCardCentre(3));  // the ace goes up
  app.Release(Qt::RightButton, app.TopCardCentre(3));
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  EXPECT_TRUE(app.window().toolBar().widgetForAction(undo)->isEnabled());

  app.window().RunCommand(kCmdUndo);
  EXPECT_EQ(CardsIn(app.board(), 3), 1);
  EXPECT_EQ(CardsIn(app.board(), 2), 0);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());

  app.window().RunCommand(kCmdRedo);
  EXPECT_EQ(CardsIn(app.board(), 2), 1);
  EXPECT_FALSE(redo->isEnabled());
}

TEST_F(CommandsTest, InfoLabelsLastUntilTheNextClick) {
  WindowUnderTest app(dir);
  app.window().RunCommand(kCmdInfo);
  EXPECT_EQ(app.board().infoCountdown, 1);
  app.Move(QPoint(5, 5));
  EXPECT_EQ(app.board().infoCountdown, 1);
  app.Press(Qt::LeftButton, QPoint(5, 5));
  EXPECT_EQ(app.board().infoCountdown, 0);
}

TEST_F(CommandsTest, AcceleratorsRunTheirCommandsUnlessTheItemIsGreyed) {
  WindowUnderTest app(dir);
  app.window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));

  QTest::keyClick(&app.window(), Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(app.board().infoCountdown, 1);

  app.settings().autoScaling = OnOff::kOff;
  const int32_t size = static_cast<int32_t>(app.settings().cardSize);
  QTest::keyClick(&app.window(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(app.settings().cardSize, static_cast<CardSize>(std::max(0, size - 1)));
  QTest::keyClick(&app.window(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  QTest::keyClick(&app.window(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  QTest::keyClick(&app.window(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(app.settings().cardSize, CardSize::kLarge);
  EXPECT_EQ(app.board().layout.cardWidth, 120);

  // Undo is greyed right after the deal, so Ctrl+Z changes nothing.
  const size_t shown = app.messages.size();
  QTest::keyClick(&app.window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(app.messages.size(), shown);

  // Keys whose commands open a modal dialog; each dialog is closed as it opens.
  struct DialogKeys {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<void()> expectDialog;
  };
  const DialogKeys dialogKeys[] = {
      {Qt::Key_N, Qt::ControlModifier, [] { ExpectModal<NewGameDialog>(); }},
      {Qt::Key_D, Qt::ControlModifier, [] { ExpectModal<NewGameDialog>(); }},
      {Qt::Key_L, Qt::ControlModifier, [] { ExpectModal<LoadGameDialog>(); }},
      {Qt::Key_S, Qt::ControlModifier, [] { ExpectModal<SaveNameDialog>(); }},
      {Qt::Key_B, Qt::ControlModifier, [] { ExpectModal<CustomizeSheet>(); }},
      {Qt::Key_V, Qt::ControlModifier, [] { ExpectModal<CustomizeSheet>(); }},
      {Qt::Key_T, Qt::ControlModifier, [] { ExpectModal<CustomizeSheet>(); }},
      {Qt::Key_Slash, Qt::AltModifier, [] { ExpectModal<AboutBox>(); }},
      {Qt::Key_E, Qt::ControlModifier, [] { ExpectModal<StatisticsDialog>(); }},
      {Qt::Key_G, Qt::ControlModifier, [] { ExpectModal<SelectDealDialog>(); }},
  };
  for (const DialogKeys& keys : dialogKeys) {
    SCOPED_TRACE(QKeySequence(keys.key | keys.modifiers).toString().toStdString());
    // A closed dialog may leave the window inactive, and shortcuts need it active.
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    keys.expectDialog();
    QTest::keyClick(&app.window(), keys.key, keys.modifiers);
    ProcessEventsFor(10);  // a dialog that never opened is reported here
  }

  // The help keys show the help window and return at once.
  for (Qt::Key key : {Qt::Key_F1, Qt::Key_H}) {
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    QTest::keyClick(&app.window(), key, key == Qt::Key_H ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_NE(FindHelpWindow(), nullptr) << QKeySequence(key).toString().toStdString();
    delete FindHelpWindow();
  }
}

// Without a window manager Alt+F4 reaches the program; Ctrl+Q is the usual other key.
TEST_F(CommandsTest, AltF4AndCtrlQCloseTheWindowAndWriteTheSettings) {
  for (Qt::Key key : {Qt::Key_F4, Qt::Key_Q}) {
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_F4 ? Qt::AltModifier : Qt::ControlModifier;
    SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
    std::filesystem::remove(dir.path() / "tarnwick.ini");
    WindowUnderTest app(dir);
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    QTest::keyClick(&app.window(), key, modifiers);
    EXPECT_FALSE(app.window().isVisible());
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "tarnwick.ini"));
  }
}

TEST_F(CommandsTest, BarTogglesFlipTheirCheckMarksAndTheBoardMargin) {
  WindowUnderTest app(dir);
  const int topWithoutToolBar = app.board().layout.originY;
  app.window().RunCommand(kCmdShowToolBar);
  EXPECT_EQ(app.settings().showToolBar, OnOff::kOn);
  EXPECT_TRUE(app.window().menuAction(kCmdShowToolBar)->isChecked());
  EXPECT_TRUE(app.window().toolBar().isVisible());
  EXPECT_EQ(app.board().layout.originY, topWithoutToolBar + app.window().toolBar().height());

  app.window().RunCommand(kCmdShowStatusBar);
  EXPECT_EQ(app.settings().showStatusBar, OnOff::kOff);
  EXPECT_FALSE(app.window().menuAction(kCmdShowStatusBar)->isChecked());
  EXPECT_FALSE(app.window().statusPanel().isVisible());
  EXPECT_EQ(app.window().boardView().BoardArea().bottom() + 1, app.window().boardView().height());
}

TEST_F(CommandsTest, MenuBarClockStartsAtZero) {
  WindowUnderTest app(dir);
  EXPECT_EQ(app.window().elapsedTimeText().toStdString(), "Time: 00:00:00");
}

}  // namespace
}  // namespace tarnwick::testing
