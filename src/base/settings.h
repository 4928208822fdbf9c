// Settings: the player's appearance choices and the custom group filter.
//
// One instance lives for the whole run. It is read from tarnwick.ini once when the main
// window is created and written back whole when it is destroyed; dialogs change only
// this memory copy. Colours are 32-bit values with red in the low byte, then green,
// then blue.
#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

// One condition of the custom group filter; slot meanings belong to the library.
struct FilterCondition {
  int32_t on = 0;
  int32_t num = 0;
  int32_t type = 0;
};

constexpr int kFilterSlots = 7;  // stock, waste, foundation, tableau, cell, reserve, deck

constexpr uint32_t MakeColor(uint32_t red, uint32_t green, uint32_t blue) {
  return red | (green << 8) | (blue << 16);
}

struct Settings {
  FilterCondition filters[kFilterSlots];
  int32_t shadow = 1;         // 0 off, 1 solid, 2 soft
  int32_t cardSize = 1;       // 0 small, 1 medium, 2 large
  int32_t typeDy = 1;         // vertical increment 0..2
  int32_t highlight = 1;      // 0 off, 1 wide border, 2 light border
  int32_t showStatusBar = 1;
  int32_t showToolBar = 0;
  int32_t cornerRadius = 8;   // 8 when rounded corners are on, else 0
  int32_t borderColor = static_cast<int32_t>(MakeColor(0, 128, 255));
  int32_t backgroundType = 0;  // 0 colour or gradient, non-zero image
  int32_t backgroundColor = static_cast<int32_t>(MakeColor(0, 128, 0));
  int32_t backgroundFade = 1;
  int32_t backgroundColor2 = static_cast<int32_t>(MakeColor(0, 64, 0));
  std::string backgroundFileName;
  int32_t suitType = 1;  // card back: 0 solid colour, non-zero image
  int32_t suitColor = static_cast<int32_t>(MakeColor(0, 64, 128));
  int32_t suitBorder = 1;
  int32_t suitBorderColor = static_cast<int32_t>(MakeColor(64, 128, 128));
  std::string suitFileName = "standard 6.bmp";
  int32_t autoScaling = 1;
  int32_t cardSet = 2;  // 0 Bicycle, 1 Frosty excitement, 2 Light, 3 Satin, 4 Windows-95
};

}  // namespace tarnwick
