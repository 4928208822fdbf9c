// SPDX-License-Identifier: GPL-3.0-or-later
// The solver beside freecell-solver on games of the FreeCell family whose rules both play
// alike: Simple Simon, Seahaven Towers, Beleaguered Castle, Streets and Alleys and ForeCell.
// Each deal is dealt by the shipped script (seeds 1 to N), solved by us at two seconds a
// deal, and written in freecell-solver's board format for `fc-solve --game G -l lg`:
// the deals each won, and the deals we call lost that it wins (which must be none, but
// for Simple Simon: there the reference also sends single cards home, where our rules
// take only whole suits, so it wins some deals that are lost under ours).
//
// Needs Debian's freecell-solver-bin; without it the benchmark is skipped with a message.
// Run by hand: build/bench/bench_solver_family [--benchmark_filter=...].
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/script_loader.h"
#include "engine_support.h"
#include "solver/solver.h"

namespace tarnwick {
namespace {

constexpr int kDeals = 200;

std::string CardText(const Card& card) {
  static constexpr char kRanks[] = "0A23456789TJQK";
  static constexpr char kSuits[] = "-HDSC";
  return std::string{kRanks[card.rank], kSuits[SuitCode(card.suit)]};
}

// The board as freecell-solver reads it: the foundations, the free cells, then one line
// per column from its deepest card up.
std::string BoardText(const GameState& game) {
  int home[5] = {};
  std::string cells;
  std::string columns;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const ObjectType type = game.object(slot).type;
    const PileView cards = game.cards(slot);
    const int n = static_cast<int>(cards.size());
    if (type == ObjectType::kFoundation && n > 0) {
      const Card& top = cards[n - 1];
      home[SuitCode(top.suit)] = std::max<int>(home[SuitCode(top.suit)], top.rank);
    } else if (type == ObjectType::kCell) {
      cells += n > 0 ? " " + CardText(cards[0]) : " -";
    } else if (type == ObjectType::kTableau) {
      for (int k = 0; k < n; ++k) columns += (k > 0 ? " " : "") + CardText(cards[k]);
      columns += "\n";
    }
  }
  static constexpr char kRanks[] = "0A23456789TJQK";
  std::string text = std::string("Foundations: H-") + kRanks[home[1]] + " C-" + kRanks[home[4]] +
                     " D-" + kRanks[home[2]] + " S-" + kRanks[home[3]] + "\n";
  if (!cells.empty()) text += "Freecells:" + cells + "\n";
  return text + columns;
}

enum class Reference { kWon, kNotWon, kMissing };

Reference ReferenceSolves(const std::string& game, const std::string& board) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("tarnwick-family-" + game + ".txt");
  std::ofstream(file) << board;
  const std::string command = "FREECELL_SOLVER_QUIET=1 fc-solve --game " + game +
                              " -l lg --max-iters 5000000 '" + file.string() + "' 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return Reference::kMissing;
  std::string output;
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  std::filesystem::remove(file);
  if (output.find("This game is solveable.") != std::string::npos) return Reference::kWon;
  return status == 0 || !output.empty() ? Reference::kNotWon : Reference::kMissing;
}

void BM_BesideTheReference(benchmark::State& state, const char* script, const char* game) {
  for (auto _ : state) {
    int won = 0;
    int lost = 0;
    int referenceWon = 0;
    int lostWhereReferenceWins = 0;
    for (int seed = 1; seed <= kDeals; ++seed) {
      auto board = std::make_unique<Board>();
      board->random.Seed(static_cast<uint32_t>(seed));
      bench::SilentHost host;
      if (!LoadGameScript(*board, host, bench::ShippedScripts(), script).ok()) {
        state.SkipWithError((std::string(script) + " did not load").c_str());
        return;
      }
      solver::Budget budget;
      budget.seconds = 2.0;
      budget.positions = int64_t{1} << 40;
      const solver::Solution ours = solver::Solve(board->game, budget, board->random.state());
      const Reference reference = ReferenceSolves(game, BoardText(board->game));
      if (reference == Reference::kMissing) {
        state.SkipWithError("fc-solve is not installed (Debian package freecell-solver-bin)");
        return;
      }
      won += ours.verdict == solver::Verdict::kWon;
      lost += ours.verdict == solver::Verdict::kLost;
      referenceWon += reference == Reference::kWon;
      if (ours.verdict == solver::Verdict::kLost && reference == Reference::kWon) {
        ++lostWhereReferenceWins;
        std::printf("%s seed %d: we proved it lost, the reference won it\n", script, seed);
      }
    }
    std::printf(
        "%s, deals 1-%d: ours %d won, %d lost, %d unknown; fc-solve --game %s -l lg %d won;"
        " lost where it wins: %d\n",
        script, kDeals, won, lost, kDeals - won - lost, game, referenceWon, lostWhereReferenceWins);
    std::fflush(stdout);
    state.counters["won"] = won;
    state.counters["reference_won"] = referenceWon;
    state.counters["lost_where_reference_wins"] = lostWhereReferenceWins;
  }
}

BENCHMARK_CAPTURE(BM_BesideTheReference, SimpleSimon, "Simple Simon.txt", "simple_simon")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_BesideTheReference, SeahavenTowers, "Seahaven Towers.txt", "seahaven_towers")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_BesideTheReference, BeleagueredCastle, "Beleaguered Castle.txt",
                  "beleaguered_castle")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_BesideTheReference, StreetsAndAlleys, "Streets and Alleys.txt",
                  "streets_and_alleys")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_BesideTheReference, ForeCell, "ForeCell.txt", "forecell")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tarnwick

BENCHMARK_MAIN();
