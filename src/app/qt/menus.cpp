#include "app/qt/menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "app/qt/command_ids.h"

namespace tarnwick {
namespace {

// One entry of a drop-down menu; command 0 is a separator. A tab in the text separates
// the label from the shortcut text shown at the right of the item.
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

struct Accelerator {
  QKeyCombination keys;
  int command;
};

const Accelerator kAccelerators[] = {
    {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus, kCmdSmallerCards},
    {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus, kCmdLargerCards},
    {Qt::ControlModifier | Qt::Key_A, kCmdAddToFavorite},
    {Qt::ControlModifier | Qt::Key_L, kCmdLoad},
    {Qt::ControlModifier | Qt::Key_N, kCmdNewGame},
    {Qt::ControlModifier | Qt::Key_R, kCmdRestart},
    {Qt::ControlModifier | Qt::Key_S, kCmdSave},
    {Qt::ControlModifier | Qt::Key_I, kCmdInfo},
    {Qt::ControlModifier | Qt::Key_Y, kCmdRedo},
    {Qt::ControlModifier | Qt::Key_Z, kCmdUndo},
    {Qt::AltModifier | Qt::Key_Slash, kCmdAbout},
    {Qt::AltModifier | Qt::Key_Question, kCmdAbout},
    {Qt::ControlModifier | Qt::Key_B, kCmdBackground},
    {Qt::ControlModifier | Qt::Key_T, kCmdSuit},
    {Qt::ControlModifier | Qt::Key_V, kCmdCardsView},
    {QKeyCombination(Qt::Key_F1), kCmdUserManual},
    {Qt::ControlModifier | Qt::Key_H, kCmdRules},
    {Qt::ControlModifier | Qt::Key_D, kCmdFindSimilar},
    // Keys for the commands that have none above, so that everything can be done
    // without a mouse.
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S, kCmdShowStatusBar},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_B, kCmdShowToolBar},
    {Qt::ShiftModifier | Qt::Key_F1, kCmdQuickStart},
    {Qt::ControlModifier | Qt::Key_F1, kCmdHomePage},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_T, kCmdTurnUncoveredCards},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_F, kCmdMoveSafeCards},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_A, kCmdAnimation},
    {Qt::ControlModifier | Qt::Key_E, kCmdStatistics},
    {QKeyCombination(Qt::Key_H), kCmdHint},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_C, kCmdShowWinnable},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_R, kCmdRestartDeal},
    {Qt::ControlModifier | Qt::Key_G, kCmdSelectDeal},
    {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_W, kCmdWinnableDealsOnly},
};

template <size_t N>
void AddItems(QMenu& menu, const MenuItem (&items)[N], MenuActions& actions,
              const CommandHandler& onCommand) {
  for (const MenuItem& item : items) {
    if (item.command == 0) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QCoreApplication::translate("Menus", item.text));
    action->setData(item.command);
    const int command = item.command;
    QObject::connect(action, &QAction::triggered, &menu,
                     [onCommand, command] { onCommand(command); });
    actions.Add(command, action);
  }
}

// Shortcut matching on X11 leaves the keypad flag out, so a keypad accelerator given to
// Qt as a shortcut would never fire there, and one without the flag would also fire for
// the main keyboard's plus and minus. The keypad accelerators are therefore matched on
// the key presses that reach a widget of the window, keypad flag included.
class KeypadAccelerators : public QObject {
 public:
  KeypadAccelerators(QWidget& window, CommandHandler onAccelerator)
      : QObject(&window), window_(window), onAccelerator_(std::move(onAccelerator)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) return false;
    const QKeyCombination pressed = static_cast<QKeyEvent*>(event)->keyCombination();
    if (!(pressed.keyboardModifiers() & Qt::KeypadModifier)) return false;
    for (const Accelerator& accelerator : kAccelerators) {
      if (accelerator.keys == pressed) {
        onAccelerator_(accelerator.command);
        return true;
      }
    }
    return false;
  }

 private:
  QWidget& window_;
  CommandHandler onAccelerator_;
};

}  // namespace

MenuActions BuildMenuBar(QMenuBar& bar, const CommandHandler& onCommand) {
  MenuActions actions;
  QMenu* game = bar.addMenu(QCoreApplication::translate("Menus", "&Game"));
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
  QMenu* customize = bar.addMenu(QCoreApplication::translate("Menus", "&Customize"));
  AddItems(*customize, kCustomizeMenu, actions, onCommand);
  AddItems(*customize->addMenu(QCoreApplication::translate("Menus", "Show")), kShowMenu, actions,
           onCommand);
  QMenu* move = bar.addMenu(QCoreApplication::translate("Menus", "&Move"));
  AddItems(*move, kMoveMenu, actions, onCommand);
  AddItems(*move, kPlayAidItems, actions, onCommand);
  AddItems(*bar.addMenu(QCoreApplication::translate("Menus", "&Help")), kHelpMenu, actions,
           onCommand);
  actions.Find(kCmdShowStatusBar)->setCheckable(true);
  actions.Find(kCmdShowToolBar)->setCheckable(true);
  for (const MenuItem& item : kPlayAidItems) {
    if (item.command != 0) actions.Find(item.command)->setCheckable(true);
  }
  actions.Find(kCmdWinnableDealsOnly)->setCheckable(true);
  return actions;
}

void InstallAccelerators(QWidget& window, const CommandHandler& onAccelerator) {
  for (const Accelerator& accelerator : kAccelerators) {
    if (accelerator.keys.keyboardModifiers() & Qt::KeypadModifier) continue;
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(accelerator.keys));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setData(accelerator.command);
    const int command = accelerator.command;
    QObject::connect(action, &QAction::triggered, &window,
                     [onAccelerator, command] { onAccelerator(command); });
    window.addAction(action);
  }
  new KeypadAccelerators(window, onAccelerator);
}

}  // namespace tarnwick
