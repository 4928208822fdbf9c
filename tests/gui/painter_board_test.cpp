// SPDX-License-Identifier: GPL-3.0-or-later
// PaintBoard: what each kind of object shows, the dragged group, highlight, labels and the
// too-small warning, read back from the back buffer at known points.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/geometry.h"
#include "gui/image_test_support.h"
#include "view/card_metrics.h"
#include "view/qt/board_painter.h"
#include "view/qt/marker_art.h"
#include "view/qt/pixels.h"

namespace tarnwick {
namespace {

using testing::PixelAt;
using testing::Rgb;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
// Card size 1: 96 x 148 cards, grid unit 16, vertical step 29, horizontal step 19.
constexpr int kCardWidth = 96;
constexpr int kCardHeight = 148;
constexpr int kOriginX = 10;
constexpr int kOriginY = 40;

Card FaceUp(int rank, Suit suit) { return Card{suit, static_cast<uint8_t>(rank), Side::kFaceUp}; }
Card FaceDown(int rank, Suit suit) {
  return Card{suit, static_cast<uint8_t>(rank), Side::kFaceDown};
}

class BoardPaintTest : public ::testing::Test {
 protected:
  BoardPaintTest() {
    settings_.cardSet = CardSet::kLight;
    settings_.cardSize = CardSize::kMedium;
    ApplyCardMetrics(board_->layout,
                     ComputeCardMetrics(CardSize::kMedium, CardSet::kLight, settings_.typeDy));
    board_->layout.cornerRadius = settings_.cornerRadius;
    board_->layout.originX = kOriginX;
    board_->layout.originY = kOriginY;
    board_->layout.stockStep = 1;
    board_->game.isGameLoaded = true;
    board_->drag.cursorPos = Point{-100, -100};
    CreateCardImageCache(cache_, testing::BuiltArtFolder());
    RebuildCardImages(cache_, *board_, settings_);
    RebuildBackgroundSurfaces(surfaces_, testing::BuiltArtFolder(), QSize(kWidth, kHeight),
                              settings_);
  }

  BoardObject& Add(ObjectType type, int x, int y) {
    GameDefinition& definition = EditDefinition(board_->game);
    BoardObject& object = definition.objects[definition.objectCount++];
    object.type = type;
    object.x = x;
    object.y = y;
    return object;
  }
  // Lays the cards on the pile of `slot`, bottom card first.
  void Lay(int slot, std::initializer_list<Card> cards) {
    for (const Card& card : cards) board_->game.position.Push(slot, card);
  }
  // Sets or clears the fan flag of card k of the pile of `slot`.
  void Flag(int slot, int k, bool flag) {
    Card card = board_->game.position.card(slot, k);
    card.flag = flag;
    board_->game.position.SetCard(slot, k, card);
  }

  QRect Paint(PaintFrame frame = {kWidth, kHeight, 0, 0}) {
    return PaintBoard(surfaces_, cache_, *board_, settings_, frame);
  }

  std::string Screen(int x, int y) const { return PixelAt(surfaces_.backBuffer, x, y); }
  // The background at (x, y): a gradient is one column, one colour a row.
  QRgb Ground(int x, int y) const {
    const QImage& ground = surfaces_.backgroundSurface;
    return ground.pixel(ground.width() == 1 ? 0 : x, y);
  }
  std::string Background(int x, int y) const { return testing::Rgb(Ground(x, y)); }
  std::string Face(int rank, Suit suit, int x, int y) const {
    return PixelAt(cache_.faceSheet, (rank - 1) * kCardWidth + x,
                   (SuitCode(suit) - 1) * kCardHeight + y);
  }
  std::string Back(int x, int y) const { return PixelAt(cache_.cardBack, x, y); }
  static int BaseX(int gridX) { return kOriginX + gridX * 16; }
  static int BaseY(int gridY) { return kOriginY + gridY * 16; }

  std::unique_ptr<Board> board_ = std::make_unique<Board>();
  Settings settings_;
  CardImageCache cache_;
  BoardSurfaces surfaces_;
};

TEST_F(BoardPaintTest, NoGameShowsOnlyTheBackground) {
  board_->game.isGameLoaded = false;
  Add(ObjectType::kTableau, 0, 0);
  Lay(0, {FaceUp(5, Suit::kHearts)});
  EXPECT_EQ(Paint({kWidth, kHeight, 30, 20}), QRect(0, 0, kWidth, kHeight - 20));
  EXPECT_EQ(Screen(BaseX(0) + 48, BaseY(0) + 74), Background(BaseX(0) + 48, BaseY(0) + 74));
  // The gradient runs over the screen height: row 300 of 600 is half way.
  EXPECT_EQ(Screen(5, 300), Rgb(qRgb(0, 96, 0)));

  settings_.backgroundFade = OnOff::kOff;
  settings_.backgroundColor = static_cast<int32_t>(MakeColor(9, 8, 7));
  Paint();
  EXPECT_EQ(Screen(5, 300), Rgb(qRgb(9, 8, 7)));
}

TEST_F(BoardPaintTest, ReturnsTheAreaBetweenToolBarAndStatusBar) {
  Add(ObjectType::kCell, 0, 0);
  EXPECT_EQ(Paint({kWidth, kHeight, 0, 0}), QRect(0, 0, kWidth, kHeight));
  EXPECT_EQ(Paint({700, 500, 30, 20}), QRect(0, 30, 700, 450));
}

TEST_F(BoardPaintTest, TableauShowsBacksAndFacesAtTheirCardRects) {
  Add(ObjectType::kTableau, 2, 1);
  Lay(0, {FaceDown(3, Suit::kClubs), FaceDown(9, Suit::kHearts), FaceUp(12, Suit::kSpades)});
  Paint();
  Rect strip = CardRect(board_->layout, board_->game, 0, 0, true);
  Rect top = CardRect(board_->layout, board_->game, 0, 2, true);
  ASSERT_EQ(strip.height(), 29 + 8);
  EXPECT_EQ(Screen(strip.left + 48, strip.top + 5), Back(48, 5));
  EXPECT_EQ(Screen(top.left + 48, top.top + 74), Face(12, Suit::kSpades, 48, 74));
  EXPECT_EQ(Screen(top.left + 20, top.top + 140), Face(12, Suit::kSpades, 20, 140));
  EXPECT_EQ(Screen(top.left + 48, top.bottom), Background(top.left + 48, top.bottom));
}

TEST_F(BoardPaintTest, EmptyObjectsShowTheirMarkers) {
  BoardObject& foundation = Add(ObjectType::kFoundation, 0, 0);
  foundation.startRank = kAce;
  foundation.startSuit = Suit::kSpades;
  BoardObject& cell = Add(ObjectType::kCell, 10, 0);
  cell.startRank = kRankAny;
  BoardObject& king = Add(ObjectType::kTableau, 20, 0);
  king.startRank = kKing;
  BoardObject& none = Add(ObjectType::kTableau, 30, 0);
  none.startRank = kRankNoneStored;
  Paint();
  int d = (kCardHeight - kCardWidth) / 2;
  // The ace marker's corner, and the spade marker's middle square over it.
  EXPECT_EQ(Screen(BaseX(0) + 10, BaseY(0) + 12), PixelAt(cache_.rankMarkers, 96 + 10, 12));
  EXPECT_EQ(Screen(BaseX(0) + 48, BaseY(0) + 74), PixelAt(cache_.suitMarkers, 2 * 96 + 48, 74));
  EXPECT_EQ(Screen(BaseX(0) + 2, BaseY(0) + d), PixelAt(cache_.suitMarkers, 2 * 96 + 2, d));
  EXPECT_EQ(Screen(BaseX(10) + 30, BaseY(0) + 60), PixelAt(cache_.rankMarkers, 30, 60));
  EXPECT_EQ(Screen(BaseX(20) + 10, BaseY(0) + 12), PixelAt(cache_.rankMarkers, 13 * 96 + 10, 12));
  // NONE addresses no rank marker: the object shows its bare place.
  EXPECT_EQ(Screen(BaseX(30) + 48, BaseY(0) + 74),
            PixelAt(cache_.stockMarkers, kBarePlaceMarker * 96 + 48, 74));
}

TEST_F(BoardPaintTest, EmptyStockShowsItsRedealStateOnlyWithAWaste) {
  struct Case {
    bool withWaste;
    int32_t maxRedial;
    QRgb expected;  // 0: the background
  };
  for (Case c : {Case{true, 0, qRgb(225, 75, 75)}, Case{true, -1, qRgb(111, 184, 56)},
                 Case{true, 2, qRgb(111, 184, 56)}, Case{false, -1, 0}}) {
    EditDefinition(board_->game).objectCount = 0;
    Add(ObjectType::kStock, 0, 0);
    board_->game.position.maxRedial = c.maxRedial;
    if (c.withWaste) Add(ObjectType::kWaste, 8, 0);
    Paint();
    std::string expected =
        c.expected != 0 ? Rgb(c.expected) : Background(BaseX(0) + 48, BaseY(0) + 74);
    EXPECT_EQ(Screen(BaseX(0) + 48, BaseY(0) + 74), expected) << c.withWaste << " " << c.maxRedial;
  }
}

TEST_F(BoardPaintTest, StockOfTwentyFourShowsItsTopBackTwentyThreePixelsDown) {
  Add(ObjectType::kStock, 0, 0);
  for (int k = 0; k < 24; ++k) Lay(0, {FaceUp(k % 13 + 1, static_cast<Suit>(k % 4 + 1))});
  Paint();
  int x = BaseX(0) + 48;
  int y = BaseY(0);
  EXPECT_EQ(Screen(x, y + 23 + 74), Back(48, 74));  // always backs, whatever the side
  EXPECT_EQ(Screen(x, y + 23 + 147), Back(48, 147));
  EXPECT_EQ(Screen(x, y + 23 + 148), Background(x, y + 23 + 148));
  EXPECT_EQ(Screen(x, y), Back(48, 0));  // the bottom strip's top edge
}

TEST_F(BoardPaintTest, WasteFansTheLatestDealtCards) {
  Add(ObjectType::kWaste, 0, 0);
  for (int k = 0; k < 5; ++k) Lay(0, {FaceDown(k + 1, Suit::kHearts)});
  for (int k = 2; k < 5; ++k) Flag(0, k, true);
  Paint();
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(Screen(BaseX(0) + j * 19 + 10, BaseY(0) + 74), Face(3 + j, Suit::kHearts, 10, 74))
        << j;
  }
  EXPECT_EQ(Screen(BaseX(0) + 2 * 19 + 90, BaseY(0) + 74), Face(5, Suit::kHearts, 90, 74));

  // Without flagged cards only the top card shows, at the base.
  for (int k = 0; k < 5; ++k) Flag(0, k, false);
  Paint();
  EXPECT_EQ(Screen(BaseX(0) + 10, BaseY(0) + 74), Face(5, Suit::kHearts, 10, 74));
  EXPECT_EQ(Screen(BaseX(0) + 100, BaseY(0) + 74), Background(BaseX(0) + 100, BaseY(0) + 74));
}

TEST_F(BoardPaintTest, ReserveFansDownUnlessCompact) {
  Add(ObjectType::kReserve, 0, 0);
  Add(ObjectType::kReserve, 10, 0).isCompact = true;
  for (int reserve : {0, 1})
    Lay(reserve, {FaceUp(1, Suit::kClubs), FaceUp(2, Suit::kClubs), FaceDown(3, Suit::kClubs)});
  Paint();
  EXPECT_EQ(Screen(BaseX(0) + 48, BaseY(0) + 10), Face(1, Suit::kClubs, 48, 10));
  EXPECT_EQ(Screen(BaseX(0) + 48, BaseY(0) + 29 + 10), Face(2, Suit::kClubs, 48, 10));
  EXPECT_EQ(Screen(BaseX(0) + 48, BaseY(0) + 58 + 74), Back(48, 74));
  EXPECT_EQ(Screen(BaseX(10) + 48, BaseY(0) + 10), Back(48, 10));
  EXPECT_EQ(Screen(BaseX(10) + 48, BaseY(0) + 148 + 5), Background(BaseX(10) + 48, BaseY(0) + 153));
}

TEST_F(BoardPaintTest, HoverHighlightFramesWhatAPressWouldTake) {
  settings_.highlight = Highlight::kWideBorder;
  settings_.borderColor = static_cast<int32_t>(MakeColor(1, 2, 3));
  Add(ObjectType::kCell, 0, 0);
  Lay(0, {FaceUp(7, Suit::kDiamonds)});
  board_->drag.cursorPos = Point{BaseX(0) + 40, BaseY(0) + 40};
  Paint();
  EXPECT_EQ(Screen(BaseX(0) - 2, BaseY(0) + 74), Rgb(qRgb(1, 2, 3)));
  EXPECT_EQ(Screen(BaseX(0) + 48, BaseY(0) + 148 + 1), Rgb(qRgb(1, 2, 3)));

  board_->drag.cursorPos = Point{BaseX(0) + 200, BaseY(0) + 40};
  Paint();
  EXPECT_EQ(Screen(BaseX(0) - 2, BaseY(0) + 74), Background(BaseX(0) - 2, BaseY(0) + 74));
}

TEST_F(BoardPaintTest, DraggedGroupWithSoftShadowAndTheDropTargetFrame) {
  settings_.shadow = Shadow::kSoft;
  settings_.highlight = Highlight::kWideBorder;
  settings_.borderColor = static_cast<int32_t>(MakeColor(1, 2, 3));
  Add(ObjectType::kCell, 0, 0);
  board_->drag.dragCards[0] = FaceUp(9, Suit::kSpades);
  board_->drag.dragCards[1] = FaceUp(8, Suit::kHearts);
  board_->drag.dragCards[2] = FaceUp(7, Suit::kClubs);
  // Cards are held: the hover highlight and the labels are not drawn.
  board_->infoCountdown = 5;
  board_->drag.grabOffset = Point{20, 30};
  int gx = 300;
  int gy = 100;
  board_->drag.cursorPos = Point{gx + 20, gy + 30};
  Paint();
  EXPECT_EQ(Screen(gx + 48, gy + 10), Face(9, Suit::kSpades, 48, 10));
  EXPECT_EQ(Screen(gx + 48, gy + 29 + 10), Face(8, Suit::kHearts, 48, 10));
  EXPECT_EQ(Screen(gx + 48, gy + 58 + 100), Face(7, Suit::kClubs, 48, 100));
  // The shadow of 96 x (2 * 29 + 148) lies 10 pixels right of and below the group.
  int s = kCardWidth / 9;
  QRgb beside = surfaces_.backBuffer.pixel(gx + kCardWidth + 5, gy + 100);
  QRgb ground = Ground(gx + kCardWidth + 5, gy + 100);
  EXPECT_LT(qGreen(beside), qGreen(ground) * 3 / 4);
  EXPECT_EQ(Screen(gx + kCardWidth + s, gy + 100), Background(gx + kCardWidth + s, gy + 100));
  EXPECT_EQ(Screen(gx + 48, gy + 2 * 29 + kCardHeight + s),
            Background(gx + 48, gy + 2 * 29 + kCardHeight + s));
  EXPECT_NE(Screen(gx + 48, gy + 2 * 29 + kCardHeight + s - 3),
            Background(gx + 48, gy + 2 * 29 + kCardHeight + s - 3));
  // The empty cell is no drop target while the group is far away; over it, it is framed.
  EXPECT_EQ(Screen(BaseX(0) - 2, BaseY(0) + 74), Background(BaseX(0) - 2, BaseY(0) + 74));
  board_->drag.dragCards[1] = Card{};
  board_->drag.dragCards[2] = Card{};
  board_->drag.cursorPos = Point{BaseX(0) + 20 + 10, BaseY(0) + 30 + 10};
  Paint();
  EXPECT_EQ(Screen(BaseX(0) - 2, BaseY(0) + 74), Rgb(qRgb(1, 2, 3)));
}

TEST_F(BoardPaintTest, InfoLabelsLieAcrossTheTopOfEachBase) {
  Add(ObjectType::kTableau, 0, 2);
  board_->infoCountdown = 3;
  Paint();
  int left = BaseX(0) + (kCardWidth - 72) / 2 - 2;
  int top = BaseY(2) - 10;
  EXPECT_EQ(Screen(left, top + 10), Rgb(qRgb(0, 128, 255)));
  EXPECT_EQ(Screen(left + 71, top + 10), Rgb(qRgb(0, 128, 255)));
  EXPECT_EQ(Screen(left + 2, top + 2), Rgb(qRgb(255, 255, 255)));
  // Its shadow, 4 pixels right of and below it.
  QRgb shade = surfaces_.backBuffer.pixel(left + 73, top + 5);
  EXPECT_LT(qGreen(shade), qGreen(Ground(left + 73, top + 5)));
  bool hasText = false;
  for (int x = left + 1; x < left + 71; ++x) {
    for (int y = top + 1; y < top + 19; ++y)
      hasText |= qGray(surfaces_.backBuffer.pixel(x, y)) < 80;
  }
  EXPECT_TRUE(hasText);
}

TEST_F(BoardPaintTest, OutOfRangeValuesDrawNothingAndStayInsideTheBuffer) {
  Add(ObjectType::kCell, 0, 0);
  Lay(0, {Card{static_cast<Suit>(9), 14, Side::kFaceUp}});  // no such suit or rank
  Add(ObjectType::kFoundation, 10, 0).startRank = kRankNone;
  Add(static_cast<ObjectType>(99), 20, 0);
  Lay(2, {FaceUp(1, Suit::kHearts)});  // unknown type
  board_->drag.dragCards[0] = FaceUp(1, Suit::kHearts);
  board_->drag.grabOffset = Point{-5000, 5000};  // the held group lies off the screen
  settings_.shadow = Shadow::kSoft;
  Paint({kWidth * 2, kHeight * 2, 0, 0});  // a client larger than the buffer
  for (int gridX : {0, 20}) {
    EXPECT_EQ(Screen(BaseX(gridX) + 48, BaseY(0) + 74),
              Background(BaseX(gridX) + 48, BaseY(0) + 74))
        << gridX;
  }
  // A start rank past the markers shows the bare place.
  EXPECT_EQ(Screen(BaseX(10) + 48, BaseY(0) + 74),
            PixelAt(cache_.stockMarkers, kBarePlaceMarker * 96 + 48, 74));
}

// The width of the warning's white box on row y.
// The background and piles are kept between paints; whatever they are drawn from changes,
// every paint after it shows the board exactly as a first paint on fresh surfaces would:
// the first drawing them straight, the second keeping them, the third copying what it kept.
TEST_F(BoardPaintTest, RepaintsShowEveryChangeAsAFirstPaintWould) {
  const int tableau = 0;
  const int waste = 1;
  Add(ObjectType::kTableau, 0, 1);
  Lay(tableau, {FaceDown(3, Suit::kClubs), FaceUp(9, Suit::kHearts)});
  Add(ObjectType::kWaste, 8, 1);
  Lay(waste, {FaceUp(2, Suit::kSpades)});
  Position& position = board_->game.position;
  PaintFrame frame{kWidth, kHeight, 0, 0};
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"the back rebuilt alone",
       [&] {
         settings_.suitColor = static_cast<int32_t>(MakeColor(200, 0, 0));
         settings_.suitType = Fill::kColor;
         RebuildCardBack(cache_, settings_);
       }},
      {"a card turned face up",
       [&] {
         Card card = position.card(tableau, 0);
         card.side = Side::kFaceUp;
         position.SetCard(tableau, 0, card);
       }},
      {"a card moved to another pile", [&] { position.Push(waste, position.Pop(tableau)); }},
      {"the latest dealt cards",
       [&] {
         Flag(waste, 1, true);
         Flag(waste, 0, true);
       }},
      {"the board moved", [&] { board_->layout.originX += 32; }},
      {"the background colour",
       [&] {
         settings_.backgroundFade = OnOff::kOff;
         settings_.backgroundColor = static_cast<int32_t>(MakeColor(9, 8, 7));
       }},
      {"the card set, its images rebuilt",
       [&] {
         settings_.cardSet = CardSet::kSatin;
         RebuildCardImages(cache_, *board_, settings_);
       }},
      {"the fit scale",
       [&] {
         frame.board = BoardTransform{0.75, 20, 10};
       }},
  };
  Paint(frame);
  Paint(frame);  // the first change meets a board kept from before
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const QImage before = surfaces_.backBuffer.copy();
    change.apply();
    BoardSurfaces fresh;
    RebuildBackgroundSurfaces(fresh, testing::BuiltArtFolder(), QSize(kWidth, kHeight), settings_);
    PaintBoard(fresh, cache_, *board_, settings_, frame);
    for (int paint = 1; paint <= 3; ++paint) {
      SCOPED_TRACE("paint " + std::to_string(paint) + " after the change");
      // Something drawn over the back buffer in between (a drag, a frame) never stays.
      surfaces_.backBuffer.fill(Qt::magenta);
      const QRect area = Paint(frame);
      EXPECT_NE(surfaces_.backBuffer.copy(area), before.copy(area)) << "the change shows nothing";
      EXPECT_EQ(surfaces_.backBuffer.copy(area), fresh.backBuffer.copy(area));
    }
  }
}

int WhiteRun(const QImage& image, int y) {
  int run = 0;
  while (run + 1 < image.width() && image.pixel(run + 1, y) == 0xFFFFFFFFu) ++run;
  return run;
}

TEST_F(BoardPaintTest, TooSmallWindowShowsTheWarningWithTheHintAboveTheSmallestSize) {
  Add(ObjectType::kTableau, 40, 0);  // right edge 40 * 16 + 96 = 736 (+ 24 margin) at size 1
  Paint({700, 500, 30, 0});
  int withHint = WhiteRun(surfaces_.backBuffer, 31);
  bool red = false;
  for (int x = 1; x < withHint; ++x) {
    for (int y = 31; y < 50; ++y) red |= surfaces_.backBuffer.pixel(x, y) == qRgb(255, 0, 0);
  }
  EXPECT_TRUE(red);
  EXPECT_GT(withHint, 200);

  settings_.cardSize = CardSize::kSmall;  // the smallest size: no hint
  Paint({520, 500, 30, 0});
  int withoutHint = WhiteRun(surfaces_.backBuffer, 31);
  EXPECT_GT(withoutHint, 200);
  EXPECT_LT(withoutHint, withHint);

  settings_.cardSize = CardSize::kMedium;
  Paint({kWidth, kHeight, 30, 0});
  EXPECT_EQ(WhiteRun(surfaces_.backBuffer, 31), 0);
}

}  // namespace
}  // namespace tarnwick
