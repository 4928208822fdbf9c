#include "saves/save_names.h"

#include <algorithm>

namespace tarnwick {

namespace {

// The platform's short date is far shorter; this only bounds what a caller passes.
constexpr size_t kMaxDateLength = 126;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsForbiddenSaveNameCharacter(char c) {
  return std::string_view("<>\"\\/*?:|").find(c) != std::string_view::npos;
}

std::string DefaultSaveName(std::string_view gameName, std::string_view date) {
  std::string digits(date.substr(0, std::min(date.size(), kMaxDateLength)));
  std::replace_if(
      digits.begin(), digits.end(), [](char c) { return !IsDigit(c); }, '_');

  size_t frame = std::string_view("[]-[]").size() + digits.size();
  size_t room = kMaxSaveNameLength > frame ? kMaxSaveNameLength - frame : 0;
  std::string game(gameName.substr(0, std::min(gameName.size(), room)));
  std::replace_if(
      game.begin(), game.end(), [](char c) { return c == '\0' || IsForbiddenSaveNameCharacter(c); },
      '_');

  std::string name = "[" + game + "]-[" + digits + "]";
  return name.substr(0, kMaxSaveNameLength);
}

Status CheckSaveName(std::string_view name) {
  if (name.empty()) return Status::Refused(kEnterNameMessage);
  bool forbidden = std::any_of(name.begin(), name.end(),
                               [](char c) { return c == '\0' || IsForbiddenSaveNameCharacter(c); });
  // Without separators and zero bytes the name plus ".twk" is always a file of its own,
  // "." and ".." included ("..twk", "...twk").
  if (forbidden) return Status::Refused(kForbiddenCharacterMessage);
  if (name.size() > kMaxSaveNameLength) return Status::Refused(kNameTooLongMessage);
  return Status::Ok();
}

}  // namespace tarnwick
