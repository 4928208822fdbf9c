// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/qt/marker_art.h"

#include <QFont>
#include <algorithm>
#include <cmath>

#include "view/qt/suit_shapes.h"

namespace tarnwick {
namespace {

const QColor kArea(176, 176, 176);
const QColor kOutline(125, 125, 125);
const QColor kSymbol(148, 148, 148);
const QColor kLetter(125, 125, 125);
const QColor kNoRedeal(225, 75, 75);
const QColor kRedeal(111, 184, 56);

constexpr const char* kRankLabels[kRankMarkerCount] = {"",  "A", "2", "3",  "4", "5", "6",
                                                       "7", "8", "9", "10", "J", "Q", "K"};

int SlotCount(MarkerKind kind) {
  switch (kind) {
    case MarkerKind::kRank:
      return kRankMarkerCount;
    case MarkerKind::kSuit:
      return kSuitMarkerCount;
    case MarkerKind::kStock:
      return kStockMarkerCount;
  }
  return 0;
}

void DrawSuit(QPainter& painter, int suit, const QRectF& box) {
  painter.fillPath(SuitPath(suit, box), kSymbol);
}

// Heart and club above, spade and diamond below.
void DrawSuitBlock(QPainter& painter, const QRectF& card) {
  qreal size = card.width() * 0.24;
  qreal gap = card.width() * 0.04;
  QPointF centre = card.center();
  qreal left = centre.x() - size - gap / 2;
  qreal top = centre.y() - size - gap / 2;
  qreal right = centre.x() + gap / 2;
  qreal bottom = centre.y() + gap / 2;
  DrawSuit(painter, 1, QRectF(left, top, size, size));
  DrawSuit(painter, 4, QRectF(right, top, size, size));
  DrawSuit(painter, 3, QRectF(left, bottom, size, size));
  DrawSuit(painter, 2, QRectF(right, bottom, size, size));
}

}  // namespace

// The rank in the top-left corner, and turned upside down in the bottom-right one.
void DrawRankMarkerLetters(QPainter& painter, int rank, const QRect& rect) {
  if (rank < 1 || rank >= kRankMarkerCount) return;
  const QRectF card(rect);
  painter.save();
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(std::max(1, int(std::lround(card.height() * 0.14))));
  painter.setFont(font);
  painter.setPen(kLetter);
  QRectF corner(card.left() + card.width() * 0.05, card.top() + card.height() * 0.03,
                card.width() * 0.3, card.height() * 0.18);
  painter.drawText(corner, Qt::AlignLeft | Qt::AlignTop, kRankLabels[rank]);
  painter.save();
  painter.translate(card.center());
  painter.rotate(180);
  painter.translate(-card.center());
  painter.drawText(corner, Qt::AlignLeft | Qt::AlignTop, kRankLabels[rank]);
  painter.restore();
  painter.restore();
}

void DrawMarkerPicture(QPainter& painter, MarkerKind kind, int slot, const QRect& card,
                       double scale) {
  if (slot < 0 || slot >= SlotCount(kind) || card.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.fillRect(card, kArea);
  // A one-pixel outline at one device pixel per logical pixel, thicker on denser screens.
  const int line = std::max(1, int(std::lround(scale)));
  painter.fillRect(QRect(card.left(), card.top(), card.width(), line), kOutline);
  painter.fillRect(QRect(card.left(), card.bottom() - line + 1, card.width(), line), kOutline);
  painter.fillRect(QRect(card.left(), card.top(), line, card.height()), kOutline);
  painter.fillRect(QRect(card.right() - line + 1, card.top(), line, card.height()), kOutline);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  QRectF area(card);
  switch (kind) {
    case MarkerKind::kRank:
      DrawSuitBlock(painter, area);
      DrawRankMarkerLetters(painter, slot, card);
      break;
    case MarkerKind::kSuit: {
      qreal size = area.width() * 0.56;
      DrawSuit(painter, slot + 1,
               QRectF(area.center().x() - size / 2, area.center().y() - size / 2, size, size));
      break;
    }
    case MarkerKind::kStock: {
      if (slot == kBarePlaceMarker) break;
      qreal radius = area.width() * 0.3;
      painter.setBrush(slot == 0 ? kNoRedeal : kRedeal);
      painter.drawEllipse(area.center(), radius, radius);
      break;
    }
  }
  painter.restore();
}

}  // namespace tarnwick
