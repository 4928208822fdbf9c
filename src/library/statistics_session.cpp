// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/statistics_session.h"

#include <optional>
#include <utility>

#include "library/statistics_file.h"

namespace tarnwick {

namespace {

// The dealt position is the history's first; a move adds the second.
bool HasMoveSinceDeal(const UndoHistory& history) { return history.undoTop >= 2; }

}  // namespace

StatisticsSession::StatisticsSession(std::filesystem::path settingsFolder)
    : folder_(std::move(settingsFolder)) {
  std::optional<Statistics> read = ReadStatisticsFile(folder_);
  writable_ = read.has_value();
  if (read) statistics_ = std::move(*read);
  if (SettleUnfinishedGames(statistics_)) Write();
}

void StatisticsSession::NoteInput(const Board& board) {
  if (ended_) return;
  if (demoPlayed_) {
    if (HasMoveSinceDeal(board.history)) return;
    demoPlayed_ = false;  // a new deal
  }
  bool changed = false;
  if (!inPlay_.empty() && !HasMoveSinceDeal(board.history)) {
    CountAbandoned(statistics_, inPlay_);
    inPlay_.clear();
    changed = true;
  }
  if (inPlay_.empty() && board.game.isGameLoaded && HasMoveSinceDeal(board.history)) {
    inPlay_ = std::string(board.game.definition->scriptName.view());
    CountPlayed(statistics_, inPlay_);
    changed = true;
  }
  if (changed) Write();
}

void StatisticsSession::NoteWin(const Board& board) {
  if (ended_ || demoPlayed_) return;
  const std::string name(board.game.definition->scriptName.view());
  // A game on the board that was counted under another name cannot be this one.
  if (!inPlay_.empty() && inPlay_ != name) CountAbandoned(statistics_, inPlay_);
  CountWon(statistics_, name, board.elapsed.TotalSeconds());
  inPlay_.clear();
  Write();
}

void StatisticsSession::NoteDemoMove() {
  if (ended_ || demoPlayed_) return;
  demoPlayed_ = true;
  if (inPlay_.empty()) return;
  CountAbandoned(statistics_, inPlay_);
  inPlay_.clear();
  Write();
}

void StatisticsSession::NoteExit() {
  if (ended_) return;
  ended_ = true;
  if (inPlay_.empty()) return;
  CountAbandoned(statistics_, inPlay_);
  inPlay_.clear();
  Write();
}

void StatisticsSession::Reset() {
  statistics_.games.clear();
  if (!inPlay_.empty()) CountPlayed(statistics_, inPlay_);
  Write();
}

void StatisticsSession::Write() {
  if (writable_) WriteStatisticsFile(folder_, statistics_);
}

}  // namespace tarnwick
