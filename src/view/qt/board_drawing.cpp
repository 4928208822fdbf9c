// The drawing operations shared by the board and the Cards page previews: card copies
// with rounded corners, the highlight frame and the drag shadow.
#include "view/qt/board_painter.h"
#include "view/qt/pixels.h"

namespace tarnwick {
namespace {

// Shadows and light borders are blended from fixed-size black and white sources; a
// rectangle larger than its source is not drawn at all.
constexpr int kShadeSourceWidth = 120;
constexpr int kShadeSourceHeight = 1472;
constexpr int kLightSourceWidth = 130;
constexpr int kLightSourceHeight = 1472;

constexpr int kShadowOpacity = 76;
constexpr int kLightOpacity = 127;
constexpr int kSoftShadowLayers = 10;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// The clip of a rounded copy or shadow reaches one pixel past the right and bottom edges,
// with a corner ellipse two pixels smaller than the card's (none for square corners).
RoundedRegion CardClip(int x, int y, int w, int h, int radius) {
  return RoundedRegion(QRect(x, y, w + 1, h + 1), radius - 2);
}

}  // namespace

void BlitCardImage(QImage& target, int x, int y, int w, int h, const QImage& source, int srcX,
                   int srcY, const Settings& settings) {
  if (w <= 0 || h <= 0) return;
  QRect area(x, y, w, h);
  if (settings.cornerRadius == 0) {
    CopyPixels(target, area, nullptr, source, QPoint(srcX, srcY));
    return;
  }
  RoundedRegion clip = CardClip(x, y, w, h, settings.cornerRadius);
  CopyPixels(target, area, &clip, source, QPoint(srcX, srcY));
}

void DrawHighlightFrame(QImage& target, int left, int top, int right, int bottom,
                        const Settings& settings) {
  int radius = settings.cornerRadius;
  if (settings.highlight == Highlight::kWideBorder) {
    // A three-pixel line centred two pixels outside the rectangle.
    RoundedRegion outer(QRect(QPoint(left - 3, top - 3), QPoint(right + 2, bottom + 2)),
                        radius + 7);
    RoundedRegion inner(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), radius + 1);
    FillRing(target, outer, inner, ToRgb(settings.borderColor));
  } else if (settings.highlight == Highlight::kLightBorder) {
    QRect area(left - 5, top - 5, right - left + 10, bottom - top + 10);
    if (area.width() > kLightSourceWidth || area.height() > kLightSourceHeight) return;
    int ellipse = std::max(radius - 2, 0);
    RoundedRegion outer(QRect(QPoint(left - 5, top - 5), QPoint(right + 5, bottom + 5)), ellipse);
    RoundedRegion inner(QRect(QPoint(left, top), QPoint(right, bottom)), ellipse);
    BlendRing(target, area, outer, inner, kWhite, kLightOpacity);
  }
}

void DrawShadow(Shadow mode, QImage& target, int x, int y, int w, int h, int radius) {
  if (w <= 0 || h <= 0 || w > kShadeSourceWidth || h > kShadeSourceHeight) return;
  if (mode == Shadow::kSolid) {
    RoundedRegion clip = CardClip(x, y, w, h, radius);
    DarkenPixels(target, QRect(x, y, w, h), &clip, kShadowOpacity);
  } else if (mode == Shadow::kSoft) {
    // Layers shrinking by a pixel on every side, each a little darker: the shadow is
    // darkest in its middle and fades out at its edges.
    DarkLayer layers[kSoftShadowLayers];
    QRect layer(x, y, w, h);
    int count = 0;
    for (int i = 0; i < kSoftShadowLayers && !layer.isEmpty(); ++i) {
      RoundedRegion clip = CardClip(layer.x(), layer.y(), layer.width(), layer.height(), radius);
      layers[count++] = DarkLayer{layer, clip, (i / 2 + 7) * 255 / 100};
      layer.adjust(1, 1, -1, -1);
    }
    DarkenLayers(target, layers, count);
  }
}

}  // namespace tarnwick
