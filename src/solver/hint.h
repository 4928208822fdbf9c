// SPDX-License-Identifier: GPL-3.0-or-later
// A player's hints through one game.
//
// The hint keeps one line: the moves it found the last time, with the position after each.
// When the game stands on a position of that line (the player played the hinted move, or
// any later move of the line), the next hint is the line's next move, without a search.
// A hint never leads back to a position the game has already been through, so following
// the hints can never go round in circles. And it always answers:
//
//   winning line   every card the solver needs is open, and the move starts a win it found;
//   best guess     cards are face down: the move wins most of the games the hidden cards
//                  might make (a player's guesses, never the cards themselves);
//   suggestion     nothing was proven in time: the best-rated legal move to a new position;
//   lost           the solver, knowing every card, proves the game cannot be won from
//                  here (the verdict alone is told, never the cards);
//   no progress    every legal move leads back to a position already played, or only
//                  rearranges the piles (a run between columns, a card to a cell or off a
//                  foundation) into a layout already played or, while the stock still goes
//                  round through a waste, without opening a move that gets somewhere; so
//                  the hint cannot shuffle cards about on every pass of the stock; and once
//                  kMostMovesWithoutProgress moves since the last line a search found have
//                  passed without a card more on the foundations, one fewer face down, one
//                  fewer in the stock and the waste or one more built in sequence, it
//                  suggests nothing more;
//   no moves       no legal move changes the position.
//
// Where cards are face down, a line is kept only up to its first move that shows a card:
// after it the player knows more than the guess did. With every card open, following the
// hints plays the whole line the solver found.
//
// GameHints belongs to one thread; Find is const, so a copy can search in a worker while
// the original goes on watching the game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/board.h"
#include "solver/position.h"
#include "solver/solver.h"

namespace tarnwick::solver {

// Moves to play from a position, each with the position it leads to.
struct KeptLine {
  enum class Source { kWinningLine, kBestGuess, kSuggestion };
  Source source = Source::kSuggestion;
  PackedPosition start;
  std::vector<Action> actions;
  std::vector<PackedPosition> after;  // after[k]: the position once actions[0..k] are played
  bool endsInWin = false;             // the last action wins the game
};

struct HintAnswer {
  enum class Kind { kWinningLine, kBestGuess, kSuggestion, kLost, kNoProgress, kNoMoves };
  Kind kind = Kind::kNoMoves;
  Action move;             // kWinningLine, kBestGuess and kSuggestion
  KeptLine line;           // the line the move starts (empty otherwise), for GameHints::Keep
  bool continued = false;  // the move came from the kept line, without a search
};

// Whether the answer is a move to play.
bool HasMove(const HintAnswer& answer);

// The keys positions are remembered by: the position itself, exactly, and its layout, every
// pile but the stock and the waste card for card, interchangeable piles not told apart (so
// that positions differing only in how far the stock has been dealt, or by a run moved to a
// like empty pile, share it).
class PositionKeys {
 public:
  explicit PositionKeys(const GameState& game);

  PackedPosition Exact(const Board& board) const;
  uint64_t Layout(const GameState& game) const;
  const PositionCodec& codec() const { return codec_; }

 private:
  PositionCodec codec_;
  std::vector<int> classes_;
};

// The positions a game has been through, exactly as they were (hidden cards included, which
// only ever compares a position with one the player has seen), and their layouts.
class PlayedPositions {
 public:
  struct Hash {
    size_t operator()(const PackedPosition& position) const;
  };

  void Clear();
  void Add(const PackedPosition& position, uint64_t layout);
  bool Contains(const PackedPosition& position) const { return positions_.count(position) != 0; }
  bool ContainsLayout(uint64_t layout) const { return layouts_.count(layout) != 0; }
  size_t size() const { return positions_.size(); }
  // Every position, in no particular order.
  std::vector<PackedPosition> All() const { return {positions_.begin(), positions_.end()}; }

 private:
  std::unordered_set<PackedPosition, Hash> positions_;
  std::unordered_set<uint64_t> layouts_;
};

// The moves after which a game that got nowhere gets no more suggestions.
inline constexpr int kMostMovesWithoutProgress = 60;

class GameHints {
 public:
  // A new game is on board (a deal, a restart, a loaded game): everything is forgotten and
  // its position is the first one played.
  void StartGame(const Board& board);
  // The game on board reached its position (a move, an undo, a redo). A different game than
  // the one started starts afresh.
  void Observe(const Board& board);
  // The next hint for the position on board's game. random is the state of the board's
  // generator. REQUIRES: a loaded game with no cards held, and StartGame for it.
  HintAnswer Find(const GameState& game, uint32_t random, const Budget& budget) const;
  // Keeps the line of an answer for the hints that follow. A line a search found is a plan,
  // however long it rearranges: the count of moves without progress starts again with it.
  void Keep(const KeptLine& line);

  const PlayedPositions& played() const { return played_; }
  // Positions observed since the game last got further, or since the last line a search
  // found (see kMostMovesWithoutProgress).
  int movesWithoutProgress() const { return movesWithoutProgress_; }
  const KeptLine& line() const { return line_; }

 private:
  struct Game;

  bool IsGameOf(const Board& board) const;

  std::shared_ptr<const Game> game_;  // the game the positions belong to
  PlayedPositions played_;
  KeptLine line_;
  // How far the game has got: the most cards on the foundations, the fewest face down, the
  // fewest in the stock and the waste, and the most face-up cards built on a face-up card as
  // their column builds, of every position observed.
  struct Progress {
    int home = 0;
    int faceDown = 0;
    int inStock = 0;
    int built = 0;
  };
  Progress best_;
  int movesWithoutProgress_ = 0;
};

}  // namespace tarnwick::solver
