// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hint_suggestion.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <vector>

#include "solver/move_generation.h"
#include "solver/promise.h"
#include "solver/solver_host.h"

namespace tarnwick::solver {
namespace {

// A point of promise outweighs the rest. Among moves that gain nothing the promise sees, a
// card brought into play from the stock, the waste, a cell or a reserve comes first, then a
// click of the stock, then a move that only rearranges the piles; the generator's order
// decides among equals.
constexpr int64_t kPromiseWeight = 1000;
constexpr int64_t kIntoPlayBonus = 600;
constexpr int64_t kStockBonus = 500;

bool BringsIntoPlay(const GameState& game, const Action& action) {
  const ObjectType source = game.object(action.source).type;
  return action.kind == Action::Kind::kMerci ||
         (action.kind == Action::Kind::kMove &&
          (source == ObjectType::kWaste || source == ObjectType::kCell ||
           source == ObjectType::kReserve));
}

int64_t Rating(const GameState& world, int32_t promiseGained, const Action& first, size_t order) {
  int64_t rating = kPromiseWeight * promiseGained - static_cast<int64_t>(order);
  if (first.kind == Action::Kind::kStock) return rating + kStockBonus;
  if (BringsIntoPlay(world, first)) rating += kIntoPlayBonus;
  return rating;
}

// Whether the move gets somewhere by itself: a card turned, sent home or brought into
// play, a card uncovered or a pile emptied. The others (a run moved between columns, a
// card to a cell or taken back from a foundation) only rearrange what is there.
bool GetsSomewhere(const GameState& game, const Action& action) {
  if (action.kind != Action::Kind::kMove) return true;
  if (game.object(action.target).type == ObjectType::kFoundation) return true;
  if (BringsIntoPlay(game, action)) return true;
  if (game.object(action.source).type != ObjectType::kTableau) return false;
  const int left = game.count(action.source) - action.count;
  return left <= 0 || !game.position.card(action.source, left - 1).IsFaceUp();
}

using Opening = std::tuple<int, int, int, int, int>;  // kind, source, rank, suit, target

Card FirstMovedCard(const GameState& game, const Action& action) {
  const int n = game.count(action.source);
  const int first = action.fromSlot >= 0 ? action.fromSlot : std::max(0, n - action.count);
  return first < n ? game.position.card(action.source, first) : Card{};
}

// The moves that get somewhere, each named by the card it moves, except those of `moved`:
// a rearrangement is worth making only when it opens one of them for another card than
// the one it moves (which could always go back where it came from).
std::vector<Opening> Openings(const GameState& game, const std::vector<Move>& moves,
                              const Card* moved = nullptr) {
  std::vector<Opening> openings;
  for (const Move& move : moves) {
    const Action& action = move.action;
    if (action.kind == Action::Kind::kStock || !GetsSomewhere(game, action)) continue;
    const Card card = FirstMovedCard(game, action);
    if (moved != nullptr && card.rank == moved->rank && card.suit == moved->suit) continue;
    openings.emplace_back(static_cast<int>(action.kind), action.source, card.rank,
                          SuitCode(card.suit), action.target);
  }
  std::sort(openings.begin(), openings.end());
  return openings;
}

// Every legal move of the position on board: turns first, since the generator offers those
// only as the one forced move, then the generator's. Every legal move is rated, the ones
// a search would play at once among them, since one of those may lead back to a position
// already played; clicks are rated one at a time, since a click that rode along with the
// waste move it serves would rate the card it brings up, which the player has not seen.
std::vector<Move> LegalMoves(Board& board, const GameFacts& facts) {
  std::vector<Move> moves;
  const GameState& game = board.game;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const ObjectType type = game.object(slot).type;
    const int n = game.count(slot);
    if ((type == ObjectType::kTableau || type == ObjectType::kReserve) && n > 0 &&
        !game.position.top(slot).IsFaceUp())
      moves.push_back(Move{Action{Action::Kind::kTurn, static_cast<int16_t>(slot)}});
  }
  std::vector<Move> generated;
  GenerateMoves(board, facts, generated);
  moves.insert(moves.end(), generated.begin(), generated.end());
  return moves;
}

}  // namespace

Suggestion SuggestMove(const GameState& real, const GameState& world, uint32_t random,
                       const PositionKeys& keys, const PlayedPositions& played, LineEnd end) {
  const PositionCodec& codec = keys.codec();
  Suggestion suggestion;
  std::unique_ptr<Board> worldBoard = ScratchBoard(world, random);
  std::unique_ptr<Board> realBoard = ScratchBoard(real, random);
  GameFacts facts(world);
  facts.macroStock = -1;
  facts.turnsAreForced = false;
  facts.safeMovesAreForced = false;
  PackedPosition worldStart;
  PackedPosition realStart;
  codec.Encode(*worldBoard, worldStart);
  codec.Encode(*realBoard, realStart);
  const std::vector<Move> moves = LegalMoves(*worldBoard, facts);
  const std::vector<Opening> openings = Openings(world, moves);
  // Where the stock still goes round through a waste, a rearrangement that opens nothing
  // would only make the next pass of the stock a new one; elsewhere (a stock that deals
  // onto the columns, one used up) rearranging is much of what there is to do.
  const int stock = FindFirstObjectOfType(world, ObjectType::kStock);
  const bool stockGoesRound = stock >= 0 && FindFirstObjectOfType(world, ObjectType::kWaste) >= 0 &&
                              (world.count(stock) > 0 || world.position.maxRedial != 0);
  const int32_t promise = Promise(world);
  int64_t best = std::numeric_limits<int64_t>::min();
  for (size_t order = 0; order < moves.size(); ++order) {
    SolverHost host;
    std::vector<Action> actions;
    const bool plays = PlayMove(*worldBoard, host, facts, moves[order], &actions);
    const bool won = host.won;
    int32_t gained = 0;
    bool opens = true;
    if (!won) {
      gained = Promise(worldBoard->game) - promise;
      if (stockGoesRound && plays && !actions.empty() && !GetsSomewhere(world, actions.front())) {
        const Card moved = FirstMovedCard(world, actions.front());
        const std::vector<Opening> after =
            Openings(worldBoard->game, LegalMoves(*worldBoard, facts), &moved);
        opens = !std::includes(openings.begin(), openings.end(), after.begin(), after.end());
      }
      RestoreBoard(*worldBoard, codec, worldStart);
    }
    if (!plays || actions.empty()) continue;
    KeptLine line = ReplayLine(KeptLine::Source::kSuggestion, *realBoard, codec, realStart, actions,
                               played, end);
    // A run carried through the free space counts only when it gets there whole; a move
    // that only rearranges the piles, only when the piles were never like that before (and
    // while the stock goes round, when it opens a move that gets somewhere).
    const bool whole = line.actions.size() == actions.size() &&
                       (line.endsInWin || actions.front().kind == Action::Kind::kStock ||
                        (opens && !played.ContainsLayout(keys.Layout(realBoard->game))));
    if (whole) {
      suggestion.anyMove = true;
      const int64_t rating =
          won ? std::numeric_limits<int64_t>::max() : Rating(world, gained, actions.front(), order);
      if (rating > best) {
        best = rating;
        suggestion.line = std::move(line);
      }
      if (won || suggestion.line->endsInWin) break;
    }
    RestoreBoard(*realBoard, codec, realStart);
    if (!whole && !suggestion.anyMove) {
      SolverHost probe;
      suggestion.anyMove = PlayAction(*realBoard, probe, actions.front());
      RestoreBoard(*realBoard, codec, realStart);
    }
    if (won) break;  // the world's board is cleared by the win
  }
  return suggestion;
}

}  // namespace tarnwick::solver
