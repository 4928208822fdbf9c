// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/search.h"

#include <algorithm>
#include <queue>

#include "engine/random.h"
#include "solver/promise.h"
#include "solver/solver_host.h"
#include "solver/transposition_table.h"

namespace tarnwick::solver {
namespace {

struct Frame {
  PackedPosition position;
  size_t firstMove = 0;  // this frame's moves are moves[firstMove, endMove)
  size_t endMove = 0;
  size_t next = 0;
  Move via;  // the move that led here from the frame below
};

// Two independent fingerprints: a loss is proved over 128 bits.
Key128 KeyOf(const Fingerprint& fingerprint, const PackedPosition& position) {
  return Key128{fingerprint.Of(position), fingerprint.Of(position, 0xA0761D6478BD642FULL)};
}

bool OutOfTime(const Budget& budget, std::chrono::steady_clock::time_point deadline) {
  if (budget.cancel != nullptr && budget.cancel->load(std::memory_order_relaxed)) return true;
  return std::chrono::steady_clock::now() >= deadline;
}

// The positions a scan has met, and what it may still spend.
class Visits {
 public:
  Visits(const Budget& budget, int64_t nodes, std::chrono::steady_clock::time_point deadline)
      : table_(budget.tableEntries, budget.memoryBytes / 2),
        budget_(budget),
        nodes_(nodes),
        deadline_(deadline) {}

  enum class Meeting { kNew, kSeen, kStop };
  // Counts a position a move reached in *spent; kStop once the budget is spent.
  Meeting Meet(Key128 key, int64_t* spent) {
    if (++*spent % 256 == 0 && (*spent >= nodes_ || OutOfTime(budget_, deadline_)))
      return Meeting::kStop;
    switch (table_.Add(key)) {
      case TranspositionTable::Insert::kNew:
        return Meeting::kNew;
      case TranspositionTable::Insert::kFull:
        complete_ = false;  // a position was not remembered: no loss can be proved
        break;
      case TranspositionTable::Insert::kSeen:
        break;
    }
    return Meeting::kSeen;
  }
  void MeetStart(Key128 key) { table_.Add(key); }
  // The verdict of a scan that ran out of positions to expand.
  Verdict Exhausted() const { return complete_ ? Verdict::kLost : Verdict::kUnknown; }

 private:
  TranspositionTable table_;
  const Budget& budget_;
  int64_t nodes_;
  std::chrono::steady_clock::time_point deadline_;
  bool complete_ = true;
};

}  // namespace

ScanResult DepthFirstScan(Board& board, const CompiledGame& compiled, const Budget& budget,
                          int64_t nodes, std::chrono::steady_clock::time_point deadline,
                          uint32_t order, std::span<const PackedPosition> avoid) {
  ScanResult result;
  Visits visits(budget, nodes, deadline);
  SolverHost host;
  Random shuffle;
  shuffle.Seed(order);
  std::vector<Frame> stack;
  std::vector<Move> moves;
  std::vector<Move> generated;
  PackedPosition current;

  auto push = [&](const Move& via) {
    GenerateMoves(board, compiled.facts, generated);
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
  visits.MeetStart(KeyOf(compiled.fingerprint, current));
  for (const PackedPosition& position : avoid)
    visits.MeetStart(KeyOf(compiled.fingerprint, position));
  push(Move{});
  PackedPosition child;
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.endMove) {
      moves.resize(frame.firstMove);
      stack.pop_back();
      continue;
    }
    const Move move = moves[frame.next++];
    if (current != frame.position) {
      compiled.codec.Write(frame.position, board);
      current = frame.position;
    }
    if (!PlayMove(board, host, compiled.facts, move)) {
      current.clear();  // a move refused part way may have changed the board
      continue;
    }
    if (host.won) {
      for (size_t k = 1; k < stack.size(); ++k) result.line.push_back(stack[k].via);
      result.line.push_back(move);
      result.verdict = Verdict::kWon;
      return result;
    }
    compiled.codec.Encode(board, child);
    // The board now holds the child, whether or not it is searched.
    std::swap(current, child);
    const Visits::Meeting meeting =
        visits.Meet(KeyOf(compiled.fingerprint, current), &result.nodes);
    if (meeting == Visits::Meeting::kStop) return result;
    if (meeting == Visits::Meeting::kNew) push(move);
  }
  result.verdict = visits.Exhausted();
  return result;
}

namespace {

// A position met by the best-first scan: its bytes in the arena and how it was reached.
struct Met {
  uint32_t offset = 0;
  uint32_t size = 0;
  uint32_t parent = 0;
  Move via;
};

struct Open {
  int64_t key;  // promise, then the order of meeting (newest first)
  uint32_t index;
  bool operator<(const Open& other) const { return key < other.key; }
};

}  // namespace

ScanResult BestFirstScan(Board& board, const CompiledGame& compiled, const Budget& budget,
                         int64_t nodes, std::chrono::steady_clock::time_point deadline,
                         std::span<const PackedPosition> avoid) {
  ScanResult result;
  Visits visits(budget, nodes, deadline);
  SolverHost host;
  std::vector<uint8_t> arena;
  std::vector<Met> met;
  std::priority_queue<Open> open;
  std::vector<Move> moves;
  PackedPosition current;
  PackedPosition parent;

  auto meet = [&](uint32_t from, const Move& via) {
    const auto index = static_cast<uint32_t>(met.size());
    met.push_back(
        Met{static_cast<uint32_t>(arena.size()), static_cast<uint32_t>(current.size()), from, via});
    arena.insert(arena.end(), current.begin(), current.end());
    const int64_t promise = Promise(board.game);
    open.push(Open{(promise << 32) + index, index});
  };

  compiled.codec.Encode(board, current);
  visits.MeetStart(KeyOf(compiled.fingerprint, current));
  for (const PackedPosition& position : avoid)
    visits.MeetStart(KeyOf(compiled.fingerprint, position));
  meet(0, Move{});
  while (!open.empty()) {
    const uint32_t index = open.top().index;
    open.pop();
    const Met& node = met[index];
    parent.assign(arena.begin() + node.offset, arena.begin() + node.offset + node.size);
    if (current != parent) {
      compiled.codec.Write(parent, board);
      current = parent;
    }
    GenerateMoves(board, compiled.facts, moves);
    for (const Move& move : moves) {
      if (current != parent) {
        compiled.codec.Write(parent, board);
        current = parent;
      }
      if (!PlayMove(board, host, compiled.facts, move)) {
        current.clear();  // a move refused part way may have changed the board
        continue;
      }
      if (host.won) {
        result.line.push_back(move);
        for (uint32_t k = index; k != 0; k = met[k].parent) result.line.push_back(met[k].via);
        std::reverse(result.line.begin(), result.line.end());
        result.verdict = Verdict::kWon;
        return result;
      }
      compiled.codec.Encode(board, current);
      const Visits::Meeting meeting =
          visits.Meet(KeyOf(compiled.fingerprint, current), &result.nodes);
      if (meeting == Visits::Meeting::kStop) return result;
      if (meeting != Visits::Meeting::kNew) continue;
      // The open positions share the memory cap with the table.
      if (static_cast<int64_t>(arena.capacity() + met.capacity() * sizeof(Met) +
                               open.size() * sizeof(Open)) > budget.memoryBytes / 2)
        return result;
      meet(index, move);
    }
  }
  result.verdict = visits.Exhausted();
  return result;
}

}  // namespace tarnwick::solver
