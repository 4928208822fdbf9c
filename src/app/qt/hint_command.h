// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint command: the solver's next move for the position on the board.
//
// The hints of a game remember its positions and the line they chose (solver/hint.h): the
// window tells them every position it reaches. A search runs on copies in a worker
// thread; its answer returns as a queued call. A move is framed on the board for a while
// (the cards to move and where they go) and said in the status bar; the command given
// again while the frame shows plays that move. An answer without a move (the game is
// lost, no move is left) is said instead. Any change of the position drops the hint, its
// note and its search. The Demo asks the same hints for its moves.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "app/qt/solver_thread.h"
#include "engine/board.h"
#include "solver/hint.h"
#include "solver/solver.h"
#include "view/qt/device_pixels.h"

namespace tarnwick {

// How long a hint stays framed.
inline constexpr int kHintFrameMs = 2000;

// What the status bar says for a hint on game, translated.
QString DescribeHint(const GameState& game, const solver::HintAnswer& answer);

class HintCommand {
  Q_DECLARE_TR_FUNCTIONS(HintCommand)

 public:
  struct Parts {
    const Board* board = nullptr;
    // Plays the move as the player's (the window's one path for moves).
    std::function<void(const solver::Action&)> play;
    // The status bar's note; an empty text clears it.
    std::function<void(const QString&)> say;
    std::function<void()> repaint;
    // Whether the position on the board is already proven lost (by the verdict after the
    // move): the hint then says so without a search of its own.
    std::function<bool()> provenLost = {};
  };
  explicit HintCommand(Parts parts);

  // The command: plays the framed move, or else starts a search (once).
  void Run();
  // Asks for the hint of the position on the board without showing it; `answer` gets it
  // later, on the UI thread, unless the position changes first. A search of the command
  // running is cancelled.
  void Ask(std::function<void(const solver::HintAnswer&)> answer);
  // A new game is on the board (a deal, a loaded game): what the hints remembered goes.
  void StartGame();
  // The position changed: it is remembered, and the hint, its note and its search are
  // dropped.
  void Observe();
  // The hint, its note and its search are dropped.
  void Forget();
  bool IsFramed() const { return framed_.has_value(); }
  bool IsSearching() const { return thread_.IsBusy(); }
  const solver::GameHints& hints() const { return hints_; }
  // Frames the hinted cards and their target in target's device pixels.
  void Paint(QImage& target, const PixelMap& map) const;
  // The frames in board pixels: the cards to move first, then where they go.
  std::vector<QRect> FrameRects() const;

 private:
  void Answer(const solver::HintAnswer& answer);
  void EndFrame();

  Parts parts_;
  solver::GameHints hints_;
  std::optional<solver::Action> framed_;
  bool said_ = false;  // the status bar shows a note of the hint's
  QTimer frameTimer_;
  SolverThread thread_;
};

}  // namespace tarnwick
