// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tableau_redeal.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/history.h"
#include "engine/moves.h"
#include "engine/row.h"

namespace tarnwick {
namespace {

void Shuffle(std::vector<Card>& cards, Random& random) {
  for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i) {
    std::swap(cards[i], cards[random.Below(i + 1)]);
  }
}

Card FaceUp(Card card) {
  card.side = Side::kFaceUp;
  card.flag = false;
  return card;
}

// Gathers every card of the row but the sequences that follow on from the start of their
// lines, shuffles them and deals them back one a place, in place order, leaving empty the
// place right after each line's sequence. A card the places cannot hold goes on the last.
void RedealKeepingSequences(GameState& game, Random& random) {
  Position& position = game.position;
  std::vector<Card> gathered;
  std::vector<int> places;
  for (const std::vector<int>& line : RowLines(game)) {
    const size_t kept = static_cast<size_t>(LeadingSequence(game, line));
    for (size_t k = kept; k < line.size(); ++k) {
      const PileView cards = position.cards(line[k]);
      gathered.insert(gathered.end(), cards.begin(), cards.end());
      position.Clear(line[k]);
      if (k > kept) places.push_back(line[k]);
    }
  }
  Shuffle(gathered, random);
  for (size_t next = 0; next < gathered.size() && !places.empty(); ++next) {
    position.Push(places[std::min(next, places.size() - 1)], FaceUp(gathered[next]));
  }
}

}  // namespace

void RedealTableaus(Board& board, Host& host, int stockSlot) {
  GameState& game = board.game;
  Position& position = game.position;
  if (!SpendRedial(host, position)) return;
  if (game.object(stockSlot).tableauRedeal == TableauRedeal::kKeepSequences) {
    RedealKeepingSequences(game, board.random);
    TakeSnapshot(board.history, game);
    host.InvalidateBoardArea();
    return;
  }
  std::vector<Card> gathered;
  std::vector<int> tableaus;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (game.object(slot).type != ObjectType::kTableau) continue;
    tableaus.push_back(slot);
    const PileView cards = game.cards(slot);
    gathered.insert(gathered.end(), cards.begin(), cards.end());
    position.Clear(slot);
  }
  const BoardObject& stock = game.object(stockSlot);
  // Taken back into the stock face down, the first card gathered on top: its clicks deal
  // the cards again in the order they lay.
  if (stock.tableauRedeal == TableauRedeal::kToStock) {
    for (auto card = gathered.rbegin(); card != gathered.rend(); ++card) {
      Card down = *card;
      down.side = Side::kFaceDown;
      down.flag = false;
      position.Push(stockSlot, down);
    }
    TakeSnapshot(board.history, game);
    host.InvalidateBoardArea();
    return;
  }
  if (stock.tableauRedeal == TableauRedeal::kShuffled) Shuffle(gathered, board.random);
  size_t next = 0;
  for (size_t t = 0; t < tableaus.size() && next < gathered.size(); ++t) {
    bool last = t + 1 == tableaus.size();
    for (int k = 0; next < gathered.size() && (last || k < stock.redealGroup); ++k) {
      position.Push(tableaus[t], FaceUp(gathered[next++]));
    }
  }
  TakeSnapshot(board.history, game);
  host.InvalidateBoardArea();
}

bool RedealShuffles(TableauRedeal redeal) {
  return redeal == TableauRedeal::kShuffled || redeal == TableauRedeal::kKeepSequences;
}

int RedealStockSlot(const GameState& game) {
  int stock = FindFirstObjectOfType(game, ObjectType::kStock);
  if (stock < 0 || game.object(stock).tableauRedeal == TableauRedeal::kNo) return -1;
  return stock;
}

int MerciStockSlot(const GameState& game) {
  int stock = RedealStockSlot(game);
  if (stock < 0) return -1;
  if (game.position.mercisLeft <= 0 || game.position.maxRedial != 0) return -1;
  return stock;
}

bool DrawMerci(Board& board, Host& host, int slot, int cardSlot, Point grab) {
  GameState& game = board.game;
  if (!game.isGameLoaded || HoldsCards(board.drag) || slot < 0 || slot >= ObjectCount(game) ||
      MerciStockSlot(game) < 0) {
    return false;
  }
  int n = game.count(slot);
  if (game.object(slot).type != ObjectType::kTableau || game.isDisabled(slot) || cardSlot < 0 ||
      cardSlot >= n - 1 || !game.position.card(slot, cardSlot).IsFaceUp()) {
    return false;
  }
  board.drag.dragCards[0] = game.position.Remove(slot, cardSlot);
  board.drag.dragSource = slot;
  board.drag.merciSlot = cardSlot;
  board.drag.grabOffset = grab;
  board.drag.isMouseHeld = true;
  host.InvalidateBoardArea();
  return true;
}

}  // namespace tarnwick
