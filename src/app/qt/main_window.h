// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the switchboard between the player and the engine.
//
// It owns the client area, the bars, the timers, the command table, the card images and
// the drawing surfaces, and routes mouse input, timers and commands to the engine and
// layout functions. The Board and the Settings belong to the program and outlive the
// window.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/qt/board_view.h"
#include "app/qt/card_surfaces.h"
#include "app/qt/command_table.h"
#include "app/qt/demo_player.h"
#include "app/qt/dialog_commands.h"
#include "app/qt/keyboard_play.h"
#include "app/qt/menu_bar_corner.h"
#include "app/qt/menus.h"
#include "app/qt/solver_aids.h"
#include "app/qt/window_host.h"
#include "app/qt/window_placement.h"
#include "base/folders.h"
#include "base/qt/access_events.h"
#include "base/settings.h"
#include "engine/board.h"
#include "library/catalogue.h"
#include "library/statistics_session.h"
#include "view/card_metrics.h"
#include "view/card_placement.h"
#include "view/fit_to_window.h"
#include "view/layout.h"
#include "view/qt/board_animation.h"
#include "view/qt/card_images.h"

namespace tarnwick {

class StatusPanel;

enum class AutoScaling { FollowSettings, Off };

class MainWindow : public QMainWindow, private BoardViewDelegate {
 public:
  // Runs the window's creation work: settings read, surfaces, timers, bars, placement,
  // card size, layout, and the posted Restart that deals the last played game.
  MainWindow(const Folders& folders, Board& board, Settings& settings);
  ~MainWindow() override;

  // A command of the menu, the tool bar or an accelerator, then the command states.
  void RunCommand(int command);
  // The greying of the commands and the Info countdown.
  void RefreshCommandStates();
  // The layout pass: card size for the window, window size for the board, origin.
  void RunLayoutPass(AutoScaling autoScaling = AutoScaling::FollowSettings);
  void ChangeCardSize(int delta);

  // Which cards slide when a move is played: all that move, or only those the automatic
  // moves play after a drop (the dropped cards are already where the player let go).
  enum class Slide { kWholeMove, kAutomaticMovesOnly };
  // Plays one move of the player: the move itself (a logical operation of the engine),
  // then the automatic moves the settings ask for, then the cards slide to their new
  // places when the animation is on. Hints, the keyboard and the mouse all play here.
  void PlayMove(const std::function<void()>& move, Slide slide = Slide::kWholeMove);

  // Parts exposed for the tests.
  WindowHost& host() { return *host_; }
  BoardView& boardView() { return *view_; }
  StatusPanel& statusPanel() { return *status_; }
  QToolBar& toolBar() { return EnsureToolBar(); }
  QAction* menuAction(int command) const { return actions_.Find(command); }
  const CommandTable& commands() const { return commands_; }
  BoardAnimation& animation() { return *animation_; }
  KeyboardPlay& keyboard() { return *keyboard_; }
  const StatisticsSession& statistics() const { return statistics_; }
  SolverAids& solverAids() { return *aids_; }
  DemoPlayer& demo() { return *demo_; }
  QString elapsedTimeText() const { return corner_->timeText(); }
  // The deal's number as the menu bar shows it ("Deal 12345"); empty when it is unknown.
  QString dealText() const { return corner_->dealText(); }
  // The moves since the deal as the menu bar shows them ("Moves: 12").
  QString movesText() const { return corner_->movesText(); }
  // The help book's folder in the data folder.
  QString HelpFolder() const;
  // The client size: the area below the menu bar.
  QSize ClientSize() const { return placement_.ClientSize(); }
  // Client pixels from board pixels: the identity unless the board is fitted to the window.
  const BoardTransform& boardTransform() const { return transform_; }
  // The card images, at the board's pixel density.
  const CardImageCache& cardImages() { return cards_->Cards(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // BoardViewDelegate
  void PaintBoardArea(QPainter& painter) override;
  void BoardMouseMoved(QPoint point) override;
  void BoardMousePressed(Qt::MouseButton button, QPoint point) override;
  void BoardMouseReleased(Qt::MouseButton button, QPoint point) override;
  void BoardMouseDoubleClicked(QPoint point) override;
  bool BoardKeyPressed(int key, Qt::KeyboardModifiers modifiers) override;
  void BoardResized() override;

  // The command table; main_window_commands.cpp.
  CommandTable BuildCommandTable();
  std::vector<Command> GameCommands();
  std::vector<Command> ViewCommands();
  std::vector<Command> MoveCommands();
  // Opens the game library; a game chosen there is a new deal like any other.
  void ChooseGame(NewGameMode mode);
  // Undo or Redo, with the slide of the cards that move back or forth.
  void StepHistory(void (*step)(Board&, Host&));

  void CreateHost();
  void CreateSolverAids();
  // Slides the cards from where they lay in `before` to where the board has them now.
  void SlideFrom(const std::vector<PlacedCard>& before);
  BoardAnimation::Scene AnimationScene();
  PaintFrame CurrentPaintFrame() const;

  void ApplyCardSize();
  void ApplyFitPlan();
  void SetBoardTransform(const BoardTransform& transform);
  Point ToBoard(QPoint client) const;
  void Restart();
  // At the first deal of the run, with "Resume the game at the next start" on: deals the
  // game kept at the last Exit, if there is one that still loads.
  bool ResumeAtStart();
  // Deals the current game: the deal of that number, or the generator's next.
  void Deal(std::optional<uint32_t> number);
  void SelectDeal();
  // Deals classic FreeCell deal `number` of the current game.
  void DealClassic(uint32_t number);
  void ToggleStatusBar();
  void ToggleToolBar();
  void ShowBars();
  QToolBar& EnsureToolBar();
  DialogContext DialogContextForWindow();
  void DescribeCursorObject();
  void WatchDrag();
  void TickClock();
  void UpdateMinimumSize();
  LayoutEnvironment CurrentLayoutEnvironment() const;
  void WriteSettingsOnce();
  void DisplayChanged();

  // First made, last gone: it passes on the events of everything below.
  std::unique_ptr<FocusRedirect> focusRedirect_;
  const Folders folders_;
  Board& board_;
  Settings& settings_;
  ScriptCatalogue catalogue_;
  StatisticsSession statistics_;
  WindowPlacement placement_;
  std::unique_ptr<CardSurfaces> cards_;
  BoardView* view_ = nullptr;
  StatusPanel* status_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  MenuBarCorner* corner_ = nullptr;
  CommandTable commands_;
  MenuActions actions_;
  QTimer dragWatch_;
  QTimer clock_;
  std::unique_ptr<WindowHost> host_;
  std::unique_ptr<BoardAnimation> animation_;
  std::unique_ptr<KeyboardPlay> keyboard_;
  std::unique_ptr<SolverAids> aids_;
  std::unique_ptr<DemoPlayer> demo_;
  BoardTransform transform_;
  bool inLayoutPass_ = false;
  bool firstDeal_ = true;
  std::optional<uint32_t> classicDeal_;  // the classic number of the deal on the board
  QPoint pressedAt_;                     // where the left button went down, for Click to move
  bool settingsWritten_ = false;
  bool closed_ = false;  // the window was closed (Exit, or the window manager)
};

}  // namespace tarnwick
