#include "base/file_names.h"

#include <algorithm>

namespace tarnwick {

namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessLowered(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool HasExtension(std::string_view name, std::string_view extension) {
  return name.size() >= extension.size() &&
         name.substr(name.size() - extension.size()) == extension;
}

bool FileNameLess(std::string_view a, std::string_view b) {
  if (LessLowered(a, b)) return true;
  if (LessLowered(b, a)) return false;
  return a < b;
}

bool FileNameEqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && !LessLowered(a, b) && !LessLowered(b, a);
}

}  // namespace tarnwick
