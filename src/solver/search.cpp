#include "solver/search.h"

#include <algorithm>

#include "engine/random.h"
#include "solver/solver_host.h"
#include "solver/transposition_table.h"

namespace tarnwick::solver {
namespace {

struct Frame {
  Position position;
  size_t firstMove = 0;  // this frame's moves are moves[firstMove, endMove)
  size_t endMove = 0;
  size_t next = 0;
  Action via;  // the move that led here from the frame below
};

bool OutOfTime(const Budget& budget, std::chrono::steady_clock::time_point deadline) {
  if (budget.cancel != nullptr && budget.cancel->load(std::memory_order_relaxed)) return true;
  return std::chrono::steady_clock::now() >= deadline;
}

}  // namespace

ScanResult Scan(Board& board, const CompiledGame& compiled, const Budget& budget, int64_t nodes,
                std::chrono::steady_clock::time_point deadline, uint32_t order) {
  ScanResult result;
  TranspositionTable table(budget.tableEntries);
  SolverHost host;
  Random shuffle;
  shuffle.Seed(order);
  std::vector<Frame> stack;
  std::vector<Action> moves;
  std::vector<Action> generated;
  Position current;
  bool complete = true;

  auto push = [&](const Action& via) {
    GenerateMoves(board, compiled.facts, compiled.codec, current, generated);
    if (order != 0 && generated.size() > 1) {
      for (size_t k = generated.size() - 1; k > 0; --k)
        std::swap(generated[k], generated[shuffle.Below(static_cast<int32_t>(k + 1))]);
    }
    Frame frame;
    frame.position = current;
    frame.firstMove = frame.next = moves.size();
    moves.insert(moves.end(), generated.begin(), generated.end());
    frame.endMove = moves.size();
    frame.via = via;
    stack.push_back(std::move(frame));
  };

  compiled.codec.Encode(board, current);
  table.Add(compiled.fingerprint.Of(current));
  push(Action{});
  Position child;
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.endMove) {
      moves.resize(frame.firstMove);
      stack.pop_back();
      continue;
    }
    const Action action = moves[frame.next++];
    if (current != frame.position) {
      compiled.codec.Write(frame.position, current, board);
      current = frame.position;
    }
    if (!PlayAction(board, host, action)) continue;
    if (host.won) {
      result.verdict = Verdict::kWon;
      for (size_t k = 1; k < stack.size(); ++k) result.line.push_back(stack[k].via);
      result.line.push_back(action);
      return result;
    }
    compiled.codec.Encode(board, child);
    // The board now holds the child, whether or not it is searched.
    std::swap(current, child);
    if (++result.nodes % 256 == 0 && (result.nodes >= nodes || OutOfTime(budget, deadline)))
      return result;
    switch (table.Add(compiled.fingerprint.Of(current))) {
      case TranspositionTable::Insert::kSeen:
        continue;
      case TranspositionTable::Insert::kFull:
        complete = false;
        continue;
      case TranspositionTable::Insert::kNew:
        push(action);
        break;
    }
  }
  result.verdict = complete ? Verdict::kLost : Verdict::kUnknown;
  return result;
}

}  // namespace tarnwick::solver
