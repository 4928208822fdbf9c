// SPDX-License-Identifier: GPL-3.0-or-later
// What moves do in a compiled game, and which moves a position offers.
//
// Each move is one of the engine's logical operations with every consequence the engine
// gives it, in the engine's order: the lift, the drop (or the pair it makes), the auto-fill
// of the emptied source, completed suits leaving, events and covering, the packed suit's
// King shown on top, the win test. Face-down top cards that a press could turn are turned
// straight after, as the only sensible next move (nothing is put on a face-down card in a
// compiled game, and a turned card only adds moves).
//
// Search edges may bundle actions: stock clicks before the waste move they serve, and a
// run carried card by card through the free space. Played with an action list, a move
// appends the player's actions it stands for, turns included.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/model_state.h"
#include "solver/rule_model.h"
#include "solver/solver.h"

namespace tarnwick::solver {

struct ModelMove {
  enum class Kind : uint8_t {
    kCards,  // `clicks` stock clicks, then cards lifted from `from` and dropped on `to`
    kClick,  // one stock click
    kRun,    // `count` cards of a one-card-a-move tableau carried to `to` through free space
  };
  Kind kind = Kind::kCards;
  uint8_t from = 0;
  uint8_t to = 0;
  uint8_t count = 1;  // kCards from a tableau, kRun: how many top cards
  uint8_t slot = 0;   // kCards from a reserve: the card's slot
  uint8_t clicks = 0;
  int16_t score = 0;  // higher first, for the order of a scan
};

class CompiledMoves {
 public:
  explicit CompiledMoves(const RuleModel& model);

  // Plays move; false when the engine would refuse it, with state partly changed (undo to
  // a mark taken before). *won is set when the move wins the game.
  bool Play(ModelState& state, const ModelMove& move, bool* won,
            std::vector<Action>* actions = nullptr) const;
  enum class Shortcut { kSafeMoveAlone, kNone };
  // The moves of the position, best first by their score: none when a card can never
  // leave the layout or never be paired, and the one safe move when there is one (unless
  // asked for kNone), else every move the engine allows, with the bundled edges. state is
  // unchanged on return.
  void Generate(ModelState& state, std::vector<ModelMove>& out,
                Shortcut shortcut = Shortcut::kSafeMoveAlone) const;
  // Turns every face-down top card that a press could turn (after a deal, at the start).
  void TurnTops(ModelState& state, PileMask piles, std::vector<Action>* actions) const;

  const RuleModel& model() const { return *model_; }

 private:
  enum class Put { kNo, kBuild, kPair };

  bool CanLift(const ModelState& state, int from, int count, int slot) const;
  Put Accepts(const ModelState& state, int to, const uint8_t* group, int h, int from) const;
  int FreeSpaceRunLimit(const ModelState& state, int target, int source) const;
  bool PlayCards(ModelState& state, int from, int count, int slot, int to, bool* won,
                 std::vector<Action>* actions) const;
  bool Click(ModelState& state, bool* won, std::vector<Action>* actions) const;
  bool PlayRun(ModelState& state, const ModelMove& move, bool* won,
               std::vector<Action>* actions) const;
  void AutoFill(ModelState& state, int pile, PileMask* touched) const;
  bool CollectSuits(ModelState& state, PileMask* touched) const;
  void Settle(ModelState& state, PileMask* touched) const;
  bool IsWon(const ModelState& state) const;
  bool SafeHome(const ModelState& state, int from, ModelMove* move) const;
  bool LoneHome(const ModelState& state, int from, ModelMove* move) const;
  // Whether a layout card can never leave (see RuleModel::strandedLose).
  bool Stranded(const ModelState& state) const;
  // Whether a layout card can never be paired (see RuleModel::unpairableLose).
  bool Unpairable(const ModelState& state) const;
  void AddTargets(const ModelState& state, int from, int count, int slot, int clicks,
                  std::vector<ModelMove>& out) const;
  void AddTargetsOf(const ModelState& state, int from, const uint8_t* group, int count, int slot,
                    int clicks, std::vector<ModelMove>& out) const;
  void AddStockMoves(ModelState& state, std::vector<ModelMove>& out) const;
  void AddRuns(ModelState& state, int from, std::vector<ModelMove>& out) const;
  int16_t Score(const ModelState& state, const ModelMove& move) const;

  const RuleModel* model_;
  PileMask cells_ = 0;
  PileMask anyPiles_ = 0;  // empty tableaus that take any card
  PileMask turnable_ = 0;  // tableaus and reserves
};

}  // namespace tarnwick::solver
