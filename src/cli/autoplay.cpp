// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/autoplay.h"

#include <memory>
#include <unordered_set>

#include "cli/win_rate.h"
#include "solver/hint.h"
#include "solver/position.h"
#include "solver/solver_host.h"

namespace tarnwick::cli {

AutoplayGame PlayByHints(Board& board, const solver::Budget& budget) {
  solver::SolverHost watch;
  solver::GameHints hints;
  hints.StartGame(board);
  // Positions are told apart here by their own record, not by the hint's.
  const solver::PositionCodec codec(board.game);
  std::unordered_set<solver::PackedPosition, solver::PlayedPositions::Hash> seen;
  solver::PackedPosition position;
  codec.Encode(board, position);
  seen.insert(position);
  AutoplayGame game;
  for (; game.moves < kMaxAutoplayMoves; ++game.moves) {
    const solver::HintAnswer answer = hints.Find(board.game, board.random.state(), budget);
    if (!solver::HasMove(answer)) {
      game.end = answer.kind == solver::HintAnswer::Kind::kLost         ? AutoplayEnd::kLost
                 : answer.kind == solver::HintAnswer::Kind::kNoProgress ? AutoplayEnd::kNoProgress
                                                                        : AutoplayEnd::kNoMoves;
      return game;
    }
    hints.Keep(answer.line);
    if (!solver::PlayAction(board, watch, answer.move)) {
      game.end = AutoplayEnd::kRefused;
      return game;
    }
    if (watch.won) {
      ++game.moves;
      game.end = AutoplayEnd::kWon;
      return game;
    }
    codec.Encode(board, position);
    if (seen.count(position) != 0) {
      ++game.moves;
      game.end = AutoplayEnd::kLoop;
      return game;
    }
    seen.insert(position);
    hints.Observe(board);
  }
  game.end = AutoplayEnd::kTooLong;
  return game;
}

void AutoplayTally::Add(const AutoplayGame& game) {
  switch (game.end) {
    case AutoplayEnd::kWon:
      ++won;
      return;
    case AutoplayEnd::kLoop:
      ++loops;
      return;
    case AutoplayEnd::kNoProgress:
    case AutoplayEnd::kRefused:
    case AutoplayEnd::kTooLong:
      ++stuckWithMoves;
      break;
    case AutoplayEnd::kLost:
    case AutoplayEnd::kNoMoves:
      break;
  }
  ++stuck;
}

std::string AutoplayLine(std::string_view name, const AutoplayTally& tally) {
  const std::string percent = Format("%.1f", Percent(tally.won, tally.deals()));
  return std::string(name) + ": " + std::to_string(tally.deals()) + " deals, " +
         std::to_string(tally.won) + " won by hints (" + percent + " %), " +
         std::to_string(tally.stuck) + " stuck, " + std::to_string(tally.loops) + " loops";
}

std::string AutoplayCsvLine(std::string_view name, const AutoplayTally& tally) {
  const std::string percent = Format("%.3f", Percent(tally.won, tally.deals()));
  return CsvField(name) + "," + std::to_string(tally.deals()) + "," + std::to_string(tally.won) +
         "," + percent + "," + std::to_string(tally.stuck) + "," + std::to_string(tally.loops) +
         "," + std::to_string(tally.stuckWithMoves);
}

std::string AutoplayGameLine(std::string_view name, uint32_t deal, const AutoplayGame& game) {
  const char* how = "";
  switch (game.end) {
    case AutoplayEnd::kWon:
      how = "won";
      break;
    case AutoplayEnd::kLost:
      how = "stuck, proved lost,";
      break;
    case AutoplayEnd::kNoMoves:
      how = "stuck, no moves left,";
      break;
    case AutoplayEnd::kNoProgress:
      how = "stuck, no move leads anywhere new,";
      break;
    case AutoplayEnd::kRefused:
      how = "stuck, the hinted move was refused,";
      break;
    case AutoplayEnd::kTooLong:
      how = "stuck, still playing";
      break;
    case AutoplayEnd::kLoop:
      how = "looped";
      break;
  }
  return std::string(name) + ", deal " + std::to_string(deal) + ": " + how + " after " +
         std::to_string(game.moves) + " moves";
}

}  // namespace tarnwick::cli
