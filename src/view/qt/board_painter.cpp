// SPDX-License-Identifier: GPL-3.0-or-later
// PaintBoard: composes background, objects, dragged cards, highlight, labels and the
// too-small warning in the back buffer. It only copies from the prepared surfaces and
// blends, keeping the background and objects for the next paint; it changes no game state.
#include "view/qt/board_painter.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/geometry.h"
#include "engine/moves.h"
#include "view/card_metrics.h"
#include "view/qt/device_pixels.h"
#include "view/qt/marker_art.h"
#include "view/qt/paint_parts.h"
#include "view/qt/pixels.h"

namespace tarnwick {
namespace {

enum class Source { kFace, kRankMarker, kBack, kStockMarker };

constexpr int kRankMarkerSlots = 14;

struct Painter {
  QImage& target;
  const CardImageCache& cache;
  const Board& board;
  const Settings& settings;
  PixelMap map;  // board pixels to the target's device pixels

  // One card-sized (or w x h) copy from a cache surface at column col, row row of it. A
  // full card is one cell of the cache; a strip is as deep as its edges map.
  void Blit(Source source, int x, int y, int col, int row, int w = 0, int h = 0) const {
    const QImage* image = &cache.faceSheet;
    switch (source) {
      case Source::kFace:
        image = &cache.faceSheet;
        break;
      case Source::kRankMarker:
        image = &cache.rankMarkers;
        break;
      case Source::kBack:
        image = &cache.cardBack;
        col = row = 0;
        break;
      case Source::kStockMarker:
        image = &cache.stockMarkers;
        break;
    }
    const BoardLayout& layout = board.layout;
    const int dx = map.X(x);
    const int dy = map.Y(y);
    const int dw = w == 0 || w == layout.cardWidth ? cache.cell.width() : map.X(x + w) - dx;
    const int dh = h == 0 || h == layout.cardHeight ? cache.cell.height() : map.Y(y + h) - dy;
    BlitCardImage(target, dx, dy, dw, dh, *image, col * cache.cell.width(),
                  row * cache.cell.height(), settings, map.scale);
  }

  void Face(const Card& card, int x, int y, int w = 0, int h = 0) const {
    const int suit = SuitCode(card.suit);
    if (card.rank < 1 || card.rank > 13 || suit < 1 || suit > 4) return;
    Blit(Source::kFace, x, y, card.rank - 1, suit - 1, w, h);
  }

  void FaceOrBack(const Card& card, int x, int y, int w = 0, int h = 0) const {
    if (card.IsFaceUp()) {
      Face(card, x, y, w, h);
    } else {
      Blit(Source::kBack, x, y, 0, 0, w, h);
    }
  }

  // The place of an empty pile that no rank or redeal describes.
  void BarePlace(int x, int y) const { Blit(Source::kStockMarker, x, y, kBarePlaceMarker, 0); }

  // Ranks outside the marker slots (NONE, ACCORDING TO FOUNDATION) show the bare place.
  bool RankMarker(int32_t startRank, int x, int y) const {
    if (startRank < 0 || startRank >= kRankMarkerSlots) {
      BarePlace(x, y);
      return false;
    }
    Blit(Source::kRankMarker, x, y, startRank, 0);
    return true;
  }

  void Stock(int n, int bx, int by) const {
    if (n == 0) {
      if (FindFirstObjectOfType(board.game, ObjectType::kWaste) >= 0) {
        Blit(Source::kStockMarker, bx, by, board.game.position.maxRedial != 0 ? 1 : 0, 0);
      }
      return;
    }
    int step = board.layout.stockStep;
    for (int k = 0; k < n - 1; k += 2) {
      Blit(Source::kBack, bx, by + k * step, 0, 0, 0, step + settings.cornerRadius + 1);
    }
    Blit(Source::kBack, bx, by + (n - 1) * step, 0, 0);
  }

  void Waste(PileView cards, int n, int bx, int by) const {
    if (n == 0) {
      // The classic board leaves an empty waste unmarked.
      if (IsOn(settings.pileGuides)) BarePlace(bx, by);
      return;
    }
    int fanned = std::max(CountFlagged(cards), 1);
    fanned = std::min(fanned, n);
    for (int j = 0; j < fanned; ++j) {
      Face(cards[n - fanned + j], bx + j * board.layout.horizontalStep, by);
    }
  }

  void FoundationOrCell(const BoardObject& object, PileView cards, int n, int bx, int by) const {
    if (n > 0) {
      Face(cards[n - 1], bx, by);
      return;
    }
    if (!RankMarker(object.startRank, bx, by)) return;
    const int suit = SuitCode(object.startSuit);
    if (suit >= 1 && suit <= 4) {
      // The middle square of the suit marker, over the rank marker's suit block.
      const int w = cache.cell.width();
      const int d = map.Length((board.layout.cardHeight - board.layout.cardWidth) / 2);
      CopyPixels(target, QRect(map.X(bx), map.Y(by) + d, w, w), nullptr, cache.suitMarkers,
                 QPoint((suit - 1) * w, d));
    }
  }

  void Tableau(int slot, int n, int bx, int by) const {
    if (n == 0) {
      RankMarker(board.game.object(slot).startRank, bx, by);
      return;
    }
    const PileView cards = board.game.cards(slot);
    for (int k = 0; k < n; ++k) {
      Rect r = CardRect(board.layout, board.game, slot, k, true);
      FaceOrBack(cards[k], r.left, r.top, r.width(), r.height());
    }
  }

  // Always fanned downwards, or only the top card when compact.
  void Reserve(const BoardObject& object, PileView cards, int n, int bx, int by) const {
    if (n == 0) {
      RankMarker(object.startRank, bx, by);
      return;
    }
    if (object.isCompact) {
      FaceOrBack(cards[n - 1], bx, by);
      // One card shows of the pile; the count tells how deep it is.
      if (IsOn(settings.pileGuides)) DrawPileCount(target, map, board.layout, bx, by, n);
      return;
    }
    int step = board.layout.verticalStep;
    for (int k = 0; k < n - 1; ++k) {
      FaceOrBack(cards[k], bx, by + k * step, board.layout.cardWidth, step + settings.cornerRadius);
    }
    FaceOrBack(cards[n - 1], bx, by + (n - 1) * step);
  }

  void Objects() const {
    for (int i = 0; i < ObjectCount(board.game); ++i) {
      const BoardObject& object = board.game.object(i);
      const PileView cards = board.game.cards(i);
      int n = static_cast<int>(cards.size());
      QPoint base = ObjectBasePoint(board, object);
      int bx = base.x();
      int by = base.y();
      switch (object.type) {
        case ObjectType::kStock:
          Stock(n, bx, by);
          break;
        case ObjectType::kWaste:
          Waste(cards, n, bx, by);
          break;
        case ObjectType::kFoundation:
        case ObjectType::kCell:
          FoundationOrCell(object, cards, n, bx, by);
          break;
        case ObjectType::kTableau:
          Tableau(i, n, bx, by);
          break;
        case ObjectType::kReserve:
          Reserve(object, cards, n, bx, by);
          break;
        default:
          break;
      }
    }
  }

  void Frame(const Rect& r) const {
    DrawHighlightFrame(target, map.X(r.left), map.Y(r.top), map.X(r.right), map.Y(r.bottom),
                       settings, map.scale);
  }

  // The held group at the cursor with its shadow, and the frame of the drop target.
  void DraggedCards() const {
    if (settings.highlight != Highlight::kOff) {
      int slot = FindDropTarget(board, board.drag.cursorPos);
      if (slot >= 0 && slot < ObjectCount(board.game)) {
        Frame(DropTargetRect(board.layout, board.game, slot));
      }
    }
    int m = CountCards(board.drag.dragCards);
    int gx = ClampedCoordinate(int64_t{board.drag.cursorPos.x} - board.drag.grabOffset.x);
    int gy = ClampedCoordinate(int64_t{board.drag.cursorPos.y} - board.drag.grabOffset.y);
    // A compact pile travels as it lies, on one spot.
    const int source = board.drag.dragSource;
    const bool compact =
        source >= 0 && source < ObjectCount(board.game) && board.game.object(source).isCompact;
    int step = compact ? 0 : board.layout.verticalStep;
    int s = board.layout.cardWidth / 9;
    // As deep as the group lands on the target: its top card's place and one cell.
    const int groupHeight = map.Y(gy + std::max(m - 1, 0) * step) - map.Y(gy) + cache.cell.height();
    DrawShadow(settings.shadow, target, map.X(gx + s), map.Y(gy + s), cache.cell.width(),
               groupHeight, settings.cornerRadius, map.scale);
    for (int k = 0; k < m - 1; ++k) {
      Face(board.drag.dragCards[k], gx, gy + k * step, board.layout.cardWidth,
           step + settings.cornerRadius);
    }
    Face(board.drag.dragCards[m - 1], gx, gy + (m - 1) * step);
  }
};

}  // namespace

int ClampedCoordinate(int64_t coordinate) {
  return static_cast<int>(std::clamp(coordinate, -kFarAway, kFarAway));
}

QPoint ObjectBasePoint(const Board& board, const BoardObject& object) {
  return QPoint(
      ClampedCoordinate(board.layout.originX + int64_t{object.x} * board.layout.gridUnit),
      ClampedCoordinate(board.layout.originY + int64_t{object.y} * board.layout.gridUnit));
}

PixelMap BoardPixelMap(const PaintFrame& frame) {
  return PixelMap{frame.deviceRatio * frame.board.scale, frame.deviceRatio * frame.board.offsetX,
                  frame.deviceRatio * frame.board.offsetY};
}

void UseBoardPixels(QPainter& painter, const QImage& target, const PixelMap& map) {
  // A painter on a target with a device pixel ratio works in its logical pixels already.
  const double ratio = target.devicePixelRatio();
  painter.resetTransform();
  painter.translate(map.offsetX / ratio, map.offsetY / ratio);
  painter.scale(map.scale / ratio, map.scale / ratio);
}

namespace {

void PaintBackground(QImage& target, const BoardSurfaces& surfaces, const Settings& settings,
                     const QRect& client) {
  if (IsImage(settings.backgroundType)) {
    CopyRect(target, surfaces.backgroundSurface, client);
  } else if (IsOn(settings.backgroundFade)) {
    // The gradient is one colour a row.
    FillRowsFrom(target, client, surfaces.backgroundSurface);
  } else {
    FillPixels(target, client, ToRgb(settings.backgroundColor));
  }
}

// Everything the background and the piles are drawn from: the window and its back buffer,
// the background and card images (whose cache keys change with their pixels), the settings
// they use, the layout and every card of every pile.
std::vector<int64_t> StillBoardInputs(const BoardSurfaces& surfaces, const CardImageCache& cache,
                                      const Board& board, const Settings& settings,
                                      const PaintFrame& frame, const QRect& client) {
  std::vector<int64_t> in;
  in.reserve(512);
  auto add = [&in](std::initializer_list<int64_t> values) {
    for (int64_t value : values) in.push_back(value);
  };
  auto real = [&in](double value) {
    int64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    in.push_back(bits);
  };
  add({client.x(), client.y(), client.width(), client.height()});
  real(frame.deviceRatio);
  real(frame.board.scale);
  add({frame.board.offsetX, frame.board.offsetY});
  const QImage& target = surfaces.backBuffer;
  add({target.width(), target.height(), static_cast<int64_t>(target.format())});
  for (const QImage* image : {&surfaces.backgroundSurface, &cache.faceSheet, &cache.cardBack,
                              &cache.rankMarkers, &cache.suitMarkers, &cache.stockMarkers}) {
    in.push_back(image->cacheKey());
  }
  add({cache.cell.width(), cache.cell.height()});
  real(cache.scale);
  add({static_cast<int64_t>(settings.backgroundType), IsOn(settings.backgroundFade),
       settings.backgroundColor, settings.backgroundColor2, settings.cornerRadius,
       IsOn(settings.pileGuides)});
  const BoardLayout& layout = board.layout;
  add({layout.cardWidth, layout.cardHeight, layout.gridUnit, layout.verticalStep,
       layout.horizontalStep, layout.originX, layout.originY, layout.stockStep,
       layout.cornerRadius});
  const int count = ObjectCount(board.game);
  in.push_back(count);
  for (int i = 0; i < count; ++i) {
    const BoardObject& object = board.game.object(i);
    const PileView cards = board.game.cards(i);
    const int n = static_cast<int>(cards.size());
    const bool redials = object.type == ObjectType::kStock && board.game.position.maxRedial != 0;
    add({static_cast<int64_t>(object.type), object.x, object.y, object.startRank,
         static_cast<int64_t>(object.startSuit), redials, object.isCompact,
         static_cast<int64_t>(object.pileDirection), n});
    for (int k = 0; k < n; ++k) {
      const Card& card = cards[k];
      in.push_back(int64_t{card.rank} << 16 | int64_t{SuitCode(card.suit)} << 8 |
                   int64_t{card.IsFaceUp()} << 1 | int64_t{card.flag});
    }
  }
  return in;
}

// Puts the background and the piles in the back buffer: copied from surfaces.still when it
// holds them; else composed there once they are the same as at the paint before, and
// otherwise drawn straight into the back buffer (see still_board.h).
void PaintStillBoard(BoardSurfaces& surfaces, const CardImageCache& cache, const Board& board,
                     const Settings& settings, const PaintFrame& frame, const QRect& client) {
  StillBoard& still = surfaces.still;
  QImage& target = surfaces.backBuffer;
  std::vector<int64_t> inputs = StillBoardInputs(surfaces, cache, board, settings, frame, client);
  const bool current = !still.pixels.isNull() && inputs == still.from;
  if (!current && inputs != still.drawnDirectly) {
    PaintBackground(target, surfaces, settings, client);
    Painter{target, cache, board, settings, BoardPixelMap(frame)}.Objects();
    still.drawnDirectly = std::move(inputs);
    return;
  }
  if (!current) {
    if (still.pixels.size() != target.size() || still.pixels.format() != target.format()) {
      still.pixels = QImage(target.size(), target.format());
    }
    PaintBackground(still.pixels, surfaces, settings, client);
    Painter{still.pixels, cache, board, settings, BoardPixelMap(frame)}.Objects();
    still.from = std::move(inputs);
  }
  still.drawnDirectly.clear();
  CopyRect(target, still.pixels, client);
}

}  // namespace

QRect PaintBoard(BoardSurfaces& surfaces, const CardImageCache& cache, const Board& board,
                 const Settings& settings, const PaintFrame& frame) {
  QImage& target = surfaces.backBuffer;
  const PixelMap window{frame.deviceRatio};
  const PixelMap boardMap = BoardPixelMap(frame);
  const int width = std::clamp(frame.clientWidth, 0, kFarAway32);
  const int height = std::clamp(frame.clientHeight, 0, kFarAway32);
  const QRect client = window.Rect(0, 0, width, height).intersected(target.rect());
  if (!board.game.isGameLoaded) {
    PaintBackground(target, surfaces, settings, client);
  } else {
    PaintStillBoard(surfaces, cache, board, settings, frame, client);
  }
  const int statusBar = std::clamp(frame.statusBarHeight, 0, height);
  if (!board.game.isGameLoaded) {
    return window.Rect(0, 0, width, height - statusBar).intersected(client);
  }

  Painter painter{target, cache, board, settings, boardMap};
  if (HoldsCards(board.drag)) {
    painter.DraggedCards();
  } else {
    Rect highlighted;
    if (settings.highlight != Highlight::kOff &&
        HighlightAt(board, board.drag.cursorPos, &highlighted)) {
      painter.Frame(highlighted);
    }
    if (board.infoCountdown != 0) DrawObjectLabels(target, board, boardMap);
  }

  const int toolBar = std::clamp(frame.toolBarHeight, 0, height - statusBar);
  if (!frame.fitToWindow) {
    // The board as the layout sizes it, and the piles as long as they have grown.
    CardMetrics metrics = ComputeCardMetrics(settings.cardSize, settings.cardSet, settings.typeDy);
    Size extent =
        ComputeBoardExtent(board.game, metrics, frame.statusBarHeight, ExtentCards::kHeld);
    if (extent.width > frame.clientWidth || extent.height > frame.clientHeight) {
      DrawTooSmallWarning(target, settings, toolBar, frame.deviceRatio);
    }
  }
  return window.Rect(0, toolBar, width, height - statusBar - toolBar).intersected(client);
}

}  // namespace tarnwick
