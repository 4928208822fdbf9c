// SPDX-License-Identifier: GPL-3.0-or-later
// Cards sliding between two positions of the model, and the celebration of a win.
//
// The board model is the truth throughout: an animation starts after the model has
// reached its new position and only paints, over a still picture of that position
// without the moving cards, each moving card between where it was and where it is now.
// It never holds back input or the clock; Finish ends it at once, and the next paint
// shows the board itself again.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "base/settings.h"
#include "engine/board.h"
#include "view/card_placement.h"
#include "view/qt/backgrounds.h"
#include "view/qt/board_painter.h"
#include "view/qt/card_images.h"

namespace tarnwick {

constexpr int kSlideMs = 150;
constexpr int kDealGapMs = 60;  // between the cards of a deal onto several piles
constexpr int kCelebrationMs = 1400;

// Paints one frame at progress t (0 to 1 of the animation's time) into target: the still
// picture's area copied, then every flight at its place, eased, with its shadow. Flights
// are in board pixels, which map takes to target's device pixels; area is in those.
// Returns the area, the part of target the window shows.
// REQUIRES: the cache is made for map.scale.
QRect PaintAnimationFrame(QImage& target, const QImage& still, const QRect& area,
                          const std::vector<CardFlight>& flights, double t,
                          const CardImageCache& cache, const Settings& settings,
                          const BoardLayout& layout, const PixelMap& map = PixelMap{});

// The flights of a celebration: every card of the foundations leaves them in turn,
// falling away below the bottom edge `bottom` of the board area.
std::vector<CardFlight> CelebrationFlights(const std::vector<PlacedCard>& won,
                                           const BoardLayout& layout, int bottom);

class BoardAnimation : public QObject {
 public:
  // repaint asks the window to paint the board area again.
  explicit BoardAnimation(std::function<void()> repaint);
  ~BoardAnimation() override;

  // What the still picture is painted with.
  struct Scene {
    BoardSurfaces* surfaces;
    const CardImageCache* cache;
    const Settings* settings;
    PaintFrame frame;
  };

  // Slides the cards that lie elsewhere in `board` than in `before`; nothing when none
  // moved.
  void Slide(const std::vector<PlacedCard>& before, const Board& board, const Scene& scene);
  // The won position's foundation cards leave the board one after another.
  void Celebrate(const Board& board, const Scene& scene);

  bool IsRunning() const { return timer_.isActive(); }
  // Ends the animation at once; what waits for its end runs once the current event has
  // been handled.
  void Finish();
  // Runs then when the animation ends, or now when none runs.
  void WhenFinished(std::function<void()> then);
  // Paints the current frame into target; returns the area the window shows.
  // REQUIRES: IsRunning().
  QRect Paint(QImage& target, const CardImageCache& cache, const Settings& settings) const;
  // Progress of the current animation, 0 to 1.
  double Progress() const;

 private:
  void Start(std::vector<CardFlight> flights, GameState still, const Board& board,
             const Scene& scene, int durationMs);
  void Tick();

  std::function<void()> repaint_;
  std::function<void()> then_;
  std::unique_ptr<Board> scratch_;  // the still position, painted once per animation
  QImage still_;
  QRect area_;
  BoardLayout layout_;
  PixelMap map_;  // board pixels to the device pixels of the still picture
  std::vector<CardFlight> flights_;
  QTimer timer_;
  QElapsedTimer clock_;
  int durationMs_ = 0;
};

}  // namespace tarnwick
