// Face sheets: which sheet a card set and size gives, its layout, and the card outlines.
#include <gtest/gtest.h>

#include "gui/image_test_support.h"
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

}  // namespace
}  // namespace tarnwick
