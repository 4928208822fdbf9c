// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>
#include <iterator>

#include "app/qt/command_ids.h"
#include "app/qt/command_table.h"

namespace tarnwick {
namespace {

// One entry of a drop-down menu; command 0 is a separator. A tab in the text separates
// the label from the key the item is known by; the item shows its command's first key
// instead, so that every item names its key alike.
struct MenuItem {
  int command;
  const char* text;
};

constexpr MenuItem kGameMenu[] = {
    {kCmdNewGame, QT_TRANSLATE_NOOP("Menus", "New game...\tCTRL+N")},
    {0, nullptr},
    {kCmdAddToFavorite, QT_TRANSLATE_NOOP("Menus", "Add to favorite\tCTRL+A")},
    {kCmdRestart, QT_TRANSLATE_NOOP("Menus", "Restart\tCTRL+R")},
    {kCmdFindSimilar, QT_TRANSLATE_NOOP("Menus", "Find similar...\tCTRL+D")},
    {0, nullptr},
    {kCmdLoad, QT_TRANSLATE_NOOP("Menus", "Load...\tCTRL+L")},
    {kCmdSave, QT_TRANSLATE_NOOP("Menus", "Save...\tCTRL+S")},
    {0, nullptr},
    {kCmdExit, QT_TRANSLATE_NOOP("Menus", "E&xit\tALT+F4")},
};

// The game library's own item, which goes after Find similar.
constexpr MenuItem kStatisticsItem[] = {
    {kCmdStatistics, QT_TRANSLATE_NOOP("Menus", "Statistics...\tCTRL+E")},
};

// Deal numbers and the solver's choice of deals, which go after Restart.
constexpr MenuItem kDealItems[] = {
    {kCmdRestartDeal, QT_TRANSLATE_NOOP("Menus", "Restart this deal\tCtrl+Shift+R")},
    {kCmdSelectDeal, QT_TRANSLATE_NOOP("Menus", "Select deal...\tCtrl+G")},
    {kCmdWinnableDealsOnly, QT_TRANSLATE_NOOP("Menus", "Winnable deals only\tCtrl+Shift+W")},
    {kCmdDemo, QT_TRANSLATE_NOOP("Menus", "Demo\tD")},
};

constexpr MenuItem kCustomizeMenu[] = {
    {kCmdBackground, QT_TRANSLATE_NOOP("Menus", "&Background...\tCTRL+B")},
    {kCmdCardsView, QT_TRANSLATE_NOOP("Menus", "&Cards view...\tCTRL+V")},
    {kCmdSuit, QT_TRANSLATE_NOOP("Menus", "&Suit...\tCTRL+T")},
    {0, nullptr},
};

constexpr MenuItem kShowMenu[] = {
    {kCmdShowStatusBar, QT_TRANSLATE_NOOP("Menus", "status bar")},
    {kCmdShowToolBar, QT_TRANSLATE_NOOP("Menus", "tool bar")},
    {kCmdShowPileGuides, QT_TRANSLATE_NOOP("Menus", "pile outlines and counts")},
};

constexpr MenuItem kMoveMenu[] = {
    {kCmdUndo, QT_TRANSLATE_NOOP("Menus", "Undo\tCtrl+Z")},
    {kCmdRedo, QT_TRANSLATE_NOOP("Menus", "Redo\tCtrl+Y")},
    {kCmdHint, QT_TRANSLATE_NOOP("Menus", "Hint\tH")},
};

// Check items after Undo and Redo, each a setting of its own.
constexpr MenuItem kPlayAidItems[] = {
    {0, nullptr},
    {kCmdTurnUncoveredCards, QT_TRANSLATE_NOOP("Menus", "Turn uncovered cards\tCtrl+Shift+T")},
    {kCmdMoveSafeCards,
     QT_TRANSLATE_NOOP("Menus", "Move safe cards to the foundations\tCtrl+Shift+F")},
    {kCmdAnimation, QT_TRANSLATE_NOOP("Menus", "Animation\tCtrl+Shift+A")},
    {kCmdShowWinnable, QT_TRANSLATE_NOOP("Menus", "Can this still be won?\tCtrl+Shift+C")},
};

// Options of the Game menu, after Save.
constexpr MenuItem kGameOptionItems[] = {
    {0, nullptr},
    {kCmdResumeGame, QT_TRANSLATE_NOOP("Menus", "Resume the game at the next start\tCtrl+Shift+P")},
};

// The play option after the play aids.
constexpr MenuItem kClickToMoveItem[] = {
    {kCmdClickToMove, QT_TRANSLATE_NOOP("Menus", "Click to move\tCtrl+Shift+M")},
};

constexpr MenuItem kHelpMenu[] = {
    {kCmdInfo, QT_TRANSLATE_NOOP("Menus", "Info \tCTRL+I")},
    {kCmdQuickStart, QT_TRANSLATE_NOOP("Menus", "Quick start")},
    {kCmdRules, QT_TRANSLATE_NOOP("Menus", "&Rules\tCTRL+H")},
    {kCmdUserManual, QT_TRANSLATE_NOOP("Menus", "&User manual\tF1")},
    {0, nullptr},
    {kCmdAbout, QT_TRANSLATE_NOOP("Menus", "&About...")},
    {0, nullptr},
    {kCmdHomePage, QT_TRANSLATE_NOOP("Menus", "&Tarnwick home page")},
};

template <size_t N>
void AddItems(QMenu& menu, const MenuItem (&items)[N], MenuActions& actions,
              const CommandHandler& onCommand) {
  for (const MenuItem& item : items) {
    if (item.command == 0) {
      menu.addSeparator();
      continue;
    }
    // The words before the tab are the label; the key written after it is the command's
    // shortcut, which the platform shows in its own words.
    const QString text = QCoreApplication::translate("Menus", item.text);
    QAction* action = menu.addAction(text.section(QLatin1Char('\t'), 0, 0));
    action->setData(item.command);
    const int command = item.command;
    // Connected with the action as context: a menu drops every connection made with it as
    // context when an action moves within it.
    QObject::connect(action, &QAction::triggered, action,
                     [onCommand, command] { onCommand(command); });
    actions.Add(command, action);
  }
}

// The keys of a command that Qt can match as shortcuts: all but the numeric keypad's.
QList<QKeySequence> ShortcutKeys(const Command& command) {
  QList<QKeySequence> keys;
  for (const QKeyCombination& combination : command.keys) {
    if (!(combination.keyboardModifiers() & Qt::KeypadModifier)) keys << QKeySequence(combination);
  }
  return keys;
}

// Shortcut matching on X11 leaves the keypad flag out, so a keypad accelerator given to
// Qt as a shortcut would never fire there, and one without the flag would also fire for
// the main keyboard's plus and minus. The keypad accelerators are therefore matched on
// the key presses that reach a widget of the window, keypad flag included.
class KeypadAccelerators : public QObject {
 public:
  KeypadAccelerators(QWidget& window, const CommandTable& table, CommandHandler onAccelerator)
      : QObject(&window), window_(window), table_(table), onAccelerator_(std::move(onAccelerator)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) return false;
    const QKeyCombination pressed = static_cast<QKeyEvent*>(event)->keyCombination();
    if (!(pressed.keyboardModifiers() & Qt::KeypadModifier)) return false;
    for (const Command& command : table_.commands()) {
      if (std::find(command.keys.begin(), command.keys.end(), pressed) != command.keys.end()) {
        onAccelerator_(command.id);
        return true;
      }
    }
    return false;
  }

 private:
  QWidget& window_;
  const CommandTable& table_;
  CommandHandler onAccelerator_;
};

}  // namespace

MenuActions BuildMenuBar(QMenuBar& bar, const CommandTable& table,
                         const CommandHandler& onCommand) {
  MenuActions actions;
  QMenu* game = bar.addMenu(QCoreApplication::translate("Menus", "&Game"));
  // A greyed item's tooltip says why it is greyed.
  game->setToolTipsVisible(true);
  AddItems(*game, kGameMenu, actions, onCommand);
  AddItems(*game, kStatisticsItem, actions, onCommand);
  const QList<QAction*> gameItems = game->actions();
  game->insertAction(gameItems.value(gameItems.indexOf(actions.Find(kCmdFindSimilar)) + 1),
                     actions.Find(kCmdStatistics));
  AddItems(*game, kDealItems, actions, onCommand);
  const QList<QAction*> withDeals = game->actions();
  QAction* afterRestart = withDeals.value(withDeals.indexOf(actions.Find(kCmdRestart)) + 1);
  for (const MenuItem& item : kDealItems)
    game->insertAction(afterRestart, actions.Find(item.command));
  AddItems(*game, kGameOptionItems, actions, onCommand);
  const QList<QAction*> withOptions = game->actions();
  QAction* afterSave = withOptions.value(withOptions.indexOf(actions.Find(kCmdSave)) + 1);
  for (QAction* option :
       withOptions.mid(withOptions.size() - static_cast<qsizetype>(std::size(kGameOptionItems))))
    game->insertAction(afterSave, option);
  QMenu* customize = bar.addMenu(QCoreApplication::translate("Menus", "&Customize"));
  AddItems(*customize, kCustomizeMenu, actions, onCommand);
  AddItems(*customize->addMenu(QCoreApplication::translate("Menus", "Show")), kShowMenu, actions,
           onCommand);
  QMenu* move = bar.addMenu(QCoreApplication::translate("Menus", "&Move"));
  AddItems(*move, kMoveMenu, actions, onCommand);
  AddItems(*move, kPlayAidItems, actions, onCommand);
  AddItems(*move, kClickToMoveItem, actions, onCommand);
  AddItems(*bar.addMenu(QCoreApplication::translate("Menus", "&Help")), kHelpMenu, actions,
           onCommand);
  for (const Command& command : table.commands()) {
    QAction* item = actions.Find(command.id);
    if (item == nullptr) continue;
    if (command.checked) item->setCheckable(true);
    // The first key is the one the menu shows; a greyed item's keys do nothing.
    item->setShortcuts(ShortcutKeys(command));
  }
  return actions;
}

QString MenuItemText(const QAction& item) {
  const QString key = item.shortcut().toString(QKeySequence::NativeText);
  return key.isEmpty() ? item.text() : item.text() + QLatin1Char('\t') + key;
}

void InstallAccelerators(QWidget& window, const CommandTable& table, const MenuActions& actions,
                         const CommandHandler& onCommand) {
  // The menu items carry their own keys; the commands without an item get hidden actions.
  for (const Command& command : table.commands()) {
    if (actions.Find(command.id) != nullptr) continue;
    for (const QKeySequence& keys : ShortcutKeys(command)) {
      auto* action = new QAction(&window);
      action->setShortcut(keys);
      action->setShortcutContext(Qt::WindowShortcut);
      action->setData(command.id);
      const int id = command.id;
      QObject::connect(action, &QAction::triggered, &window, [onCommand, id] { onCommand(id); });
      window.addAction(action);
    }
  }
  // An accelerator does nothing while its menu item is greyed.
  CommandHandler unlessGreyed = [&actions, onCommand](int command) {
    const QAction* item = actions.Find(command);
    if (item == nullptr || item->isEnabled()) onCommand(command);
  };
  new KeypadAccelerators(window, table, unlessGreyed);
}

}  // namespace tarnwick
