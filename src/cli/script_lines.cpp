#include "cli/script_lines.h"

#include "base/blanks.h"

namespace tarnwick::cli {

std::string UpperAscii(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  }
  return upper;
}

std::vector<ScriptSectionLines> ListScriptLines(std::string_view text) {
  std::vector<ScriptSectionLines> sections;
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = TrimBlanks(line);
    if (line.empty()) continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      if (close == std::string_view::npos) continue;
      sections.push_back({std::string(TrimBlanks(line.substr(1, close - 1))), number, {}});
      continue;
    }
    size_t equals = line.find('=');
    if (sections.empty() || equals == std::string_view::npos) continue;
    std::string_view key = TrimBlanks(line.substr(0, equals));
    if (key.empty()) continue;
    sections.back().keys.push_back(
        {std::string(key), std::string(TrimBlanks(line.substr(equals + 1))), number});
  }
  return sections;
}

}  // namespace tarnwick::cli
