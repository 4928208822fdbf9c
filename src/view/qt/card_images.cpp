#include "view/qt/card_images.h"

#include <QPainter>

#include "view/qt/backgrounds.h"
#include "view/qt/pixels.h"

namespace tarnwick {
namespace {

// The largest cards, which size every cache surface.
constexpr int kLargestWidth = 120;
constexpr int kLargestHeight = 184;
constexpr int kRankSlots = 14;
constexpr int kSuitSlots = 4;
constexpr int kStockSlots = 2;
constexpr int kSheetColumns = 13;
constexpr int kSheetRows = 4;
constexpr QRgb kMarkerOutline = 0xFF7D7D7Du;  // 125, 125, 125
constexpr QRgb kBlankFace = 0xFFFFFFFFu;
constexpr QSize kSingleSizeFace(71, 96);

QImage NewSurface(int width, int height) {
  QImage surface(width, height, QImage::Format_ARGB32_Premultiplied);
  surface.fill(Qt::transparent);
  return surface;
}

// Sets 0 to 3 come in three sizes; any other set shows the single-size faces of set 4.
bool HasSingleSizeFaces(const Settings& settings) {
  const int set = static_cast<int>(settings.cardSet);
  return set < 0 || set > 3;
}

// File names follow the build's art rules: cards/faces-<set>-<size>.png, and the markers
// cards/<kind>-<slot>.png.
QString FaceSheetFile(const Settings& settings) {
  if (HasSingleSizeFaces(settings)) return QStringLiteral("cards/faces-4-0.png");
  int size = settings.cardSize == CardSize::kSmall    ? 0
             : settings.cardSize == CardSize::kMedium ? 1
                                                      : 2;
  return QStringLiteral("cards/faces-%1-%2.png").arg(static_cast<int>(settings.cardSet)).arg(size);
}

// Whether cards of this size are one of the three pictures of a strip; the single-size
// set's cards are cut from the small one.
bool IsStripPictureSize(int width, int height) {
  return (width == 72 && height == 110) || (width == 96 && height == 148) ||
         (width == 120 && height == 184);
}

// Copies the picture for the card width from a three-size marker strip to (x, 0) of
// target, outlined and with cut corners when the corners are rounded. A picture cut to
// a smaller card is outlined again along the cut, so that it keeps its right and bottom
// edge. A missing strip leaves the slot transparent.
void RenderMarker(QImage& target, int x, const QString& file, const BoardLayout& layout,
                  int cornerRadius) {
  int width = layout.cardWidth;
  int height = layout.cardHeight;
  QRect slot(x, 0, width, height);
  QImage strip(file);
  if (strip.isNull()) {
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(slot, Qt::transparent);
    return;
  }
  strip.convertTo(QImage::Format_ARGB32_Premultiplied);
  QRect picture(ThreeSizeStripOffset(width), 0, width, height);
  if (cornerRadius != 0 || !IsStripPictureSize(width, height)) {
    DrawRoundedOutline(strip, picture, cornerRadius, kMarkerOutline);
  }
  CopyPixels(target, slot, nullptr, strip, picture.topLeft());
  if (cornerRadius != 0) ClearOutsideCorners(target, slot, cornerRadius);
}

void RenderMarkers(QImage& target, const QString& artFolder, const char* kind, int slotCount,
                   const BoardLayout& layout, int cornerRadius) {
  for (int slot = 0; slot < slotCount; ++slot) {
    QString file = QStringLiteral("cards/%1-%2.png").arg(QLatin1String(kind)).arg(slot);
    RenderMarker(target, slot * layout.cardWidth, ArtPath(artFolder, file), layout, cornerRadius);
  }
}

}  // namespace

QString ArtFolder(const Folders& folders) { return QString::fromStdString(folders.data.string()); }

QString ArtPath(const QString& artFolder, const QString& relative) {
  return artFolder.isEmpty() ? relative : artFolder + QLatin1Char('/') + relative;
}

QImage LoadAboutLogo(const QString& artFolder) {
  return QImage(ArtPath(artFolder, QStringLiteral("cards/logo.png")));
}

void CreateCardImageCache(CardImageCache& cache, const QString& artFolder) {
  cache.artFolder = artFolder;
  cache.faceSheet = NewSurface(kSheetColumns * kLargestWidth, kSheetRows * kLargestHeight);
  cache.cardBack = NewSurface(kLargestWidth, kLargestHeight);
  cache.rankMarkers = NewSurface(kRankSlots * kLargestWidth, kLargestHeight);
  cache.suitMarkers = NewSurface(kSuitSlots * kLargestWidth, kLargestHeight);
  cache.stockMarkers = NewSurface(kStockSlots * kLargestWidth, kLargestHeight);
}

void RenderFaceSheet(const QString& artFolder, const Settings& settings, QImage& target) {
  QImage sheet(ArtPath(artFolder, FaceSheetFile(settings)));
  QSize cell = HasSingleSizeFaces(settings) ? kSingleSizeFace : CardPictureSize(settings);
  if (sheet.isNull()) {
    sheet = QImage(kSheetColumns * cell.width(), kSheetRows * cell.height(),
                   QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kBlankFace);
  } else {
    sheet.convertTo(QImage::Format_ARGB32_Premultiplied);
    cell = QSize(sheet.width() / kSheetColumns, sheet.height() / kSheetRows);
  }
  CopyPixels(target, sheet.rect(), nullptr, sheet, QPoint(0, 0));
  QRgb border = ToRgb(settings.borderColor);
  for (int row = 0; row < kSheetRows; ++row) {
    for (int column = 0; column < kSheetColumns; ++column) {
      QRect card(QPoint(column * cell.width(), row * cell.height()), cell);
      DrawRoundedOutline(target, card, settings.cornerRadius, border);
      if (settings.cornerRadius != 0) ClearOutsideCorners(target, card, settings.cornerRadius);
    }
  }
}

void RebuildCardImages(CardImageCache& cache, const Board& board, Settings& settings) {
  RenderFaceSheet(cache.artFolder, settings, cache.faceSheet);
  const QString& art = cache.artFolder;
  RenderMarkers(cache.stockMarkers, art, "stock", kStockSlots, board.layout, settings.cornerRadius);
  RenderMarkers(cache.rankMarkers, art, "rank", kRankSlots, board.layout, settings.cornerRadius);
  RenderMarkers(cache.suitMarkers, art, "suit", kSuitSlots, board.layout, settings.cornerRadius);
  RebuildCardBack(cache, settings);
}

void RebuildCardBack(CardImageCache& cache, Settings& settings) {
  RenderCardBack(cache.cardBack, cache.artFolder, settings, 0, 0);
  if (settings.cornerRadius != 0) {
    ClearOutsideCorners(cache.cardBack, QRect(QPoint(0, 0), CardPictureSize(settings)),
                        settings.cornerRadius);
  }
}

}  // namespace tarnwick
