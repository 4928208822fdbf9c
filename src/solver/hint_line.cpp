// SPDX-License-Identifier: GPL-3.0-or-later
#include "solver/hint_line.h"

#include "solver/solver_host.h"

namespace tarnwick::solver {

std::unique_ptr<Board> ScratchBoard(const GameState& game, uint32_t random) {
  auto board = std::make_unique<Board>();
  board->game = game;
  board->random.Seed(random);
  return board;
}

void RestoreBoard(Board& board, const PositionCodec& codec, const PackedPosition& start) {
  codec.Write(start, board);
}

int CountFaceDown(const GameState& game) {
  int faceDown = 0;
  for (int slot = 0; slot < ObjectCount(game); ++slot)
    faceDown += game.count(slot) - CountFaceUp(game.cards(slot));
  return faceDown;
}

KeptLine ReplayLine(KeptLine::Source source, Board& board, const PositionCodec& codec,
                    const PackedPosition& start, std::span<const Action> actions,
                    const PlayedPositions& played, LineEnd end) {
  KeptLine line;
  line.source = source;
  line.start = start;
  SolverHost host;
  PackedPosition after;
  for (const Action& action : actions) {
    const int faceDown = CountFaceDown(board.game);
    if (!PlayAction(board, host, action)) break;
    codec.Encode(board, after);
    if (played.Contains(after)) break;
    line.actions.push_back(action);
    line.after.push_back(after);
    if (host.won) {
      line.endsInWin = true;
      break;
    }
    if (end == LineEnd::kFirstShownCard && CountFaceDown(board.game) < faceDown) break;
  }
  return line;
}

std::optional<size_t> NextOnLine(const KeptLine& line, const PackedPosition& current,
                                 const PlayedPositions& played) {
  // The latest match: a line passes each of its positions once.
  for (size_t k = line.after.size(); k-- > 0;) {
    if (line.after[k] != current) continue;
    if (k + 1 >= line.actions.size() || played.Contains(line.after[k + 1])) return std::nullopt;
    return k + 1;
  }
  if (line.start == current && !line.actions.empty() && !played.Contains(line.after.front()))
    return 0;
  return std::nullopt;
}

KeptLine LineFrom(const KeptLine& line, size_t next) {
  KeptLine rest;
  rest.source = line.source;
  rest.start = next == 0 ? line.start : line.after[next - 1];
  rest.actions.assign(line.actions.begin() + static_cast<std::ptrdiff_t>(next), line.actions.end());
  rest.after.assign(line.after.begin() + static_cast<std::ptrdiff_t>(next), line.after.end());
  return rest;
}

}  // namespace tarnwick::solver
