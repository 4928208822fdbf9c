// SPDX-License-Identifier: GPL-3.0-or-later
// Face sheets: which sheet a card set and size gives, its layout, the card outlines, and the
// order in which faces rendered in the background arrive.
#include <gtest/gtest.h>

#include <vector>

#include "gui/image_test_support.h"
#include "gui/window_test_support.h"
#include "view/qt/card_images.h"
#include "view/qt/deck_faces.h"
#include "view/qt/pixels.h"

namespace tarnwick {
namespace {

using testing::BuiltArt;
using testing::PixelAt;
using testing::Rgb;
using testing::Surface;

constexpr QRgb kUntouched = 0xFFFF00FFu;
constexpr int32_t kBorder = static_cast<int32_t>(MakeColor(10, 20, 30));

FaceSheetFolders BuiltFolders() {
  return {testing::BuiltArtFolder(), CardDecksFolder(), QString()};
}

QImage RenderSheet(const Settings& settings, const FaceSheetFolders& folders = BuiltFolders()) {
  FaceSheets faces(folders, FaceRendering::kNow);
  QImage target = Surface(1560, 736, kUntouched);
  RenderFaceSheet(faces, settings, target);
  return target;
}

struct SheetCase {
  int32_t cardSet;
  int32_t cardSize;
  const char* file;
  int cellWidth;
  int cellHeight;
};

class FaceSheetChoiceTest : public ::testing::TestWithParam<SheetCase> {};

TEST_P(FaceSheetChoiceTest, CopiesTheSheetOfTheSetAndSizeAndOutlinesEveryCell) {
  const SheetCase& c = GetParam();
  Settings settings;
  settings.cardSet = static_cast<CardSet>(c.cardSet);
  settings.cardSize = static_cast<CardSize>(c.cardSize);
  settings.cornerRadius = 0;
  settings.borderColor = kBorder;
  QImage sheet = RenderSheet(settings);
  QImage expected = BuiltArt(QString("cards/") + c.file + ".png");
  ASSERT_EQ(expected.size(), QSize(13 * c.cellWidth, 4 * c.cellHeight));

  // The queen of spades: column 11, row 2.
  int left = 11 * c.cellWidth;
  int top = 2 * c.cellHeight;
  int midX = left + c.cellWidth / 2;
  int midY = top + c.cellHeight / 2;
  EXPECT_EQ(PixelAt(sheet, midX, midY), PixelAt(expected, midX, midY));
  EXPECT_EQ(PixelAt(sheet, left + 5, top + 7), PixelAt(expected, left + 5, top + 7));
  // Plain rectangles along each cell's edges.
  EXPECT_EQ(PixelAt(sheet, left, top), Rgb(ToRgb(kBorder)));
  EXPECT_EQ(PixelAt(sheet, left + c.cellWidth - 1, midY), Rgb(ToRgb(kBorder)));
  EXPECT_EQ(PixelAt(sheet, midX, top + c.cellHeight - 1), Rgb(ToRgb(kBorder)));
  EXPECT_EQ(PixelAt(sheet, 13 * c.cellWidth - 1, 4 * c.cellHeight - 1), Rgb(ToRgb(kBorder)));
  // Beyond the sheet the target keeps what it had.
  if (13 * c.cellWidth < 1560) {
    EXPECT_EQ(PixelAt(sheet, 13 * c.cellWidth, 0), Rgb(kUntouched));
    EXPECT_EQ(PixelAt(sheet, 0, 4 * c.cellHeight), Rgb(kUntouched));
  }
}

INSTANTIATE_TEST_SUITE_P(CardSetsAndSizes, FaceSheetChoiceTest,
                         ::testing::Values(SheetCase{0, 0, "faces-0-0", 72, 110},
                                           SheetCase{1, 1, "faces-1-1", 96, 148},
                                           SheetCase{2, 2, "faces-2-2", 120, 184},
                                           // Any size other than 0 and 1 is the large one.
                                           SheetCase{3, 5, "faces-3-2", 120, 184},
                                           // Set 4 has one size whatever cardSize holds.
                                           SheetCase{4, 0, "faces-4-0", 71, 96},
                                           SheetCase{4, 2, "faces-4-0", 71, 96}),
                         [](const ::testing::TestParamInfo<SheetCase>& info) {
                           return "Set" + std::to_string(info.param.cardSet) + "Size" +
                                  std::to_string(info.param.cardSize);
                         });

TEST(FaceSheetTest, QueenOfSpadesAtSizeOneIsTheCellAt1056And296) {
  Settings settings;
  settings.cardSet = CardSet::kLight;
  settings.cardSize = CardSize::kMedium;
  settings.borderColor = kBorder;
  settings.cornerRadius = 8;
  QImage sheet = RenderSheet(settings);
  QImage expected = BuiltArt("cards/faces-2-1.png");
  for (QPoint p :
       {QPoint(1056 + 48, 296 + 74), QPoint(1056 + 20, 296 + 30), QPoint(1056 + 80, 296 + 120)}) {
    EXPECT_EQ(PixelAt(sheet, p.x(), p.y()), PixelAt(expected, p.x(), p.y()));
  }
  // Rounded outline: the corner pixels outside it are transparent, the edges are outlined.
  EXPECT_EQ(qAlpha(sheet.pixel(1056, 296)), 0);
  EXPECT_EQ(qAlpha(sheet.pixel(1056 + 95, 296 + 147)), 0);
  EXPECT_EQ(PixelAt(sheet, 1056 + 48, 296), Rgb(ToRgb(kBorder)));
  EXPECT_EQ(PixelAt(sheet, 1056, 296 + 74), Rgb(ToRgb(kBorder)));
  EXPECT_EQ(PixelAt(sheet, 1056 + 95, 296 + 74), Rgb(ToRgb(kBorder)));
  EXPECT_EQ(PixelAt(sheet, 1056 + 48, 296 + 147), Rgb(ToRgb(kBorder)));
  // The next cell starts right after it with its own outline.
  EXPECT_EQ(PixelAt(sheet, 1152, 296 + 74), Rgb(ToRgb(kBorder)));
}

TEST(FaceSheetTest, RenderingAgainOutlinesInTheNewBorderColour) {
  Settings settings;
  settings.cardSize = CardSize::kSmall;
  QImage sheet = RenderSheet(settings);
  settings.borderColor = kBorder;
  FaceSheets faces(BuiltFolders(), FaceRendering::kNow);
  RenderFaceSheet(faces, settings, sheet);
  for (int column = 0; column < 13; ++column) {
    EXPECT_EQ(PixelAt(sheet, column * 72 + 36, 3 * 110), Rgb(ToRgb(kBorder))) << column;
  }
}

TEST(FaceSheetTest, NeitherSheetNorDeckGivesBlankOutlinedCards) {
  Settings settings;
  settings.cardSize = CardSize::kSmall;
  settings.borderColor = kBorder;
  QImage sheet = RenderSheet(settings, {"no-such-folder", "no-such-folder", QString()});
  EXPECT_EQ(PixelAt(sheet, 36, 55), Rgb(0xFFFFFFFFu));
  EXPECT_EQ(PixelAt(sheet, 72, 55), Rgb(ToRgb(kBorder)));
  EXPECT_EQ(PixelAt(sheet, 13 * 72, 55), Rgb(kUntouched));
}

// Rendered in the background, the faces asked for first arrive before the others, in a
// sheet whose other faces stand in; then the whole sheet, exactly as rendering at once
// draws it.
TEST(FaceSheetTest, BackgroundRenderingHandsOverTheFacesAskedForFirstThenTheRest) {
  constexpr double kScale = 1.5;  // no shipped sheet: the deck must be rendered
  const FaceSet first = FaceBit(7, 2) | FaceBit(13, 4);
  const FaceLayout layout = FaceLayoutFor(CardSet::kLight, 96, 148, kScale);
  const QImage whole = RenderDeckFaces(CardDecksFolder(), CardSet::kLight, layout);
  ASSERT_FALSE(whole.isNull());
  auto cell = [&](const QImage& sheet, int rank, int suit) {
    return sheet.copy(QRect(
        QPoint((rank - 1) * layout.cell.width(), (suit - 1) * layout.cell.height()), layout.cell));
  };

  FaceSheets faces(BuiltFolders(), FaceRendering::kInBackground);
  std::vector<FaceSheets::Sheet> handedOver;
  faces.SetOnSheetReady(
      [&] { handedOver.push_back(faces.Faces(CardSet::kLight, 96, 148, kScale, first)); });
  EXPECT_EQ(faces.Faces(CardSet::kLight, 96, 148, kScale, first).exactFaces, FaceSet{0});
  ASSERT_TRUE(testing::WaitUntil(
      [&] { return !handedOver.empty() && handedOver.back().exactFaces == kAllFaces; }, 20000));

  ASSERT_EQ(handedOver.size(), 2u);
  const FaceSheets::Sheet& part = handedOver[0];
  EXPECT_EQ(part.exactFaces & first, first);
  EXPECT_NE(part.exactFaces, kAllFaces);
  EXPECT_EQ(cell(part.image, 7, 2), cell(whole, 7, 2));
  EXPECT_EQ(cell(part.image, 13, 4), cell(whole, 13, 4));
  EXPECT_NE(cell(part.image, 5, 4), cell(whole, 5, 4)) << "a face not asked for is a stand-in";
  EXPECT_EQ(handedOver[1].image, whole);
}

// On a denser screen, while the worker renders, the shipped sheet stands in: drawn scaled
// into place, so that every face shows where it belongs, only softer.
TEST(FaceSheetTest, WhileTheFacesAreRenderedTheShippedSheetStandsInScaled) {
  constexpr int kScale = 2;
  Settings settings;
  settings.cardSet = CardSet::kLight;
  settings.cardSize = CardSize::kMedium;
  settings.cornerRadius = 0;
  const QImage shipped = BuiltArt("cards/faces-2-1.png");
  FaceSheets faces(BuiltFolders(), FaceRendering::kInBackground);
  QImage sheet = Surface(13 * 96 * kScale + 8, 4 * 148 * kScale + 8, kUntouched);
  ASSERT_EQ(RenderFaceSheet(faces, settings, sheet, kScale), FaceSet{0});

  // Wherever the shipped sheet is one colour around a pixel, the stand-in has that colour
  // at twice the place.
  int compared = 0;
  for (int y = 1; y < shipped.height() - 1; y += 7) {
    for (int x = 1; x < shipped.width() - 1; x += 7) {
      const QRgb colour = shipped.pixel(x, y);
      bool even = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) even = even && shipped.pixel(x + dx, y + dy) == colour;
      }
      if (!even) continue;
      ++compared;
      ASSERT_EQ(PixelAt(sheet, kScale * x, kScale * y), Rgb(colour)) << x << ", " << y;
    }
  }
  EXPECT_GT(compared, 1000);
  EXPECT_EQ(PixelAt(sheet, 13 * 96 * kScale, 0), Rgb(kUntouched));
  EXPECT_EQ(PixelAt(sheet, 0, 4 * 148 * kScale), Rgb(kUntouched));
}

// The "Light" deck's court cards carry a small suit of their own just right of and below
// our index; it is painted over with paper, so only our index shows in that corner.
TEST(FaceSheetTest, LightCourtCardsShowOnlyOurIndexInTheirCorner) {
  for (double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const FaceLayout layout = FaceLayoutFor(CardSet::kLight, 120, 184, scale);
    const QImage sheet = RenderDeckFaces(CardDecksFolder(), CardSet::kLight, layout);
    ASSERT_FALSE(sheet.isNull());
    const int w = layout.cell.width();
    const int h = layout.cell.height();
    // Right of the index cell, over the rows the deck's own suit spans.
    const QRect beside(layout.indexCell.width() + 2, h * 10 / 100,
                       w * 30 / 100 - layout.indexCell.width() - 2, h * 14 / 100);
    for (int rank = 11; rank <= 13; ++rank) {
      int inked = 0;
      for (int y = beside.top(); y <= beside.bottom(); ++y) {
        for (int x = beside.left(); x <= beside.right(); ++x) {
          const QColor c = sheet.pixelColor((rank - 1) * w + x, y);  // hearts: the first row
          inked += c.red() - c.green() > 60 ? 1 : 0;
        }
      }
      EXPECT_EQ(inked, 0) << "rank " << rank;
    }
  }
}

// At the sizes Fit to window draws, the deck's frame runs just left of that corner suit:
// its cover must be paper there too, never a square in the frame's grey.
TEST(FaceSheetTest, TheCoverOfTheCourtSuitIsPaperAtEverySize) {
  for (double scale : {0.55, 0.62, 0.7, 0.77, 0.85}) {
    SCOPED_TRACE(scale);
    const FaceLayout layout = FaceLayoutFor(CardSet::kLight, 120, 184, scale);
    const QImage sheet = RenderDeckFaces(CardDecksFolder(), CardSet::kLight, layout);
    ASSERT_FALSE(sheet.isNull());
    const int w = layout.cell.width();
    const int h = layout.cell.height();
    // The deck's own corner suit, which the cover paints over.
    const QRect covered(QPoint(w * 13 / 100 + 1, h * 9 / 100 + 1),
                        QPoint(w * 19 / 100, h * 15 / 100));
    for (int rank = 11; rank <= 13; ++rank) {
      for (int suit = 1; suit <= 4; ++suit) {
        int grey = 0;
        for (int y = covered.top(); y <= covered.bottom(); ++y) {
          for (int x = covered.left(); x <= covered.right(); ++x) {
            grey += sheet.pixelColor((rank - 1) * w + x, (suit - 1) * h + y).lightness() < 215;
          }
        }
        // Lines of the frame or the figure may cross it; a square of grey may not.
        EXPECT_LT(grey, covered.width() * covered.height() / 4)
            << "rank " << rank << " suit " << suit;
      }
    }
  }
}

}  // namespace
}  // namespace tarnwick
