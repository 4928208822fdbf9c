// PaintBoard and the drawing operations it shares with the Cards page previews.
#pragma once

#include <QImage>
#include <QRect>

#include "base/settings.h"
#include "engine/board.h"
#include "view/qt/backgrounds.h"
#include "view/qt/card_images.h"

namespace tarnwick {

// What the painter needs to know of the window around the board.
struct PaintFrame {
  int clientWidth = 0;
  int clientHeight = 0;
  int toolBarHeight = 0;    // 0 when the tool bar is hidden
  int statusBarHeight = 0;  // 0 when the status bar is hidden
};

// Composes the whole board in surfaces.backBuffer (client coordinates) and returns the
// rectangle of it that the window copies: below the tool bar, above the status bar.
QRect PaintBoard(BoardSurfaces& surfaces, const CardImageCache& cache, const Board& board,
                 const Settings& settings, const PaintFrame& frame);

// Copies a w x h rectangle of source at (srcX, srcY) to (x, y), clipped to a rounded
// rectangle when settings.cornerRadius is not 0.
void BlitCardImage(QImage& target, int x, int y, int w, int h, const QImage& source, int srcX,
                   int srcY, const Settings& settings);
void DrawHighlightFrame(QImage& target, int left, int top, int right, int bottom,
                        const Settings& settings);
void DrawShadow(Shadow mode, QImage& target, int x, int y, int w, int h, int radius);

}  // namespace tarnwick
