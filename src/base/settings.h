// SPDX-License-Identifier: GPL-3.0-or-later
// Settings: the player's appearance choices and the custom group filter.
//
// One instance lives for the whole run. It is read from tarnwick.ini once when the main
// window is created and written back whole when it is destroyed; dialogs change only
// this memory copy. Colours are 32-bit values with red in the low byte, then green,
// then blue.
//
// The settings file may hold any number for any key. A coded setting keeps the number it
// was read with, so that the file is written back as it was, and the program reads it
// through the named values: a value that names none of them falls to the documented
// reading (any non-zero switch is on, a card size past medium is large, ...).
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

// A switch: any value other than kOff is on.
enum class OnOff : int32_t { kOff = 0, kOn = 1 };
constexpr bool IsOn(OnOff value) { return value != OnOff::kOff; }
constexpr OnOff ToOnOff(bool on) { return on ? OnOff::kOn : OnOff::kOff; }

enum class Shadow : int32_t { kOff = 0, kSolid = 1, kSoft = 2 };

// Any value other than small and medium gives the large size.
enum class CardSize : int32_t { kSmall = 0, kMedium = 1, kLarge = 2 };

// The frame around what a press would take.
enum class Highlight : int32_t { kOff = 0, kWideBorder = 1, kLightBorder = 2 };

enum class CardSet : int32_t {
  kBicycle = 0,
  kFrostyExcitement = 1,
  kLight = 2,
  kSatin = 3,
  kWindows95 = 4,  // the one set with a single card size
};

// What covers the table or a card back: any value other than kColor is the image.
enum class Fill : int32_t { kColor = 0, kImage = 1 };
constexpr bool IsImage(Fill fill) { return fill != Fill::kColor; }

struct Settings {
  // Every key of the settings file at its default (see settings_keys.h).
  Settings();

  FilterCondition filters[kFilterSlots];
  Shadow shadow;
  CardSize cardSize;
  int32_t typeDy;  // vertical increment 0..2
  Highlight highlight;
  OnOff showStatusBar;
  OnOff showToolBar;
  int32_t cornerRadius;  // 8 when rounded corners are on, else 0
  int32_t borderColor;
  Fill backgroundType;
  int32_t backgroundColor;
  OnOff backgroundFade;
  int32_t backgroundColor2;
  std::string backgroundFileName;
  Fill suitType;  // the card back
  int32_t suitColor;
  OnOff suitBorder;
  int32_t suitBorderColor;
  std::string suitFileName;
  OnOff autoScaling;
  CardSet cardSet;
  OnOff fitToWindow;  // draw the large layout scaled to fill the window
  // Off by default, so that the board looks as it always did.
  OnOff pileGuides;  // an empty waste shows its place, a compact reserve its card count
  // Play aids; off by default except the animation, so that the game plays as it always
  // did.
  OnOff turnUncoveredCards;  // turn the face-down top card a move leaves
  OnOff moveSafeCards;       // play cards no other pile can need to the foundations
  OnOff animation;           // slide cards that move without a drag
  // Solver aids, off by default.
  OnOff winnableDealsOnly;  // new deals are ones the solver has won
  OnOff showWinnable;       // say after each move whether the game can still be won
  // Play frictions, off by default.
  OnOff clickToMove;  // a click on a card plays its best move
  OnOff resumeGame;   // the game left at Exit is dealt again at the next start
};

}  // namespace tarnwick
