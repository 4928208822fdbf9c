// The settings file as the main window uses it: read once at creation, written once at
// destruction, in the working directory.
#pragma once

#include <optional>

#include "base/settings.h"
#include "engine/board.h"
#include "view/card_metrics.h"

namespace tarnwick {

struct StartupSettings {
  // The stored window rectangle, clipped to the screen; empty when there is no file.
  std::optional<Rect> window;
};

// Fills settings and the board's lists and last game from tarnwick.ini; every missing
// value takes its default.
StartupSettings ReadSettingsAtStart(Board& board, Settings& settings, Size screen);
// Rewrites tarnwick.ini whole; a failure loses the settings of the run, silently.
void WriteSettingsAtExit(const Board& board, const Settings& settings, const Rect& window);

}  // namespace tarnwick
