// SPDX-License-Identifier: GPL-3.0-or-later
// The solver on FreeCell deals 1 to N of the classic numbering (N 100 for a quick look and
// 1000, the measure), laid into the shipped FreeCell script, one thread, the solver's
// default budget: the total time, the slowest deal, the deals won, the positions reached
// and expanded, the time per position reached and the median length of the solutions.
//
// The deals are laid by the engine's classic numbering (engine/classic_deal.h), the one
// Debian's freecell-solver-bin prints; tools/measure-freecell.sh runs this and the
// reference solver of that package on the same deals and prints the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/classic_deal.h"
#include "engine/script_loader.h"
#include "engine_support.h"
#include "solver/solver.h"

namespace tarnwick {
namespace {

constexpr int kFirstDeal = 1;
constexpr int kMostDeals = 1000;

void BM_SolveClassicFreeCellDeals(benchmark::State& state) {
  auto board = std::make_unique<Board>();
  bench::SilentHost host;
  if (!LoadGameScript(*board, host, bench::ShippedScripts(), "FreeCell.txt").ok()) {
    state.SkipWithError("FreeCell.txt did not load");
    return;
  }
  const auto dealCount = static_cast<size_t>(state.range(0));
  const solver::Budget budget;
  for (auto _ : state) {
    int64_t won = 0;
    int64_t nodes = 0;
    int64_t expanded = 0;
    std::vector<size_t> lengths;
    double total = 0.0;
    double slowest = 0.0;
    int slowestDeal = 0;
    std::vector<int> notWon;
    for (size_t k = 0; k < dealCount; ++k) {
      const int deal = kFirstDeal + static_cast<int>(k);
      if (!LayClassicDeal(board->game, static_cast<uint32_t>(deal))) {
        state.SkipWithError(("deal " + std::to_string(deal) + " does not fit FreeCell").c_str());
        return;
      }
      const solver::Solution solution = solver::Solve(board->game, budget);
      const double seconds = solution.seconds;
      total += seconds;
      nodes += solution.nodes;
      expanded += solution.expanded;
      if (seconds > slowest) {
        slowest = seconds;
        slowestDeal = deal;
      }
      if (solution.verdict == solver::Verdict::kWon) {
        ++won;
        lengths.push_back(solution.moves.size());
      } else {
        notWon.push_back(deal);
      }
    }
    state.counters["won"] = static_cast<double>(won);
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["ns_per_node"] = nodes > 0 ? total * 1e9 / static_cast<double>(nodes) : 0.0;
    state.counters["slowest_s"] = slowest;
    std::sort(lengths.begin(), lengths.end());
    const size_t median = lengths.empty() ? 0 : lengths[lengths.size() / 2];
    // The summary tools/measure-freecell.sh reads.
    std::printf(
        "FreeCell classic deals %d-%d: %lld won, total %.3f s, slowest %.3f s (deal %d), "
        "%lld nodes, %lld expanded, %.1f ns per node, median solution %zu moves\n",
        kFirstDeal, kFirstDeal + static_cast<int>(dealCount) - 1, static_cast<long long>(won),
        total, slowest, slowestDeal, static_cast<long long>(nodes),
        static_cast<long long>(expanded),
        nodes > 0 ? total * 1e9 / static_cast<double>(nodes) : 0.0, median);
    if (!notWon.empty()) {
      std::string list;
      for (int deal : notWon) {
        list += ' ';
        list += std::to_string(deal);
      }
      std::printf("not won:%s\n", list.c_str());
    }
    std::fflush(stdout);
  }
}
BENCHMARK(BM_SolveClassicFreeCellDeals)
    ->Arg(100)
    ->Arg(kMostDeals)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace tarnwick

BENCHMARK_MAIN();
