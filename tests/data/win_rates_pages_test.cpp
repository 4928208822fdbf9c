// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped game has a measured win rate, and its rules page shows it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/shipped_games.h"

namespace tarnwick::testing {
namespace {

struct Rate {
  std::string deals;
  std::string won;
};

// name -> deals and won, from the rates file the build ships (name first, nine fields after).
std::map<std::string, Rate> ReadRates() {
  std::ifstream in(std::filesystem::path(TARNWICK_SHIPPED_DATA_DIR) / "win-rates.csv");
  std::map<std::string, Rate> rates;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    if (fields.size() < 10) continue;
    std::string name = fields[0];
    for (size_t k = 1; k + 9 < fields.size(); ++k) name += "," + fields[k];
    rates[name] = Rate{fields[fields.size() - 9], fields[fields.size() - 8]};
  }
  return rates;
}

std::string ReadPage(int helpId) {
  std::ifstream in(std::filesystem::path(TARNWICK_SHIPPED_DATA_DIR) / "help" /
                   (std::to_string(helpId) + ".html"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WinRatesPages, EveryGameHasARateAndItsPageShowsIt) {
  const std::map<std::string, Rate> rates = ReadRates();
  for (const ShippedGame& game : LoadShippedGames(1)) {
    ASSERT_TRUE(game.loaded) << game.fileName;
    const std::string name = game.board->game.definition->name.str();
    auto rate = rates.find(name);
    ASSERT_NE(rate, rates.end()) << name << " has no row in win-rates.csv";
    const std::string page = ReadPage(game.board->game.definition->helpId);
    const size_t section = page.find("<h2>Win rate</h2>");
    EXPECT_NE(section, std::string::npos) << name;
    EXPECT_EQ(page.find("<h2>Win rate</h2>", section + 1), std::string::npos)
        << name << ": the page shows its rate twice";
    EXPECT_NE(
        page.find("the solver won " + rate->second.won + " of " + rate->second.deals + " deals"),
        std::string::npos)
        << name << ": the page does not show the measured rate";
  }
}

}  // namespace
}  // namespace tarnwick::testing
