// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/position_verdict.h"

#include <QCoreApplication>
#include <memory>

namespace tarnwick {

QString VerdictText(solver::Verdict verdict, Judged judged) {
  switch (verdict) {
    case solver::Verdict::kWon:
      return QCoreApplication::translate("PositionVerdict", "Winnable");
    case solver::Verdict::kLost:
      if (judged == Judged::kDealtPosition)
        return QCoreApplication::translate("PositionVerdict", "Cannot be won");
      return QCoreApplication::translate("PositionVerdict", "Not winnable any more");
    case solver::Verdict::kUnknown:
      break;
  }
  return QCoreApplication::translate("PositionVerdict", "Unknown");
}

void PositionVerdict::Judge(const Board& board) {
  thread_.CancelAll();
  answer_.reset();
  say_(QString());
  if (!board.game.isGameLoaded || HoldsCards(board.drag)) return;
  auto game = std::make_shared<const GameState>(board.game);
  const uint32_t random = board.random.state();
  // Undone back to the deal is the deal too.
  const Judged judged =
      board.history.undoPosition <= 1 ? Judged::kDealtPosition : Judged::kLaterPosition;
  thread_.Post(
      [this, game, random, judged](const std::atomic<bool>& cancel) -> SolverThread::Reply {
        const solver::Budget budget{
            .positions = kVerdictNodes, .seconds = kVerdictSeconds, .cancel = &cancel};
        const solver::Verdict verdict = solver::Solve(*game, budget, random).verdict;
        return [this, verdict, judged] {
          answer_ = verdict;
          say_(VerdictText(verdict, judged));
        };
      });
}

void PositionVerdict::Stop() {
  thread_.CancelAll();
  answer_.reset();
  say_(QString());
}

}  // namespace tarnwick
