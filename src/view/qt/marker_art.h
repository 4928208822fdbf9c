// SPDX-License-Identifier: GPL-3.0-or-later
// The empty-pile markers, drawn at any size: a light grey card area with a darker one-pixel
// outline and a grey picture (the suit block with a rank letter, one large suit symbol,
// or a red or green circle for the stock), or the bare area of an empty place.
#pragma once

#include <QPainter>
#include <QRect>

namespace tarnwick {

enum class MarkerKind {
  kRank,   // slot 0: any rank (no letter); slots 1..13: ace .. king
  kSuit,   // slots 0..3: hearts, diamonds, spades, clubs
  kStock,  // slot 0: no redeal left (red); slot 1: redeal possible (green); slot 2: bare
};

constexpr int kRankMarkerCount = 14;
constexpr int kSuitMarkerCount = 4;
constexpr int kStockMarkerCount = 3;
// The stock marker slot of an empty place that no picture describes.
constexpr int kBarePlaceMarker = 2;

// Draws the picture of one marker filling card, whose size is the card's in device pixels;
// scale is device pixels per logical pixel, which sizes the outline. Nothing for a slot
// outside its kind.
void DrawMarkerPicture(QPainter& painter, MarkerKind kind, int slot, const QRect& card,
                       double scale = 1.0);
// The rank letters alone, top left and upside down bottom right, of rank marker slot
// (1..13): a rank marker is the any-rank picture (slot 0) with them.
void DrawRankMarkerLetters(QPainter& painter, int slot, const QRect& card);

}  // namespace tarnwick
