// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/qt/deck_faces.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "view/qt/suit_shapes.h"

namespace tarnwick {
namespace {

constexpr int kColumns = 13;
constexpr int kRows = 4;

// What keeps the deck's own art from the index.
enum class Plate {
  // A plate over the deck's own index, this much of the card's width and height. It
  // repeats, column by column, the paper of the ace of the same colour just below it, so
  // that it disappears into shaded or dark paper; or it is white.
  kCover,
  kCoverWhite,
  // The deck has no index there: only a rim of its paper around our glyphs, so that its
  // court figures and pips stay whole.
  kHalo,
};

struct DeckStyle {
  const char* file;
  Plate plate;
  double plateWidth;
  double plateHeight;
  QColor redInk;
  QColor blackInk;
  // Where the deck's court cards carry a small suit of their own beside our index, as
  // fractions of the card; empty for none.
  QRectF courtSuit = {};
};

// Inside the frame of the "Light" deck's court cards, clear of the figure. (The glossy
// deck's paper shades too much for a cover to vanish into it.)
constexpr QRectF kOxygenCourtSuit(0.13, 0.09, 0.19, 0.155);

// One deck per card set, whose look fits the set's name.
const DeckStyle kDecks[] = {
    // 0 "Bicycle": a traditional casino deck with full-colour court figures.
    {"svg-tigullio-international/tigullio-international.svgz", Plate::kCover, 0.2, 0.235,
     QColor(208, 16, 16), QColor(0, 0, 0)},
    // 1 "Frosty excitement": pale frosted-grey cards with ornamental aces.
    {"svg-oxygen-air/oxygen-air.svgz", Plate::kHalo, 0, 0, QColor(176, 16, 32), QColor(48, 48, 48)},
    // 2 "Light": clean white cards with light silhouettes.
    {"svg-oxygen-white/oxygen-white.svgz", Plate::kHalo, 0, 0, QColor(192, 16, 16),
     QColor(32, 32, 32), kOxygenCourtSuit},
    // 3 "Satin": glossy red and black cards; the index is light on their dark paper.
    {"svg-oxygen/oxygen.svgz", Plate::kHalo, 0, 0, QColor(240, 240, 240), QColor(240, 240, 240)},
    // 4 "Windows-95": a small, plain classic deck.
    {"svg-standard/standard.svgz", Plate::kCoverWhite, 0.19, 0.31, QColor(255, 0, 0),
     QColor(0, 0, 0)},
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

// The height of the plate over the deck's own index.
int PlateHeight(const DeckStyle& style, const FaceLayout& layout) {
  return std::min(layout.cell.height(),
                  std::max(int(std::lround(style.plateHeight * layout.cell.height())),
                           layout.indexCell.height()));
}

// The rank above the suit in the corner cell of card, on a plate or in a rim of paper;
// paper is a row of the paper the plate repeats (kCover), or one pixel of it (kHalo).
void DrawCornerIndex(QPainter& painter, const DeckStyle& style, const FaceLayout& layout,
                     const QRect& card, int rank, int suit, const QImage& paper) {
  const QSize index = layout.indexCell;
  const int margin = std::max(1, int(std::lround(index.width() * 0.08)));
  if (style.plate != Plate::kHalo) {
    const int plateWidth = std::min(
        card.width(), std::max(int(std::lround(style.plateWidth * card.width())), index.width()));
    const int plateHeight = PlateHeight(style, layout);
    if (style.plate == Plate::kCoverWhite || paper.isNull()) {
      painter.fillRect(QRect(card.topLeft(), QSize(plateWidth, plateHeight)), Qt::white);
    } else {
      for (int x = 0; x < plateWidth; ++x) {
        painter.fillRect(QRect(card.left() + x, card.top(), 1, plateHeight),
                         paper.pixelColor(x, 0));
      }
    }
  }
  const QRectF inner(card.left() + margin, card.top() + margin, index.width() - 1.5 * margin,
                     index.height() - 1.5 * margin);
  // The suit gets as much height as the rank: at the smallest cards a suit symbol of
  // fewer pixels no longer tells a spade from a club.
  const double rankHeight = inner.height() * 0.5;
  const double gap = inner.height() * 0.04;
  const double suitSize = std::min(inner.width(), inner.height() - rankHeight - gap);
  QPainterPath glyphs = FitToBox(RankGlyphs()[rank - 1],
                                 QRectF(inner.left(), inner.top(), inner.width(), rankHeight));
  glyphs.addPath(SuitPath(suit, QRectF(inner.left() + (inner.width() - suitSize) / 2,
                                       inner.top() + rankHeight + gap, suitSize, suitSize)));
  if (style.plate == Plate::kHalo && !paper.isNull()) {
    // These decks' aces carry a small suit of their own in the corner: the corner cell
    // is paper for them.
    if (rank == 1) painter.fillRect(QRect(card.topLeft(), index), paper.pixelColor(0, 0));
    painter.strokePath(glyphs, QPen(paper.pixelColor(0, 0), 2.0 * margin, Qt::SolidLine,
                                    Qt::RoundCap, Qt::RoundJoin));
  }
  painter.fillPath(glyphs, suit <= 2 ? style.redInk : style.blackInk);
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

namespace {

constexpr int kRenderers = 4;

// One rendered card, opaque: the deck's transparent corners become white, and the program
// rounds or squares them itself.
struct RenderedFace {
  int rank;
  int suit;
  QImage image;
};

// The lightest of the pixels of row y from x0 to x1: the paper, where a thin line of the
// card's frame may run through them.
QColor LightestIn(const QImage& card, int y, int x0, int x1) {
  QColor lightest = card.pixelColor(std::max(0, x1), y);
  for (int x = std::max(0, x0); x <= x1; ++x) {
    const QColor c = card.pixelColor(x, y);
    if (c.lightness() > lightest.lightness()) lightest = c;
  }
  return lightest;
}

// Paints over the deck's own corner suit of a court card, row by row in the colour of the
// paper just left of it, so that it does not crowd the index beside it. The deck's frame
// runs a pixel or two left of it at the smaller sizes: the lightest of a few pixels there
// is the paper, never the frame's grey.
void CoverCourtSuit(QImage& card, const DeckStyle& style) {
  if (style.courtSuit.isEmpty()) return;
  const QRect box(QPoint(int(std::floor(style.courtSuit.left() * card.width())),
                         int(std::floor(style.courtSuit.top() * card.height()))),
                  QPoint(int(std::ceil(style.courtSuit.right() * card.width())),
                         int(std::ceil(style.courtSuit.bottom() * card.height()))));
  std::vector<QColor> paper;
  for (int y = box.top(); y <= box.bottom() && y < card.height(); ++y) {
    paper.push_back(LightestIn(card, y, box.left() - 6, box.left() - 1));
  }
  QPainter painter(&card);
  for (int row = 0; row < int(paper.size()); ++row) {
    painter.fillRect(QRect(box.left(), box.top() + row, box.width(), 1), paper[row]);
  }
}

}  // namespace

struct DeckFacePainter::State {
  QString deckFile;
  const DeckStyle* style = nullptr;
  FaceLayout layout;
  // Parsing a deck takes longer than drawing several cards: each renderer is kept for the
  // next call, and each is used by one thread at a time.
  std::unique_ptr<QSvgRenderer> renderers[kRenderers];
  // The paper of each plate or rim (red cards, black cards), taken from the aces before
  // any index covers them; null until then.
  QImage paper[2];
  bool paperTaken = false;

  QSvgRenderer* Renderer(int i) {
    if (renderers[i] == nullptr) renderers[i] = std::make_unique<QSvgRenderer>(deckFile);
    return renderers[i]->isValid() ? renderers[i].get() : nullptr;
  }

  // The cards of faces, the i-th of every kRenderers; false when the deck cannot be read or
  // stop is set.
  bool RenderShare(int i, const std::vector<std::pair<int, int>>& faces,
                   std::vector<RenderedFace>& out, const std::atomic<bool>* stop) {
    QSvgRenderer* deck = nullptr;
    for (size_t k = i; k < faces.size(); k += kRenderers) {
      if (stop != nullptr && stop->load()) return false;
      if (deck == nullptr && (deck = Renderer(i)) == nullptr) return false;
      const auto [rank, suit] = faces[k];
      const QString id = ElementId(rank, suit);
      if (!deck->elementExists(id)) return false;
      QImage image(layout.cell, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
      deck->render(&painter, id, QRectF(QPointF(0, 0), layout.cell));
      out.push_back(RenderedFace{rank, suit, std::move(image)});
    }
    return true;
  }

  void TakePaper(const std::vector<RenderedFace>& faces) {
    const QSize cell = layout.cell;
    for (const RenderedFace& face : faces) {
      if (face.rank != 1 || (face.suit != 1 && face.suit != 3)) continue;
      const int colour = face.suit == 1 ? 0 : 1;
      if (style->plate == Plate::kCover) {
        const int row = std::min(PlateHeight(*style, layout), cell.height() - 1);
        paper[colour] = face.image.copy(0, row, cell.width(), 1);
      } else if (style->plate == Plate::kHalo) {
        paper[colour] =
            face.image.copy(std::min(layout.indexCell.width(), cell.width() - 1),
                            std::min(layout.indexCell.height(), cell.height() - 1), 1, 1);
      }
    }
  }
};

DeckFacePainter::DeckFacePainter(const QString& deckFolder, CardSet cardSet,
                                 const FaceLayout& layout)
    : state_(std::make_unique<State>()) {
  state_->style = &StyleOf(cardSet);
  state_->deckFile = deckFolder + QLatin1Char('/') + QLatin1String(state_->style->file);
  state_->layout = layout;
}

DeckFacePainter::~DeckFacePainter() = default;

FaceSet DeckFacePainter::Paint(QImage& sheet, FaceSet cards, const std::atomic<bool>* stop) {
  State& state = *state_;
  const QSize cell = state.layout.cell;
  if (cell.isEmpty()) return 0;
  // The indices' paper comes from the two aces: they are drawn with the first cards.
  if (!state.paperTaken) cards |= FaceBit(1, 1) | FaceBit(1, 3);
  std::vector<std::pair<int, int>> faces;
  for (int suit = 1; suit <= kRows; ++suit) {
    for (int rank = 1; rank <= kColumns; ++rank) {
      if ((cards & FaceBit(rank, suit)) != 0) faces.emplace_back(rank, suit);
    }
  }
  // A deck renders in a few hundred milliseconds at the densest screens: the cards are
  // shared out among renderers of their own, on threads of their own.
  std::vector<RenderedFace> rendered[kRenderers];
  bool ok[kRenderers] = {};
  {
    std::vector<std::thread> workers;
    for (int i = 1; i < kRenderers; ++i) {
      workers.emplace_back([&, i] { ok[i] = state.RenderShare(i, faces, rendered[i], stop); });
    }
    ok[0] = state.RenderShare(0, faces, rendered[0], stop);
    for (std::thread& worker : workers) worker.join();
  }
  if (!std::all_of(ok, ok + kRenderers, [](bool done) { return done; })) return 0;
  if (!state.paperTaken) {
    for (const std::vector<RenderedFace>& share : rendered) state.TakePaper(share);
    state.paperTaken = true;
  }
  QPainter painter(&sheet);
  auto cardAt = [&](int rank, int suit) {
    return QRect(QPoint((rank - 1) * cell.width(), (suit - 1) * cell.height()), cell);
  };
  for (std::vector<RenderedFace>& share : rendered) {
    for (RenderedFace& face : share) {
      if (face.rank > 10) CoverCourtSuit(face.image, *state.style);
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.setRenderHints(QPainter::Antialiasing, false);
      painter.drawImage(cardAt(face.rank, face.suit).topLeft(), face.image);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter.setRenderHints(QPainter::Antialiasing);
      DrawCornerIndex(painter, *state.style, state.layout, cardAt(face.rank, face.suit), face.rank,
                      face.suit, state.paper[face.suit <= 2 ? 0 : 1]);
    }
  }
  return cards;
}

QImage RenderDeckFaces(const QString& deckFolder, CardSet cardSet, const FaceLayout& layout,
                       const std::atomic<bool>* stop) {
  if (layout.cell.isEmpty()) return {};
  QImage sheet(kColumns * layout.cell.width(), kRows * layout.cell.height(),
               QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::white);
  DeckFacePainter painter(deckFolder, cardSet, layout);
  if (painter.Paint(sheet, kAllFaces, stop) != kAllFaces) return {};
  return sheet;
}

}  // namespace tarnwick
