// SPDX-License-Identifier: GPL-3.0-or-later
// tarnwick-cli autoplay: its lines, figures that do not depend on the threads, and the
// promise that following the hints never goes round in circles.
#include "cli/autoplay.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "cli_run.h"

namespace tarnwick::testing {
namespace {

TEST(AutoplayLineTest, PrintsTheExactForms) {
  cli::AutoplayTally tally;
  tally.won = 2;
  tally.stuck = 1;
  EXPECT_EQ(cli::AutoplayLine("Klondike", tally),
            "Klondike: 3 deals, 2 won by hints (66.7 %), 1 stuck, 0 loops");
  EXPECT_EQ(cli::AutoplayLine("Golf", cli::AutoplayTally{}),
            "Golf: 0 deals, 0 won by hints (0.0 %), 0 stuck, 0 loops");
  EXPECT_EQ(cli::AutoplayGameLine("Golf", 7, cli::AutoplayGame{cli::AutoplayEnd::kNoMoves, 31}),
            "Golf, deal 7: stuck, no moves left, after 31 moves");
  tally.stuckWithMoves = 1;
  EXPECT_EQ(cli::AutoplayCsvLine("Baker's Game, easy", tally),
            "\"Baker's Game, easy\",3,2,66.667,1,0,1");
}

TEST(AutoplayTallyTest, CountsEachEndOnce) {
  cli::AutoplayTally tally;
  for (cli::AutoplayEnd end :
       {cli::AutoplayEnd::kWon, cli::AutoplayEnd::kLost, cli::AutoplayEnd::kNoMoves,
        cli::AutoplayEnd::kNoProgress, cli::AutoplayEnd::kRefused, cli::AutoplayEnd::kTooLong,
        cli::AutoplayEnd::kLoop})
    tally.Add(cli::AutoplayGame{end, 1});
  EXPECT_EQ(tally.deals(), 7);
  EXPECT_EQ(tally.won, 1);
  EXPECT_EQ(tally.loops, 1);
  EXPECT_EQ(tally.stuck, 5);
  // Stuck with a move left and no proof of the loss: no progress, refused, too long.
  EXPECT_EQ(tally.stuckWithMoves, 3);
}

// A cap on positions alone makes every hint, and so every game, the same on any machine and
// with any number of threads; a game with hidden cards, where the hint guesses, too.
TEST(AutoplayCommandTest, PlaysEveryDealTheSameWithAnyNumberOfThreads) {
  const std::string scripts = "FreeCell.txt --seeds 1-4 --nodes 1500";
  const CliRun one = RunShippedCli("autoplay " + scripts + " --jobs 1 --verbose");
  const CliRun three = RunShippedCli("autoplay " + scripts + " --jobs 3 --verbose");
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.err, "");
  EXPECT_EQ(one.out, three.out);
  const std::regex game(
      R"(^(FreeCell|Golf): 4 deals, (\d) won by hints \(\d+\.\d %\), (\d) stuck, 0 loops$)");
  const std::regex deal(R"(^(FreeCell|Golf), deal [1-4]: (won|stuck, [a-z ,]+) after \d+ moves$)");
  int games = 0;
  int deals = 0;
  size_t start = 0;
  while (start < one.out.size()) {
    const size_t end = one.out.find('\n', start);
    const std::string line = one.out.substr(start, end - start);
    start = end + 1;
    if (std::regex_match(line, game)) {
      ++games;
    } else {
      EXPECT_TRUE(std::regex_match(line, deal)) << line;
      ++deals;
    }
  }
  EXPECT_EQ(games, 1);
  EXPECT_EQ(deals, 4);
  const std::string golf = "autoplay Golf.txt --seeds 5-5 --nodes 1000 --verbose";
  EXPECT_EQ(RunShippedCli(golf).out, RunShippedCli(golf + " --jobs 2").out);
}

TEST(AutoplayCommandTest, RefusesWhatItCannotPlay) {
  struct Case {
    const char* args;
    const char* says;
  };
  const Case cases[] = {
      {"autoplay Golf.txt", "autoplay needs --seeds A-B"},
      {"autoplay Golf.txt --seeds 1-2 --position", "unknown option --position"},
      {"autoplay Golf.txt --seeds 5-2", "--seeds needs A-B"},
      {"autoplay", "no script named"},
  };
  for (const Case& c : cases) {
    const CliRun run = RunShippedCli(c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
  }
  const CliRun missing = RunShippedCli("autoplay Nothing.txt --seeds 1-2");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Nothing.txt: "), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace tarnwick::testing
