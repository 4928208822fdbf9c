// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <span>

#include "solver/search.h"
#include "solver/solver.h"
#include "solver/solver_host.h"

namespace tarnwick::solver {
namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<Board> BoardOf(const GameState& game, uint32_t random) {
  auto board = std::make_unique<Board>();
  board->game = game;
  board->random.Seed(random);
  return board;
}

struct Scan {
  bool bestFirst = false;
  uint32_t order = 0;  // depth-first: 0 the generator's order, else a shuffle's seed
};

bool HasFaceDownCards(const GameState& game) {
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (CountFaceUp(game.cards(slot)) != game.count(slot)) return true;
  }
  return false;
}

// Scans run one after another, each with an equal share of the nodes (the last with
// what is left), since a deal one order gets lost in is often quick in another. Every
// scan meets all the positions before it calls a game lost. Where every card lies open,
// best-first finds most wins soonest; where cards are still to be turned, depth-first
// scans do, the ordered one first since it plays the turning moves first, then shuffled
// ones (more short scans won more Klondike deals than fewer long ones).
std::span<const Scan> PortfolioFor(const GameState& game) {
  static constexpr Scan kOpen[] = {{true}, {false, 0}, {false, 7919}};
  static constexpr Scan kClosed[] = {{false, 0},  {false, 7919}, {false, 17},
                                     {false, 23}, {false, 31},   {true}};
  if (HasFaceDownCards(game)) return kClosed;
  return kOpen;
}

// The player's actions of a winning line, played from the start on a board of their own:
// the replay that a win must pass. Empty when a move is refused or the line does not end
// in the win.
std::vector<Action> PlayerActions(const GameState& game, uint32_t random, const GameFacts& facts,
                                  const std::vector<Move>& line) {
  std::unique_ptr<Board> board = BoardOf(game, random);
  SolverHost host;
  std::vector<Action> actions;
  for (const Move& move : line) {
    if (host.won || !PlayMove(*board, host, facts, move, &actions)) return {};
  }
  return host.won ? actions : std::vector<Action>{};
}

}  // namespace

Solution Solve(const GameState& game, const Budget& budget, uint32_t random,
               std::span<const PackedPosition> avoid) {
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(budget.seconds));
  std::unique_ptr<Board> board = BoardOf(game, random);
  const CompiledGame compiled(board->game);
  PackedPosition startPosition;
  compiled.codec.Encode(*board, startPosition);
  Solution solution;

  const std::span<const Scan> portfolio = PortfolioFor(game);
  for (const Scan& scan : portfolio) {
    if (solution.verdict != Verdict::kUnknown || Clock::now() >= deadline) break;
    if (solution.nodes > 0) {
      // Back to the start: a scan leaves the board wherever it stopped.
      compiled.codec.Write(startPosition, *board);
    }
    const int64_t quota = &scan == &portfolio.back()
                              ? budget.positions - solution.nodes
                              : budget.positions / static_cast<int64_t>(portfolio.size());
    ScanResult result =
        scan.bestFirst
            ? BestFirstScan(*board, compiled, budget, quota, deadline, avoid)
            : DepthFirstScan(*board, compiled, budget, quota, deadline, scan.order, avoid);
    solution.nodes += result.nodes;
    solution.verdict = result.verdict;
    if (result.verdict == Verdict::kWon)
      solution.moves = PlayerActions(game, random, compiled.facts, result.line);
  }
  if (solution.verdict == Verdict::kWon && solution.moves.empty())
    solution.verdict = Verdict::kUnknown;
  solution.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return solution;
}

}  // namespace tarnwick::solver
