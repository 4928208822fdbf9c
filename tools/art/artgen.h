// The build-time art generators. Each returns a finished image; main.cpp writes it.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace tarnwick::artgen {

// The three card sizes of a three-size picture strip (288 x 184): picture i is
// kStripSizes[i] at x kStripOffsets[i], y 0.
struct CardSize {
  int width;
  int height;
};
constexpr CardSize kStripSizes[3] = {{72, 110}, {96, 148}, {120, 184}};
constexpr int kStripOffsets[3] = {0, 72, 168};
constexpr int kStripWidth = 288;
constexpr int kStripHeight = 184;

// The outline of a suit symbol (1 hearts, 2 diamonds, 3 spades, 4 clubs) filling box.
QPainterPath SuitPath(int suit, const QRectF& box);

// 13 x 4 cells of cellWidth x cellHeight: ranks ace..king left to right, suits hearts,
// diamonds, spades, clubs top to bottom. Null when the deck cannot be read.
QImage RenderFaceSheet(const QString& deckFile, int cellWidth, int cellHeight);

// Empty-pile markers as three-size strips. kind is "rank" (slot 0..13), "suit" (0..3,
// hearts, diamonds, spades, clubs) or "stock" (0 red: no redeal left, 1 green).
// Null for an unknown kind or slot.
QImage RenderMarker(const QString& kind, int slot);

// A card back as a three-size strip: a drawn pattern by name, or the back design of an
// SVG deck. Null when the pattern is unknown or the deck cannot be read.
QImage RenderPatternBack(const QString& pattern);
QImage RenderDeckBack(const QString& deckFile);

// A seamless tile for the table background, by name. Null when the name is unknown.
QImage RenderTexture(const QString& name);

// The 203 x 61 About-box logo.
QImage RenderLogo();

// The application icon drawn from its SVG file into size x size pixels, with
// transparency. Null when the file cannot be read.
QImage RenderIcon(const QString& svgFile, int size);

}  // namespace tarnwick::artgen
