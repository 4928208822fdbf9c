// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "base/whole_number.h"

namespace tarnwick::cli {

namespace {

// A positive decimal number of seconds such as "10" or "0.5".
std::optional<double> ParseSeconds(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos)
    return std::nullopt;
  char* end = nullptr;
  double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

// "A-B" with A <= B.
std::optional<SeedRange> ParseSeedRange(std::string_view text) {
  size_t dash = text.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::optional<uint32_t> first = ParseUnsigned32(text.substr(0, dash));
  std::optional<uint32_t> last = ParseUnsigned32(text.substr(dash + 1));
  if (!first || !last || *first > *last) return std::nullopt;
  return SeedRange{*first, *last};
}

// Sets *problem and returns false when group is not among groups.
bool Accepted(unsigned groups, unsigned group, const std::string& arg, std::string* problem) {
  if (groups & group) return true;
  *problem = "unknown option " + arg;
  return false;
}

// Parses the option arg with its value; false, with *problem set, when either is wrong.
bool ParseValueOption(const std::string& arg, const std::string& value, unsigned groups,
                      CommandOptions& options, std::string* problem) {
  if (arg == "--seed") {
    if (!Accepted(groups, kSeedOption, arg, problem)) return false;
    options.seed = ParseUnsigned32(value);
    if (!options.seed) *problem = "--seed needs a number from 0 to 4294967295";
    return options.seed.has_value();
  }
  if (arg == "--origin") {
    if (!Accepted(groups, kLayoutOptions, arg, problem)) return false;
    size_t comma = value.find(',');
    std::optional<int32_t> x, y;
    if (comma != std::string::npos) {
      x = ParseSigned32(std::string_view(value).substr(0, comma));
      y = ParseSigned32(std::string_view(value).substr(comma + 1));
    }
    if (!x || !y) {
      *problem = "--origin needs X,Y";
      return false;
    }
    options.layout.originX = *x;
    options.layout.originY = *y;
    return true;
  }
  if (arg == "--card-size" || arg == "--card-set" || arg == "--type-dy") {
    if (!Accepted(groups, kLayoutOptions, arg, problem)) return false;
    std::optional<int32_t> number = ParseSigned32(value);
    int32_t highest = arg == "--card-set" ? 4 : 2;
    if (!number || *number < 0 || *number > highest) {
      *problem = arg + (arg == "--card-set" ? " needs 0 to 4" : " needs 0 to 2");
      return false;
    }
    int32_t& field = arg == "--card-size"  ? options.layout.cardSize
                     : arg == "--card-set" ? options.layout.cardSet
                                           : options.layout.typeDy;
    field = *number;
    return true;
  }
  if (arg == "--seconds") {
    if (!Accepted(groups, kBudgetOptions, arg, problem)) return false;
    options.budget.seconds = ParseSeconds(value);
    if (!options.budget.seconds) *problem = "--seconds needs a number of seconds above 0";
    return options.budget.seconds.has_value();
  }
  if (arg == "--nodes") {
    if (!Accepted(groups, kBudgetOptions, arg, problem)) return false;
    std::optional<int64_t> nodes = ParseWhole<int64_t>(value);
    if (!nodes || *nodes <= 0) {
      *problem = "--nodes needs a number above 0";
      return false;
    }
    options.budget.nodes = nodes;
    return true;
  }
  if (arg == "--memory") {
    if (!Accepted(groups, kBudgetOptions, arg, problem)) return false;
    std::optional<int64_t> megabytes = ParseWhole<int64_t>(value);
    // At least what a table of a few thousand positions needs, at most a terabyte.
    if (!megabytes || *megabytes < 16 || *megabytes > (int64_t{1} << 20)) {
      *problem = "--memory needs a number of megabytes from 16 to 1048576";
      return false;
    }
    options.budget.memoryMegabytes = megabytes;
    return true;
  }
  if (arg == "--seeds") {
    if (!Accepted(groups, kSeedRangeOptions, arg, problem)) return false;
    options.seeds = ParseSeedRange(value);
    if (!options.seeds) *problem = "--seeds needs A-B, two seeds with A not above B";
    return options.seeds.has_value();
  }
  if (arg == "--jobs") {
    if (!Accepted(groups, kSeedRangeOptions, arg, problem)) return false;
    options.jobs = ParseSigned32(value);
    if (!options.jobs || *options.jobs < 1) {
      *problem = "--jobs needs a number above 0";
      return false;
    }
    return true;
  }
  *problem = "unknown option " + arg;
  return false;
}

// The options that take no value: the group that accepts each and the field it sets.
struct Flag {
  std::string_view name;
  unsigned group;
  bool CommandOptions::*field;
};
constexpr Flag kFlags[] = {
    {"--position", kPositionOption, &CommandOptions::position},
    {"--csv", kCsvOption, &CommandOptions::csv},
    {"--verbose", kVerboseOption, &CommandOptions::verbose},
    {"--explain", kExplainOption, &CommandOptions::explain},
};

}  // namespace

std::optional<uint32_t> ParseUnsigned32(std::string_view text) {
  return ParseWhole<uint32_t>(text);
}

std::optional<int32_t> ParseSigned32(std::string_view text) { return ParseWhole<int32_t>(text); }

std::optional<CommandOptions> ParseOptions(const std::vector<std::string>& args, unsigned groups,
                                           std::string* problem) {
  CommandOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) {
      if (!options.files.empty() && !(groups & kSeveralFiles)) {
        *problem = "more than one script named: " + arg;
        return std::nullopt;
      }
      options.files.push_back(arg);
      continue;
    }
    // The options that take no value.
    const auto flag = std::find_if(std::begin(kFlags), std::end(kFlags),
                                   [&](const Flag& f) { return arg == f.name; });
    if (flag != std::end(kFlags)) {
      if (!Accepted(groups, flag->group, arg, problem)) return std::nullopt;
      options.*flag->field = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      *problem = "missing value after " + arg;
      return std::nullopt;
    }
    if (!ParseValueOption(arg, args[++i], groups, options, problem)) return std::nullopt;
  }
  if (options.files.empty()) {
    *problem = options.position ? "no saved game named" : "no script named";
    return std::nullopt;
  }
  return options;
}

}  // namespace tarnwick::cli
