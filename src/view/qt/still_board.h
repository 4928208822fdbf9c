// The still part of the board: the background and the piles, composed once and kept while
// nothing they are drawn from changes. A drag repaints only the cards that move, the shadow
// and the frame over a copy of it, so that a frame costs little more than one copy of the
// window, whatever the scale the cards are drawn at.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace tarnwick {

struct StillBoard {
  QImage pixels;              // the window's device pixels; null until first composed
  std::vector<int64_t> from;  // everything the pixels were composed from
};

}  // namespace tarnwick
