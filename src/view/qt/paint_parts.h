// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of PaintBoard that live in their own files, and the position arithmetic they
// share with it.
#pragma once

#include <QImage>
#include <QPoint>
#include <cstdint>

#include "base/settings.h"
#include "engine/board.h"
#include "view/qt/device_pixels.h"

namespace tarnwick {

// Positions far outside any screen are drawn nowhere; keeping coordinates in this range
// lets the pixel arithmetic never overflow, whatever a board holds.
constexpr int64_t kFarAway = 1 << 20;
constexpr int kFarAway32 = static_cast<int>(kFarAway);
int ClampedCoordinate(int64_t coordinate);
// The top-left corner of an object: the grid origin plus its grid position.
QPoint ObjectBasePoint(const Board& board, const BoardObject& object);

// The Info command's labels: each object's kind in a small white box across the top edge
// of its base card position; map takes board pixels to the target's device pixels.
void DrawObjectLabels(QImage& target, const Board& board, const PixelMap& map);
// The number n in a small white box at the foot of the card whose corner is board pixel
// (x, y): how many cards a pile that shows only its top card holds.
void DrawPileCount(QImage& target, const PixelMap& map, const BoardLayout& layout, int x, int y,
                   int n);
// The warning that the window is too small for the board, at client pixel (1, top + 1) of
// a target with deviceRatio device pixels per client pixel; with the hint to use smaller
// cards unless they are the smallest already.
void DrawTooSmallWarning(QImage& target, const Settings& settings, int top, double deviceRatio);

}  // namespace tarnwick
