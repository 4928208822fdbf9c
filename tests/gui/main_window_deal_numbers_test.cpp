// SPDX-License-Identifier: GPL-3.0-or-later
// Deal numbers in the window: shown beside the time, replayed by Restart this deal, typed
// into Select deal, carried by saved games, and the same deals tarnwick-cli prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdlib>

#include "app/qt/command_ids.h"
#include "app/qt/select_deal_dialog.h"
#include "dialog_test_support.h"
#include "engine/classic_deal.h"
#include "saves/load_saved_game.h"
#include "saves/qt/load_game_dialog.h"
#include "saves/saved_game_format.h"
#include "window_test_support.h"

namespace tarnwick::testing {
namespace {

class DealNumbersTest : public ::testing::Test {
 protected:
  WindowWorkDir dir{{"window_play.txt"}};
  void SetUp() override { dir.WriteSettingsLines({"[LAST]", "GAME = window_play"}); }
};

std::string Position(WindowUnderTest& app) {
  return ComposeSavedGameText(app.board().game, app.board().progress.currentGame).str();
}

// Types text into the Select deal dialog once it opens and presses OK (or Cancel when OK
// is greyed); records whether OK was available.
void AnswerSelectDeal(const QString& text, bool* okEnabled = nullptr) {
  WhenModalOpens<SelectDealDialog>([text, okEnabled](SelectDealDialog& dialog) {
    dialog.field().setText(text);
    if (okEnabled != nullptr) *okEnabled = dialog.okButton().isEnabled();
    if (dialog.okButton().isEnabled()) {
      dialog.okButton().click();
    } else {
      dialog.reject();
    }
  });
}

TEST_F(DealNumbersTest, RestartThisDealReplaysItAndRestartDealsAnother) {
  WindowUnderTest app(dir);
  ASSERT_TRUE(app.board().game.dealNumber.has_value());
  const uint32_t number = *app.board().game.dealNumber;
  EXPECT_EQ(app.window().dealText(), QStringLiteral("Deal %1").arg(number));
  const std::string dealt = Position(app);

  app.window().RunCommand(kCmdRestart);
  ASSERT_NE(app.board().game.dealNumber, number);
  EXPECT_NE(Position(app), dealt);
  EXPECT_EQ(app.window().dealText(), QStringLiteral("Deal %1").arg(*app.board().game.dealNumber));

  // Played a little, then back to the deal of that number, without its moves.
  const uint32_t second = *app.board().game.dealNumber;
  const std::string secondDealt = Position(app);
  const QPoint stock = app.TopCardCentre(0);
  app.Press(Qt::LeftButton, stock);
  app.Release(Qt::LeftButton, stock);
  ASSERT_TRUE(app.window().menuAction(kCmdUndo)->isEnabled());
  ASSERT_NE(Position(app), secondDealt);
  app.window().RunCommand(kCmdRestartDeal);
  EXPECT_EQ(app.board().game.dealNumber, second);
  EXPECT_EQ(Position(app), secondDealt);
  EXPECT_FALSE(app.window().menuAction(kCmdUndo)->isEnabled());

  AnswerSelectDeal(QString::number(number));
  app.window().RunCommand(kCmdSelectDeal);
  EXPECT_EQ(app.board().game.dealNumber, number);
  EXPECT_EQ(Position(app), dealt);
}

TEST(SelectDealDialogTest, AcceptsExactlyTheThirtyTwoBitNumbers) {
  struct Case {
    const char* text;
    std::optional<uint32_t> number;
  };
  const Case cases[] = {
      {"0", 0u},
      {"4294967295", 4294967295u},
      {"007", 7u},
      {"4294967296", std::nullopt},
      {"99999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"12 ", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDealNumber(QString::fromLatin1(c.text)), c.number) << c.text;
  }
  // The field starts with the current number; OK follows the field.
  SelectDealDialog dialog(nullptr, 123u);
  EXPECT_EQ(dialog.field().text().toStdString(), "123");
  EXPECT_TRUE(dialog.okButton().isEnabled());
  dialog.field().setText(QStringLiteral("4294967296"));
  EXPECT_FALSE(dialog.okButton().isEnabled());
  dialog.field().setText(QString());
  EXPECT_FALSE(dialog.okButton().isEnabled());
  SelectDealDialog unknown(nullptr, std::nullopt);
  EXPECT_TRUE(unknown.field().text().isEmpty());
  EXPECT_FALSE(unknown.okButton().isEnabled());
}

TEST(SelectDealDialogTest, TakesAClassicNumberOnlyWhereTheGameDoes) {
  struct Case {
    const char* text;
    std::optional<uint32_t> number;
  };
  const Case cases[] = {
      {"#1", 1u},
      {"#2147483647", 2147483647u},
      {"#0", std::nullopt},
      {"#2147483648", std::nullopt},
      {"617", std::nullopt},
      {"#", std::nullopt},
      {"# 5", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseClassicDealNumber(QString::fromLatin1(c.text)), c.number) << c.text;
  }
  SelectDealDialog classic(nullptr, std::nullopt, SelectDealDialog::Classic::kTaken);
  classic.field().setText(QStringLiteral("#617"));
  ASSERT_TRUE(classic.choice().has_value());
  EXPECT_EQ(classic.choice()->kind, DealChoice::Kind::kClassic);
  EXPECT_EQ(classic.choice()->number, 617u);
  classic.field().setText(QStringLiteral("617"));
  EXPECT_EQ(classic.choice()->kind, DealChoice::Kind::kOwn);
  // Elsewhere the # cannot even be typed.
  SelectDealDialog own(nullptr, std::nullopt);
  own.field().setText(QStringLiteral("#617"));
  EXPECT_FALSE(own.okButton().isEnabled());
}

// The deals players share by number: #617 in FreeCell is the deal the classic numbering
// gives, shown as such and replayed by Restart this deal.
TEST(ClassicDealWindowTest, SelectDealTakesAClassicNumberInFreeCell) {
  WindowWorkDir dir;
  dir.Write("Script/FreeCell.txt", ReadFile(ShippedDataDir() / "Script" / "FreeCell.txt"));
  dir.WriteSettingsLines({"[PLAY]", "ANIMATION = 0", "[LAST]", "GAME = FreeCell"});
  WindowUnderTest app(dir);
  AnswerSelectDeal(QStringLiteral("#617"));
  app.window().RunCommand(kCmdSelectDeal);
  auto expected = std::make_unique<GameState>(app.board().game);
  ASSERT_TRUE(LayClassicDeal(*expected, 617));
  EXPECT_TRUE(SamePiles(app.board().game, *expected));
  EXPECT_EQ(app.window().dealText().toStdString(), "Deal #617");
  EXPECT_FALSE(app.window().menuAction(kCmdUndo)->isEnabled());
  const QPoint top = app.TopCardCentre(8);
  app.Press(Qt::RightButton, top);
  app.Release(Qt::RightButton, top);
  app.window().RunCommand(kCmdRestartDeal);
  EXPECT_TRUE(SamePiles(app.board().game, *expected));
  EXPECT_EQ(app.window().dealText().toStdString(), "Deal #617");
  app.window().RunCommand(kCmdRestart);
  EXPECT_EQ(app.window().dealText(), QStringLiteral("Deal %1").arg(*app.board().game.dealNumber));
}

// A saved game loaded over a classic deal brings its own deal: Restart this deal replays
// that one, not the classic deal before it.
TEST(ClassicDealWindowTest, ASavedGameLoadedOverAClassicDealIsItsOwnDeal) {
  WindowWorkDir dir;
  dir.Write("Script/FreeCell.txt", ReadFile(ShippedDataDir() / "Script" / "FreeCell.txt"));
  dir.WriteSettingsLines({"[PLAY]", "ANIMATION = 0", "[LAST]", "GAME = FreeCell"});
  WindowUnderTest app(dir);
  const uint32_t number = *app.board().game.dealNumber;
  const std::string saved = Position(app);
  dir.Write("Save/own deal.twk", saved);
  AnswerSelectDeal(QStringLiteral("#617"));
  app.window().RunCommand(kCmdSelectDeal);
  ASSERT_EQ(app.window().dealText().toStdString(), "Deal #617");

  WhenModalOpens<LoadGameDialog>([](LoadGameDialog& dialog) {
    dialog.list().setCurrentRow(0);
    if (!dialog.okButton().isEnabled()) {
      ADD_FAILURE() << "the saved game is not listed";
      dialog.reject();
    }
    dialog.okButton().click();
  });
  app.window().RunCommand(kCmdLoad);
  EXPECT_EQ(Position(app), saved);
  EXPECT_EQ(app.window().dealText(), QStringLiteral("Deal %1").arg(number));
  app.window().RunCommand(kCmdRestartDeal);
  EXPECT_EQ(Position(app), saved);
}

TEST_F(DealNumbersTest, ANumberOutOfRangeDealsNothing) {
  WindowUnderTest app(dir);
  const std::optional<uint32_t> before = app.board().game.dealNumber;
  bool okEnabled = true;
  AnswerSelectDeal(QStringLiteral("4294967296"), &okEnabled);
  app.window().RunCommand(kCmdSelectDeal);
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(app.board().game.dealNumber, before);
}

// The window's deal N is the deal tarnwick-cli prints for --seed N, card for card.
TEST_F(DealNumbersTest, TheWindowDealsWhatTheCommandLinePrints) {
  WindowUnderTest app(dir);
  for (uint32_t number : {0u, 77u, 4294967295u}) {
    AnswerSelectDeal(QString::number(number));
    app.window().RunCommand(kCmdSelectDeal);
    ASSERT_EQ(app.board().game.dealNumber, number);
    const std::string command =
        "cd '" + dir.path().string() + "' && '" + std::string(TARNWICK_DIST_DIR) +
        "/tarnwick-cli' deal window_play.txt --seed " + std::to_string(number) + " > cli.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    EXPECT_EQ(dir.Read("cli.txt"), Position(app)) << number;
  }
}

// A saved game brings its deal back; one saved without a number (an older file) leaves
// nothing to replay, and Restart this deal is greyed.
TEST_F(DealNumbersTest, SavedGamesKeepTheirDeal) {
  WindowUnderTest app(dir);
  const uint32_t number = *app.board().game.dealNumber;
  const std::string saved = Position(app);
  dir.Write("Save/with number", saved);
  std::string older = saved;
  older.erase(older.find("DEAL = "),
              older.find("\r\n", older.find("DEAL = ")) + 2 - older.find("DEAL = "));
  dir.Write("Save/without number", older);
  const Folders folders = FoldersIn(dir.path());

  app.window().RunCommand(kCmdRestart);
  ASSERT_NE(app.board().game.dealNumber, number);
  ASSERT_TRUE(LoadSavedGame(app.board(), app.window().host(), folders, "with number", [] {}).ok());
  app.window().RefreshCommandStates();
  EXPECT_EQ(app.board().game.dealNumber, number);
  EXPECT_EQ(app.window().dealText(), QStringLiteral("Deal %1").arg(number));
  EXPECT_TRUE(app.window().menuAction(kCmdRestartDeal)->isEnabled());

  ASSERT_TRUE(
      LoadSavedGame(app.board(), app.window().host(), folders, "without number", [] {}).ok());
  app.window().RefreshCommandStates();
  EXPECT_FALSE(app.board().game.dealNumber.has_value());
  EXPECT_TRUE(app.window().dealText().isEmpty());
  EXPECT_FALSE(app.window().menuAction(kCmdRestartDeal)->isEnabled());
  EXPECT_EQ(Position(app), older);
}

}  // namespace
}  // namespace tarnwick::testing
