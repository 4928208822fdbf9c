// SPDX-License-Identifier: GPL-3.0-or-later
// Which search plays a game: the compiled model only where it knows every rule the script
// uses; a rule that reads more than the model's tables hold sends the game to the engine
// with the reason, since the model would offer moves the engine refuses, or miss some.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "data/shipped_games.h"
#include "solver/solver.h"

namespace tarnwick::solver {
namespace {

struct PathCase {
  const char* script;
  const char* reason;  // empty: the compiled model plays it
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.script; }

class SearchPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(SearchPathTest, TheModelTakesOnlyTheRulesItKnows) {
  const PathCase& c = GetParam();
  testing::ShippedGame game = testing::LoadShippedGame(c.script, 1);
  ASSERT_TRUE(game.loaded) << game.message;
  const SearchPath path = PathFor(game.board->game);
  EXPECT_EQ(path.compiled, std::string(c.reason).empty()) << path.reason;
  EXPECT_EQ(path.reason, c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Games, SearchPathTest,
    ::testing::Values(
        PathCase{"FreeCell.txt", ""}, PathCase{"Klondike by threes.txt", ""},
        PathCase{"Spider two suits.txt", ""},
        // Pairs of any sum are the model's; a King thrown out alone needs a sum of 13.
        PathCase{"Fourteen Out.txt", ""},
        // Deal-time rules only change the deal.
        PathCase{"Challenge FreeCell.txt", ""},
        PathCase{"Aces Up.txt", "a foundation rule the compiled model does not know"},
        PathCase{"Beehive.txt", "a foundation rule the compiled model does not know"},
        PathCase{"Cover.txt", "a rule of play the compiled model does not know"},
        PathCase{"Osmosis.txt", "a foundation built in any order of ranks"},
        PathCase{"Glenwood.txt", "a foundation whose base the first card played decides"},
        PathCase{"Union Square.txt", "a rule of play the compiled model does not know"},
        PathCase{"Accordion.txt", "a rule of play the compiled model does not know"},
        PathCase{"Pile On.txt", "a win the compiled model does not count"}),
    [](const ::testing::TestParamInfo<PathCase>& info) {
      std::string name;
      for (const char* c = info.param.script; *c != '.'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

}  // namespace
}  // namespace tarnwick::solver
