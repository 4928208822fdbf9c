// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the main-window tests: a working directory with the program's data, and
// the program's state with its main window created as the program creates it.
#pragma once

#include <QEvent>
#include <QImage>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/qt/main_window.h"
#include "app/qt/program.h"
#include "support/test_support.h"

namespace tarnwick::testing {

// A temporary ready-to-run folder holding the card art and images of the build's one,
// and the fixture scripts named.
class WindowWorkDir : public TempDir {
 public:
  explicit WindowWorkDir(const std::vector<std::string>& fixtureScripts = {});
  // Writes tarnwick.ini with CR LF line ends.
  void WriteSettingsLines(const std::vector<std::string>& lines) const;
};

// Processes events until done() holds or the time is up; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 3000);
// Processes events for a while, so that posted repaints and timers run.
void ProcessEventsFor(int milliseconds);

// The program's board and settings with a shown main window, run from folder as from the
// ready-to-run folder, whose message boxes are recorded instead of shown. The posted
// Restart has run when the constructor returns.
class WindowUnderTest {
 public:
  explicit WindowUnderTest(const WindowWorkDir& folder);
  ~WindowUnderTest();

  MainWindow& window() { return *window_; }
  Board& board() { return state_->board; }
  Settings& settings() { return state_->settings; }

  // The centre of the top card of an object, in client coordinates (the board view's).
  QPoint TopCardCentre(int slot) const;
  // The client area as painted.
  QImage Grab();

  void Move(QPoint to);
  void Press(Qt::MouseButton button, QPoint at);
  void Release(Qt::MouseButton button, QPoint at);
  void Drag(QPoint from, QPoint to);

  std::vector<std::string> messages;

 private:
  std::unique_ptr<ProgramState> state_;
  std::unique_ptr<MainWindow> window_;
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// Cards of the object in slot.
int CardsIn(const Board& board, int slot);

// Writes the settings of a window test of play: no animation, the [PLAY] lines given, and
// `game` as the game to deal.
void WritePlaySettings(const WindowWorkDir& dir, const std::vector<std::string>& play,
                       const std::string& game);
// Deals deal `number` of the current game: Restart deals the generator's next deal, which
// is the deal of its state.
void PlayDeal(WindowUnderTest& app, uint32_t number);

}  // namespace tarnwick::testing
