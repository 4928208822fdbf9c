// SPDX-License-Identifier: GPL-3.0-or-later
// The text PaintBoard draws: the Info labels, the count of a compact pile and the too-small
// warning.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "base/qt/display_text.h"
#include "engine/rules_text.h"
#include "view/qt/board_painter.h"
#include "view/qt/paint_parts.h"
#include "view/qt/pixels.h"

namespace tarnwick {
namespace {

constexpr int kLabelWidth = 72;
constexpr int kLabelHeight = 20;
constexpr int kLabelFontCellHeight = 17;
constexpr int kLabelShadowOffset = 4;
constexpr int kLabelShadowOpacity = 76;
constexpr QRgb kLabelOutline = 0xFF0080FFu;  // 0, 128, 255

// The texts the board shows, translated in this context.
struct BoardText {
  Q_DECLARE_TR_FUNCTIONS(BoardText)
};

QString LabelText(ObjectType type) {
  const std::string_view kind = ObjectKindText(type);
  return kind.empty() ? BoardText::tr("Unknown") : DisplayMessage(kind);
}

// "Palatino Linotype", else a face with the same metrics, else any serif face; sized so
// that a line is 17 pixels high.
QFont LabelFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Palatino Linotype"), QStringLiteral("P052"),
                    QStringLiteral("TeX Gyre Pagella"), QStringLiteral("Palatino")});
  font.setStyleHint(QFont::Serif, QFont::PreferAntialias);
  font.setWeight(QFont::Normal);
  int pixels = kLabelFontCellHeight;
  font.setPixelSize(pixels);
  while (pixels > 1 && QFontMetrics(font).height() > kLabelFontCellHeight) {
    font.setPixelSize(--pixels);
  }
  return font;
}

// The card count of a compact pile: a bold line of 14 pixels in a box of 18.
constexpr int kCountHeight = 18;
constexpr int kCountPadding = 4;
constexpr QRgb kCountOutline = 0xFF505050u;  // 80, 80, 80

QFont CountFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
  font.setBold(true);
  font.setPixelSize(kCountHeight - kCountPadding);
  return font;
}

}  // namespace

void DrawObjectLabels(QImage& target, const Board& board, const PixelMap& map) {
  static const QFont font = LabelFont();
  QPainter painter(&target);
  // The labels are drawn in board pixels; the painter scales them, text included.
  UseBoardPixels(painter, target, map);
  painter.setFont(font);
  for (int i = 0; i < ObjectCount(board.game); ++i) {
    const BoardObject& object = board.game.object(i);
    QPoint base = ObjectBasePoint(board, object);
    QRect label(base.x() + (board.layout.cardWidth - kLabelWidth) / 2 - 2, base.y() - 10,
                kLabelWidth, kLabelHeight);
    const QRect shadow = label.translated(kLabelShadowOffset, kLabelShadowOffset);
    DarkenPixels(target, map.Rect(shadow.x(), shadow.y(), shadow.width(), shadow.height()), nullptr,
                 kLabelShadowOpacity);
    painter.setPen(QColor::fromRgb(kLabelOutline));
    painter.setBrush(Qt::white);
    painter.drawRect(label.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(label, Qt::AlignCenter | Qt::TextSingleLine, LabelText(object.type));
  }
}

void DrawPileCount(QImage& target, const PixelMap& map, const BoardLayout& layout, int x, int y,
                   int n) {
  static const QFont font = CountFont();
  QPainter painter(&target);
  UseBoardPixels(painter, target, map);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(font);
  const QString text = QString::number(n);
  const int width = QFontMetrics(font).horizontalAdvance(text) + 2 * kCountPadding;
  // Centred a little above the card's foot, clear of its rounded corners.
  const QRectF box(x + (layout.cardWidth - width) / 2.0,
                   y + layout.cardHeight - kCountHeight - kCountPadding, width, kCountHeight);
  painter.setPen(QColor::fromRgb(kCountOutline));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), kCountHeight / 2.0,
                          kCountHeight / 2.0);
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void DrawTooSmallWarning(QImage& target, const Settings& settings, int top, double deviceRatio) {
  QString text =
      BoardText::tr(" Attention! Not enough space for display all objects of the solitaire! ");
  if (settings.cardSize != CardSize::kSmall)
    text += BoardText::tr(" Hint: decrease size of cards. ");
  QPainter painter(&target);
  const double scale = deviceRatio / target.devicePixelRatio();
  painter.scale(scale, scale);
  QFontMetrics metrics(painter.font());
  QRect box(1, top + 1, metrics.horizontalAdvance(text), metrics.height());
  painter.fillRect(box, Qt::white);
  painter.setPen(QColor(255, 0, 0));
  painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
}

}  // namespace tarnwick
