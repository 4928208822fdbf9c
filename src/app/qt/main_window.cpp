#include "app/qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

#include "app/qt/board_accessibility.h"
#include "app/qt/command_ids.h"
#include "app/qt/dialog_commands.h"
#include "app/qt/elapsed_clock.h"
#include "app/qt/help_window.h"
#include "app/qt/rect_conversions.h"
#include "app/qt/settings_session.h"
#include "app/qt/status_panel.h"
#include "app/qt/tool_bar.h"
#include "base/clock.h"
#include "base/qt/display_text.h"
#include "engine/automatic_moves.h"
#include "engine/autoplay.h"
#include "engine/geometry.h"
#include "engine/history.h"
#include "engine/moves.h"
#include "engine/rules_text.h"
#include "engine/script_loader.h"
#include "view/layout.h"
#include "view/qt/board_painter.h"

namespace tarnwick {
namespace {

constexpr int kDragWatchMs = 10;

}  // namespace

MainWindow::MainWindow(const Folders& folders, Board& board, Settings& settings)
    : folders_(folders), board_(board), settings_(settings) {
  setWindowTitle(QStringLiteral("Tarnwick"));
  view_ = new BoardView(this, *this);
  setCentralWidget(view_);
  actions_ = BuildMenuBar(*menuBar(), [this](int command) { RunCommand(command); });
  InstallAccelerators(*this, [this](int command) { OnAccelerator(command); });
  timeLabel_ = new QLabel(FormatElapsedTime(ElapsedTime{}), menuBar());
  timeLabel_->setContentsMargins(8, 0, 8, 0);
  menuBar()->setCornerWidget(timeLabel_, Qt::TopRightCorner);

  animation_ = std::make_unique<BoardAnimation>([this] { host_->InvalidateBoardArea(); });
  host_ = std::make_unique<WindowHost>(WindowHost::Parts{
      this, view_, timeLabel_, &clock_,
      [this] {
        // A win's celebration plays out before the new deal.
        QMetaObject::invokeMethod(
            this, [this] { animation_->WhenFinished([this] { RunCommand(kCmdRestart); }); },
            Qt::QueuedConnection);
      },
      [this] {
        if (IsOn(settings_.animation)) animation_->Celebrate(board_, AnimationScene());
      }});
  keyboard_ = std::make_unique<KeyboardPlay>(
      board_, *host_, view_, [this](const std::function<void()>& move) { PlayMove(move); });
  InstallBoardAccessibility();
  view_->SetAccessSource(keyboard_.get());

  const StartupSettings startup =
      ReadSettingsAtStart(folders_.settings, board_.progress, settings_,
                          FromQSize(QGuiApplication::primaryScreen()->size()));
  ApplyCardSettings(board_.layout, settings_);

  CreateCardImageCache(cache_, ArtFolder(folders_));
  RebuildBackgroundSurfaces(surfaces_, cache_.artFolder, ScreenSize(), settings_);
  board_.random.Seed(MillisecondTick());

  connect(&dragWatch_, &QTimer::timeout, this, [this] { WatchDrag(); });
  connect(&clock_, &QTimer::timeout, this, [this] { TickClock(); });
  dragWatch_.start(kDragWatchMs);
  clock_.start(kClockPeriodMs);

  status_ = new StatusPanel(view_);
  toolBar_ = BuildToolBar(view_, actions_);
  view_->SetBars(toolBar_, status_);
  ShowBars();
  ShowPlayAidChecks();

  PlaceWindow(startup.window);
  WatchScreen(screen());
  ApplyCardSize();
  RunLayoutPass();
  view_->setFocus();
  host_->PostRestart();
}

MainWindow::~MainWindow() = default;

QString MainWindow::elapsedTimeText() const { return timeLabel_->text(); }

QString MainWindow::HelpFolder() const {
  return QString::fromStdString((folders_.data / kHelpFolderName).string());
}

// ---- Creation and destruction --------------------------------------------------------

// Without a stored rectangle (first start) the window covers the work area.
void MainWindow::PlaceWindow(const std::optional<Rect>& stored) {
  setGeometry(stored ? ToQRect(*stored) : QGuiApplication::primaryScreen()->availableGeometry());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  WriteSettingsOnce();
  event->accept();
}

void MainWindow::WriteSettingsOnce() {
  if (settingsWritten_) return;
  settingsWritten_ = true;
  // A minimised or maximised window keeps its restored rectangle for the next start.
  const bool restored = !isMinimized() && !isMaximized() && !isFullScreen();
  WriteSettingsAtExit(folders_.settings, board_.progress, settings_,
                      FromQRect(restored ? geometry() : normalGeometry()));
}

// ---- Commands ------------------------------------------------------------------------

void MainWindow::RunCommand(int command) {
  animation_->Finish();
  switch (command) {
    case kCmdRestart:
      Restart();
      keyboard_->BoardChanged();
      break;
    case kCmdExit:
      close();
      break;
    case kCmdShowStatusBar:
      ToggleStatusBar();
      break;
    case kCmdShowToolBar:
      ToggleToolBar();
      break;
    case kCmdUndo:
    case kCmdRedo: {
      const std::vector<PlacedCard> before = PlaceCards(board_.game, board_.layout);
      if (command == kCmdUndo) {
        Undo(board_, *host_);
      } else {
        Redo(board_, *host_);
      }
      SlideFrom(before);
      keyboard_->BoardChanged();
      break;
    }
    case kCmdTurnUncoveredCards:
      TogglePlayAid(command, settings_.turnUncoveredCards);
      break;
    case kCmdMoveSafeCards:
      TogglePlayAid(command, settings_.moveSafeCards);
      break;
    case kCmdAnimation:
      TogglePlayAid(command, settings_.animation);
      break;
    case kCmdInfo:
      board_.infoCountdown = 2;
      break;
    case kCmdLargerCards:
      ChangeCardSize(+1);
      break;
    case kCmdSmallerCards:
      ChangeCardSize(-1);
      break;
    default:
      RunDialogCommand(command, DialogContextForWindow());
      break;
  }
  RefreshCommandStates();
}

DialogContext MainWindow::DialogContextForWindow() {
  DialogContext context;
  context.window = this;
  context.folders = folders_;
  context.board = &board_;
  context.settings = &settings_;
  context.host = host_.get();
  context.catalogue = &catalogue_;
  context.runLayoutPass = [this] { RunLayoutPass(); };
  context.applyCardSize = [this] { ApplyCardSize(); };
  context.rebuildCardBack = [this] {
    RebuildCardBack(cache_, settings_);
    host_->InvalidateBoardArea();
  };
  context.renderBackground = [this] {
    RebuildBackgroundSurfaces(surfaces_, cache_.artFolder, ScreenSize(), settings_);
    host_->InvalidateBoardArea();
  };
  context.openHelp = [this](int topic) { OpenHelpTopic(this, HelpFolder(), topic); };
  return context;
}

// An accelerator does nothing while its menu item is greyed.
void MainWindow::OnAccelerator(int command) {
  const QAction* item = actions_.Find(command);
  if (item != nullptr && !item->isEnabled()) return;
  RunCommand(command);
}

void MainWindow::RefreshCommandStates() {
  actions_.Find(kCmdUndo)->setEnabled(CanUndo(board_.history));
  actions_.Find(kCmdRedo)->setEnabled(CanRedo(board_.history));
  actions_.Find(kCmdSave)->setEnabled(board_.game.objectCount != 0);
  actions_.Find(kCmdRestart)->setEnabled(board_.game.objectCount != 0);
  actions_.Find(kCmdAddToFavorite)->setEnabled(board_.game.isGameLoaded);
  if (board_.infoCountdown != 0) {
    board_.infoCountdown = std::max(0, board_.infoCountdown - 1);
    host_->InvalidateBoardArea();
  }
}

void MainWindow::Restart() {
  const Status loaded = LoadGameScript(board_, *host_, ScriptFolder(folders_.data),
                                       board_.progress.currentGame + std::string(kScriptExtension));
  if (loaded.ok()) {
    RunLayoutPass();
  } else {
    ShowStatus(*host_, loaded);
    // The loader emptied the board: the old cards leave the screen, and the window
    // needs no more than an empty board.
    UpdateMinimumSize();
    host_->InvalidateBoardArea();
  }
}

void MainWindow::ShowBars() {
  status_->setVisible(IsOn(settings_.showStatusBar));
  actions_.Find(kCmdShowStatusBar)->setChecked(IsOn(settings_.showStatusBar));
  toolBar_->setVisible(IsOn(settings_.showToolBar));
  actions_.Find(kCmdShowToolBar)->setChecked(IsOn(settings_.showToolBar));
  view_->DockBars();
}

void MainWindow::ShowPlayAidChecks() {
  actions_.Find(kCmdTurnUncoveredCards)->setChecked(IsOn(settings_.turnUncoveredCards));
  actions_.Find(kCmdMoveSafeCards)->setChecked(IsOn(settings_.moveSafeCards));
  actions_.Find(kCmdAnimation)->setChecked(IsOn(settings_.animation));
}

void MainWindow::TogglePlayAid(int command, OnOff& setting) {
  setting = ToOnOff(!IsOn(setting));
  actions_.Find(command)->setChecked(IsOn(setting));
}

void MainWindow::ToggleStatusBar() {
  settings_.showStatusBar = ToOnOff(!IsOn(settings_.showStatusBar));
  ShowBars();
  host_->InvalidateBoardArea();
  RunLayoutPass();
}

void MainWindow::ToggleToolBar() {
  settings_.showToolBar = ToOnOff(!IsOn(settings_.showToolBar));
  ShowBars();
  RunLayoutPass();
}

// ---- Layout --------------------------------------------------------------------------

int MainWindow::MenuBarHeight() const {
  const int forWidth = menuBar()->heightForWidth(width());
  return forWidth > 0 ? forWidth : menuBar()->sizeHint().height();
}

QSize MainWindow::ClientSize() const {
  return QSize(width(), std::max(0, height() - MenuBarHeight()));
}

QSize MainWindow::ScreenSize() const {
  const QScreen* current = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  return current->size();
}

LayoutEnvironment MainWindow::CurrentLayoutEnvironment() const {
  LayoutEnvironment env;
  env.client = FromQSize(ClientSize());
  env.screen = FromQSize(ScreenSize());
  env.statusBarHeight = view_->VisibleStatusBarHeight();
  env.toolBarHeight = toolBar_->sizeHint().height();
  return env;
}

void MainWindow::ApplyCardSize() {
  animation_->Finish();  // its cards have the old size
  ApplyCardSettings(board_.layout, settings_);
  RebuildCardImages(cache_, board_, settings_);
  host_->InvalidateBoardArea();
}

void MainWindow::RunLayoutPass(AutoScaling autoScaling) {
  // Resizing the window below runs the pass again from the resize event; that inner
  // pass would only repeat this one.
  if (inLayoutPass_) return;
  animation_->Finish();  // its cards lie where the old layout put them
  inLayoutPass_ = true;
  Settings layoutSettings = settings_;
  if (autoScaling == AutoScaling::Off) layoutSettings.autoScaling = OnOff::kOff;
  LayoutEnvironment env = CurrentLayoutEnvironment();
  const LayoutPlan plan = PlanLayout(board_.game, layoutSettings, env);
  if (plan.cardSize != settings_.cardSize) {
    settings_.cardSize = plan.cardSize;
    ApplyCardSize();
  }
  // Qt cannot change the restored size of a maximised window; it keeps its size.
  if (!(plan.clientSize == env.client) && !isMaximized() && !isFullScreen()) {
    resize(plan.clientSize.width, plan.clientSize.height + MenuBarHeight());
  }
  env.client = FromQSize(ClientSize());
  const Point origin = ComputeLayoutOrigin(board_.game, settings_, env);
  board_.layout.originX = origin.x;
  board_.layout.originY = origin.y;
  UpdateMinimumSize();
  host_->InvalidateBoardArea();
  inLayoutPass_ = false;
}

// The window may not be made smaller than the board at the smallest size auto scaling
// can choose, nor larger than the work area.
void MainWindow::UpdateMinimumSize() {
  const CardSize size = IsOn(settings_.autoScaling) ? CardSize::kSmall : settings_.cardSize;
  const Size extent =
      ComputeBoardExtent(board_.game, ComputeCardMetrics(size, settings_.cardSet, settings_.typeDy),
                         view_->VisibleStatusBarHeight());
  const QSize workArea = screen() != nullptr ? screen()->availableGeometry().size() : ScreenSize();
  setMinimumSize(std::min(extent.width, workArea.width()),
                 std::min(extent.height + MenuBarHeight(), workArea.height()));
}

void MainWindow::ChangeCardSize(int delta) {
  const std::optional<CardSize> size = SteppedCardSize(settings_.cardSize, delta);
  if (!size) {
    host_->Beep();
    return;
  }
  settings_.cardSize = *size;
  ApplyCardSize();
  RunLayoutPass(AutoScaling::Off);
}

void MainWindow::BoardResized() {
  if (!isMinimized()) RunLayoutPass();
}

// A system colour change reaches the window as a palette change, a move to another
// screen as a screen change.
void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) DisplayChanged();
  if (event->type() == QEvent::ScreenChangeInternal) {
    WatchScreen(screen());
    DisplayChanged();
  }
}

void MainWindow::WatchScreen(QScreen* current) {
  if (watchedScreen_ != nullptr) disconnect(watchedScreen_, nullptr, this, nullptr);
  watchedScreen_ = current;
  if (current != nullptr) {
    connect(current, &QScreen::geometryChanged, this, [this] { DisplayChanged(); });
  }
}

void MainWindow::DisplayChanged() {
  if (toolBar_ == nullptr) return;  // still being created
  if (!isMinimized()) RunLayoutPass();
  RebuildBackgroundSurfaces(surfaces_, cache_.artFolder, ScreenSize(), settings_);
  RebuildCardImages(cache_, board_, settings_);
  host_->InvalidateClientArea();
}

// ---- Painting and mouse --------------------------------------------------------------

PaintFrame MainWindow::CurrentPaintFrame() const {
  return PaintFrame{view_->width(), view_->height(), view_->VisibleToolBarHeight(),
                    view_->VisibleStatusBarHeight()};
}

void MainWindow::PaintBoardArea(QPainter& painter) {
  QRect area;
  if (animation_->IsRunning()) {
    area = animation_->Paint(surfaces_.backBuffer, cache_, settings_);
  } else {
    area = PaintBoard(surfaces_, cache_, board_, settings_, CurrentPaintFrame());
    keyboard_->PaintFocus(surfaces_.backBuffer);
  }
  painter.drawImage(area.topLeft(), surfaces_.backBuffer, area);
}

BoardAnimation::Scene MainWindow::AnimationScene() {
  return BoardAnimation::Scene{&surfaces_, &cache_, &settings_, CurrentPaintFrame()};
}

void MainWindow::SlideFrom(const std::vector<PlacedCard>& before) {
  if (!IsOn(settings_.animation) || !board_.game.isGameLoaded || HoldsCards(board_.drag)) return;
  animation_->Slide(before, board_, AnimationScene());
}

void MainWindow::PlayMove(const std::function<void()>& move, Slide slide) {
  animation_->Finish();
  const PileCensus census = TakePileCensus(board_);
  std::vector<PlacedCard> before;
  if (slide == Slide::kWholeMove) before = PlaceCards(board_.game, board_.layout);
  move();
  // A lift is no move yet: the held cards follow the pointer or the keyboard focus.
  if (HoldsCards(board_.drag) || !board_.game.isGameLoaded) return;
  if (slide == Slide::kAutomaticMovesOnly) before = PlaceCards(board_.game, board_.layout);
  const AutomaticPlay play{IsOn(settings_.turnUncoveredCards), IsOn(settings_.moveSafeCards)};
  PlayAutomaticMoves(board_, *host_, play, census);
  SlideFrom(before);
}

void MainWindow::DescribeCursorObject() {
  const ObjectDescription description =
      board_.game.isGameLoaded
          ? DescribeObjectUnderCursor(board_.game, board_.layout, board_.drag.cursorPos)
          : ObjectDescription{};
  status_->SetPartText(0, DecodeDisplayText(description.kind));
  status_->SetPartText(1, DecodeDisplayText(description.count));
  status_->SetPartText(2, DecodeDisplayText(description.hint));
}

void MainWindow::BoardMouseMoved(QPoint point) {
  board_.drag.cursorPos = Point{point.x(), point.y()};
  DescribeCursorObject();
  if (settings_.highlight != Highlight::kOff || board_.drag.isMouseHeld) {
    host_->InvalidateBoardArea();
  }
}

void MainWindow::BoardMousePressed(Qt::MouseButton button, QPoint point) {
  // A press finishes a running animation; one that ends a win's celebration deals and
  // is used up by it.
  if (!board_.game.isGameLoaded) {
    animation_->Finish();
    return;
  }
  animation_->Finish();
  keyboard_->HideFocus();
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  const Point at{point.x(), point.y()};
  if (button == Qt::LeftButton) {
    PlayMove([&] { PressBoard(board_, *host_, at); });
  } else {
    PlayMove([&] { SendToFoundation(board_, *host_, at); });
  }
  keyboard_->BoardChanged();
  RefreshCommandStates();
  DescribeCursorObject();
}

void MainWindow::BoardMouseReleased(Qt::MouseButton button, QPoint point) {
  if (button != Qt::LeftButton && button != Qt::RightButton) return;
  board_.drag.isMouseHeld = false;
  // A release that drops nothing is no move, and lets a running slide run on.
  if (HoldsCards(board_.drag)) {
    const Point at{point.x(), point.y()};
    // The dropped cards land where they were let go; only what follows slides.
    PlayMove([&] { ReleaseBoard(board_, *host_, at); }, Slide::kAutomaticMovesOnly);
    keyboard_->BoardChanged();
  }
  RefreshCommandStates();
  DescribeCursorObject();
}

void MainWindow::BoardMouseDoubleClicked(QPoint point) {
  if (!board_.game.isGameLoaded) {
    animation_->Finish();
    return;
  }
  const Point at{point.x(), point.y()};
  int cardSlot = 0;
  const int slot = CardToSendAt(board_, at, &cardSlot);
  if (slot < 0) {
    // Nothing goes to a foundation: a fast second press on the stock deals again, a
    // card that cannot go stays where it is.
    const int stock = FindFirstObjectOfType(board_.game, ObjectType::kStock);
    if (stock >= 0 && ActiveRect(board_.layout, board_.game.objects[stock]).Contains(at))
      BoardMousePressed(Qt::LeftButton, point);
    return;
  }
  animation_->Finish();
  // The first click lifted the card and put it back, which recorded its position again;
  // that repeat is no move of the player's.
  DropRepeatedSnapshot(board_.history);
  PlayMove([&] { SendCardToFoundation(board_, *host_, slot, cardSlot); });
  keyboard_->BoardChanged();
  RefreshCommandStates();
  DescribeCursorObject();
}

bool MainWindow::BoardKeyPressed(int key, Qt::KeyboardModifiers modifiers) {
  animation_->Finish();
  if (!keyboard_->HandleKey(key, modifiers)) return false;
  RefreshCommandStates();
  const ObjectDescription description = DescribeObject(board_.game, keyboard_->focus().slot);
  status_->SetPartText(0, DecodeDisplayText(description.kind));
  status_->SetPartText(1, DecodeDisplayText(description.count));
  status_->SetPartText(2, DecodeDisplayText(description.hint));
  return true;
}

// ---- Timers --------------------------------------------------------------------------

// Qt delivers the release of a drag that leaves the window as long as it holds the mouse
// grab; this catches the drags whose grab was lost (focus moved, another window grabbed
// the mouse), so that held cards are never left in the air.
void MainWindow::WatchDrag() {
  if (!board_.game.isGameLoaded || !board_.drag.isMouseHeld) return;
  const QPoint global = QCursor::pos();
  const QPoint local = view_->mapFromGlobal(global);
  board_.drag.cursorPos = Point{local.x(), local.y()};
  const QWidget* under = QApplication::widgetAt(global);
  if (frameGeometry().contains(global) && under != nullptr && under->window() == this) return;
  const bool buttonDown =
      (QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton)) != 0;
  if (buttonDown && isActiveWindow()) {
    host_->InvalidateBoardArea();
    return;
  }
  board_.drag.isMouseHeld = false;
  if (HoldsCards(board_.drag)) BoardMouseReleased(Qt::LeftButton, local);
}

void MainWindow::TickClock() {
  if (board_.game.isGameLoaded && isActiveWindow()) AdvanceElapsedTime(board_.elapsed);
  host_->ShowElapsedTime(board_.elapsed);
}

}  // namespace tarnwick
