// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/qt/board_animation.h"

#include <algorithm>
#include <cmath>

#include "view/qt/paint_parts.h"
#include "view/qt/pixels.h"

namespace tarnwick {
namespace {

constexpr int kFrameMs = 16;  // about 60 frames a second
// In a celebration each card falls for this share of the time, the starts spread over
// the rest.
constexpr double kFallShare = 0.35;

double EaseOut(double p) { return 1 - (1 - p) * (1 - p) * (1 - p); }

// A whole card, one cell of the cache, at device pixel (x, y).
void PaintCard(QImage& target, const Card& card, bool faceUp, int x, int y,
               const CardImageCache& cache, const Settings& settings, double scale) {
  const int w = cache.cell.width();
  const int h = cache.cell.height();
  const int suit = SuitCode(card.suit);
  if (faceUp && card.rank >= 1 && card.rank <= 13 && suit >= 1 && suit <= 4) {
    BlitCardImage(target, x, y, w, h, cache.faceSheet, (card.rank - 1) * w, (suit - 1) * h,
                  settings, scale);
  } else {
    BlitCardImage(target, x, y, w, h, cache.cardBack, 0, 0, settings, scale);
  }
}

}  // namespace

QRect PaintAnimationFrame(QImage& target, const QImage& still, const QRect& area,
                          const std::vector<CardFlight>& flights, double t,
                          const CardImageCache& cache, const Settings& settings,
                          const BoardLayout& layout, const PixelMap& map) {
  CopyRect(target, still, area);
  const int s = layout.cardWidth / 9;
  for (const CardFlight& flight : flights) {
    const double span = std::max(1.0 - flight.delay, 1e-6);
    const double p = std::clamp((t - flight.delay) / span, 0.0, 1.0);
    const Rect at = Interpolate(flight.from.rect, flight.to.rect, EaseOut(p));
    // A card turned on the way shows its new face from half way.
    const bool faceUp = p < 0.5 ? flight.from.faceUp : flight.to.faceUp;
    DrawShadow(settings.shadow, target, map.X(at.left + s), map.Y(at.top + s), cache.cell.width(),
               cache.cell.height(), settings.cornerRadius, map.scale);
    PaintCard(target, flight.to.card, faceUp, map.X(at.left), map.Y(at.top), cache, settings,
              map.scale);
  }
  return area;
}

std::vector<CardFlight> CelebrationFlights(const std::vector<PlacedCard>& won,
                                           const BoardLayout& layout, int bottom) {
  std::vector<const PlacedCard*> leaving;
  for (const PlacedCard& card : won) leaving.push_back(&card);
  // The top cards go first: the highest pile index leaves first, pile after pile.
  std::stable_sort(leaving.begin(), leaving.end(),
                   [](const PlacedCard* a, const PlacedCard* b) { return a->index > b->index; });
  std::vector<CardFlight> flights;
  const int count = static_cast<int>(leaving.size());
  for (int i = 0; i < count; ++i) {
    CardFlight flight{*leaving[i], *leaving[i], 0};
    const int drift = (i % 7 - 3) * layout.cardWidth / 2;
    flight.to.rect = Rect{flight.from.rect.left + drift, bottom + layout.cardHeight,
                          flight.from.rect.right + drift, bottom + 2 * layout.cardHeight};
    flight.to.faceUp = true;
    flight.from.faceUp = true;
    // Spread the starts so that the last card still falls for kFallShare of the time.
    flight.delay = count > 1 ? (1 - kFallShare) * i / (count - 1) : 0;
    flights.push_back(flight);
  }
  // Painted in reverse, so that the cards still waiting lie under those already falling.
  std::reverse(flights.begin(), flights.end());
  return flights;
}

BoardAnimation::BoardAnimation(std::function<void()> repaint)
    : repaint_(std::move(repaint)), scratch_(std::make_unique<Board>()) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kFrameMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

BoardAnimation::~BoardAnimation() = default;

void BoardAnimation::Slide(const std::vector<PlacedCard>& before, const Board& board,
                           const Scene& scene) {
  std::vector<CardFlight> flights = MatchFlights(before, PlaceCards(board.game, board.layout));
  if (flights.empty()) return;
  const int durationMs = SpreadDeal(flights, kSlideMs, kDealGapMs);
  GameState still = board.game;
  RemoveArrivingCards(still, flights);
  Start(std::move(flights), std::move(still), board, scene, durationMs);
}

void BoardAnimation::Celebrate(const Board& board, const Scene& scene) {
  std::vector<PlacedCard> onFoundations;
  for (const PlacedCard& card : PlaceCards(board.game, board.layout)) {
    if (board.game.object(card.slot).type == ObjectType::kFoundation) onFoundations.push_back(card);
  }
  GameState still = board.game;
  for (int slot = 0; slot < ObjectCount(still); ++slot) {
    if (still.object(slot).type == ObjectType::kFoundation) still.position.Clear(slot);
  }
  // The bottom of the board area, in board pixels.
  const int bottom =
      scene.frame.board.ToBoard(Point{0, scene.frame.clientHeight - scene.frame.statusBarHeight}).y;
  Start(CelebrationFlights(onFoundations, board.layout, bottom), std::move(still), board, scene,
        kCelebrationMs);
}

void BoardAnimation::Start(std::vector<CardFlight> flights, GameState still, const Board& board,
                           const Scene& scene, int durationMs) {
  Finish();
  scratch_->game = std::move(still);
  scratch_->layout = board.layout;
  scratch_->drag = DragState{};
  // No hover frame and no labels in the still picture.
  scratch_->drag.cursorPos =
      Point{static_cast<int32_t>(-kFarAway), static_cast<int32_t>(-kFarAway)};
  scratch_->infoCountdown = 0;
  area_ = PaintBoard(*scene.surfaces, *scene.cache, *scratch_, *scene.settings, scene.frame);
  still_ = scene.surfaces->backBuffer.copy();
  layout_ = board.layout;
  map_ = BoardPixelMap(scene.frame);
  flights_ = std::move(flights);
  durationMs_ = durationMs;
  clock_.start();
  timer_.start();
  repaint_();
}

void BoardAnimation::Tick() {
  if (clock_.elapsed() >= durationMs_) {
    Finish();
    return;
  }
  repaint_();
}

double BoardAnimation::Progress() const {
  if (!IsRunning() || durationMs_ <= 0) return 1;
  return std::min(1.0, static_cast<double>(clock_.elapsed()) / durationMs_);
}

void BoardAnimation::Finish() {
  if (IsRunning()) {
    timer_.stop();
    flights_.clear();
    still_ = QImage();
    repaint_();
  }
  // Queued, so that what waits (the next deal) never runs inside the handler of the
  // input that finished the animation.
  if (then_) {
    QMetaObject::invokeMethod(this, std::move(then_), Qt::QueuedConnection);
    then_ = nullptr;
  }
}

void BoardAnimation::WhenFinished(std::function<void()> then) {
  if (!IsRunning()) {
    then();
    return;
  }
  then_ = std::move(then);
}

QRect BoardAnimation::Paint(QImage& target, const CardImageCache& cache,
                            const Settings& settings) const {
  return PaintAnimationFrame(target, still_, area_, flights_, Progress(), cache, settings, layout_,
                             map_);
}

}  // namespace tarnwick
