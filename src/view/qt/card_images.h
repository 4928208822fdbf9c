// SPDX-License-Identifier: GPL-3.0-or-later
// The card image cache: prepared surfaces from which the painter only copies.
//
// Faces, markers and backs are prepared for the current card set, card size and
// appearance settings by RebuildCardImages, at the pixel density the board is drawn with
// (the screen's device pixel ratio, times the fit-to-window scale): a card is always one
// unscaled copy of cell pixels, never a stretched bitmap. Painting never loads or scales
// an image. Surfaces are premultiplied ARGB images, grown when larger cards need more.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

#include "base/folders.h"
#include "base/settings.h"
#include "engine/board.h"
#include "view/qt/face_sheets.h"

namespace tarnwick {

struct CardImageCache {
  QString artFolder;  // the data folder holding cards/ and Suit/
  std::shared_ptr<FaceSheets> faces;
  double scale = 1.0;              // device pixels per logical pixel of the board
  QSize cell;                      // one card slot, in device pixels
  FaceSet exactFaces = kAllFaces;  // the faces that are exact already
  bool facesExact = true;          // false while stand-in faces wait for the exact ones
  QImage faceSheet;                // 13 x 4 cells: ace .. king by hearts, diamonds, spades, clubs
  QImage cardBack;                 // one cell
  QImage rankMarkers;              // 14 cells side by side
  QImage suitMarkers;              // 4 cells
  QImage stockMarkers;             // 3 cells: the two circles and a bare place
};

// The art folder of a run: its data folder.
QString ArtFolder(const Folders& folders);
// A path such as "Suit/standard 6.bmp" or "cards/logo.png" within artFolder, the data
// folder that holds the generated card art.
QString ArtPath(const QString& artFolder, const QString& relative);
// The 203 x 61 About-box logo; null when its file is missing.
QImage LoadAboutLogo(const QString& artFolder);

// Prepares the cache for the art of artFolder and the decks of CardDecksFolder(); the
// surfaces are allocated by the first rebuild, as large as its cards need. rendering says whether
// faces that must be rendered are rendered at once or in the background (see face_sheets.h);
// diskCache is the folder that keeps rendered faces between runs, empty for none.
void CreateCardImageCache(CardImageCache& cache, const QString& artFolder,
                          FaceRendering rendering = FaceRendering::kNow,
                          const QString& diskCache = QString());
// The faces the board shows: its face-up cards and the cards held.
FaceSet FacesShown(const Board& board);

// Refills faces, markers and the back for the settings and the board's card size at scale
// device pixels per logical pixel. Faces rendered in the background come first for the
// cards the board shows. With rounded corners, the corners outside each card's
// outline are made transparent. A back image that cannot be loaded sets settings.suitType
// to 0.
// REQUIRES: the cache was created by CreateCardImageCache; scale > 0.
void RebuildCardImages(CardImageCache& cache, const Board& board, Settings& settings,
                       double scale = 1.0);
// Re-renders only the back (what applying the Suit page needs), with the same corners as
// RebuildCardImages gives it, at the cache's scale.
void RebuildCardBack(CardImageCache& cache, Settings& settings);
// The face sheet of the settings' card set and size at scale, each cell outlined in
// borderColor with the corner ellipse cornerRadius (both scaled), at (0, 0) of target; the
// rest of target is unchanged. Returns the faces that are exact, the others standing in
// while they are rendered (those of first come first). A deck that cannot be read gives
// blank outlined cards.
// REQUIRES: target is a 32-bit image.
FaceSet RenderFaceSheet(FaceSheets& faces, const Settings& settings, QImage& target,
                        double scale = 1.0, FaceSet first = kAllFaces);

}  // namespace tarnwick
