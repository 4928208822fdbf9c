// SPDX-License-Identifier: GPL-3.0-or-later
// The card image cache: markers and the back cut for the board's card size.
#include <gtest/gtest.h>

#include <QPainter>
#include <memory>

#include "gui/image_test_support.h"
#include "view/card_metrics.h"
#include "view/qt/card_images.h"
#include "view/qt/marker_art.h"
#include "view/qt/pixels.h"

namespace tarnwick {
namespace {

using testing::BuiltArt;
using testing::PixelAt;
using testing::Rgb;

constexpr QRgb kMarkerArea = 0xFFB0B0B0u;     // 176, 176, 176
constexpr QRgb kMarkerOutline = 0xFF7D7D7Du;  // 125, 125, 125

struct CacheCase {
  int32_t cardSet;
  int32_t cardSize;
  int width;
  int height;
  int stripOffset;  // where the picture of this width lies in a three-size strip
};

class CardImageCacheTest : public ::testing::TestWithParam<CacheCase> {
 protected:
  void Rebuild(int32_t cornerRadius) {
    const CacheCase& c = GetParam();
    settings_.cardSet = static_cast<CardSet>(c.cardSet);
    settings_.cardSize = static_cast<CardSize>(c.cardSize);
    settings_.cornerRadius = cornerRadius;
    ApplyCardMetrics(board_->layout,
                     ComputeCardMetrics(static_cast<CardSize>(c.cardSize),
                                        static_cast<CardSet>(c.cardSet), settings_.typeDy));
    ASSERT_EQ(board_->layout.cardWidth, c.width);
    CreateCardImageCache(cache_, testing::BuiltArtFolder());
    RebuildCardImages(cache_, *board_, settings_);
  }

  // Pixel (x, y) of slot `slot` of a cache surface against the same pixel of the marker
  // picture drawn for the card width (the single-size set's is the small one's top left).
  void ExpectSlotShowsPicture(const QImage& surface, int slot, MarkerKind kind, int x, int y) {
    const CacheCase& c = GetParam();
    const QSize size = c.width == 71 ? QSize(72, 110) : QSize(c.width, c.height);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    DrawMarkerPicture(painter, kind, slot, picture.rect());
    painter.end();
    EXPECT_EQ(PixelAt(surface, slot * c.width + x, y), PixelAt(picture, x, y))
        << "slot " << slot << " at " << x << ", " << y;
  }

  std::unique_ptr<Board> board_ = std::make_unique<Board>();
  Settings settings_;
  CardImageCache cache_;
};

TEST_P(CardImageCacheTest, MarkerSlotsHoldThePicturesOfTheCardWidth) {
  Rebuild(0);
  const CacheCase& c = GetParam();
  for (QPoint p : {QPoint(c.width / 2, c.height / 2), QPoint(8, 8), QPoint(c.width - 8, 20)}) {
    ExpectSlotShowsPicture(cache_.rankMarkers, 0, MarkerKind::kRank, p.x(), p.y());
    ExpectSlotShowsPicture(cache_.rankMarkers, 12, MarkerKind::kRank, p.x(), p.y());
    ExpectSlotShowsPicture(cache_.rankMarkers, 13, MarkerKind::kRank, p.x(), p.y());
    ExpectSlotShowsPicture(cache_.suitMarkers, 3, MarkerKind::kSuit, p.x(), p.y());
    ExpectSlotShowsPicture(cache_.stockMarkers, 1, MarkerKind::kStock, p.x(), p.y());
  }
  EXPECT_EQ(PixelAt(cache_.rankMarkers, 5 * c.width + 2, c.height / 2), Rgb(kMarkerArea));
  EXPECT_EQ(PixelAt(cache_.stockMarkers, c.width / 2, c.height / 2), Rgb(qRgb(225, 75, 75)));
  EXPECT_EQ(PixelAt(cache_.stockMarkers, c.width + c.width / 2, c.height / 2),
            Rgb(qRgb(111, 184, 56)));
  // The bare place is the marker area alone.
  EXPECT_EQ(PixelAt(cache_.stockMarkers, kBarePlaceMarker * c.width + c.width / 2, c.height / 2),
            Rgb(kMarkerArea));
}

TEST_P(CardImageCacheTest, RoundedCornersOutlineMarkersAndCutTheirCorners) {
  Rebuild(8);
  const CacheCase& c = GetParam();
  int slot = 7 * c.width;
  EXPECT_EQ(qAlpha(cache_.rankMarkers.pixel(slot, 0)), 0);
  EXPECT_EQ(qAlpha(cache_.rankMarkers.pixel(slot + c.width - 1, c.height - 1)), 0);
  EXPECT_EQ(PixelAt(cache_.rankMarkers, slot + c.width / 2, 0), Rgb(kMarkerOutline));
  EXPECT_EQ(PixelAt(cache_.rankMarkers, slot + c.width - 1, c.height / 2), Rgb(kMarkerOutline));
  EXPECT_EQ(PixelAt(cache_.rankMarkers, slot + c.width / 2, c.height - 1), Rgb(kMarkerOutline));
  EXPECT_EQ(qAlpha(cache_.cardBack.pixel(0, 0)), 0);
  EXPECT_EQ(PixelAt(cache_.cardBack, c.width / 2, 0), Rgb(ToRgb(settings_.suitBorderColor)));
}

TEST_P(CardImageCacheTest, BackIsTheDefaultBackPictureOutlined) {
  Rebuild(0);
  const CacheCase& c = GetParam();
  QImage strip = BuiltArt("Suit/standard 6.bmp");
  // The single-size set's back is the whole small picture fitted to its card.
  if (c.cardSet == 4)
    strip =
        strip.copy(0, 0, 72, 110).scaled(71, 96, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (QPoint p : {QPoint(c.width / 2, c.height / 2), QPoint(10, 12)}) {
    EXPECT_EQ(PixelAt(cache_.cardBack, p.x(), p.y()), PixelAt(strip, c.stripOffset + p.x(), p.y()));
  }
  QRgb border = ToRgb(settings_.suitBorderColor);
  EXPECT_EQ(PixelAt(cache_.cardBack, 0, 0), Rgb(border));
  EXPECT_EQ(PixelAt(cache_.cardBack, c.width - 1, c.height - 1), Rgb(border));
  EXPECT_EQ(settings_.suitType, Fill::kImage);
}

INSTANTIATE_TEST_SUITE_P(CardSizes, CardImageCacheTest,
                         ::testing::Values(CacheCase{2, 0, 72, 110, 0},
                                           CacheCase{0, 1, 96, 148, 72},
                                           CacheCase{3, 2, 120, 184, 168},
                                           CacheCase{4, 2, 71, 96, 0}),
                         [](const ::testing::TestParamInfo<CacheCase>& info) {
                           return "Width" + std::to_string(info.param.width);
                         });

TEST(CardImageCacheEdgeTest, SingleSizeSetMarkersKeepTheirRightAndBottomOutline) {
  auto board = std::make_unique<Board>();
  Settings settings;
  settings.cardSet = CardSet::kWindows95;
  settings.cornerRadius = 0;
  ApplyCardMetrics(board->layout, ComputeCardMetrics(CardSize::kSmall, CardSet::kWindows95, 1));
  CardImageCache cache;
  CreateCardImageCache(cache, testing::BuiltArtFolder());
  RebuildCardImages(cache, *board, settings);
  // The small picture is 72 x 110; cut to the 71 x 96 slot it is outlined along the cut.
  EXPECT_EQ(PixelAt(cache.rankMarkers, 0, 40), Rgb(kMarkerOutline));
  EXPECT_EQ(PixelAt(cache.rankMarkers, 70, 40), Rgb(kMarkerOutline));
  EXPECT_EQ(PixelAt(cache.rankMarkers, 40, 95), Rgb(kMarkerOutline));
  EXPECT_EQ(PixelAt(cache.rankMarkers, 69, 40), Rgb(kMarkerArea));
  EXPECT_EQ(PixelAt(cache.rankMarkers, 40, 94), Rgb(kMarkerArea));
  EXPECT_EQ(PixelAt(cache.rankMarkers, 71, 40), Rgb(kMarkerOutline));  // slot 1's left edge
}

}  // namespace
}  // namespace tarnwick
