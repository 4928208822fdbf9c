// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/moves.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/autoplay.h"
#include "engine/completed_suits.h"
#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/history.h"
#include "engine/move_rules.h"
#include "engine/row.h"
#include "engine/tableau_redeal.h"

namespace tarnwick {
namespace {

bool IsObjectSlot(const Board& board, int slot) {
  return slot >= 0 && slot < ObjectCount(board.game);
}

// Moves the top card of `from` onto `to`, face up; the fan flag travels with it.
void MoveTopCardFaceUp(Position& position, int from, int to) {
  Card card = position.Pop(from);
  card.side = Side::kFaceUp;
  position.Push(to, card);
}

// Collects the completed suits and sets (CollectCompletedSuits) and refills the piles they
// leave empty; whether any moved.
bool CollectSets(Board& board) {
  std::vector<int> emptied;
  const bool moved = CollectCompletedSuits(board.game, &emptied);
  for (int slot : emptied) AutoFill(board, slot);
  return moved;
}

// Lifts without looking at isDisabled: a press on any waste lifts from the game's first
// waste, whose own state does not matter.
bool LiftFrom(Board& board, Host& host, int slot, int count, int fromSlot, Point grab) {
  GameState& game = board.game;
  const BoardObject& object = game.object(slot);
  Position& position = game.position;
  int n = game.count(slot);
  if (n == 0) return false;
  switch (object.type) {
    case ObjectType::kWaste:
    case ObjectType::kCell:
      board.drag.dragCards[0] = position.Pop(slot);
      break;
    case ObjectType::kFoundation:
      if (!object.isTopCardAvailable) return false;
      board.drag.dragCards[0] = position.Pop(slot);
      break;
    case ObjectType::kTableau: {
      // A face-down top card is turned, never lifted, and the run must be open.
      if (!position.top(slot).IsFaceUp()) return false;
      if (count > ComputeOpenRun(game.cards(slot)).run || !CanTakeRun(game, slot, count))
        return false;
      const PileView cards = game.cards(slot);
      std::copy(cards.end() - count, cards.end(), board.drag.dragCards);
      position.Truncate(slot, n - count);
      break;
    }
    case ObjectType::kReserve:
      if (!position.top(slot).IsFaceUp() || fromSlot < 0 || fromSlot >= n) return false;
      if (object.takeOnlyTopCard && fromSlot != n - 1) return false;
      board.drag.dragCards[0] = position.Remove(slot, fromSlot);
      break;
    default:
      return false;
  }
  board.drag.dragSource = slot;
  board.drag.merciSlot = -1;
  board.drag.grabOffset = grab;
  board.drag.isMouseHeld = true;
  host.InvalidateBoardArea();
  return true;
}

Point Offset(Point point, const Rect& rect) {
  return Point{point.x - rect.left, point.y - rect.top};
}

// What a press at `point` does to one object under it; true when it lifted cards.
bool PressObject(Board& board, Host& host, int slot, const Rect& active, Point point) {
  const GameState& game = board.game;
  const BoardObject& object = game.object(slot);
  int n = game.count(slot);
  switch (object.type) {
    case ObjectType::kStock:
      ClickStock(board, host, slot);
      return false;
    case ObjectType::kWaste: {
      int waste = FindFirstObjectOfType(game, ObjectType::kWaste);
      if (waste < 0) return false;
      Point grab = Offset(point, ActiveRect(board.layout, game, waste));
      return LiftFrom(board, host, waste, 1, 0, grab);
    }
    case ObjectType::kFoundation:
    case ObjectType::kCell:
      return LiftFrom(board, host, slot, 1, 0, Offset(point, active));
    case ObjectType::kTableau: {
      if (n == 0) return false;
      if (!game.position.top(slot).IsFaceUp()) {
        TurnTopCard(board, host, slot);
        return false;
      }
      int k = TakeCountAt(board.layout, game, slot, point);
      Point grab = Offset(point, active);
      // Measured from the first lifted card, below the open cards that stay behind.
      if (object.pileDirection == PileDirection::kDown) {
        grab.y -= (ComputeOpenRun(game.cards(slot)).run - k) * board.layout.verticalStep;
      }
      // A run the rules refuse may still give its pointed card as the game's merci.
      return LiftFrom(board, host, slot, k, 0, grab) || DrawMerci(board, host, slot, n - k, grab);
    }
    case ObjectType::kReserve: {
      if (n == 0) return false;
      if (!game.position.top(slot).IsFaceUp()) {
        TurnTopCard(board, host, slot);
        return false;
      }
      int p = TakeCountAt(board.layout, game, slot, point);
      Point grab = Offset(point, active);
      if (!object.takeOnlyTopCard && !object.isCompact) grab.y -= p * board.layout.verticalStep;
      return LiftFrom(board, host, slot, 1, p, grab);
    }
    default:
      return false;
  }
}

// Deals one card to each waste substitute: the objects with isWaste 1 in a game
// without a WASTE.
void DealToSubstitutes(Board& board, Host& host, int stock) {
  GameState& game = board.game;
  if (game.count(stock) == 0) return;
  const PutToEmpty putToEmpty = game.object(stock).putToEmpty;
  if (putToEmpty == PutToEmpty::kNo) {
    for (int slot = 0; slot < ObjectCount(game); ++slot) {
      if (game.object(slot).isWaste && game.count(slot) == 0) {
        host.Beep();
        return;
      }
    }
  }
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (!game.object(slot).isWaste || game.count(stock) == 0) continue;
    if (game.count(slot) == 0 && putToEmpty == PutToEmpty::kSkip) continue;
    MoveTopCardFaceUp(game.position, stock, slot);
  }
  // A dealt card may complete a suit on a tableau.
  bool collected = CollectSets(board);
  if (collected) CheckWin(board, host);
  if (game.isGameLoaded) TakeSnapshot(board.history, game);
  host.InvalidateBoardArea();
}

// Turns the waste back into the empty stock, so that the next deals repeat the order.
void Redial(Board& board, Host& host, int stock, int waste) {
  if (!SpendRedial(host, board.game.position)) return;
  Position& position = board.game.position;
  const PileView turned = position.cards(waste);
  Card cards[kMaxCards];
  const int n = static_cast<int>(turned.size());
  std::reverse_copy(turned.begin(), turned.end(), cards);
  position.Clear(waste);
  position.SetPile(stock, PileView(cards, n));
  TakeSnapshot(board.history, board.game);
  host.InvalidateBoardArea();
}

void DealToWaste(Board& board, Host& host, int stock, int waste) {
  Position& position = board.game.position;
  for (int k = 0; k < position.count(waste); ++k) {
    Card card = position.card(waste, k);
    card.flag = false;
    position.SetCard(waste, k, card);
  }
  const int amount = board.game.object(waste).amountCards;
  for (int dealt = 0; dealt < amount && position.count(stock) != 0; ++dealt) {
    Card card = position.Pop(stock);
    card.side = Side::kFaceUp;
    card.flag = true;  // the latest click's cards form the waste's fan
    position.Push(waste, card);
  }
  TakeSnapshot(board.history, board.game);
  host.InvalidateBoardArea();
}

// Moves the top card of `giver` into the empty object in `slot`; false when giver is empty.
bool FillFrom(Board& board, int slot, int giver) {
  if (!IsObjectSlot(board, giver) || board.game.count(giver) == 0) return false;
  MoveTopCardFaceUp(board.game.position, giver, slot);
  return true;
}

}  // namespace

void PressBoard(Board& board, Host& host, Point point) {
  // A second group would overwrite the held one.
  if (!board.game.isGameLoaded || HoldsCards(board.drag)) return;
  for (int slot = 0; slot < ObjectCount(board.game); ++slot) {
    if (board.game.isDisabled(slot)) continue;
    Rect active = ActiveRect(board.layout, board.game, slot);
    if (!active.Contains(point)) continue;
    // Once cards are lifted the press is finished; objects further on do not act on it.
    if (PressObject(board, host, slot, active, point)) {
      board.drag.cursorPos = point;
      break;
    }
  }
  EvaluateEvents(board.game, board.drag);
}

void PressObjectAt(Board& board, Host& host, int slot, Point point) {
  if (!board.game.isGameLoaded || HoldsCards(board.drag) || !IsObjectSlot(board, slot)) return;
  if (board.game.isDisabled(slot)) return;
  Rect active = ActiveRect(board.layout, board.game, slot);
  if (!active.Contains(point)) return;
  if (PressObject(board, host, slot, active, point)) board.drag.cursorPos = point;
  EvaluateEvents(board.game, board.drag);
}

void ReleaseBoard(Board& board, Host& host, Point point) {
  if (!board.game.isGameLoaded || !HoldsCards(board.drag)) return;
  DropHeldCards(board, host, FindDropTarget(board, point));
}

int FindDropTarget(const Board& board, Point point) {
  int h = CountCards(board.drag.dragCards);
  if (h == 0) return -1;
  Rect dragged;
  dragged.left = point.x - board.drag.grabOffset.x;
  dragged.top = point.y - board.drag.grabOffset.y;
  dragged.right = dragged.left + board.layout.cardWidth;
  dragged.bottom = dragged.top + board.layout.cardHeight;
  int best = -1;
  int64_t bestOverlap = 0;
  for (int slot = 0; slot < ObjectCount(board.game); ++slot) {
    if (!CanPut(board.game, slot, board.drag.dragCards, h, board.drag.dragSource)) continue;
    Rect target = DropTargetRect(board.layout, board.game, slot);
    int64_t width = std::min(dragged.right, target.right) - std::max(dragged.left, target.left);
    int64_t height = std::min(dragged.bottom, target.bottom) - std::max(dragged.top, target.top);
    if (width <= 0 || height <= 0) continue;
    // Strictly greater: on equal overlaps the lower slot keeps the drop.
    if (width * height > bestOverlap) {
      bestOverlap = width * height;
      best = slot;
    }
  }
  return best;
}

bool SpendRedial(Host& host, Position& position) {
  if (position.maxRedial == 0) {
    host.Beep();
    return false;
  }
  // -1 never counts; other counts go down, but a script's lowest int32 stays put rather
  // than overflow.
  if (position.maxRedial != -1 && position.maxRedial != std::numeric_limits<int32_t>::min()) {
    position.maxRedial -= 1;
  }
  return true;
}

void ClickStock(Board& board, Host& host, int stockSlot) {
  if (!IsObjectSlot(board, stockSlot) || board.game.object(stockSlot).type != ObjectType::kStock ||
      board.game.object(stockSlot).refillsOnly) {
    return;
  }
  const bool empty = board.game.count(stockSlot) == 0;
  int waste = FindFirstObjectOfType(board.game, ObjectType::kWaste);
  if (board.game.definition->rowCloseUp == RowCloseUp::kByStock) {
    if (CloseUpAndRefillRow(board.game, stockSlot)) TakeSnapshot(board.history, board.game);
    host.InvalidateBoardArea();
  } else if (board.game.object(stockSlot).tableauRedeal != TableauRedeal::kNo && empty) {
    RedealTableaus(board, host, stockSlot);
  } else if (waste < 0) {
    DealToSubstitutes(board, host, stockSlot);
  } else if (empty) {
    Redial(board, host, stockSlot, waste);
  } else {
    DealToWaste(board, host, stockSlot, waste);
  }
}

void TurnTopCard(Board& board, Host& host, int slot) {
  if (!IsObjectSlot(board, slot)) return;
  const ObjectType type = board.game.object(slot).type;
  const int n = board.game.count(slot);
  if ((type != ObjectType::kTableau && type != ObjectType::kReserve) || n == 0 ||
      board.game.position.top(slot).IsFaceUp()) {
    return;
  }
  Card top = board.game.position.top(slot);
  top.side = Side::kFaceUp;
  board.game.position.SetCard(slot, n - 1, top);
  host.InvalidateBoardArea();
  TakeSnapshot(board.history, board.game);
}

bool LiftCards(Board& board, Host& host, int slot, int count, int fromSlot, Point grab) {
  if (!board.game.isGameLoaded || HoldsCards(board.drag) || !IsObjectSlot(board, slot) ||
      board.game.isDisabled(slot)) {
    return false;
  }
  return LiftFrom(board, host, slot, count, fromSlot, grab);
}

bool DropHeldCards(Board& board, Host& host, int target) {
  GameState& game = board.game;
  Position& position = game.position;
  int h = CountCards(board.drag.dragCards);
  const int source = board.drag.dragSource;
  if (h == 0 || !IsObjectSlot(board, source)) return false;
  bool counts =
      IsObjectSlot(board, target) && CanPut(game, target, board.drag.dragCards, h, source);
  if (!counts) target = source;
  int pile = target;
  // A pair goes to the discard pile: the held card and the top card it was dropped on,
  // and the third card of a set; each pile they leave is refilled like the source.
  Card partners[2];
  int partnerSlots[2] = {-1, -1};
  if (counts && pile != source) {
    const PairMatch match = MatchPair(game, InPlay(game, pile), board.drag.dragCards, h, source);
    if (match.pairs) {
      partnerSlots[0] = pile;
      partnerSlots[1] = match.third;
      for (int k = 0; k < 2; ++k) {
        if (partnerSlots[k] >= 0) partners[k] = position.Pop(partnerSlots[k]);
      }
      pile = PairDiscardPile(game);
    }
  }
  if (!counts && board.drag.merciSlot >= 0) {
    // A refused merci goes back where it lay, and may be drawn again.
    position.Insert(pile, std::clamp(board.drag.merciSlot, 0, position.count(pile)),
                    board.drag.dragCards[0]);
  } else {
    for (int k = 0; k < h; ++k) {
      Card card = board.drag.dragCards[k];
      card.side = Side::kFaceUp;  // also a card lifted face down from a reserve
      position.Push(pile, card);
    }
  }
  for (const Card& partner : partners) {
    if (partner.rank != 0) position.Push(pile, partner);
  }
  if (counts && board.drag.merciSlot >= 0) {
    if (MerciStockSlot(game) >= 0) position.mercisLeft -= 1;
  }
  board.drag.merciSlot = -1;
  std::fill(std::begin(board.drag.dragCards), std::end(board.drag.dragCards), Card{});
  AutoFillSource(board);
  for (int slot : partnerSlots) AutoFill(board, slot);
  SettleRow(game);
  bool collected = CollectSets(board);
  EvaluateEvents(game, board.drag);
  // A game won by its piles' pattern may be won by a drop anywhere.
  if (game.object(pile).type == ObjectType::kFoundation || collected || IsWonByPattern(game)) {
    if (game.object(pile).foundationRuleOfPut == FoundationPutRule::kSuite)
      ShowKingOnTop(position, pile);
    CheckWin(board, host);
  }
  // A won game has been cleared and its history emptied; it records nothing more.
  if (counts && game.isGameLoaded) TakeSnapshot(board.history, game);
  host.InvalidateBoardArea();
  return counts;
}

void TakeBackLift(Board& board, int fromSlot) {
  DragState& drag = board.drag;
  const int source = drag.dragSource;
  const int h = CountCards(drag.dragCards);
  if (h == 0 || !IsObjectSlot(board, source)) return;
  Position& position = board.game.position;
  if (drag.merciSlot >= 0) {
    position.Insert(source, drag.merciSlot, drag.dragCards[0]);
  } else if (board.game.object(source).type == ObjectType::kReserve) {
    position.Insert(source, std::clamp(fromSlot, 0, position.count(source)), drag.dragCards[0]);
  } else {
    for (int k = 0; k < h; ++k) position.Push(source, drag.dragCards[k]);
  }
  std::fill(drag.dragCards, drag.dragCards + h, Card{});
  drag.isMouseHeld = false;
  drag.merciSlot = -1;
}

void AutoFillSource(Board& board) { AutoFill(board, board.drag.dragSource); }

void AutoFill(Board& board, int slot) {
  if (!IsObjectSlot(board, slot)) return;
  const GameState& game = board.game;
  const BoardObject& object = game.object(slot);
  if (game.count(slot) != 0) return;
  AutoFillFrom source = object.autoFillEmptySpace;
  if (source != AutoFillFrom::kNone) {
    bool stockFirst = source == AutoFillFrom::kStockThenWaste;
    ObjectType preferred = stockFirst ? ObjectType::kStock : ObjectType::kWaste;
    ObjectType fallback = stockFirst ? ObjectType::kWaste : ObjectType::kStock;
    int giver = FindFirstObjectOfType(game, preferred);
    if (giver >= 0 && !FillFrom(board, slot, giver)) {
      FillFrom(board, slot, FindFirstObjectOfType(game, fallback));
    }
  }
  if (game.count(slot) != 0) return;
  for (int i = 0; i < kMaxObjects && object.autoFillObjects[i] != 0; ++i) {
    if (FillFrom(board, slot, object.autoFillObjects[i] - 1)) return;
  }
}

}  // namespace tarnwick
