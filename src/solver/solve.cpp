#include <memory>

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

}  // namespace

bool ReplaysToWin(const GameState& game, uint32_t random, const std::vector<Action>& moves) {
  std::unique_ptr<Board> board = BoardOf(game, random);
  SolverHost host;
  for (const Action& action : moves) {
    if (host.won || !PlayAction(*board, host, action)) return false;
  }
  return host.won;
}

Solution Solve(const GameState& game, const Budget& budget, uint32_t random) {
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(budget.seconds));
  std::unique_ptr<Board> board = BoardOf(game, random);
  const CompiledGame compiled(board->game);
  Solution solution;

  // A portfolio run one after another: the ordered scan with half the nodes, then scans
  // in shuffled orders, since a deal the ordered scan gets lost in is often quick in
  // another order. Only a scan that met every position proves a loss.
  const int64_t quotas[] = {budget.nodes / 2, budget.nodes / 6, budget.nodes / 6,
                            budget.nodes - budget.nodes / 2 - 2 * (budget.nodes / 6)};
  for (uint32_t order = 0; order < 4 && solution.verdict == Verdict::kUnknown; ++order) {
    if (order > 0) {
      if (Clock::now() >= deadline) break;
      board = BoardOf(game, random);
    }
    ScanResult scan = Scan(*board, compiled, budget, quotas[order], deadline, order * 7919u);
    solution.nodes += scan.nodes;
    solution.verdict = scan.verdict;
    solution.moves = std::move(scan.line);
  }
  if (solution.verdict == Verdict::kWon && !ReplaysToWin(game, random, solution.moves)) {
    solution.verdict = Verdict::kUnknown;
    solution.moves.clear();
  }
  solution.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return solution;
}

}  // namespace tarnwick::solver
