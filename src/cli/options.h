// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line option parsing for tarnwick-cli.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::cli {

// How the window would draw the board, which decides the pixels of play's actions.
struct LayoutOptions {
  int32_t cardSize = 0;
  int32_t cardSet = 2;
  int32_t typeDy = 1;
  int32_t originX = 0;
  int32_t originY = 0;
};

// The caps of a search; a cap left out is the solver's default, or unbounded when the
// other cap is given, so that the named cap is the one that ends the search.
struct BudgetOptions {
  std::optional<double> seconds;
  std::optional<int64_t> nodes;
  std::optional<int64_t>
      memoryMegabytes;  // solve: one search; winrate, autoplay: all jobs together
};

struct SeedRange {
  uint32_t first = 0;
  uint32_t last = 0;  // inclusive, never below first
};

struct CommandOptions {
  std::vector<std::string> files;  // scripts, or saved games with --position
  std::optional<uint32_t> seed;
  LayoutOptions layout;
  bool position = false;
  BudgetOptions budget;
  std::optional<SeedRange> seeds;
  std::optional<int32_t> jobs;
  bool csv = false;
  bool explain = false;
  bool verbose = false;
};

// The option groups a command accepts, or-ed together.
enum OptionGroups : unsigned {
  kSeedOption = 1u << 0,        // --seed N
  kLayoutOptions = 1u << 1,     // --card-size S --card-set C --type-dy D --origin X,Y
  kPositionOption = 1u << 2,    // --position: the files are saved games
  kBudgetOptions = 1u << 3,     // --seconds S --nodes K --memory MB
  kSeedRangeOptions = 1u << 4,  // --seeds A-B --jobs J
  kSeveralFiles = 1u << 5,      // more than one file
  kCsvOption = 1u << 6,         // --csv
  kVerboseOption = 1u << 7,     // --verbose
  kExplainOption = 1u << 8,     // --explain: say on stderr which search plays the game
};

// Parses "FILE... [options]" accepting the groups named; one file at least. On failure
// returns nothing and sets *problem.
std::optional<CommandOptions> ParseOptions(const std::vector<std::string>& args, unsigned groups,
                                           std::string* problem);

// Whole-string decimal parses; nothing on any other text or on overflow.
std::optional<uint32_t> ParseUnsigned32(std::string_view text);
std::optional<int32_t> ParseSigned32(std::string_view text);

}  // namespace tarnwick::cli
