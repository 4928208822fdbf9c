// The card image cache: prepared surfaces from which the painter only copies.
//
// Faces, markers and backs are prepared for the current card set, card size and
// appearance settings by RebuildCardImages; painting never loads or scales an image.
// Surfaces are premultiplied ARGB images allocated at the largest card size.
#pragma once

#include <QImage>
#include <QString>

#include "base/folders.h"
#include "base/settings.h"
#include "engine/board.h"

namespace tarnwick {

struct CardImageCache {
  QString artFolder;    // the data folder holding cards/ and Suit/
  QImage faceSheet;     // 1560 x 736: 13 x 4 cells of cardWidth x cardHeight
  QImage cardBack;      // 120 x 184, cardWidth x cardHeight of it in use
  QImage rankMarkers;   // 14 slots side by side
  QImage suitMarkers;   // 4 slots
  QImage stockMarkers;  // 2 slots
};

// The art folder of a run: its data folder.
QString ArtFolder(const Folders& folders);
// A path such as "Suit/standard 6.bmp" or "cards/logo.png" within artFolder, the data
// folder that holds the generated card art.
QString ArtPath(const QString& artFolder, const QString& relative);
// The 203 x 61 About-box logo; null when its file is missing.
QImage LoadAboutLogo(const QString& artFolder);

// Allocates the cache surfaces once, at the largest card size, for the art of artFolder.
void CreateCardImageCache(CardImageCache& cache, const QString& artFolder);
// Refills faces, markers and the back for the settings and the board's card size. With
// rounded corners, the corners outside each card's outline are made transparent. A back
// image that cannot be loaded sets settings.suitType to 0.
// REQUIRES: the cache was created by CreateCardImageCache.
void RebuildCardImages(CardImageCache& cache, const Board& board, Settings& settings);
// Re-renders only the back (what applying the Suit page needs), with the same corners as
// RebuildCardImages gives it.
void RebuildCardBack(CardImageCache& cache, Settings& settings);
// The face sheet of the settings' card set and size, each cell outlined in borderColor
// with corner ellipse cornerRadius, at (0, 0) of target; the rest of target is unchanged.
// A sheet that cannot be loaded gives blank outlined cards.
// REQUIRES: target is a 32-bit image.
void RenderFaceSheet(const QString& artFolder, const Settings& settings, QImage& target);

}  // namespace tarnwick
