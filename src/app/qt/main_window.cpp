// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QToolBar>
#include <algorithm>
#include <cmath>

#include "app/qt/board_accessibility.h"
#include "app/qt/command_ids.h"
#include "app/qt/dialog_commands.h"
#include "app/qt/elapsed_clock.h"
#include "app/qt/help_window.h"
#include "app/qt/menu_accessibility.h"
#include "app/qt/move_announcements.h"
#include "app/qt/rect_conversions.h"
#include "app/qt/select_deal_dialog.h"
#include "app/qt/settings_session.h"
#include "app/qt/status_accessibility.h"
#include "app/qt/status_panel.h"
#include "app/qt/tool_bar.h"
#include "app/resume_game.h"
#include "base/clock.h"
#include "engine/automatic_moves.h"
#include "engine/autoplay.h"
#include "engine/classic_deal.h"
#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/history.h"
#include "engine/moves.h"
#include "engine/rules_text.h"
#include "engine/script_loader.h"
#include "library/win_rates.h"
#include "view/click_move.h"
#include "view/layout.h"
#include "view/qt/board_painter.h"
#include "view/qt/board_preview.h"

namespace tarnwick {
namespace {

constexpr int kDragWatchMs = 10;

}  // namespace

// ---- Creation and destruction --------------------------------------------------------

MainWindow::MainWindow(const Folders& folders, Board& board, Settings& settings)
    : folders_(folders),
      board_(board),
      settings_(settings),
      statistics_(folders.settings),
      placement_(*this, [this] { DisplayChanged(); }) {
  // Before any widget exists: Qt keeps the first interface it makes for each.
  InstallBoardAccessibility();
  InstallMenuAccessibility();
  InstallStatusAccessibility();
  focusRedirect_ = std::make_unique<FocusRedirect>(&FocusedPileInterface);
  setWindowTitle(QCoreApplication::translate("MainWindow", "Tarnwick"));
  view_ = new BoardView(this, *this);
  setCentralWidget(view_);
  corner_ = new MenuBarCorner(*menuBar());
  CreateHost();
  commands_ = BuildCommandTable();
  actions_ = BuildMenuBar(*menuBar(), commands_, [this](int command) { RunCommand(command); });
  InstallAccelerators(*this, commands_, actions_, [this](int command) { RunCommand(command); });

  const StartupSettings startup =
      ReadSettingsAtStart(folders_.settings, board_.progress, settings_,
                          FromQSize(QGuiApplication::primaryScreen()->size()));
  ApplyCardSettings(board_.layout, CardSizeSettings(settings_));
  cards_ = std::make_unique<CardSurfaces>(ArtFolder(folders_),
                                          QString::fromStdString(folders_.cache.string()), board_,
                                          settings_, [this] { host_->InvalidateBoardArea(); });
  cards_->MakeFor(placement_.ScreenSize(), devicePixelRatioF());
  board_.random.Seed(MillisecondTick());

  connect(&dragWatch_, &QTimer::timeout, this, [this] { WatchDrag(); });
  connect(&clock_, &QTimer::timeout, this, [this] { TickClock(); });
  dragWatch_.start(kDragWatchMs);
  clock_.start(kClockPeriodMs);

  status_ = new StatusPanel(view_);
  status_->ReadAlong(corner_->dealLabel());
  status_->ReadAlong(corner_->timeLabel());
  view_->SetBars(nullptr, status_);
  CreateSolverAids();
  ShowBars();
  commands_.ApplyCheckStates(actions_);

  placement_.Place(startup.window);
  placement_.FollowScreen();
  ApplyCardSize();
  RunLayoutPass();
  view_->setFocus();
  host_->PostRestart();
}

// The host, the animation and the keyboard play, which the host's win calls reach.
void MainWindow::CreateHost() {
  animation_ = std::make_unique<BoardAnimation>([this] { host_->InvalidateBoardArea(); });
  host_ = std::make_unique<WindowHost>(WindowHost::Parts{
      this, view_, corner_->timeLabel(), &clock_,
      [this] {
        // A win's celebration plays out before the new deal.
        QMetaObject::invokeMethod(
            this, [this] { animation_->WhenFinished([this] { RunCommand(kCmdRestart); }); },
            Qt::QueuedConnection);
      },
      [this] {
        statistics_.NoteWin(board_);
        status_->Announce(QCoreApplication::translate("MainWindow", "The game is won."));
        if (IsOn(settings_.animation)) animation_->Celebrate(board_, AnimationScene());
      },
      [this] { keyboard_->GameDealt(); }});
  keyboard_ = std::make_unique<KeyboardPlay>(
      board_, *host_, view_, [this](const std::function<void()>& move) { PlayMove(move); },
      [this](const QString& text) { status_->Announce(text); });
  view_->SetAccessSource(keyboard_.get());
}

void MainWindow::CreateSolverAids() {
  aids_ = std::make_unique<SolverAids>(
      SolverAids::Parts{this, &board_, &settings_, ScriptFolder(folders_.data),
                        WinRates::Load(folders_.data / kWinRatesFileName),
                        // The Hint command plays here; the command's end refreshes.
                        [this](const solver::Action& action) {
                          PlayMove([&] {
                            if (!solver::PlayAction(board_, *host_, action)) host_->Beep();
                          });
                          keyboard_->BoardChanged();
                        },
                        [this](std::optional<uint32_t> number) { Deal(number); },
                        [this] { host_->InvalidateBoardArea(); },
                        [this](const QString& text) { status_->SetNote(text); }});
  demo_ = std::make_unique<DemoPlayer>(
      DemoPlayer::Parts{this, &board_, &aids_->hint(),
                        [this](const solver::Action& action) {
                          PlayMove([&] { solver::PlayAction(board_, *host_, action); });
                          keyboard_->BoardChanged();
                          RefreshCommandStates();
                          DescribeCursorObject();
                        },
                        [this] { statistics_.NoteDemoMove(); },
                        [this](const QString& text) { status_->SetNote(text); },
                        [this] { commands_.ApplyCheckStates(actions_); }});
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event) {
  // Nothing may keep searching or playing for a window that is gone.
  demo_->Stop();
  aids_->Stop();
  WriteSettingsOnce();
  closed_ = true;
  event->accept();
}

void MainWindow::WriteSettingsOnce() {
  if (settingsWritten_) return;
  settingsWritten_ = true;
  WriteSettingsAtExit(folders_.settings, board_.progress, settings_, placement_.RectToStore());
  if (IsOn(settings_.resumeGame)) {
    KeepGameToResume(folders_.settings, board_);
  } else {
    ForgetGameToResume(folders_.settings);
  }
  // Leaving a game after a move loses it.
  statistics_.NoteExit();
}

QString MainWindow::HelpFolder() const {
  return QString::fromStdString((folders_.data / kHelpFolderName).string());
}

// ---- Commands ------------------------------------------------------------------------

void MainWindow::RunCommand(int command) {
  // Any command of the player's stops the Demo; its own command toggles it.
  if (command != kCmdDemo) demo_->Stop();
  animation_->Finish();
  commands_.Run(command);
  // Exit closed the window: the refresh and the status bar belong to a window in use.
  if (closed_) return;
  // A command may have dealt, undone or loaded a game.
  keyboard_->BoardChanged();
  RefreshCommandStates();
  // A command may have dealt another game or changed the piles under a cursor that has
  // not moved; the status bar describes what lies there now.
  DescribeCursorObject();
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
  context.savedGameLoaded = [this] {
    classicDeal_.reset();
    RunLayoutPass();
  };
  context.applyCardSize = [this] { ApplyCardSize(); };
  context.rebuildCardBack = [this] {
    cards_->RebuildCardBack();
    host_->InvalidateBoardArea();
  };
  context.renderBackground = [this] {
    cards_->RenderBackground(placement_.ScreenSize());
    host_->InvalidateBoardArea();
  };
  context.openHelp = [this](int topic) { OpenHelpTopic(this, HelpFolder(), topic); };
  context.statistics = &statistics_;
  context.paintPreview = [this](const std::string& game, QSize box) {
    return PaintGamePreview(ScriptFolder(folders_.data), game, cards_->Cards(), board_.layout,
                            settings_, box);
  };
  return context;
}

void MainWindow::RefreshCommandStates() {
  // Every press, release and command ends here: the place to see the first move of a
  // game, or a new deal that ended one.
  statistics_.NoteInput(board_);
  commands_.ApplyEnabledStates(actions_);
  commands_.ApplyCheckStates(actions_);
  if (QAction* winnable = actions_.Find(kCmdWinnableDealsOnly)) {
    const QString why = aids_->WhyDealsCannotBeChosen();
    winnable->setToolTip(why.isEmpty() ? winnable->text().section(QLatin1Char('\t'), 0, 0) : why);
    winnable->setStatusTip(why);
  }
  aids_->Refresh();
  if (!board_.game.isGameLoaded) classicDeal_.reset();
  if (classicDeal_) {
    corner_->ShowClassicDeal(*classicDeal_);
  } else {
    corner_->ShowDeal(board_.game.isGameLoaded ? board_.game.dealNumber : std::nullopt);
  }
  corner_->ShowMoves(board_.game.isGameLoaded ? std::optional(MovesSinceDeal(board_.history))
                                              : std::nullopt);
  if (board_.infoCountdown != 0) {
    board_.infoCountdown = std::max(0, board_.infoCountdown - 1);
    host_->InvalidateBoardArea();
  }
}

void MainWindow::Restart() {
  classicDeal_.reset();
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

bool MainWindow::ResumeAtStart() {
  if (!std::exchange(firstDeal_, false) || !IsOn(settings_.resumeGame) ||
      !HasGameToResume(folders_.settings))
    return false;
  // A kept game that no longer loads (its script gone) gives way to a new deal.
  return ResumeGame(board_, *host_, folders_, [this] { RunLayoutPass(); }).ok();
}

void MainWindow::Deal(std::optional<uint32_t> number) {
  animation_->Finish();
  if (number) board_.random.Seed(*number);
  Restart();
  keyboard_->BoardChanged();
  RefreshCommandStates();
  DescribeCursorObject();
}

void MainWindow::SelectDeal() {
  SelectDealDialog dialog(this, board_.game.dealNumber,
                          TakesClassicDeals(board_.game) ? SelectDealDialog::Classic::kTaken
                                                         : SelectDealDialog::Classic::kRefused);
  if (dialog.exec() != QDialog::Accepted || !dialog.choice()) return;
  const DealChoice choice = *dialog.choice();
  if (choice.kind == DealChoice::Kind::kClassic) {
    DealClassic(choice.number);
  } else {
    Deal(choice.number);
  }
}

void MainWindow::DealClassic(uint32_t number) {
  animation_->Finish();
  Restart();
  // Laid over a fresh deal of the game: the clock, the title and the rules stay the deal's.
  if (board_.game.isGameLoaded && LayClassicDeal(board_.game, number)) {
    EvaluateEvents(board_.game, board_.drag);
    ResetHistory(board_.history);
    TakeSnapshot(board_.history, board_.game);
    classicDeal_ = number;
    host_->InvalidateBoardArea();
  }
  keyboard_->BoardChanged();
  RefreshCommandStates();
  DescribeCursorObject();
}

// The tool bar is made when it is first shown (or asked for): most players never show it,
// and its icons take a while to load.
QToolBar& MainWindow::EnsureToolBar() {
  if (toolBar_ == nullptr) {
    toolBar_ = BuildToolBar(view_, actions_);
    toolBar_->setVisible(IsOn(settings_.showToolBar));
    view_->SetBars(toolBar_, status_);
  }
  return *toolBar_;
}

void MainWindow::ShowBars() {
  status_->setVisible(IsOn(settings_.showStatusBar));
  if (IsOn(settings_.showToolBar) || toolBar_ != nullptr) {
    EnsureToolBar().setVisible(IsOn(settings_.showToolBar));
  }
  view_->DockBars();
}

// ---- Layout --------------------------------------------------------------------------

LayoutEnvironment MainWindow::CurrentLayoutEnvironment() const {
  LayoutEnvironment env;
  env.client = FromQSize(placement_.ClientSize());
  env.screen = FromQSize(placement_.LargestClient());
  env.statusBarHeight = view_->VisibleStatusBarHeight();
  env.toolBarHeight = toolBar_ != nullptr ? toolBar_->sizeHint().height() : 0;
  return env;
}

void MainWindow::ApplyCardSize() {
  animation_->Finish();  // its cards have the old size
  ApplyCardSettings(board_.layout, CardSizeSettings(settings_));
  cards_->MarkCardsStale();
  host_->InvalidateBoardArea();
}

Point MainWindow::ToBoard(QPoint client) const {
  return transform_.ToBoard(Point{client.x(), client.y()});
}

void MainWindow::SetBoardTransform(const BoardTransform& transform) {
  if (transform == transform_) return;
  transform_ = transform;
  keyboard_->SetBoardTransform(transform);
  cards_->SetBoardScale(transform.scale);
}

// The board at the large size, scaled to fill the board area; the window keeps its size.
void MainWindow::ApplyFitPlan() {
  const QRect area = view_->BoardArea();
  const FitPlan plan = PlanFitToWindow(board_.game, CardMetricsFor(CardSizeSettings(settings_)),
                                       area.top(), Size{area.width(), area.height()});
  board_.layout.originX = plan.origin.x;
  board_.layout.originY = plan.origin.y;
  SetBoardTransform(plan.transform);
}

void MainWindow::RunLayoutPass(AutoScaling autoScaling) {
  // Resizing the window below runs the pass again from the resize event; that inner
  // pass would only repeat this one.
  if (inLayoutPass_) return;
  animation_->Finish();  // its cards lie where the old layout put them
  if (IsOn(settings_.fitToWindow)) {
    ApplyFitPlan();
    UpdateMinimumSize();
    host_->InvalidateBoardArea();
    return;
  }
  SetBoardTransform(BoardTransform{});
  inLayoutPass_ = true;
  Settings layoutSettings = settings_;
  if (autoScaling == AutoScaling::Off) layoutSettings.autoScaling = OnOff::kOff;
  LayoutEnvironment env = CurrentLayoutEnvironment();
  const LayoutPlan plan = PlanLayout(board_.game, layoutSettings, env);
  if (plan.cardSize != settings_.cardSize) {
    settings_.cardSize = plan.cardSize;
    ApplyCardSize();
  }
  if (!(plan.clientSize == env.client)) placement_.ResizeClient(plan.clientSize);
  env.client = FromQSize(placement_.ClientSize());
  const Point origin = ComputeLayoutOrigin(board_.game, settings_, env);
  board_.layout.originX = origin.x;
  board_.layout.originY = origin.y;
  UpdateMinimumSize();
  host_->InvalidateBoardArea();
  inLayoutPass_ = false;
}

// The window may not be made smaller than the board at the smallest size auto scaling
// (or fit to window) can choose, nor larger than the work area.
void MainWindow::UpdateMinimumSize() {
  Size extent;
  if (IsOn(settings_.fitToWindow)) {
    const Size large =
        ComputeBoardExtent(board_.game, CardMetricsFor(CardSizeSettings(settings_)), 0);
    extent.width = static_cast<int32_t>(std::ceil(large.width * kSmallestFitScale));
    extent.height = static_cast<int32_t>(std::ceil(large.height * kSmallestFitScale)) +
                    view_->VisibleToolBarHeight() + view_->VisibleStatusBarHeight();
  } else {
    const CardSize size = IsOn(settings_.autoScaling) ? CardSize::kSmall : settings_.cardSize;
    extent = ComputeBoardExtent(board_.game,
                                ComputeCardMetrics(size, settings_.cardSet, settings_.typeDy),
                                view_->VisibleStatusBarHeight());
  }
  placement_.SetSmallestClient(extent);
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
    placement_.FollowScreen();
    DisplayChanged();
  }
}

void MainWindow::DisplayChanged() {
  if (status_ == nullptr) return;  // still being created
  if (!isMinimized()) RunLayoutPass();
  cards_->MakeFor(placement_.ScreenSize(), devicePixelRatioF());
  host_->InvalidateClientArea();
}

// ---- Painting and mouse --------------------------------------------------------------

PaintFrame MainWindow::CurrentPaintFrame() const {
  PaintFrame frame{view_->width(), view_->height(), view_->VisibleToolBarHeight(),
                   view_->VisibleStatusBarHeight()};
  frame.deviceRatio = cards_->deviceRatio();
  frame.board = transform_;
  frame.fitToWindow = IsOn(settings_.fitToWindow);
  return frame;
}

void MainWindow::PaintBoardArea(QPainter& painter) {
  // A screen of another pixel density (the window moved, or the screen's scale changed)
  // gets surfaces and cards of its own before anything is drawn.
  if (view_->devicePixelRatioF() != cards_->deviceRatio()) {
    animation_->Finish();  // its still picture has the old density
    cards_->MakeFor(placement_.ScreenSize(), view_->devicePixelRatioF());
  }
  QRect area;
  if (animation_->IsRunning()) {
    area = animation_->Paint(cards_->surfaces().backBuffer, cards_->cache(), settings_);
  } else {
    // Piles that grew or shrank change what fits; never while cards are held, so that
    // they stay under the cursor.
    if (IsOn(settings_.fitToWindow) && !HoldsCards(board_.drag)) ApplyFitPlan();
    const CardImageCache& cards = cards_->Cards();
    const PaintFrame frame = CurrentPaintFrame();
    area = PaintBoard(cards_->surfaces(), cards, board_, settings_, frame);
    keyboard_->PaintFocus(cards_->surfaces().backBuffer, BoardPixelMap(frame));
    aids_->Paint(cards_->surfaces().backBuffer, BoardPixelMap(frame));
  }
  // The back buffer holds device pixels: drawn 1:1 at its logical place.
  painter.drawImage(QPointF(area.topLeft()) / cards_->deviceRatio(), cards_->surfaces().backBuffer,
                    QRectF(area));
}

BoardAnimation::Scene MainWindow::AnimationScene() {
  return BoardAnimation::Scene{&cards_->surfaces(), &cards_->cache(), &settings_,
                               CurrentPaintFrame()};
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
  status_->ShowDescription(description);
}

void MainWindow::BoardMouseMoved(QPoint point) {
  board_.drag.cursorPos = ToBoard(point);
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
  const Point at = ToBoard(point);
  if (button == Qt::LeftButton) {
    pressedAt_ = point;
    PlayMove([&] { PressBoard(board_, *host_, at); });
    if (HoldsCards(board_.drag)) status_->Announce(HeldCardsAnnouncement(board_.drag));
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
    const Point at = ToBoard(point);
    // A click that did not drag plays the cards where they most likely go; otherwise the
    // dropped cards land where they were let go, and only what follows slides.
    const int clicked =
        IsOn(settings_.clickToMove) && button == Qt::LeftButton &&
                (point - pressedAt_).manhattanLength() < QApplication::startDragDistance()
            ? ClickMoveTarget(board_.game, board_.drag)
            : -1;
    const int target = clicked >= 0 ? clicked : FindDropTarget(board_, at);
    const int source = board_.drag.dragSource;
    const DropWords words = DescribeDrop(board_.game, target, source);
    if (clicked >= 0) {
      PlayMove([&] { DropHeldCards(board_, *host_, clicked); });
    } else {
      PlayMove([&] { ReleaseBoard(board_, *host_, at); }, Slide::kAutomaticMovesOnly);
    }
    status_->Announce(DropAnnouncement(words, target, source, target >= 0));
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
  // Every click plays a card already: the second is a click of its own.
  if (IsOn(settings_.clickToMove)) return BoardMousePressed(Qt::LeftButton, point);
  const Point at = ToBoard(point);
  int cardSlot = 0;
  const int slot = CardToSendAt(board_, at, &cardSlot);
  if (slot < 0) {
    // Nothing goes to a foundation: a fast second press on the stock deals again, a
    // card that cannot go stays where it is.
    const int stock = FindFirstObjectOfType(board_.game, ObjectType::kStock);
    if (stock >= 0 && ActiveRect(board_.layout, board_.game, stock).Contains(at))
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
  status_->ShowDescription(DescribeObject(board_.game, keyboard_->focus().slot));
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
  board_.drag.cursorPos = ToBoard(local);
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
