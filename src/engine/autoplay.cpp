// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/autoplay.h"

#include "base/translatable.h"
#include "engine/events.h"
#include "engine/geometry.h"
#include "engine/history.h"
#include "engine/move_rules.h"
#include "engine/moves.h"
#include "engine/row.h"

namespace tarnwick {
namespace {

constexpr const char kNewBestTimeMessage[] =
    QT_TRANSLATE_NOOP("Messages", "Congratulations! New best time!");
constexpr const char kWonMessage[] =
    QT_TRANSLATE_NOOP("Messages", "Congratulations! The game is won!");

// The slot of the card that a secondary press on `object` at `point` offers to the
// foundations, or -1 when the object gives none.
// REQUIRES: point lies inside ActiveRect(object).
int OfferedSlot(const Board& board, int slot, Point point) {
  const ObjectType type = board.game.object(slot).type;
  if (type != ObjectType::kWaste && type != ObjectType::kTableau && type != ObjectType::kCell &&
      type != ObjectType::kReserve) {
    return -1;
  }
  OpenRun run = ComputeOpenRun(board.game.cards(slot));
  if (run.run == 0) return -1;  // also a face-down top card: neither turned nor moved
  // A reserve offers the card a primary press there would lift; the others their top card.
  return type == ObjectType::kReserve ? TakeCountAt(board.layout, board.game, slot, point)
                                      : run.cards - 1;
}

// Whether the card in cardSlot may leave the object for a foundation: a waste, tableau,
// cell or reserve gives a card of its open run (a tableau and a cell only their top
// card), never a face-down top card.
bool GivesToFoundation(const GameState& game, int slot, int cardSlot) {
  const ObjectType type = game.object(slot).type;
  if (type != ObjectType::kWaste && type != ObjectType::kTableau && type != ObjectType::kCell &&
      type != ObjectType::kReserve) {
    return false;
  }
  OpenRun run = ComputeOpenRun(game.cards(slot));
  if (run.run == 0 || cardSlot < 0 || cardSlot >= run.cards) return false;
  return type == ObjectType::kReserve || cardSlot == run.cards - 1;
}

BestTime AsBestTime(const ElapsedTime& elapsed) {
  return BestTime{elapsed.hours, elapsed.minutes, elapsed.seconds};
}

// Updates the best times of currentGame, or adds it; true when a listed time was beaten.
bool RecordWin(Board& board) {
  const std::string& game = board.progress.currentGame;
  const BestTime time = AsBestTime(board.elapsed);
  bool matched = false;
  bool newBest = false;
  for (int i = 0; i < board.progress.completed.count(); ++i) {
    if (!board.progress.completed.at(i).Equals(game)) continue;
    matched = true;
    if (time.TotalSeconds() < board.progress.bestTimes[i].TotalSeconds()) {
      board.progress.bestTimes[i] = time;
      newBest = true;
    }
  }
  // A full list has no room for the game; the win is still announced.
  if (!matched && board.progress.completed.Add(game)) {
    board.progress.bestTimes[board.progress.completed.count() - 1] = time;
  }
  return newBest;
}

// Whether every tableau is empty or holds four cards of one rank.
bool AllPilesFourOfAKind(const GameState& game) {
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (game.object(slot).type != ObjectType::kTableau || game.count(slot) == 0) continue;
    const PileView cards = game.cards(slot);
    if (cards.size() != kFourOfAKind) return false;
    for (const Card& card : cards) {
      if (card.rank != cards[0].rank) return false;
    }
  }
  return true;
}

// Whether every card of the game lies in one tableau or reserve.
bool AllInOnePile(const GameState& game) {
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const ObjectType type = game.object(slot).type;
    if (type != ObjectType::kTableau && type != ObjectType::kReserve) continue;
    if (game.count(slot) != 0)
      return game.count(slot) == game.definition->amountDecks * kCardsPerDeck;
  }
  return false;
}

}  // namespace

bool SendToFoundation(Board& board, Host& host, Point point) {
  // With the primary button still down a snapshot would miss the held cards.
  if (!board.game.isGameLoaded || HoldsCards(board.drag)) return false;
  int cardSlot = 0;
  const int slot = CardToSendAt(board, point, &cardSlot);
  return slot >= 0 && SendCardToFoundation(board, host, slot, cardSlot);
}

int CardToSendAt(const Board& board, Point point, int* cardSlot) {
  for (int slot = 0; slot < ObjectCount(board.game); ++slot) {
    if (board.game.isDisabled(slot)) continue;
    if (!ActiveRect(board.layout, board.game, slot).Contains(point)) continue;
    const int offered = OfferedSlot(board, slot, point);
    if (offered >= 0 && AcceptingFoundation(board.game, slot, offered) >= 0) {
      *cardSlot = offered;
      return slot;
    }
  }
  return -1;
}

int AcceptingFoundation(const GameState& game, int slot, int cardSlot) {
  if (slot < 0 || slot >= ObjectCount(game)) return -1;
  if (!GivesToFoundation(game, slot, cardSlot)) return -1;
  Card candidate = game.position.card(slot, cardSlot);
  candidate.side = Side::kFaceUp;
  candidate.flag = false;
  for (int target = 0; target < ObjectCount(game); ++target) {
    if (CanPutOnFoundation(game, target, &candidate, 1)) return target;
  }
  return -1;
}

bool SendCardToFoundation(Board& board, Host& host, int slot, int cardSlot) {
  if (!board.game.isGameLoaded || HoldsCards(board.drag)) return false;
  const int target = AcceptingFoundation(board.game, slot, cardSlot);
  if (target < 0 || board.game.isDisabled(slot)) return false;
  Position& position = board.game.position;
  Card candidate = position.card(slot, cardSlot);
  candidate.side = Side::kFaceUp;
  candidate.flag = false;
  board.drag.dragSource = slot;
  position.Remove(slot, cardSlot);
  position.Push(target, candidate);
  AutoFillSource(board);
  SettleRow(board.game);
  EvaluateEvents(board.game, board.drag);
  host.InvalidateBoardArea();
  TakeSnapshot(board.history, board.game);
  CheckWin(board, host);
  return true;
}

bool IsWonByPattern(const GameState& game) {
  const WinCondition win = game.definition->winCondition;
  return win == WinCondition::kPilesOfFourOfAKind || win == WinCondition::kOnePileLeft ||
         win == WinCondition::kLinesInSequence;
}

bool IsWon(const GameState& game) {
  int onFoundations = 0;
  int inLayout = 0;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    const ObjectType type = game.object(slot).type;
    if (type == ObjectType::kFoundation) onFoundations += game.count(slot);
    if (type == ObjectType::kTableau || type == ObjectType::kReserve) inLayout += game.count(slot);
  }
  switch (game.definition->winCondition) {
    case WinCondition::kLayoutCleared:
      return inLayout == 0;
    case WinCondition::kCardsOnFoundations:
      return onFoundations >= game.definition->winCards;
    case WinCondition::kPilesOfFourOfAKind:
      return AllPilesFourOfAKind(game);
    case WinCondition::kOnePileLeft:
      return AllInOnePile(game);
    case WinCondition::kLinesInSequence:
      return LinesInSequence(game);
    default:
      return onFoundations == game.definition->amountDecks * kCardsPerDeck;
  }
}

void CheckWin(Board& board, Host& host) {
  if (!IsWon(board.game)) return;

  host.GameWon();
  bool newBest = RecordWin(board);
  host.InvalidateClientArea();
  host.ShowMessage(newBest ? kNewBestTimeMessage : kWonMessage, MessageIcon::Information);
  host.InvalidateClientArea();

  ClearObjects(board.game);
  board.game.isGameLoaded = false;
  ResetHistory(board.history);
  host.PostRestart();
}

}  // namespace tarnwick
