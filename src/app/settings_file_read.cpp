// Reading tarnwick.ini. The text accepted is the INI grammar of IniFile:
//   [VIEW]        SHADOW, CARD SIZE, AUTO SCALING, CARD SET, TYPE DY, COLOR BORDER,
//                 HIGHLIGHT, ROUNDED CORNERS                                 integers
//   [BACKGROUND]  TYPE, COLOR, COLOR_2, FADE integers; FILE NAME text
//   [SUIT]        TYPE, BORDER, COLOR, COLOR BORDER integers; FILE NAME text
//   [SHOW]        STATUS BAR, TOOL BAR                                        integers
//   [FAVORITE]    FAVORITE_0, FAVORITE_1, ...             names, up to the first empty one
//   [COMPLETED]   COMPLETED_k names, up to the first empty one, each with BEST_TIME_k
//   [LAST]        GROUP, GAME                                                 text
//   [FILTER]      ON_k, NUM_k, TYPE_k for k 0..6                              integers
//   [WINDOW]      LEFT, RIGHT, TOP, BOTTOM                                    integers
// Integers are signed decimal prefixes; text values are cut to their buffer's size.
#include <algorithm>
#include <string>

#include "base/leading_digits.h"
#include "app/settings_file.h"

namespace tarnwick {

namespace {

constexpr int32_t kRoundedCornerRadius = 8;

std::string ReadText(const IniFile& ini, std::string_view section, std::string_view key,
                     std::string_view fallback, size_t limit) {
  std::string value = ini.GetString(section, key, fallback);
  if (value.size() > limit) value.resize(limit);
  return value;
}

std::string_view Slice(std::string_view text, size_t from, size_t count) {
  return from < text.size() ? text.substr(from, count) : std::string_view();
}

void ReadView(const IniFile& ini, Settings& s) {
  s.shadow = ini.GetInt("VIEW", "SHADOW", 1);
  s.cardSize = ini.GetInt("VIEW", "CARD SIZE", 1);
  s.autoScaling = ini.GetInt("VIEW", "AUTO SCALING", 1);
  s.cardSet = ini.GetInt("VIEW", "CARD SET", 2);
  // The Windows-95 set exists in one size only.
  if (s.cardSet == kCardSetWindows95) s.cardSize = 0;
  s.typeDy = ini.GetInt("VIEW", "TYPE DY", 1);
  s.borderColor = ini.GetInt("VIEW", "COLOR BORDER", static_cast<int32_t>(MakeColor(0, 128, 255)));
  s.highlight = ini.GetInt("VIEW", "HIGHLIGHT", 1);
  s.cornerRadius = ini.GetInt("VIEW", "ROUNDED CORNERS", 1) != 0 ? kRoundedCornerRadius : 0;
}

void ReadBackground(const IniFile& ini, Settings& s) {
  s.backgroundType = ini.GetInt("BACKGROUND", "TYPE", 0);
  s.backgroundFileName = ReadText(ini, "BACKGROUND", "FILE NAME", "", kShortTextLimit);
  s.backgroundColor = ini.GetInt("BACKGROUND", "COLOR", static_cast<int32_t>(MakeColor(0, 128, 0)));
  s.backgroundColor2 =
      ini.GetInt("BACKGROUND", "COLOR_2", static_cast<int32_t>(MakeColor(0, 64, 0)));
  s.backgroundFade = ini.GetInt("BACKGROUND", "FADE", 1);
}

void ReadSuit(const IniFile& ini, Settings& s) {
  s.suitType = ini.GetInt("SUIT", "TYPE", 1);
  s.suitBorder = ini.GetInt("SUIT", "BORDER", 1);
  s.suitFileName = ReadText(ini, "SUIT", "FILE NAME", "standard 6.bmp", kShortTextLimit);
  s.suitColor = ini.GetInt("SUIT", "COLOR", static_cast<int32_t>(MakeColor(0, 64, 128)));
  s.suitBorderColor =
      ini.GetInt("SUIT", "COLOR BORDER", static_cast<int32_t>(MakeColor(64, 128, 128)));
}

void ReadFavorites(const IniFile& ini, UserProgress& progress) {
  progress.favorites.Clear();
  for (int k = 0; k < StringList::kCapacity; ++k) {
    std::string name =
        ReadText(ini, "FAVORITE", "FAVORITE_" + std::to_string(k), "", kShortTextLimit);
    if (name.empty()) break;
    progress.favorites.Add(name);
  }
}

void ReadCompleted(const IniFile& ini, UserProgress& progress) {
  progress.completed.Clear();
  for (int k = 0; k < StringList::kCapacity; ++k) {
    std::string index = std::to_string(k);
    std::string name = ReadText(ini, "COMPLETED", "COMPLETED_" + index, "", kShortTextLimit);
    if (name.empty()) break;
    progress.completed.Add(name);
    progress.bestTimes[k] =
        ParseBestTime(ReadText(ini, "COMPLETED", "BEST_TIME_" + index, "", kShortTextLimit));
  }
}

void ReadFilter(const IniFile& ini, Settings& s) {
  for (int k = 0; k < kFilterSlots; ++k) {
    std::string index = std::to_string(k);
    s.filters[k].on = ini.GetInt("FILTER", "ON_" + index, 0);
    s.filters[k].num = ini.GetInt("FILTER", "NUM_" + index, 0);
    s.filters[k].type = ini.GetInt("FILTER", "TYPE_" + index, 0);
  }
}

}  // namespace

BestTime ParseBestTime(std::string_view text) {
  BestTime time;
  time.hours = ParseLeadingDigits(Slice(text, 0, 2));
  time.minutes = ParseLeadingDigits(Slice(text, 3, 2));
  time.seconds = ParseLeadingDigits(Slice(text, 6, std::string_view::npos));
  return time;
}

void ReadSettings(const IniFile& ini, Settings& settings, UserProgress& progress) {
  ReadView(ini, settings);
  ReadBackground(ini, settings);
  ReadSuit(ini, settings);
  settings.showStatusBar = ini.GetInt("SHOW", "STATUS BAR", 1);
  settings.showToolBar = ini.GetInt("SHOW", "TOOL BAR", 0);
  ReadFavorites(ini, progress);
  ReadCompleted(ini, progress);
  progress.currentGroup = ReadText(ini, "LAST", "GROUP", "All", kLongTextLimit);
  progress.currentGame = ReadText(ini, "LAST", "GAME", "Klondike", kLongTextLimit);
  ReadFilter(ini, settings);
}

Rect ReadWindowRect(const IniFile& ini, Size screen) {
  Rect rect;
  rect.left = ini.GetInt("WINDOW", "LEFT", screen.width / 5);
  rect.right = ini.GetInt("WINDOW", "RIGHT", screen.width * 4 / 5);
  rect.top = ini.GetInt("WINDOW", "TOP", screen.height / 5);
  rect.bottom = ini.GetInt("WINDOW", "BOTTOM", screen.height * 4 / 5);
  if (rect.right >= screen.width) rect.right = screen.width;
  if (rect.left >= rect.right) rect.left = 0;
  if (rect.bottom >= screen.height) rect.bottom = screen.height;
  if (rect.top >= rect.bottom) rect.top = 0;
  return rect;
}

}  // namespace tarnwick
