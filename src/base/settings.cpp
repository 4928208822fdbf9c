// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/settings.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "base/settings_keys.h"

namespace tarnwick {

namespace {

constexpr int32_t kRoundedCornerRadius = 8;

// ROUNDED CORNERS is a switch in the file and a radius in the record.
int32_t RadiusOfSwitch(int32_t value) { return value != 0 ? kRoundedCornerRadius : 0; }

// A card set past either end would lay the cards out at one set's size and cut them from
// another set's sheet; the nearest set is what the player gets, and what is written back.
int32_t NearestCardSet(int32_t value) {
  return std::clamp(value, static_cast<int32_t>(CardSet::kBicycle),
                    static_cast<int32_t>(CardSet::kWindows95));
}

template <auto Member>
int32_t GetInt(const Settings& s) {
  return static_cast<int32_t>(s.*Member);
}

template <auto Member>
void SetInt(Settings& s, int32_t value) {
  using Field = std::remove_reference_t<decltype(s.*Member)>;
  s.*Member = static_cast<Field>(value);
}

template <auto Member>
const std::string& GetText(const Settings& s) {
  return s.*Member;
}

template <auto Member>
void SetText(Settings& s, std::string value) {
  s.*Member = std::move(value);
}

template <auto Member>
constexpr SettingKey Int(std::string_view section, std::string_view key, int32_t fallback,
                         int32_t (*fromFile)(int32_t) = nullptr) {
  SettingKey entry;
  entry.section = section;
  entry.key = key;
  entry.intDefault = fallback;
  entry.fromFile = fromFile;
  entry.getInt = &GetInt<Member>;
  entry.setInt = &SetInt<Member>;
  return entry;
}

template <auto Member>
constexpr SettingKey Text(std::string_view section, std::string_view key,
                          std::string_view fallback) {
  SettingKey entry;
  entry.section = section;
  entry.key = key;
  entry.isText = true;
  entry.textDefault = fallback;
  entry.getText = &GetText<Member>;
  entry.setText = &SetText<Member>;
  return entry;
}

constexpr int32_t Color(uint32_t red, uint32_t green, uint32_t blue) {
  return static_cast<int32_t>(MakeColor(red, green, blue));
}

using S = Settings;

const SettingKey kKeys[] = {
    Int<&S::shadow>("VIEW", "SHADOW", 1),
    Int<&S::cardSize>("VIEW", "CARD SIZE", 1),
    Int<&S::highlight>("VIEW", "HIGHLIGHT", 1),
    Int<&S::typeDy>("VIEW", "TYPE DY", 1),
    Int<&S::borderColor>("VIEW", "COLOR BORDER", Color(0, 128, 255)),
    Int<&S::cornerRadius>("VIEW", "ROUNDED CORNERS", 1, RadiusOfSwitch),
    Int<&S::autoScaling>("VIEW", "AUTO SCALING", 1),
    Int<&S::cardSet>("VIEW", "CARD SET", 2, NearestCardSet),
    Int<&S::fitToWindow>("VIEW", "FIT TO WINDOW", 0),
    Int<&S::pileGuides>("VIEW", "PILE GUIDES", 0),

    Int<&S::backgroundType>("BACKGROUND", "TYPE", 0),
    Text<&S::backgroundFileName>("BACKGROUND", "FILE NAME", ""),
    Int<&S::backgroundColor>("BACKGROUND", "COLOR", Color(0, 128, 0)),
    Int<&S::backgroundFade>("BACKGROUND", "FADE", 1),
    Int<&S::backgroundColor2>("BACKGROUND", "COLOR_2", Color(0, 64, 0)),

    Int<&S::suitType>("SUIT", "TYPE", 1),
    Text<&S::suitFileName>("SUIT", "FILE NAME", "standard 6.bmp"),
    Int<&S::suitColor>("SUIT", "COLOR", Color(0, 64, 128)),
    Int<&S::suitBorder>("SUIT", "BORDER", 1),
    Int<&S::suitBorderColor>("SUIT", "COLOR BORDER", Color(64, 128, 128)),

    Int<&S::showStatusBar>("SHOW", "STATUS BAR", 1),
    Int<&S::showToolBar>("SHOW", "TOOL BAR", 0),

    Int<&S::turnUncoveredCards>("PLAY", "TURN UNCOVERED CARDS", 0),
    Int<&S::moveSafeCards>("PLAY", "MOVE SAFE CARDS", 0),
    Int<&S::animation>("PLAY", "ANIMATION", 1),
    Int<&S::winnableDealsOnly>("PLAY", "WINNABLE DEALS ONLY", 0),
    Int<&S::showWinnable>("PLAY", "SHOW WINNABLE", 0),
    Int<&S::clickToMove>("PLAY", "CLICK TO MOVE", 0),
    Int<&S::resumeGame>("PLAY", "RESUME GAME", 0),
};

}  // namespace

std::span<const SettingKey> SettingKeys() { return kKeys; }

Settings::Settings() {
  for (const SettingKey& key : SettingKeys()) {
    if (key.isText) {
      key.setText(*this, std::string(key.textDefault));
    } else {
      int32_t value = key.fromFile != nullptr ? key.fromFile(key.intDefault) : key.intDefault;
      key.setInt(*this, value);
    }
  }
}

}  // namespace tarnwick
