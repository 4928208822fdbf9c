#include "view/qt/deck_faces.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>

#include "view/qt/suit_shapes.h"

namespace tarnwick {
namespace {

constexpr int kColumns = 13;
constexpr int kRows = 4;

struct DeckStyle {
  const char* file;
  // The plate covers the deck's own index: this much of the card's width and height.
  double plateWidth;
  double plateHeight;
  // The plate repeats, column by column, the paper of the ace of the same colour just
  // below it, so that it disappears into shaded or dark paper; else it is white.
  bool plateFromAce;
  QColor redInk;
  QColor blackInk;
};

// One deck per card set, whose look fits the set's name.
const DeckStyle kDecks[] = {
    // 0 "Bicycle": a traditional casino deck with full-colour court figures.
    {"svg-tigullio-international/tigullio-international.svgz", 0.2, 0.235, true,
     QColor(208, 16, 16), QColor(0, 0, 0)},
    // 1 "Frosty excitement": pale frosted-grey cards with ornamental aces.
    {"svg-oxygen-air/oxygen-air.svgz", 0.2, 0.17, true, QColor(176, 16, 32), QColor(48, 48, 48)},
    // 2 "Light": clean white cards with light silhouettes.
    {"svg-oxygen-white/oxygen-white.svgz", 0.2, 0.17, true, QColor(192, 16, 16),
     QColor(32, 32, 32)},
    // 3 "Satin": glossy red and black cards; the index is light on their dark paper.
    {"svg-oxygen/oxygen.svgz", 0.2, 0.17, true, QColor(240, 240, 240), QColor(240, 240, 240)},
    // 4 "Windows-95": a small, plain classic deck.
    {"svg-standard/standard.svgz", 0.19, 0.31, false, QColor(255, 0, 0), QColor(0, 0, 0)},
};

const DeckStyle& StyleOf(CardSet cardSet) {
  const int set = static_cast<int>(cardSet);
  return kDecks[set >= 0 && set <= 3 ? set : 4];
}

constexpr const char* kSuitNames[kRows] = {"heart", "diamond", "spade", "club"};
constexpr const char* kCourtNames[3] = {"jack", "queen", "king"};
constexpr const char* kRankLabels[kColumns] = {"A", "2", "3",  "4", "5", "6", "7",
                                               "8", "9", "10", "J", "Q", "K"};

QString ElementId(int rank, int suit) {
  QString rankName = rank <= 10 ? QString::number(rank) : QString(kCourtNames[rank - 11]);
  return rankName + "_" + kSuitNames[suit - 1];
}

// The outlines of the rank labels, made once; any thread may ask first.
const std::array<QPainterPath, kColumns>& RankGlyphs() {
  static const std::array<QPainterPath, kColumns> glyphs = [] {
    std::array<QPainterPath, kColumns> paths;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    for (int i = 0; i < kColumns; ++i) paths[i].addText(0, 0, font, kRankLabels[i]);
    return paths;
  }();
  return glyphs;
}

// The path scaled to the box's height, and squeezed to its width when wider, centred.
QPainterPath FitToBox(const QPainterPath& path, const QRectF& box) {
  const QRectF bounds = path.boundingRect();
  if (bounds.isEmpty()) return {};
  const double scaleY = box.height() / bounds.height();
  const double scaleX = std::min(scaleY, box.width() / bounds.width());
  QTransform transform;
  transform.translate(box.left() + (box.width() - bounds.width() * scaleX) / 2, box.top());
  transform.scale(scaleX, scaleY);
  transform.translate(-bounds.left(), -bounds.top());
  return transform.map(path);
}

// The plate over the deck's index at the top-left of card, then the rank above the suit
// in the corner cell.
void DrawCornerIndex(QPainter& painter, const DeckStyle& style, const FaceLayout& layout,
                     const QRect& card, int rank, int suit, const QImage& paperRow) {
  const QSize index = layout.indexCell;
  const int margin = std::max(1, int(std::lround(index.width() * 0.08)));
  const int plateWidth = std::min(
      card.width(), std::max(int(std::lround(style.plateWidth * card.width())), index.width()));
  const int plateHeight = std::min(
      card.height(), std::max(int(std::lround(style.plateHeight * card.height())), index.height()));
  if (paperRow.isNull()) {
    painter.fillRect(QRect(card.topLeft(), QSize(plateWidth, plateHeight)), Qt::white);
  } else {
    for (int x = 0; x < plateWidth; ++x) {
      painter.fillRect(QRect(card.left() + x, card.top(), 1, plateHeight),
                       paperRow.pixelColor(x, 0));
    }
  }
  const QRectF inner(card.left() + margin, card.top() + margin, index.width() - 1.5 * margin,
                     index.height() - 1.5 * margin);
  const double rankHeight = inner.height() * 0.56;
  const double gap = inner.height() * 0.08;
  const double suitSize = std::min(inner.width(), inner.height() - rankHeight - gap);
  const QColor ink = suit <= 2 ? style.redInk : style.blackInk;
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawPath(FitToBox(RankGlyphs()[rank - 1],
                            QRectF(inner.left(), inner.top(), inner.width(), rankHeight)));
  painter.drawPath(SuitPath(suit, QRectF(inner.left() + (inner.width() - suitSize) / 2,
                                         inner.top() + rankHeight + gap, suitSize, suitSize)));
}

}  // namespace

FaceLayout FaceLayoutFor(CardSet cardSet, int width, int height, double scale) {
  const bool singleSize = static_cast<int>(cardSet) < 0 || static_cast<int>(cardSet) > 3;
  // The narrowest strips in logical pixels, as the card metrics cut them.
  const int stripWidth = width / 5;
  const int stripHeight = height / (singleSize ? 5 : 6);
  FaceLayout layout;
  layout.cell = QSize(int(std::lround(width * scale)), int(std::lround(height * scale)));
  // Rounded down, so that the cell never reaches past the strip a covered card shows.
  layout.indexCell = QSize(std::max(1, int(std::floor(stripWidth * scale))),
                           std::max(1, int(std::floor(stripHeight * scale))));
  return layout;
}

QString CardDecksFolder() { return QStringLiteral(TARNWICK_CARDDECKS_DIR); }

QString DeckFileOf(CardSet cardSet) { return QLatin1String(StyleOf(cardSet).file); }

QImage RenderDeckFaces(const QString& deckFolder, CardSet cardSet, const FaceLayout& layout,
                       const std::atomic<bool>* stop) {
  const DeckStyle& style = StyleOf(cardSet);
  QSvgRenderer deck(deckFolder + QLatin1Char('/') + QLatin1String(style.file));
  if (!deck.isValid() || layout.cell.isEmpty()) return {};
  const QSize cell = layout.cell;
  // Cards are opaque: the deck's transparent corners become white, and the program
  // rounds or squares them itself.
  QImage sheet(kColumns * cell.width(), kRows * cell.height(), QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  auto cardAt = [&](int rank, int suit) {
    return QRect(QPoint((rank - 1) * cell.width(), (suit - 1) * cell.height()), cell);
  };
  for (int suit = 1; suit <= kRows; ++suit) {
    for (int rank = 1; rank <= kColumns; ++rank) {
      if (stop != nullptr && stop->load()) return {};
      QString id = ElementId(rank, suit);
      if (!deck.elementExists(id)) return {};
      deck.render(&painter, id, QRectF(cardAt(rank, suit)));
    }
  }
  // The paper under each plate, taken from the aces (hearts for red cards, spades for
  // black) before any plate covers them.
  QImage paper[2];
  if (style.plateFromAce) {
    for (int colour = 0; colour < 2; ++colour) {
      const QRect ace = cardAt(1, colour == 0 ? 1 : 3);
      const int plateHeight =
          std::max(int(std::lround(style.plateHeight * cell.height())), layout.indexCell.height());
      const int row = ace.top() + std::min(plateHeight, cell.height() - 1);
      paper[colour] = sheet.copy(ace.left(), row, cell.width(), 1);
    }
  }
  for (int suit = 1; suit <= kRows; ++suit) {
    for (int rank = 1; rank <= kColumns; ++rank) {
      DrawCornerIndex(painter, style, layout, cardAt(rank, suit), rank, suit,
                      paper[suit <= 2 ? 0 : 1]);
    }
  }
  return sheet;
}

}  // namespace tarnwick
