// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of a run: read from the settings folder when the window is created,
// counted as the games go, and written back after every change, so that a crash loses
// nothing that was counted.
//
// The window tells the session after every input (a press, a release, a command) and
// when a game is won. A move shows in the undo history: after a deal it holds the dealt
// position only, and every counted move, stock deal and turned card adds a position.
// So the game on the board counts as played once its history holds a second position,
// and a game in play whose history is back to one position (or none) was replaced by a
// new deal, or won.
//
// A game the Demo plays is not the player's: a game in play when the Demo makes its first
// move counts as lost, and from then on nothing of that game counts (not its moves, not its
// win) until a new deal replaces it, which the next input sees as a history back to one
// position. Once the program ends, nothing counts any more: the
// input that ended it must not count the game again.
#pragma once

#include <filesystem>
#include <string>

#include "engine/board.h"
#include "library/statistics.h"

namespace tarnwick {

class StatisticsSession {
 public:
  // Reads the file of settingsFolder and settles the games an earlier run left in play.
  explicit StatisticsSession(std::filesystem::path settingsFolder);

  // After every input: the first move of the game on the board counts it as played; a
  // game in play that a new deal replaced counts as lost.
  void NoteInput(const Board& board);
  // The game on the board was won in board.elapsed.
  void NoteWin(const Board& board);
  // The Demo is about to play a move of the game on the board (told before it, so that a
  // move that wins is known to be the Demo's).
  void NoteDemoMove();
  // The program ends: a game in play is lost, and nothing is counted after it.
  void NoteExit();
  // Forgets every game's statistics; the game on the board stays in play if it was.
  void Reset();

  const Statistics& statistics() const { return statistics_; }
  // False when the file exists but could not be read: it is then never written.
  bool writable() const { return writable_; }

 private:
  void Write();

  std::filesystem::path folder_;
  Statistics statistics_;
  bool writable_ = true;
  std::string inPlay_;       // the game counted as played and not finished; empty when none
  bool demoPlayed_ = false;  // the Demo played the game on the board
  bool ended_ = false;       // the program ended
};

}  // namespace tarnwick
