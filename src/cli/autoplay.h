// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-cli autoplay: each deal played by the window's hints alone, as a player who
// presses Hint and plays what it says, until the game is won, the hint has no move to
// give, or a position comes back. The hint sees what the player sees (hint.h); the
// figures say how far following it gets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "solver/solver.h"

namespace tarnwick::cli {

// How a game played by the hints ended.
enum class AutoplayEnd {
  kWon,
  kLost,        // the hint proved the game lost
  kNoMoves,     // no legal move was left
  kNoProgress,  // no legal move led anywhere new (hint.h)
  kRefused,     // the engine refused the hinted move
  kTooLong,     // still going after kMaxAutoplayMoves moves
  kLoop,        // a hinted move led back to a position already played
};

// Moves after which a game is given up: far more than any line a hint follows.
inline constexpr int kMaxAutoplayMoves = 100'000;

struct AutoplayGame {
  AutoplayEnd end = AutoplayEnd::kNoMoves;
  int moves = 0;
};

// Plays the game on board by the hints until it ends, silently. REQUIRES: a freshly dealt
// game.
AutoplayGame PlayByHints(Board& board, const solver::Budget& budget);

struct AutoplayTally {
  int64_t won = 0;
  int64_t stuck = 0;  // lost, no moves, no progress, refused or too long
  int64_t loops = 0;
  // Of the stuck: with a legal move left and no proof that the game is lost.
  int64_t stuckWithMoves = 0;

  int64_t deals() const { return won + stuck + loops; }
  void Add(const AutoplayGame& game);
};

// "NAME: D deals, W won by hints (R %), S stuck, L loops", the rate to one decimal.
std::string AutoplayLine(std::string_view name, const AutoplayTally& tally);
// The same as comma-separated values under kAutoplayCsvHeader (stuck_with_moves: the stuck
// games that had a legal move left and no proof of the loss), the name quoted as winrate
// quotes it.
inline constexpr std::string_view kAutoplayCsvHeader =
    "name,deals,won,rate,stuck,loops,stuck_with_moves";
std::string AutoplayCsvLine(std::string_view name, const AutoplayTally& tally);
// "NAME, deal N: won after M moves", or how else the game ended.
std::string AutoplayGameLine(std::string_view name, uint32_t deal, const AutoplayGame& game);

}  // namespace tarnwick::cli
