// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hint.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/move_rules.h"
#include "solver/hint_guess.h"
#include "solver/hint_line.h"
#include "solver/hint_suggestion.h"
#include "solver/promise.h"
#include "solver/symmetry.h"

namespace tarnwick::solver {

struct GameHints::Game {
  explicit Game(const GameState& game)
      : script(game.definition->scriptName.view()), deal(game.dealNumber), keys(game) {}

  std::string script;
  std::optional<uint32_t> deal;
  PositionKeys keys;
};

namespace {

using Clock = std::chrono::steady_clock;

// Guesses at the hidden cards that each vote for the first move of the win they find.
constexpr int kGuesses = 8;
// The share of the budget that looks for a proof that the game is lost, every card known.
constexpr double kLostCheckShare = 0.4;

HintAnswer::Kind KindOf(KeptLine::Source source) {
  switch (source) {
    case KeptLine::Source::kWinningLine:
      return HintAnswer::Kind::kWinningLine;
    case KeptLine::Source::kBestGuess:
      return HintAnswer::Kind::kBestGuess;
    case KeptLine::Source::kSuggestion:
      break;
  }
  return HintAnswer::Kind::kSuggestion;
}

HintAnswer Answer(KeptLine line) {
  HintAnswer answer;
  answer.kind = KindOf(line.source);
  answer.move = line.actions.front();
  answer.line = std::move(line);
  return answer;
}

HintAnswer Without(HintAnswer::Kind kind) {
  HintAnswer answer;
  answer.kind = kind;
  return answer;
}

// The budget's share, of what is left of it at its deadline.
class Spending {
 public:
  explicit Spending(const Budget& budget)
      : budget_(budget),
        deadline_(Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(budget.seconds))) {}

  Budget Share(double share) const {
    Budget part = budget_;
    const double left = std::chrono::duration<double>(deadline_ - Clock::now()).count();
    part.seconds = std::max(0.0, left) * share;
    // A scan counts its positions in steps of 256.
    part.positions =
        std::max<int64_t>(static_cast<int64_t>(static_cast<double>(nodesLeft_) * share), 256);
    return part;
  }
  void Spend(const Solution& solution) {
    nodesLeft_ = std::max<int64_t>(0, nodesLeft_ - solution.nodes);
  }
  bool Cancelled() const { return budget_.cancel != nullptr && budget_.cancel->load(); }

 private:
  const Budget& budget_;
  Clock::time_point deadline_;
  int64_t nodesLeft_ = budget_.positions;
};

struct Vote {
  Action first;
  int count = 0;
  KeptLine line;  // the line of the first guess that won with the move, as far as it is known
};

}  // namespace

bool HasMove(const HintAnswer& answer) {
  return answer.kind == HintAnswer::Kind::kWinningLine ||
         answer.kind == HintAnswer::Kind::kBestGuess ||
         answer.kind == HintAnswer::Kind::kSuggestion;
}

size_t PlayedPositions::Hash::operator()(const PackedPosition& position) const {
  return std::hash<std::string_view>{}(
      std::string_view(reinterpret_cast<const char*>(position.data()), position.size()));
}

PositionKeys::PositionKeys(const GameState& game)
    : codec_(game), classes_(Fingerprint(game).classes()) {}

PackedPosition PositionKeys::Exact(const Board& board) const {
  PackedPosition position;
  codec_.Encode(board, position);
  return position;
}

uint64_t PositionKeys::Layout(const GameState& game) const {
  // Each pile's hash, summed: the sum does not depend on the order of like piles.
  auto mix = [](uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
  };
  uint64_t sum = 0;
  for (int slot = 0; slot < ObjectCount(game) && slot < static_cast<int>(classes_.size()); ++slot) {
    const ObjectType type = game.object(slot).type;
    if (type == ObjectType::kStock || type == ObjectType::kWaste) continue;
    const PileView pile = game.cards(slot);
    const int n = static_cast<int>(pile.size());
    uint64_t h = mix(static_cast<uint64_t>(classes_[slot]) << 16 | static_cast<uint64_t>(n) << 1 |
                     (game.isDisabled(slot) ? 1 : 0));
    for (int k = 0; k < n; ++k) {
      const Card& card = pile[k];
      h = mix(h ^
              (static_cast<uint64_t>(card.rank) | static_cast<uint64_t>(SuitCode(card.suit)) << 4 |
               (card.IsFaceUp() ? 0x80u : 0u) | static_cast<uint64_t>(k) << 8));
    }
    sum += mix(h);
  }
  return mix(sum);
}

void PlayedPositions::Clear() {
  positions_.clear();
  layouts_.clear();
}

void PlayedPositions::Add(const PackedPosition& position, uint64_t layout) {
  positions_.insert(position);
  layouts_.insert(layout);
}

bool GameHints::IsGameOf(const Board& board) const {
  return game_ != nullptr && game_->script == board.game.definition->scriptName.view() &&
         game_->deal == board.game.dealNumber &&
         game_->keys.codec().objectCount() == ObjectCount(board.game);
}

void GameHints::StartGame(const Board& board) {
  game_ = std::make_shared<const Game>(board.game);
  played_.Clear();
  line_ = KeptLine{};
  best_ = Progress{0, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 0};
  movesWithoutProgress_ = 0;
  Observe(board);
}

void GameHints::Keep(const KeptLine& line) {
  line_ = line;
  if (line.source != KeptLine::Source::kSuggestion) movesWithoutProgress_ = 0;
}

void GameHints::Observe(const Board& board) {
  if (!board.game.isGameLoaded || HoldsCards(board.drag)) return;
  if (!IsGameOf(board)) return StartGame(board);
  played_.Add(game_->keys.Exact(board), game_->keys.Layout(board.game));
  Progress now;
  for (int slot = 0; slot < ObjectCount(board.game); ++slot) {
    const BoardObject& object = board.game.object(slot);
    const PileView pile = board.game.cards(slot);
    const int n = static_cast<int>(pile.size());
    if (object.type == ObjectType::kFoundation) now.home += n;
    if (object.type == ObjectType::kStock || object.type == ObjectType::kWaste) now.inStock += n;
    if (object.type != ObjectType::kStock) now.faceDown += n - CountFaceUp(pile);
    if (object.type != ObjectType::kTableau) continue;
    for (int k = 0; k + 1 < n; ++k) {
      now.built += pile[k].IsFaceUp() && pile[k + 1].IsFaceUp() &&
                   BuildsInSequence(object, pile[k], pile[k + 1]);
    }
  }
  const bool further = now.home > best_.home || now.faceDown < best_.faceDown ||
                       now.inStock < best_.inStock || now.built > best_.built;
  best_ = Progress{std::max(now.home, best_.home), std::min(now.faceDown, best_.faceDown),
                   std::min(now.inStock, best_.inStock), std::max(now.built, best_.built)};
  movesWithoutProgress_ = further ? 0 : movesWithoutProgress_ + 1;
}

HintAnswer GameHints::Find(const GameState& game, uint32_t random, const Budget& budget) const {
  const PositionKeys keys(game);
  const PositionCodec& codec = keys.codec();
  std::unique_ptr<Board> board = ScratchBoard(game, random);
  PackedPosition current;
  codec.Encode(*board, current);
  if (const std::optional<size_t> next = NextOnLine(line_, current, played_)) {
    HintAnswer answer = Answer(LineFrom(line_, *next));
    answer.continued = true;
    return answer;
  }

  Spending spending(budget);
  const std::vector<CardPlace> hidden = HiddenCards(game);
  // A single card face down is known too: it is the one card not seen.
  const bool open = hidden.size() < 2;
  std::unique_ptr<GameState> world;  // the game the suggestion is rated in
  if (open) {
    const std::vector<PackedPosition> avoid = played_.All();
    const Solution solution = Solve(game, spending.Share(1.0), random, avoid);
    spending.Spend(solution);
    if (solution.verdict == Verdict::kWon) {
      KeptLine line = ReplayLine(KeptLine::Source::kWinningLine, *board, codec, current,
                                 solution.moves, played_, LineEnd::kWhole);
      if (!line.actions.empty()) return Answer(std::move(line));
      board = ScratchBoard(game, random);
    } else if (solution.verdict == Verdict::kLost) {
      // Lost while keeping clear of the positions played: lost indeed only when nothing
      // was kept clear of, or a search that may go anywhere proves it too.
      if (avoid.size() <= 1 || Solve(game, spending.Share(1.0), random).verdict == Verdict::kLost)
        return Without(HintAnswer::Kind::kLost);
    }
  } else {
    // Every card known, the solver may prove the game lost; the player is told that alone.
    const Solution check = Solve(game, spending.Share(kLostCheckShare), random);
    spending.Spend(check);
    if (check.verdict == Verdict::kLost) return Without(HintAnswer::Kind::kLost);

    Random guesses = GuessGenerator(random, hidden);
    std::vector<Vote> votes;
    auto guess = std::make_unique<GameState>();
    for (int k = 0; k < kGuesses && !spending.Cancelled(); ++k) {
      *guess = game;
      GuessHiddenCards(*guess, hidden, guesses);
      if (k == 0) world = std::make_unique<GameState>(*guess);
      const Solution solution = Solve(*guess, spending.Share(1.0 / (kGuesses - k)), random);
      spending.Spend(solution);
      if (solution.verdict != Verdict::kWon || solution.moves.empty()) continue;
      const Action first = solution.moves.front();
      auto vote = std::find_if(votes.begin(), votes.end(),
                               [&](const Vote& entry) { return entry.first == first; });
      if (vote != votes.end()) {
        ++vote->count;
        continue;
      }
      KeptLine line = ReplayLine(KeptLine::Source::kBestGuess, *board, codec, current,
                                 solution.moves, played_, LineEnd::kFirstShownCard);
      if (line.endsInWin) {
        board = ScratchBoard(game, random);
      } else {
        RestoreBoard(*board, codec, current);
      }
      if (!line.actions.empty()) votes.push_back(Vote{first, 1, std::move(line)});
    }
    const auto best = std::max_element(
        votes.begin(), votes.end(), [](const Vote& a, const Vote& b) { return a.count < b.count; });
    if (best != votes.end()) return Answer(std::move(best->line));
  }

  const Suggestion suggestion = SuggestMove(game, world ? *world : game, random, keys, played_,
                                            open ? LineEnd::kWhole : LineEnd::kFirstShownCard);
  if (!suggestion.anyMove) return Without(HintAnswer::Kind::kNoMoves);
  if (suggestion.line && movesWithoutProgress_ < kMostMovesWithoutProgress)
    return Answer(*suggestion.line);
  // Nowhere new to go: what is left of the budget may still prove the game lost.
  if (!open && Solve(game, spending.Share(1.0), random).verdict == Verdict::kLost)
    return Without(HintAnswer::Kind::kLost);
  return Without(HintAnswer::Kind::kNoProgress);
}

}  // namespace tarnwick::solver
