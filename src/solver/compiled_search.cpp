// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/compiled_search.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <queue>

#include "engine/random.h"
#include "solver/transposition_table.h"

namespace tarnwick::solver {
namespace {

using Clock = std::chrono::steady_clock;

// Positions a scan plays before the next scan takes its turn.
constexpr int64_t kQuantum = 1000;

// What the scans share: the table (where each scan keeps its own marks), the quota and the
// memory.
class Shared {
 public:
  Shared(const Budget& budget, Clock::time_point deadline, bool acyclic)
      : table_(budget.tableEntries, budget.memoryBytes / 2),
        budget_(budget),
        deadline_(deadline),
        acyclic_(acyclic) {}

  // Where no line of moves comes back to a position, a depth-first scan that is done with
  // a position has met everything reachable from it: each move led to a position it went
  // on to be done with, or had met before (and so was done with, since a position still
  // being searched lies above, and no move leads back up), or that some scan had found
  // dead. So the position is dead, and every scan may pass it by.
  void Done(Key128 key) {
    if (acyclic_) table_.MarkDead(key);
  }

  enum class Meeting { kNew, kSeen, kRefused };
  Meeting Meet(Key128 key, int scan) {
    switch (table_.Add(key, scan)) {
      case TranspositionTable::Insert::kNew:
        return Meeting::kNew;
      case TranspositionTable::Insert::kFull:
        return Meeting::kRefused;
      case TranspositionTable::Insert::kSeen:
        break;
    }
    return Meeting::kSeen;
  }
  // Counts a position reached; false once the budget is spent.
  bool Count() {
    if (spent_) return false;
    ++nodes_;
    if (nodes_ % 256 != 0) return true;
    if (nodes_ >= budget_.positions || Clock::now() >= deadline_ ||
        (budget_.cancel != nullptr && budget_.cancel->load(std::memory_order_relaxed)))
      spent_ = true;
    return !spent_;
  }
  bool Spent() const { return spent_; }
  // Memory the scans may keep besides the table.
  int64_t ScanBytes() const { return budget_.memoryBytes - table_.bytes(); }
  int64_t nodes() const { return nodes_; }

  int64_t expanded = 0;

 private:
  TranspositionTable table_;
  const Budget& budget_;
  Clock::time_point deadline_;
  bool acyclic_;
  int64_t nodes_ = 0;
  bool spent_ = false;
};

// One scan of the portfolio. Each keeps its own marks in the shared table, so each one
// alone meets every position before it runs out: one that runs out having met them all
// (the table never refused one) proves the game lost.
class Scan {
 public:
  explicit Scan(int index) : index_(index) {}
  virtual ~Scan() = default;
  enum class Status { kRunning, kWon, kExhausted, kStopped };
  // Plays up to `quantum` positions.
  virtual Status Run(Shared& shared, int64_t quantum) = 0;
  virtual std::vector<ModelMove> Line() const = 0;
  virtual int64_t Bytes() const = 0;
  bool complete() const { return complete_; }

 protected:
  // Whether the position is new to this scan.
  bool Meet(Shared& shared, Key128 key) {
    switch (shared.Meet(key, index_)) {
      case Shared::Meeting::kNew:
        return true;
      case Shared::Meeting::kRefused:
        complete_ = false;  // a position went unremembered: no loss can be proved
        break;
      case Shared::Meeting::kSeen:
        break;
    }
    return false;
  }

  int index_;

 private:
  bool complete_ = true;
};

// How promising a position looks: cards home, free space, cards still face down, how deep
// the cards the foundations take next lie, and the cards of the tableaus that do not build
// on the card below them. Higher is better; only an order, it proves nothing.
int32_t Promise(const RuleModel& model, const ModelState& state) {
  int home = 0;
  CardMask wanted = 0;
  for (PileMask m = model.foundations; m != 0; m &= m - 1) {
    const int pile = __builtin_ctzll(m);
    const PileRules& rules = model.piles[pile];
    home += state.Length(pile);
    if (!state.Disabled(pile) && !rules.suite && state.Length(pile) < rules.maxCards)
      wanted |= rules.accepts[state.TopRow(pile)];
  }
  int free = 0;
  int faceDown = 0;
  int buried = 0;
  int breaks = 0;
  for (int pile = 0; pile < model.pileCount; ++pile) {
    const PileRules& rules = model.piles[pile];
    if (rules.kind == PileKind::kFoundation || rules.kind == PileKind::kStock) continue;
    const int n = state.Length(pile);
    if (n == 0) {
      if (rules.kind == PileKind::kCell) free += 1;
      if (rules.kind == PileKind::kTableau) free += 2;
      continue;
    }
    const uint8_t* cards = state.Cards(pile);
    for (int k = 0; k < n; ++k) {
      const int id = IdOf(cards[k]);
      if (cards[k] & kFaceDown) ++faceDown;
      if (wanted & Bit(id)) buried += n - 1 - k;
      // A card that could not be lifted together with the one it lies on: in games that
      // build by any suit but move runs of one suit, that counts the runs still to sort.
      if (rules.kind == PileKind::kTableau && k + 1 < n &&
          !(rules.followsTake[id] & rules.accepts[id] & Bit(IdOf(cards[k + 1]))))
        ++breaks;
    }
  }
  // The weights of the engine-backed scan, which were tuned on FreeCell, Eight Off,
  // Baker's Game and Klondike deals.
  return 10 * home + 6 * free - 3 * faceDown - 2 * buried - 4 * breaks;
}

// Depth-first, each position's moves in the generator's order, or with that order
// shaken by a seeded amount of noise for a scan that differs from the ordered one.
class DepthFirst : public Scan {
 public:
  DepthFirst(int index, const CompiledMoves& moves, ModelState& start, uint32_t order,
             Shared& shared)
      : Scan(index), moves_(moves), state_(start), order_(order) {
    random_.Seed(order);
    Meet(shared, start.Key());
    Push(ModelMove{});
  }

  Status Run(Shared& shared, int64_t quantum) override {
    for (int64_t played = 0; played < quantum;) {
      if (stack_.empty()) return Status::kExhausted;
      Frame& frame = stack_.back();
      if (frame.next == frame.end) {
        // A position the table refused went unsearched below this one.
        if (complete()) shared.Done(state_.Key());
        pending_.resize(frame.first);
        stack_.pop_back();
        if (!stack_.empty()) state_.UndoTo(stack_.back().mark);
        continue;
      }
      const ModelMove move = pending_[frame.next++];
      bool won = false;
      if (!moves_.Play(state_, move, &won)) {
        state_.UndoTo(frame.mark);
        continue;
      }
      ++played;
      if (won) {
        won_ = move;
        return Status::kWon;
      }
      if (!shared.Count()) return Status::kStopped;
      if (Meet(shared, state_.Key())) {
        if (Bytes() > shared.ScanBytes()) return Status::kStopped;
        ++shared.expanded;
        Push(move);
      } else {
        state_.UndoTo(frame.mark);
      }
    }
    return Status::kRunning;
  }

  std::vector<ModelMove> Line() const override {
    std::vector<ModelMove> line;
    for (size_t k = 1; k < stack_.size(); ++k) line.push_back(stack_[k].via);
    line.push_back(won_);
    return line;
  }

  int64_t Bytes() const override {
    return static_cast<int64_t>(pending_.capacity() * sizeof(ModelMove) +
                                stack_.capacity() * sizeof(Frame) + state_.JournalBytes());
  }

 private:
  struct Frame {
    size_t mark;     // the journal at this position
    uint32_t first;  // this position's moves are pending_[first, end)
    uint32_t end;
    uint32_t next;
    ModelMove via;  // the move that led here
  };

  void Push(const ModelMove& via) {
    moves_.Generate(state_, generated_);
    if (order_ != 0 && generated_.size() > 1) {
      // Noise up to a little more than the gap between kinds of moves keeps cards going
      // home first but mixes the rest.
      for (ModelMove& move : generated_)
        move.score = static_cast<int16_t>(move.score + random_.Below(64));
      std::stable_sort(generated_.begin(), generated_.end(),
                       [](const ModelMove& a, const ModelMove& b) { return a.score > b.score; });
    }
    const auto first = static_cast<uint32_t>(pending_.size());
    pending_.insert(pending_.end(), generated_.begin(), generated_.end());
    stack_.push_back(
        Frame{state_.Mark(), first, static_cast<uint32_t>(pending_.size()), first, via});
  }

  const CompiledMoves& moves_;
  ModelState state_;
  uint32_t order_;
  Random random_;
  std::vector<Frame> stack_;
  std::vector<ModelMove> pending_;
  std::vector<ModelMove> generated_;
  ModelMove won_;
};

// Best-first: always expands the most promising position met so far, the newest among
// equals. It keeps every open position (a few bytes a pile), so memory ends it first.
class BestFirst : public Scan {
 public:
  BestFirst(int index, const CompiledMoves& moves, ModelState& start, Shared& shared)
      : Scan(index), moves_(moves), model_(moves.model()), state_(start) {
    Scan::Meet(shared, start.Key());
    Open(0, ModelMove{});
  }

  Status Run(Shared& shared, int64_t quantum) override {
    for (int64_t played = 0; played < quantum;) {
      if (open_.empty()) return Status::kExhausted;
      const uint32_t index = open_.top().index;
      open_.pop();
      Decode(nodes_[index].offset);
      ++shared.expanded;
      moves_.Generate(state_, generated_);
      const size_t mark = state_.Mark();
      for (const ModelMove& move : generated_) {
        bool won = false;
        const bool plays = moves_.Play(state_, move, &won);
        if (plays) ++played;
        if (plays && won) {
          line_.push_back(move);
          for (uint32_t k = index; k != 0; k = nodes_[k].parent) line_.push_back(nodes_[k].via);
          std::reverse(line_.begin(), line_.end());
          return Status::kWon;
        }
        if (plays && !shared.Count()) return Status::kStopped;
        if (plays && Scan::Meet(shared, state_.Key())) {
          if (Bytes() > shared.ScanBytes() / 2) return Status::kStopped;
          Open(index, move);
        }
        state_.UndoTo(mark);
      }
    }
    return Status::kRunning;
  }

  std::vector<ModelMove> Line() const override { return line_; }

  int64_t Bytes() const override {
    return static_cast<int64_t>(arena_.capacity() + nodes_.capacity() * sizeof(Node) +
                                open_.size() * sizeof(OpenEntry));
  }

 private:
  struct Node {
    uint32_t offset;  // the position's bytes in the arena
    uint32_t parent;
    ModelMove via;
  };
  struct OpenEntry {
    int64_t key;  // promise, then the order of meeting
    uint32_t index;
    bool operator<(const OpenEntry& other) const { return key < other.key; }
  };

  // position := (length card{length}){piles} disabled:u64 redials:i32
  void Open(uint32_t parent, const ModelMove& via) {
    const auto index = static_cast<uint32_t>(nodes_.size());
    nodes_.push_back(Node{static_cast<uint32_t>(arena_.size()), parent, via});
    for (int pile = 0; pile < model_.pileCount; ++pile) {
      arena_.push_back(static_cast<uint8_t>(state_.Length(pile)));
      arena_.insert(arena_.end(), state_.Cards(pile), state_.Cards(pile) + state_.Length(pile));
    }
    const PileMask disabled = state_.disabled();
    const int32_t redials = state_.redials();
    const auto* d = reinterpret_cast<const uint8_t*>(&disabled);
    const auto* r = reinterpret_cast<const uint8_t*>(&redials);
    arena_.insert(arena_.end(), d, d + sizeof disabled);
    arena_.insert(arena_.end(), r, r + sizeof redials);
    open_.push(OpenEntry{(static_cast<int64_t>(Promise(model_, state_)) << 32) + index, index});
  }

  void Decode(uint32_t offset) {
    const uint8_t* at = arena_.data() + offset;
    for (int pile = 0; pile < model_.pileCount; ++pile) {
      const int n = *at++;
      state_.Assign(pile, at, n);
      at += n;
    }
    PileMask disabled;
    int32_t redials;
    std::copy(at, at + sizeof disabled, reinterpret_cast<uint8_t*>(&disabled));
    std::copy(at + sizeof disabled, at + sizeof disabled + sizeof redials,
              reinterpret_cast<uint8_t*>(&redials));
    state_.AssignCounters(disabled, redials);
  }

  const CompiledMoves& moves_;
  const RuleModel& model_;
  ModelState state_;
  std::vector<uint8_t> arena_;
  std::vector<Node> nodes_;
  std::priority_queue<OpenEntry> open_;
  std::vector<ModelMove> generated_;
  std::vector<ModelMove> line_;
};

bool HasFaceDownCards(const RuleModel& model, const ModelState& state) {
  for (int pile = 0; pile < model.pileCount; ++pile) {
    for (int k = 0; k < state.Length(pile); ++k)
      if (state.Cards(pile)[k] & kFaceDown) return true;
  }
  return false;
}

}  // namespace

CompiledResult SearchCompiled(const CompiledMoves& moves, const ModelState& start,
                              std::span<const Key128> avoid, const Budget& budget,
                              Clock::time_point deadline) {
  // Every move but a click puts cards home for good, and clicks run down the stock, or
  // the redials left where they turn the waste over: no line comes back to a position.
  const bool acyclic =
      moves.model().movesGoHome && (moves.model().waste < 0 || start.redials() >= 0);
  Shared shared(budget, deadline, acyclic);
  ModelState first = start;
  std::vector<std::unique_ptr<Scan>> scans;
  auto depthFirst = [&](uint32_t order) {
    const int index = static_cast<int>(scans.size());
    scans.push_back(std::make_unique<DepthFirst>(index, moves, first, order, shared));
  };
  auto bestFirst = [&] {
    const int index = static_cast<int>(scans.size());
    scans.push_back(std::make_unique<BestFirst>(index, moves, first, shared));
  };
  // Where every card lies open, best-first finds most wins soonest, and depth-first scans
  // in shaken orders find the deals it gets lost in; where cards are still to be turned or
  // dealt, depth-first scans do best, the ordered one first since it plays the turning
  // moves first. Measured on FreeCell, Simple Simon, Klondike, Spider and Yukon deals:
  // more scans in more orders cut the long tails. Where cards are hidden the ordered scan
  // (the first) is also the one that proves losses, needing no more memory than the table.
  const bool open = !HasFaceDownCards(moves.model(), start);
  if (open) {
    bestFirst();
  } else {
    depthFirst(0);
  }
  for (uint32_t order = 1; order < 7; ++order) depthFirst(order * 7919);
  if (!open) bestFirst();
  for (const Key128 key : avoid) {
    for (size_t k = 0; k < scans.size(); ++k) shared.Meet(key, static_cast<int>(k));
  }
  // The scan that leads plays as many positions as the others together: best-first where
  // every card is open, the ordered scan elsewhere. Where cards are hidden, a deal still
  // open after the first positions is more often lost than not, and a loss takes one scan
  // that meets every position: from then on the ordered scan plays three times as many
  // as the rest. (Where every card is open, best-first keeps finding late wins, as in
  // Simple Simon, and keeps the lead.)
  const int64_t proofAfter = open ? std::numeric_limits<int64_t>::max() : 200'000;
  CompiledResult result;
  std::vector<bool> running(scans.size(), true);
  size_t left = scans.size();
  while (left > 0 && !shared.Spent() && result.verdict == Verdict::kUnknown) {
    for (size_t k = 0; k < scans.size() && result.verdict == Verdict::kUnknown; ++k) {
      if (!running[k]) continue;
      const auto others = static_cast<int64_t>(scans.size() - 1);
      int64_t quantum = kQuantum;
      if (shared.nodes() < proofAfter && k == 0) quantum *= others;
      if (shared.nodes() >= proofAfter && k == 0) quantum *= 3 * others;
      const Scan::Status status = scans[k]->Run(shared, quantum);
      switch (status) {
        case Scan::Status::kRunning:
          break;
        case Scan::Status::kWon:
          result.verdict = Verdict::kWon;
          result.line = scans[k]->Line();
          break;
        case Scan::Status::kExhausted:
          if (scans[k]->complete()) result.verdict = Verdict::kLost;
          [[fallthrough]];
        case Scan::Status::kStopped:
          running[k] = false;
          --left;
          break;
      }
    }
  }
  result.nodes = shared.nodes();
  result.expanded = shared.expanded;
  return result;
}

}  // namespace tarnwick::solver
