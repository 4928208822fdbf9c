// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of a run, fed as the window feeds them: after every input and on a win,
// with the real engine dealing and playing.
#include "library/statistics_session.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/autoplay.h"
#include "engine/history.h"
#include "engine/moves.h"
#include "engine/script_loader.h"
#include "library/statistics_file.h"
#include "support/test_support.h"

namespace tarnwick {
namespace {

// Tells the session of a win from inside the engine, as the window's host does.
class WinReportingHost : public testing::RecordingHost {
 public:
  StatisticsSession* session = nullptr;
  const Board* board = nullptr;
  void GameWon() override {
    RecordingHost::GameWon();
    if (session != nullptr) session->NoteWin(*board);
  }
};

class StatisticsSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write("Script/Mini.txt", testing::ReadFile(testing::FixturesDir() / "saves" / "Mini.txt"));
    dir.Write("Script/Nearly.txt",
              testing::ReadFile(testing::FixturesDir() / "window_nearly_won.txt"));
    board->history.Allocate();
    board->random.Seed(7);
    host.board = board.get();
  }

  std::unique_ptr<StatisticsSession> Start() {
    auto session = std::make_unique<StatisticsSession>(dir.path());
    host.session = session.get();
    return session;
  }

  void Deal(const char* game, StatisticsSession& session) {
    ASSERT_TRUE(LoadGameScript(*board, host, dir.ScriptFolder(), game).ok());
    session.NoteInput(*board);
  }

  // The one move that wins Nearly: its last card from the tableau to the foundation.
  void WinNearly(StatisticsSession& session, ElapsedTime time) {
    board->elapsed = time;
    ASSERT_TRUE(LiftCards(*board, host, 1, 1, 0, Point{}));
    DropHeldCards(*board, host, 0);
    session.NoteInput(*board);
  }

  const GameRecord& Record(const StatisticsSession& session, std::string_view name) {
    const GameRecord* record = FindGame(session.statistics(), name);
    static const GameRecord kNone;
    return record != nullptr ? *record : kNone;
  }

  testing::TempDir dir;
  WinReportingHost host;
  std::unique_ptr<Board> board = std::make_unique<Board>();
};

TEST_F(StatisticsSessionTest, AGameCountsAsPlayedOnlyOnceAMoveWasMade) {
  auto session = Start();
  Deal("Mini.txt", *session);
  session->NoteInput(*board);  // a press that did nothing
  EXPECT_EQ(FindGame(session->statistics(), "Mini"), nullptr);

  ClickStock(*board, host, 0);  // a stock deal is a move
  session->NoteInput(*board);
  EXPECT_EQ(Record(*session, "Mini").played, 1);
  EXPECT_TRUE(Record(*session, "Mini").inPlay);
  // Further moves, and undoing all of them, count nothing more.
  ClickStock(*board, host, 0);
  session->NoteInput(*board);
  Undo(*board, host);
  Undo(*board, host);
  session->NoteInput(*board);
  EXPECT_EQ(Record(*session, "Mini").played, 1);
  // Written at once, so that a crash keeps it.
  EXPECT_EQ(ParseStatistics(dir.Read("statistics.ini")).games.at(0).played, 1);
}

TEST_F(StatisticsSessionTest, AWinCountsWithItsTimeAndTheStreakGrows) {
  auto session = Start();
  for (int seconds : {75, 60}) {
    Deal("Nearly.txt", *session);
    WinNearly(*session, ElapsedTime{0, 0, seconds});
    EXPECT_EQ(host.restartsPosted, seconds == 75 ? 1 : 2);
  }
  const GameRecord& nearly = Record(*session, "Nearly");
  EXPECT_EQ(nearly.played, 2);
  EXPECT_EQ(nearly.won, 2);
  EXPECT_EQ(nearly.currentStreak, 2);
  EXPECT_EQ(nearly.bestSeconds, 60);
  EXPECT_EQ(AverageWinSeconds(nearly), 67);
  EXPECT_FALSE(nearly.inPlay);
}

// Restart, another game or the end of the program after a move: played, and lost.
TEST_F(StatisticsSessionTest, AbandoningAGameAfterAMoveEndsTheStreak) {
  auto session = Start();
  Deal("Nearly.txt", *session);
  WinNearly(*session, ElapsedTime{0, 1, 0});
  ASSERT_EQ(Record(*session, "Nearly").currentStreak, 1);

  // A move, then a restart of the same game.
  Deal("Nearly.txt", *session);
  ASSERT_TRUE(LiftCards(*board, host, 1, 1, 0, Point{}));
  DropHeldCards(*board, host, -1);  // put back: no move
  session->NoteInput(*board);
  EXPECT_EQ(Record(*session, "Nearly").played, 1);
  Deal("Mini.txt", *session);
  ClickStock(*board, host, 0);
  session->NoteInput(*board);
  Deal("Nearly.txt", *session);  // Mini abandoned after a move
  EXPECT_EQ(Record(*session, "Mini").played, 1);
  EXPECT_FALSE(Record(*session, "Mini").inPlay);
  EXPECT_EQ(Record(*session, "Nearly").currentStreak, 1);  // Nearly was never moved

  ClickStock(*board, host, 0);  // Nearly has no stock: nothing happens
  session->NoteInput(*board);
  EXPECT_EQ(Record(*session, "Nearly").played, 1);
  Deal("Mini.txt", *session);
  ClickStock(*board, host, 0);
  session->NoteInput(*board);
  session->NoteExit();
  const Statistics written = ParseStatistics(dir.Read("statistics.ini"));
  EXPECT_EQ(FindGame(written, "Mini")->played, 2);
  EXPECT_FALSE(FindGame(written, "Mini")->inPlay);
  EXPECT_EQ(FindGame(written, "Nearly")->won, 1);
}

// The command that ends the program is an input like any other: the refresh that follows
// it must neither count the game again nor leave it in play.
TEST_F(StatisticsSessionTest, AnInputAfterTheEndCountsNothing) {
  auto session = Start();
  Deal("Mini.txt", *session);
  ClickStock(*board, host, 0);
  session->NoteInput(*board);
  session->NoteExit();
  session->NoteInput(*board);
  session->NoteExit();
  EXPECT_EQ(Record(*session, "Mini").played, 1);
  EXPECT_FALSE(Record(*session, "Mini").inPlay);
  EXPECT_EQ(dir.Read("statistics.ini").find("IN PLAY"), std::string::npos);
}

// A game the Demo played is not the player's: a win is not counted, a game in play is
// lost, and the next deal counts again.
TEST_F(StatisticsSessionTest, WhatTheDemoPlaysIsNotCounted) {
  auto session = Start();
  // The Demo wins a fresh deal: nothing is counted.
  Deal("Nearly.txt", *session);
  session->NoteDemoMove();
  WinNearly(*session, ElapsedTime{0, 1, 0});
  EXPECT_EQ(FindGame(session->statistics(), "Nearly"), nullptr);
  // The player's next deal counts as usual.
  Deal("Nearly.txt", *session);
  WinNearly(*session, ElapsedTime{0, 1, 0});
  EXPECT_EQ(Record(*session, "Nearly").won, 1);
  // The Demo takes over a game in play: lost, and its later moves and the next undo count
  // nothing.
  Deal("Mini.txt", *session);
  ClickStock(*board, host, 0);
  session->NoteInput(*board);
  session->NoteDemoMove();
  ClickStock(*board, host, 0);
  session->NoteInput(*board);
  Undo(*board, host);
  session->NoteInput(*board);
  EXPECT_EQ(Record(*session, "Mini").played, 1);
  EXPECT_EQ(Record(*session, "Mini").won, 0);
  EXPECT_FALSE(Record(*session, "Mini").inPlay);
  Deal("Mini.txt", *session);
  ClickStock(*board, host, 0);
  session->NoteInput(*board);
  EXPECT_EQ(Record(*session, "Mini").played, 2);
}

// A run killed in the middle of a game: the next one finds it in play and counts it lost.
TEST_F(StatisticsSessionTest, AGameLeftInPlayByACrashIsLostAtTheNextStart) {
  {
    auto session = Start();
    Deal("Nearly.txt", *session);
    WinNearly(*session, ElapsedTime{0, 1, 0});
    Deal("Nearly.txt", *session);
    board->elapsed = ElapsedTime{};
    ASSERT_TRUE(LiftCards(*board, host, 1, 1, 0, Point{}));
    DropHeldCards(*board, host, 0);  // the winning move, but the window never hears of it
    host.session = nullptr;
    Deal("Mini.txt", *session);
    ClickStock(*board, host, 0);
    session->NoteInput(*board);
    // No NoteExit: the process dies here.
  }
  EXPECT_NE(dir.Read("statistics.ini").find("IN PLAY = 1"), std::string::npos);
  auto next = Start();
  EXPECT_FALSE(Record(*next, "Mini").inPlay);
  EXPECT_EQ(Record(*next, "Mini").played, 1);
  EXPECT_EQ(dir.Read("statistics.ini").find("IN PLAY"), std::string::npos);
}

TEST_F(StatisticsSessionTest, ResetForgetsEverythingButTheGameInPlay) {
  auto session = Start();
  Deal("Nearly.txt", *session);
  WinNearly(*session, ElapsedTime{0, 1, 0});
  Deal("Mini.txt", *session);
  ClickStock(*board, host, 0);
  session->NoteInput(*board);
  session->Reset();
  ASSERT_EQ(session->statistics().games.size(), 1u);
  EXPECT_EQ(Record(*session, "Mini").played, 1);
  EXPECT_TRUE(Record(*session, "Mini").inPlay);
  EXPECT_EQ(ParseStatistics(dir.Read("statistics.ini")).games.size(), 1u);
}

// What cannot be read is not known to be empty: writing would lose it.
TEST_F(StatisticsSessionTest, AFileThatCannotBeReadIsNeverWritten) {
  std::filesystem::create_directories(dir.path() / "statistics.ini" / "inside");
  auto session = Start();
  EXPECT_FALSE(session->writable());
  Deal("Nearly.txt", *session);
  WinNearly(*session, ElapsedTime{0, 1, 0});
  session->NoteExit();
  EXPECT_EQ(Record(*session, "Nearly").won, 1);  // counted for the run all the same
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    ++entries;
  }
  EXPECT_EQ(entries, 2);  // Script/ and the unreadable statistics.ini, no temporary file
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "statistics.ini" / "inside"));
}

}  // namespace
}  // namespace tarnwick
