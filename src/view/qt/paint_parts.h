// The parts of PaintBoard that live in their own files, and the position arithmetic they
// share with it.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>

#include "base/settings.h"
#include "engine/board.h"

namespace tarnwick {

// Positions far outside any screen are drawn nowhere; keeping coordinates in this range
// lets the pixel arithmetic never overflow, whatever a board holds.
constexpr int64_t kFarAway = 1 << 20;
int ClampedCoordinate(int64_t coordinate);
// The top-left corner of an object: the grid origin plus its grid position.
QPoint ObjectBasePoint(const Board& board, const BoardObject& object);

// The Info command's labels: each object's kind in a small white box across the top edge
// of its base card position.
void DrawObjectLabels(QImage& target, const Board& board);
// The warning that the window is too small for the board, at (1, top + 1); with the hint
// to use smaller cards unless they are the smallest already.
void DrawTooSmallWarning(QImage& target, const Settings& settings, int top);

}  // namespace tarnwick
