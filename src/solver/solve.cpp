// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <span>
#include <utility>

#include "solver/compiled_search.h"
#include "solver/rule_model.h"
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

// Whether the actions, played from the start on a board of their own, win the game: the
// replay that every win must pass before it is reported.
bool ActionsWin(const GameState& game, uint32_t random, const std::vector<Action>& actions) {
  std::unique_ptr<Board> board = BoardOf(game, random);
  SolverHost host;
  for (const Action& action : actions) {
    if (host.won || !PlayAction(*board, host, action)) return false;
  }
  return host.won;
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

// The engine-backed search. Scans run one after another, each with an equal share of the
// nodes (the last with what is left), since a deal one order gets lost in is often quick
// in another. Every scan meets all the positions before it calls a game lost. Where every
// card lies open, best-first finds most wins soonest; where cards are still to be turned,
// depth-first scans do, the ordered one first since it plays the turning moves first, then
// shuffled ones (more short scans won more Klondike deals than fewer long ones).
std::span<const Scan> PortfolioFor(const GameState& game) {
  static constexpr Scan kOpen[] = {{true}, {false, 0}, {false, 7919}};
  static constexpr Scan kClosed[] = {{false, 0},  {false, 7919}, {false, 17},
                                     {false, 23}, {false, 31},   {true}};
  if (HasFaceDownCards(game)) return kClosed;
  return kOpen;
}

// The player's actions of a winning line, or nothing when a move is refused on the way.
std::vector<Action> PlayerActions(const GameState& game, uint32_t random, const GameFacts& facts,
                                  const std::vector<Move>& line) {
  std::unique_ptr<Board> board = BoardOf(game, random);
  SolverHost host;
  std::vector<Action> actions;
  for (const Move& move : line) {
    if (host.won || !PlayMove(*board, host, facts, move, &actions)) return {};
  }
  return actions;
}

void SolveOnEngine(const GameState& game, const Budget& budget, uint32_t random,
                   std::span<const PackedPosition> avoid, Clock::time_point deadline,
                   Solution& solution) {
  std::unique_ptr<Board> board = BoardOf(game, random);
  const CompiledGame compiled(board->game);
  PackedPosition startPosition;
  compiled.codec.Encode(*board, startPosition);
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
}

// The compiled model's keys of positions the engine's codec packed: each written onto a
// board and read into the model, its face-down tops turned as the model's positions have
// them.
std::vector<Key128> ModelKeys(const GameState& game, uint32_t random, const CompiledMoves& moves,
                              std::span<const PackedPosition> positions) {
  std::vector<Key128> keys;
  if (positions.empty()) return keys;
  std::unique_ptr<Board> board = BoardOf(game, random);
  const CompiledGame compiled(board->game);
  for (const PackedPosition& position : positions) {
    compiled.codec.Write(position, *board);
    ModelState state(moves.model());
    ReadPosition(board->game, moves.model(), state);
    moves.TurnTops(state, ~PileMask{0}, nullptr);
    keys.push_back(state.Key());
  }
  return keys;
}

void SolveCompiled(const GameState& game, const RuleModel& model, const Budget& budget,
                   uint32_t random, std::span<const PackedPosition> avoid,
                   Clock::time_point deadline, Solution& solution) {
  const CompiledMoves moves(model);
  ModelState start(model);
  ReadPosition(game, model, start);
  std::vector<Action> actions;
  moves.TurnTops(start, ~PileMask{0}, &actions);
  const CompiledResult result =
      SearchCompiled(moves, start, ModelKeys(game, random, moves, avoid), budget, deadline);
  solution.verdict = result.verdict;
  solution.nodes = result.nodes;
  solution.expanded = result.expanded;
  if (result.verdict != Verdict::kWon) return;
  ModelState replay = start;
  bool won = false;
  for (const ModelMove& move : result.line) {
    if (won || !moves.Play(replay, move, &won, &actions)) return;
  }
  if (won) solution.moves = std::move(actions);
}

}  // namespace

SearchPath PathFor(const GameState& game) {
  SearchPath path;
  path.compiled = CompileRules(game, &path.reason).has_value();
  return path;
}

namespace {

Clock::time_point DeadlineOf(Clock::time_point start, const Budget& budget) {
  return start +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(budget.seconds));
}

// A win counts only when its actions win through the engine's own operations.
Solution Checked(const GameState& game, uint32_t random, Clock::time_point start,
                 Solution solution) {
  if (solution.verdict == Verdict::kWon && !ActionsWin(game, random, solution.moves)) {
    solution.verdict = Verdict::kUnknown;
    solution.moves.clear();
  }
  solution.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return solution;
}

}  // namespace

Solution Solve(const GameState& game, const Budget& budget, uint32_t random,
               std::span<const PackedPosition> avoid) {
  const Clock::time_point start = Clock::now();
  Solution solution;
  if (const std::optional<RuleModel> model = CompileRules(game, nullptr)) {
    SolveCompiled(game, *model, budget, random, avoid, DeadlineOf(start, budget), solution);
  } else {
    SolveOnEngine(game, budget, random, avoid, DeadlineOf(start, budget), solution);
  }
  return Checked(game, random, start, std::move(solution));
}

Solution SolveWithEngine(const GameState& game, const Budget& budget, uint32_t random,
                         std::span<const PackedPosition> avoid) {
  const Clock::time_point start = Clock::now();
  Solution solution;
  SolveOnEngine(game, budget, random, avoid, DeadlineOf(start, budget), solution);
  return Checked(game, random, start, std::move(solution));
}

}  // namespace tarnwick::solver
