// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/move_generation.h"

#include <algorithm>

#include "engine/automatic_moves.h"
#include "engine/autoplay.h"
#include "engine/move_rules.h"
#include "engine/moves.h"
#include "engine/press_requests.h"
#include "engine/tableau_redeal.h"
#include "solver/run_plan.h"
#include "solver/solver_host.h"

namespace tarnwick::solver {
namespace {

struct Scored {
  Move move;
  int score = 0;
};

bool TopFaceDown(const GameState& game, int slot) {
  return game.count(slot) > 0 && !game.position.top(slot).IsFaceUp();
}

// Higher first: cards home, cards uncovered, piles emptied, builds; cells, taking back
// from a foundation and the stock last.
int Score(const GameState& game, const Action& action) {
  const BoardObject& source = game.object(action.source);
  const BoardObject& target = game.object(action.target);
  const int n = game.count(action.source);
  const int onTarget = game.count(action.target);
  int score = 0;
  if (target.type == ObjectType::kFoundation) score += 100;
  if (source.type == ObjectType::kFoundation) score -= 40;
  if (source.type == ObjectType::kTableau && action.kind == Action::Kind::kMove) {
    if (action.count == n) {
      score += onTarget == 0 ? -60 : 30;
    } else if (!game.position.card(action.source, n - action.count - 1).IsFaceUp()) {
      score += 50;
    }
  }
  if (source.type == ObjectType::kReserve) score += 15;
  if (source.type == ObjectType::kWaste) score += 10;
  if (target.type == ObjectType::kTableau) score += onTarget == 0 ? 2 : 20;
  if (target.type == ObjectType::kCell) score -= 10;
  if (action.kind == Action::Kind::kMerci) score -= 5;
  return score;
}

// The one move worth playing before anything else, if there is one.
bool ForcedMove(const Board& board, const GameFacts& facts, Action* out) {
  const GameState& game = board.game;
  for (int slot = 0; slot < facts.objectCount; ++slot) {
    const ObjectType type = game.object(slot).type;
    if (facts.turnsAreForced && !game.isDisabled(slot) &&
        (type == ObjectType::kTableau || type == ObjectType::kReserve) && TopFaceDown(game, slot)) {
      *out = Action{Action::Kind::kTurn, static_cast<int16_t>(slot)};
      return true;
    }
  }
  for (int slot = 0; facts.safeMovesAreForced && slot < facts.objectCount; ++slot) {
    const ObjectType type = game.object(slot).type;
    const int n = game.count(slot);
    if (n == 0 || game.isDisabled(slot) || type == ObjectType::kFoundation) continue;
    if (type == ObjectType::kWaste && slot != facts.firstWaste) continue;
    if (!IsSafeToFoundation(game, slot)) continue;
    const int target = AcceptingFoundation(game, slot, n - 1);
    if (target < 0) continue;
    const auto fromSlot = static_cast<int16_t>(type == ObjectType::kReserve ? n - 1 : -1);
    *out = Action{Action::Kind::kMove, static_cast<int16_t>(slot), 1, fromSlot,
                  static_cast<int16_t>(target)};
    return true;
  }
  return false;
}

// Every target that takes the held cards, as moves from `lift`.
void AddTargets(const Board& board, const GameFacts& facts, Action lift, int clicks,
                std::vector<Scored>& moves) {
  const int h = CountCards(board.drag.dragCards);
  for (int target = 0; target < facts.objectCount; ++target) {
    if (target == lift.source) continue;
    if (!CanPut(board.game, target, board.drag.dragCards, h, lift.source)) continue;
    lift.target = static_cast<int16_t>(target);
    moves.push_back(Scored{Move{lift, static_cast<int16_t>(clicks)}, 0});
  }
}

// The waste moves a few clicks away: click the stock until it has gone round once (or can
// deal no more) and, after each click, every target the waste's top card may go to. A
// position a later round repeats has the same cards to offer with fewer redials left, so
// one round is enough.
void AddStockMacros(Board& board, SolverHost& host, const GameFacts& facts,
                    const Position& position, std::vector<Scored>& moves) {
  const int stock = facts.macroStock;
  const int waste = facts.firstWaste;
  const Action click{Action::Kind::kStock, static_cast<int16_t>(stock)};
  std::vector<std::pair<int, int>> seen;
  seen.emplace_back(board.game.count(stock), board.game.count(waste));
  for (int clicks = 1; clicks <= 2 * kMaxCards; ++clicks) {
    if (!PlayAction(board, host, click)) break;
    const std::pair<int, int> counts{board.game.count(stock), board.game.count(waste)};
    if (std::find(seen.begin(), seen.end(), counts) != seen.end()) break;
    seen.push_back(counts);
    if (counts.second == 0 || !LiftCards(board, host, waste, 1, 0, Point{})) continue;
    const size_t before = moves.size();
    AddTargets(board, facts, Action{Action::Kind::kMove, static_cast<int16_t>(waste)}, clicks,
               moves);
    for (size_t k = before; k < moves.size(); ++k)
      moves[k].score = Score(board.game, moves[k].move.action) - 2 * clicks;
    DropHeldCards(board, host, -1);
  }
  WritePosition(board, position);
}

// Runs of a tableau that gives one card a move, carried whole through the free space:
// each run is played out on the board and kept when every step of its plan plays.
void AddPlannedRuns(Board& board, SolverHost& host, const GameFacts& facts,
                    const Position& position, int source, int run, std::vector<Scored>& moves) {
  for (int target = 0; target < facts.objectCount; ++target) {
    if (target == source || board.game.object(target).type != ObjectType::kTableau) continue;
    for (int k = 2; k <= run; ++k) {
      const PileView from = board.game.cards(source);
      if (!CanBuildOn(board.game, target, &from[from.size() - k], k, source)) continue;
      const Move move{Action{Action::Kind::kMove, static_cast<int16_t>(source),
                             static_cast<int16_t>(k), -1, static_cast<int16_t>(target)},
                      0, true};
      host.won = false;
      const bool plays = PlayMove(board, host, facts, move);
      WritePosition(board, position);
      if (plays) moves.push_back(Scored{move, Score(board.game, move.action) + 5});
    }
  }
}

}  // namespace

GameFacts::GameFacts(const GameState& game)
    : objectCount(ObjectCount(game)),
      firstWaste(FindFirstObjectOfType(game, ObjectType::kWaste)),
      hasPairs(PairDiscardPile(game) >= 0) {
  for (int slot = 0; slot < objectCount; ++slot) {
    const BoardObject& object = game.object(slot);
    if (object.putOnFaceDown) turnsAreForced = false;
    if (object.takesCompletedSuits) plansRuns = false;
  }
  const int stock = FindFirstObjectOfType(game, ObjectType::kStock);
  if (stock < 0 || firstWaste < 0 || game.definition->events[0].type != EventType::kNone) return;
  for (int slot = 0; slot < objectCount; ++slot) {
    const BoardObject& object = game.object(slot);
    if (object.type == ObjectType::kStock &&
        (slot != stock || object.tableauRedeal != TableauRedeal::kNo))
      return;
    if (object.type == ObjectType::kWaste && slot != firstWaste) return;
    if (object.autoFillEmptySpace != AutoFillFrom::kNone || object.autoFillObjects[0] != 0 ||
        object.coveredBy[0] != 0)
      return;
  }
  macroStock = stock;
}

bool PlayMove(Board& board, Host& host, const GameFacts& facts, const Move& move,
              std::vector<Action>* played) {
  auto play = [&](const Action& action) {
    if (!PlayAction(board, host, action)) return false;
    if (played != nullptr) played->push_back(action);
    return true;
  };
  for (int k = 0; k < move.clicks; ++k) {
    if (!play(Action{Action::Kind::kStock, static_cast<int16_t>(facts.macroStock)})) return false;
  }
  if (!move.planned) return play(move.action);
  std::vector<Action> steps;
  if (!PlanRun(board.game, move.action.source, move.action.count, move.action.target, steps))
    return false;
  for (const Action& step : steps) {
    if (!board.game.isGameLoaded || !play(step)) return false;
  }
  return true;
}

void GenerateMoves(Board& board, const GameFacts& facts, std::vector<Move>& out) {
  out.clear();
  Action forced;
  if (ForcedMove(board, facts, &forced)) {
    out.push_back(Move{forced});
    return;
  }
  // Every lift is tried on the board and taken back; clicks and planned runs, which play,
  // are undone by writing the position again.
  const Position position = board.game.position;
  SolverHost host;
  std::vector<Scored> moves;
  auto tryLift = [&](Action lift, bool lifted) {
    if (!lifted) return;
    const size_t before = moves.size();
    AddTargets(board, facts, lift, 0, moves);
    TakeBackLift(board, lift.fromSlot);
    for (size_t k = before; k < moves.size(); ++k)
      moves[k].score = Score(board.game, moves[k].move.action);
  };
  std::vector<PressRequest> presses;
  for (int slot = 0; slot < facts.objectCount; ++slot) {
    presses.clear();
    ListPressRequests(board.game, slot, presses);
    const auto source = static_cast<int16_t>(slot);
    int lifts = 0;  // a tableau's runs, which its planned runs follow
    bool planned = false;
    // Runs of a tableau that gives one card a move, carried through the free space, come
    // after its runs and before its merci cards.
    auto planRuns = [&] {
      if (planned || lifts <= 1 || !facts.plansRuns) return;
      planned = true;
      const BoardObject& object = board.game.object(slot);
      if (object.type != ObjectType::kTableau || object.maxMove != 1) return;
      // The room PlanRun has, counted as the free-space run limit counts it.
      const int room = FreeSpaceRunLimit(board.game, -1, slot);
      if (room > 1)
        AddPlannedRuns(board, host, facts, position, slot, std::min(lifts, room), moves);
    };
    for (const PressRequest& press : presses) {
      switch (press.kind) {
        case PressRequest::Kind::kClickStock:
          if (slot == facts.macroStock) {
            AddStockMacros(board, host, facts, position, moves);
          } else {
            moves.push_back(Scored{Move{Action{Action::Kind::kStock, source}}, -30});
          }
          break;
        case PressRequest::Kind::kTurnCard:
          break;  // played as the forced move where turns are forced, else not at all
        case PressRequest::Kind::kLift: {
          ++lifts;
          const auto count = static_cast<int16_t>(press.count);
          const auto fromSlot = static_cast<int16_t>(press.fromSlot);
          tryLift(Action{Action::Kind::kMove, source, count, fromSlot},
                  LiftCards(board, host, slot, press.count, std::max(press.fromSlot, 0), Point{}));
          break;
        }
        case PressRequest::Kind::kDrawMerci:
          planRuns();
          tryLift(Action{Action::Kind::kMerci, source, 1, static_cast<int16_t>(press.fromSlot)},
                  DrawMerci(board, host, slot, press.fromSlot, Point{}));
          break;
      }
    }
    planRuns();
  }
  std::stable_sort(moves.begin(), moves.end(),
                   [](const Scored& a, const Scored& b) { return a.score > b.score; });
  for (const Scored& scored : moves) out.push_back(scored.move);
}

}  // namespace tarnwick::solver
