// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/row.h"

#include <algorithm>
#include <cstdlib>

namespace tarnwick {

std::vector<int> RowSlots(const GameState& game) {
  std::vector<int> row;
  for (int slot = 0; slot < ObjectCount(game); ++slot) {
    if (game.object(slot).rowPlace > 0) row.push_back(slot);
  }
  std::stable_sort(row.begin(), row.end(), [&game](int a, int b) {
    return game.object(a).rowPlace < game.object(b).rowPlace;
  });
  return row;
}

bool PlacesPair(const GameState& game, PairsWhere where, int a, int b) {
  if (where == PairsWhere::kAnywhere) return true;
  if (a < 0 || b < 0) return false;
  const int placeA = game.object(a).rowPlace;
  const int placeB = game.object(b).rowPlace;
  if (placeA <= 0 || placeB <= 0) return false;
  // A row without a width is one line.
  const int width = game.definition->rowWidth > 0 ? game.definition->rowWidth : kMaxObjects;
  const int lines = std::abs((placeA - 1) / width - (placeB - 1) / width);
  const int columns = std::abs((placeA - 1) % width - (placeB - 1) % width);
  if (where == PairsWhere::kNeighbours) return lines <= 1 && columns <= 1;
  return lines == 0 || columns == 0;
}

namespace {

// The places of each line: ROW_WIDTH of them, or the whole row as one line.
int LineWidth(const GameState& game) {
  return game.definition->rowWidth > 0 ? game.definition->rowWidth : kMaxObjects;
}

}  // namespace

int LeftNeighbour(const GameState& game, int slot) {
  if (slot < 0) return -1;
  const int place = game.object(slot).rowPlace;
  if (place <= 0 || (place - 1) % LineWidth(game) == 0) return -1;
  for (int other = 0; other < ObjectCount(game); ++other) {
    if (game.object(other).rowPlace == place - 1) return other;
  }
  return -1;
}

std::vector<std::vector<int>> RowLines(const GameState& game) {
  std::vector<std::vector<int>> lines;
  int line = -1;
  for (int slot : RowSlots(game)) {
    const int at = (game.object(slot).rowPlace - 1) / LineWidth(game);
    if (at != line) lines.emplace_back();
    line = at;
    lines.back().push_back(slot);
  }
  return lines;
}

int LeadingSequence(const GameState& game, const std::vector<int>& line) {
  int length = 0;
  Card before;
  for (int slot : line) {
    if (game.count(slot) == 0) break;
    const Card card = game.position.top(slot);
    const bool follows = length == 0 ? card.rank == game.object(slot).startRank
                                     : card.suit == before.suit && card.rank == before.rank + 1;
    if (!follows) break;
    before = card;
    ++length;
  }
  return length;
}

bool LinesInSequence(const GameState& game) {
  const std::vector<std::vector<int>> lines = RowLines(game);
  for (const std::vector<int>& line : lines) {
    const int length = LeadingSequence(game, line);
    if (length == 0 || game.position.top(line[length - 1]).rank != kKing) return false;
    for (size_t k = length; k < line.size(); ++k) {
      if (game.count(line[k]) != 0) return false;
    }
  }
  return !lines.empty();
}

bool RowStepAllows(const GameState& game, int target, int source) {
  if (target < 0 || source < 0) return true;
  const uint32_t steps = game.object(target).rowSteps;
  if (steps == 0) return true;
  const int step = game.object(source).rowPlace - game.object(target).rowPlace;
  if (game.object(target).rowPlace <= 0 || step < 1 || step > kMaxRowStep) return false;
  return (steps >> step & 1u) != 0;
}

bool CloseUpRow(Position& position, const std::vector<int>& row) {
  bool moved = false;
  size_t filled = 0;
  for (size_t k = 0; k < row.size(); ++k) {
    if (position.count(row[k]) == 0) continue;
    if (k != filled) {
      // The pile moves whole, faces and all, into the first empty place.
      std::vector<Card> pile(position.cards(row[k]).begin(), position.cards(row[k]).end());
      position.SetPile(row[filled], PileView(pile.data(), pile.size()));
      position.Clear(row[k]);
      moved = true;
    }
    ++filled;
  }
  return moved;
}

void SettleRow(GameState& game) {
  const RowCloseUp closeUp = game.definition->rowCloseUp;
  if (closeUp == RowCloseUp::kAtOnce) {
    CloseUpRow(game.position, RowSlots(game));
  } else if (closeUp == RowCloseUp::kWhenStockEmpty) {
    const int stock = FindFirstObjectOfType(game, ObjectType::kStock);
    if (stock < 0 || game.count(stock) == 0) CloseUpRow(game.position, RowSlots(game));
  }
}

bool CloseUpAndRefillRow(GameState& game, int stock) {
  const std::vector<int> row = RowSlots(game);
  bool moved = CloseUpRow(game.position, row);
  for (int slot : row) {
    if (game.count(slot) != 0) continue;
    if (game.count(stock) == 0) break;
    Card card = game.position.Pop(stock);
    card.side = Side::kFaceUp;
    game.position.Push(slot, card);
    moved = true;
  }
  return moved;
}

}  // namespace tarnwick
