// SPDX-License-Identifier: GPL-3.0-or-later
// "Can this still be won?": after each move the solver judges the position in the
// background, every card known, and the status bar says "Winnable", "Not winnable any
// more" ("Cannot be won" for the dealt position itself) or "Unknown" (the budget ran out).
// A newer position cancels the older judgement.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/qt/solver_thread.h"
#include "engine/board.h"
#include "solver/solver.h"

namespace tarnwick {

// The answer comes within a second of the move.
inline constexpr double kVerdictSeconds = 0.9;
inline constexpr int64_t kVerdictNodes = 4'000'000;

// Where the position judged stands in its game.
enum class Judged { kDealtPosition, kLaterPosition };
// The status bar's word for a verdict.
QString VerdictText(solver::Verdict verdict, Judged judged = Judged::kLaterPosition);

class PositionVerdict {
 public:
  // say shows the answer in the status bar; an empty text clears it.
  explicit PositionVerdict(std::function<void(const QString&)> say) : say_(std::move(say)) {}

  // Judges the game as it stands now; the answer comes later. Nothing while cards are held.
  void Judge(const Board& board);
  // Cancels the judgement running and clears the answer.
  void Stop();
  bool IsJudging() const { return thread_.IsBusy(); }
  // The answer for the position judged last, once it came; nothing before, and after Stop.
  std::optional<solver::Verdict> answer() const { return answer_; }

 private:
  std::function<void(const QString&)> say_;
  std::optional<solver::Verdict> answer_;
  SolverThread thread_;
};

}  // namespace tarnwick
