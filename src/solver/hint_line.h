// SPDX-License-Identifier: GPL-3.0-or-later
// The lines a hint keeps: moves replayed on the real game, with the position after each.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/board.h"
#include "solver/hint.h"
#include "solver/position.h"

namespace tarnwick::solver {

// A private board holding the game, its generator at random.
std::unique_ptr<Board> ScratchBoard(const GameState& game, uint32_t random);

// Puts board back on `start` after moves were tried on it. REQUIRES: none of them won (a win
// clears the board).
void RestoreBoard(Board& board, const PositionCodec& codec, const PackedPosition& start);

// Cards not face up, in every object (the stock's included).
int CountFaceDown(const GameState& game);

enum class LineEnd {
  kWhole,           // as far as the actions go
  kFirstShownCard,  // up to and with the first action that shows a face-down card
};

// The line of `actions` played from the position on board (which `start` encodes); board is
// left wherever the line ends. It stops before an action the engine refuses or one that leads
// to a position already played, and after the win or the end that `end` gives.
KeptLine ReplayLine(KeptLine::Source source, Board& board, const PositionCodec& codec,
                    const PackedPosition& start, std::span<const Action> actions,
                    const PlayedPositions& played, LineEnd end);

// Where the kept line goes on from `current`: the index of its next action, when current is
// the line's start or one of its positions and that action does not lead back to a position
// already played.
std::optional<size_t> NextOnLine(const KeptLine& line, const PackedPosition& current,
                                 const PlayedPositions& played);

// The rest of the line from its action `next` on.
KeptLine LineFrom(const KeptLine& line, size_t next);

}  // namespace tarnwick::solver
