// SPDX-License-Identifier: GPL-3.0-or-later
// The Demo: the game on the board played by the hints, a move at a time at a pace a
// player can follow, until it is won, the hints have no move to give, or the player
// presses a key or a mouse button anywhere in the window (or gives any command, which the
// window tells it). The moves are the window's own, so they slide and can be undone like
// any other; the statistics hear of each one before it is played, so that a game the
// Demo played is never counted as the player's win.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "app/qt/hint_command.h"
#include "engine/board.h"

class QWidget;

namespace tarnwick {

// The pause between two moves of the Demo, after the slide of the first.
inline constexpr int kDemoPaceMs = 700;

class DemoPlayer : public QObject {
  Q_DECLARE_TR_FUNCTIONS(DemoPlayer)

 public:
  struct Parts {
    QWidget* window = nullptr;  // whose key and button presses stop the Demo
    const Board* board = nullptr;
    HintCommand* hints = nullptr;
    // Plays the move as the window plays every move, then refreshes the window.
    std::function<void(const solver::Action&)> play;
    // Told before each move.
    std::function<void()> beforeMove;
    // The status bar's note; an empty text clears it.
    std::function<void(const QString&)> say;
    // The Demo stopped (the menu's check mark follows).
    std::function<void()> stopped;
  };
  explicit DemoPlayer(Parts parts);
  ~DemoPlayer() override;

  // Starts playing the game on the board; nothing without a game.
  void Start();
  // Stops at once; the move being looked for is not played.
  void Stop();
  bool IsRunning() const { return running_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step();
  void Play(const solver::HintAnswer& answer);

  Parts parts_;
  QTimer pace_;
  bool running_ = false;
};

}  // namespace tarnwick
