#include "view/qt/backgrounds.h"

#include <QPainter>

#include "base/file_names.h"
#include "base/qt/display_text.h"
#include "view/card_metrics.h"
#include "view/layout.h"
#include "view/qt/card_images.h"
#include "view/qt/pixels.h"

namespace tarnwick {
namespace {

// Card-back files in the three-size layout: pictures of the three card sizes side by side.
constexpr int kStripWidth = 288;
constexpr int kStripHeight = 184;
// The small picture, which the single-size set's 71 x 96 back is made from.
constexpr QRect kSmallPicture(0, 0, 72, 110);

QColor ToColor(int32_t color) { return QColor::fromRgb(ToRgb(color)); }

bool IsSingleSizeCardSet(const Settings& settings) {
  return settings.cardSet == CardSet::kWindows95;
}

// The image a settings file names in one of the art folder's image folders. The name
// comes from a file anyone can edit, so only a plain file name inside that folder is
// opened; anything else behaves as a missing image.
QImage LoadNamedImage(const QString& artFolder, const char* folder, const std::string& name) {
  if (!IsPlainFileName(name)) return QImage();
  return QImage(
      ArtPath(artFolder, QLatin1String(folder) + QLatin1Char('/') + DecodeDisplayText(name)));
}

// Draws the back image at card, or returns false when it cannot be loaded.
bool DrawBackImage(QPainter& painter, const QString& artFolder, const Settings& settings,
                   const QRect& card) {
  QImage image = LoadNamedImage(artFolder, "Suit", settings.suitFileName);
  if (image.isNull()) return false;
  if (image.width() == kStripWidth && image.height() == kStripHeight) {
    if (IsSingleSizeCardSet(settings)) {
      // Cut from the small picture, the back would lose its bottom and right border;
      // the whole picture is fitted to the card instead.
      painter.drawImage(card.topLeft(),
                        image.copy(kSmallPicture)
                            .scaled(card.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else {
      painter.drawImage(card.topLeft(), image,
                        QRect(QPoint(ThreeSizeStripOffset(card.width()), 0), card.size()));
    }
  } else {
    // Scaled smoothly, so that pixels are averaged rather than dropped.
    painter.drawImage(card.topLeft(),
                      image.scaled(card.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  }
  return true;
}

}  // namespace

int ThreeSizeStripOffset(int cardWidth) {
  return cardWidth == 96 ? 72 : cardWidth == 120 ? 168 : 0;
}

QSize CardPictureSize(const Settings& settings) {
  const CardMetrics metrics = CardMetricsFor(settings);
  return QSize(metrics.width, metrics.height);
}

void RenderBackground(QImage& target, const QString& artFolder, const QRect& rect,
                      const Settings& settings) {
  if (rect.isEmpty() || target.isNull()) return;
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (IsImage(settings.backgroundType)) {
    QImage image = LoadNamedImage(artFolder, "Background", settings.backgroundFileName);
    // The brush tiles from the target's origin, whatever rect is.
    if (!image.isNull()) painter.fillRect(rect, QBrush(image));
    return;
  }
  if (!IsOn(settings.backgroundFade)) {
    painter.fillRect(rect, ToColor(settings.backgroundColor));
    return;
  }
  // Row y of rect has the top colour, row y + h would have the bottom one.
  QColor top = ToColor(settings.backgroundColor);
  QColor bottom = ToColor(settings.backgroundColor2);
  int height = rect.height();
  for (int row = 0; row < height; ++row) {
    auto mix = [&](int from, int to) { return from + (to - from) * row / height; };
    QColor color(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                 mix(top.blue(), bottom.blue()));
    painter.fillRect(QRect(rect.x(), rect.y() + row, rect.width(), 1), color);
  }
}

void RenderCardBack(QImage& target, const QString& artFolder, Settings& settings, int x, int y) {
  QRect card(QPoint(x, y), CardPictureSize(settings));
  {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (IsImage(settings.suitType) && !DrawBackImage(painter, artFolder, settings, card)) {
      settings.suitType = Fill::kColor;
    }
    if (!IsImage(settings.suitType)) painter.fillRect(card, ToColor(settings.suitColor));
  }
  if (IsOn(settings.suitBorder)) {
    DrawRoundedOutline(target, card, settings.cornerRadius, ToRgb(settings.suitBorderColor));
  }
}

void RebuildBackgroundSurfaces(BoardSurfaces& surfaces, const QString& artFolder, QSize screenSize,
                               const Settings& settings) {
  screenSize = screenSize.expandedTo(QSize(1, 1));
  surfaces.backgroundSurface = QImage(screenSize, QImage::Format_ARGB32_Premultiplied);
  surfaces.backBuffer = QImage(screenSize, QImage::Format_ARGB32_Premultiplied);
  // A background image that cannot be loaded leaves the plain background colour.
  surfaces.backgroundSurface.fill(ToColor(settings.backgroundColor));
  surfaces.backBuffer.fill(ToColor(settings.backgroundColor));
  RenderBackground(surfaces.backgroundSurface, artFolder, surfaces.backgroundSurface.rect(),
                   settings);
}

}  // namespace tarnwick
