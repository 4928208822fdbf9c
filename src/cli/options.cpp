#include "cli/options.h"

#include <charconv>

namespace tarnwick::cli {

namespace {

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<uint32_t> ParseUnsigned32(std::string_view text) {
  return ParseWhole<uint32_t>(text);
}

std::optional<int32_t> ParseSigned32(std::string_view text) { return ParseWhole<int32_t>(text); }

std::optional<PlayOptions> ParseOptions(const std::vector<std::string>& args, bool allowLayout,
                                        std::string* problem) {
  PlayOptions options;
  bool haveScript = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool isOption = arg.rfind("--", 0) == 0;
    if (!isOption) {
      if (haveScript) {
        *problem = "more than one script named: " + arg;
        return std::nullopt;
      }
      options.script = arg;
      haveScript = true;
      continue;
    }
    if (i + 1 >= args.size()) {
      *problem = "missing value after " + arg;
      return std::nullopt;
    }
    const std::string& value = args[++i];
    std::optional<int32_t> number;
    if (arg == "--seed") {
      options.seed = ParseUnsigned32(value);
      if (!options.seed) {
        *problem = "--seed needs a number from 0 to 4294967295";
        return std::nullopt;
      }
    } else if (allowLayout && arg == "--origin") {
      size_t comma = value.find(',');
      std::optional<int32_t> x, y;
      if (comma != std::string::npos) {
        x = ParseSigned32(std::string_view(value).substr(0, comma));
        y = ParseSigned32(std::string_view(value).substr(comma + 1));
      }
      if (!x || !y) {
        *problem = "--origin needs X,Y";
        return std::nullopt;
      }
      options.originX = *x;
      options.originY = *y;
    } else if (allowLayout && (arg == "--card-size" || arg == "--card-set" || arg == "--type-dy")) {
      number = ParseSigned32(value);
      bool inRange = number && *number >= 0 && *number <= (arg == "--card-set" ? 4 : 2);
      if (!inRange) {
        *problem = arg + (arg == "--card-set" ? " needs 0 to 4" : " needs 0 to 2");
        return std::nullopt;
      }
      int32_t& field = arg == "--card-size"  ? options.cardSize
                       : arg == "--card-set" ? options.cardSet
                                             : options.typeDy;
      field = *number;
    } else {
      *problem = "unknown option " + arg;
      return std::nullopt;
    }
  }
  if (!haveScript) {
    *problem = "no script named";
    return std::nullopt;
  }
  return options;
}

}  // namespace tarnwick::cli
