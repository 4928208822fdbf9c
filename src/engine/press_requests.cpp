// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/press_requests.h"

#include "engine/move_rules.h"
#include "engine/tableau_redeal.h"

namespace tarnwick {
namespace {

// The most top cards a press on a tableau reaches: the whole open run of a pile that fans
// downwards, only the top card of one that fans sideways.
int ReachableRun(const GameState& game, int slot) {
  if (game.object(slot).pileDirection != PileDirection::kDown && !game.object(slot).isCompact)
    return 1;
  return ComputeOpenRun(game.cards(slot)).run;
}

// The fewest: a compact pile is taken whole, any other from its top card.
int LeastReachableRun(const GameState& game, int slot) {
  return game.object(slot).isCompact ? ReachableRun(game, slot) : 1;
}

// The lowest card a press on a reserve reaches: every card where they are fanned, only the
// top one where they lie on one spot or the reserve gives only its top card.
int LowestReachableCard(const GameState& game, int slot) {
  const BoardObject& object = game.object(slot);
  return object.takeOnlyTopCard || object.isCompact ? game.count(slot) - 1 : 0;
}

// A press on the buried card in cardSlot draws it as the merci where it cannot lift the
// run from that card; only a pile that fans downwards shows buried cards to press.
bool PressDrawsMerci(const GameState& game, int slot, int cardSlot) {
  const int n = game.count(slot);
  const int k = n - cardSlot;
  return game.object(slot).pileDirection == PileDirection::kDown && MerciStockSlot(game) >= 0 &&
         cardSlot < n - 1 && k <= ComputeOpenRun(game.cards(slot)).run &&
         !CanTakeRun(game, slot, k);
}

// A press acts only on an enabled object of the game.
bool AnswersPress(const GameState& game, int slot) {
  return slot >= 0 && slot < ObjectCount(game) && !game.isDisabled(slot);
}

bool FaceDownOnTop(const GameState& game, int slot) {
  const ObjectType type = game.object(slot).type;
  return (type == ObjectType::kTableau || type == ObjectType::kReserve) && game.count(slot) > 0 &&
         !game.position.top(slot).IsFaceUp();
}

}  // namespace

void ListPressRequests(const GameState& game, int slot, std::vector<PressRequest>& out) {
  using Kind = PressRequest::Kind;
  if (!AnswersPress(game, slot)) return;
  const ObjectType type = game.object(slot).type;
  const int n = game.count(slot);
  if (type == ObjectType::kStock) {
    if (!game.object(slot).refillsOnly) out.push_back(PressRequest{Kind::kClickStock, slot});
    return;
  }
  if (n == 0) return;
  if (FaceDownOnTop(game, slot)) {
    out.push_back(PressRequest{Kind::kTurnCard, slot});
    return;
  }
  switch (type) {
    case ObjectType::kWaste:
      if (slot != FindFirstObjectOfType(game, ObjectType::kWaste)) return;
      [[fallthrough]];
    case ObjectType::kFoundation:
    case ObjectType::kCell:
      out.push_back(PressRequest{Kind::kLift, slot});
      return;
    case ObjectType::kTableau: {
      const int most = ReachableRun(game, slot);
      for (int k = LeastReachableRun(game, slot); k <= most; ++k)
        out.push_back(PressRequest{Kind::kLift, slot, k});
      for (int cardSlot = n - ComputeOpenRun(game.cards(slot)).run; cardSlot < n - 1; ++cardSlot) {
        if (PressDrawsMerci(game, slot, cardSlot))
          out.push_back(PressRequest{Kind::kDrawMerci, slot, 1, cardSlot});
      }
      return;
    }
    case ObjectType::kReserve:
      for (int cardSlot = LowestReachableCard(game, slot); cardSlot < n; ++cardSlot)
        out.push_back(PressRequest{Kind::kLift, slot, 1, cardSlot});
      return;
    default:
      return;
  }
}

bool PressCanAsk(const GameState& game, const PressRequest& request) {
  using Kind = PressRequest::Kind;
  const int slot = request.slot;
  if (!AnswersPress(game, slot)) return false;
  const ObjectType type = game.object(slot).type;
  const int n = game.count(slot);
  if (type == ObjectType::kStock) {
    return request.kind == Kind::kClickStock && !game.object(slot).refillsOnly;
  }
  if (n == 0) return false;
  if (FaceDownOnTop(game, slot)) return request.kind == Kind::kTurnCard;
  switch (request.kind) {
    case Kind::kLift:
      switch (type) {
        case ObjectType::kWaste:
          if (slot != FindFirstObjectOfType(game, ObjectType::kWaste)) return false;
          [[fallthrough]];
        case ObjectType::kFoundation:
        case ObjectType::kCell:
          return true;  // the top card, whatever count and fromSlot say
        case ObjectType::kTableau:
          return request.count >= LeastReachableRun(game, slot) &&
                 request.count <= ReachableRun(game, slot);
        case ObjectType::kReserve:
          return request.fromSlot >= LowestReachableCard(game, slot) && request.fromSlot < n;
        default:
          return false;
      }
    case Kind::kDrawMerci:
      return type == ObjectType::kTableau && PressDrawsMerci(game, slot, request.fromSlot);
    default:
      return false;
  }
}

}  // namespace tarnwick
