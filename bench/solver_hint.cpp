// SPDX-License-Identifier: GPL-3.0-or-later
// Hints on mid-game positions of every shipped game, with the window's budget: how long
// the player waits. Each position is a deal played half way along a solution the solver
// found (or twenty moves of the hint itself where it found none), so it is one a player
// could reach. Prints the median, the 95th percentile and the slowest hint.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/script_loader.h"
#include "engine_support.h"
#include "solver/hint.h"
#include "solver/solver.h"
#include "solver/solver_host.h"

namespace tarnwick::bench {
namespace {

std::vector<std::unique_ptr<Board>> MidGamePositions() {
  std::vector<std::unique_ptr<Board>> positions;
  for (const auto& entry : std::filesystem::directory_iterator(ShippedScripts())) {
    for (uint32_t seed : {1u, 2u}) {
      auto board = std::make_unique<Board>();
      SilentHost host;
      board->random.Seed(seed);
      if (!LoadGameScript(*board, host, ShippedScripts(), entry.path().filename().string()).ok())
        continue;
      solver::Budget budget;
      budget.positions = 50'000;
      solver::Solution solution = solver::Solve(board->game, budget, board->random.state());
      solver::SolverHost player;
      if (solution.verdict == solver::Verdict::kWon) {
        for (size_t k = 0; k < solution.moves.size() / 2; ++k)
          solver::PlayAction(*board, player, solution.moves[k]);
      } else {
        solver::GameHints hints;
        hints.StartGame(*board);
        for (int k = 0; k < 20; ++k) {
          const solver::HintAnswer hint =
              hints.Find(board->game, board->random.state(), solver::kHintBudget);
          if (!solver::HasMove(hint)) break;
          hints.Keep(hint.line);
          if (!solver::PlayAction(*board, player, hint.move) || player.won) break;
          hints.Observe(*board);
        }
      }
      if (board->game.isGameLoaded) positions.push_back(std::move(board));
    }
  }
  return positions;
}

void BM_HintOnMidGamePositions(benchmark::State& state) {
  static const std::vector<std::unique_ptr<Board>> positions = MidGamePositions();
  std::vector<double> ms;
  for (auto _ : state) {
    ms.clear();
    for (const auto& board : positions) {
      // A player's first hint at the position: nothing kept from earlier hints.
      solver::GameHints hints;
      hints.StartGame(*board);
      const auto start = std::chrono::steady_clock::now();
      const solver::HintAnswer hint =
          hints.Find(board->game, board->random.state(), solver::kHintBudget);
      benchmark::DoNotOptimize(hint);
      ms.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["positions"] = static_cast<double>(ms.size());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_HintOnMidGamePositions)->Iterations(1)->Unit(benchmark::kMillisecond);

// Solving Klondike deals with every card known, for the cost of one searched position.
void BM_SolveKlondike(benchmark::State& state) {
  int64_t nodes = 0;
  double seconds = 0;
  for (auto _ : state) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
      auto board = std::make_unique<Board>();
      SilentHost host;
      board->random.Seed(seed);
      if (!LoadGameScript(*board, host, ShippedScripts(), "Klondike.txt").ok()) continue;
      solver::Budget budget;
      budget.positions = 100'000;
      solver::Solution solution = solver::Solve(board->game, budget, board->random.state());
      nodes += solution.nodes;
      seconds += solution.seconds;
    }
  }
  state.counters["positions"] = static_cast<double>(nodes);
  state.counters["ns_per_position"] = seconds * 1e9 / static_cast<double>(nodes);
}
BENCHMARK(BM_SolveKlondike)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick::bench

BENCHMARK_MAIN();
