// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that open a dialog, a help page or the home page, or add the game to the
// favourites: their rows of the window's command table.
#pragma once

#include <functional>
#include <vector>

#include "app/qt/command_table.h"
#include "base/folders.h"
#include "base/settings.h"
#include "engine/board.h"
#include "engine/host.h"
#include "library/catalogue.h"
#include "library/qt/new_game_dialog.h"
#include "library/statistics_session.h"
#include "view/qt/customize_sheet.h"

class QWidget;

namespace tarnwick {

// What a dialog may read and change, and the window's own refreshes it may ask for.
struct DialogContext {
  QWidget* window = nullptr;
  Folders folders;
  Board* board = nullptr;
  Settings* settings = nullptr;
  Host* host = nullptr;
  // Built the first time the game library opens, then kept for the run.
  ScriptCatalogue* catalogue = nullptr;
  // The layout pass of the window (card size for the window, window size, origin).
  std::function<void()> runLayoutPass;
  // After a saved game was laid on the board: the window forgets what it knew of the deal
  // before (a classic deal number), then runs its layout pass.
  std::function<void()> savedGameLoaded;
  // Card metrics and card images for the settings, then a repaint.
  std::function<void()> applyCardSize;
  // The card back for the settings, then a repaint.
  std::function<void()> rebuildCardBack;
  // The background surface for the settings, then a repaint.
  std::function<void()> renderBackground;
  // Shows a help topic (0 the start page) and returns at once.
  std::function<void(int topic)> openHelp;
  // The run's statistics, which the Statistics dialog shows and may reset.
  StatisticsSession* statistics = nullptr;
  // A game as it is dealt, painted like the board (see NewGameContext).
  std::function<QImage(const std::string& game, QSize box)> paintPreview;

  // The parts the New game dialog and the Customize sheet take.
  NewGameContext ForNewGame() const;
  CustomizeContext ForCustomize() const;
};

// The rows of these commands, each with its keys; each runs on (a copy of) context.
std::vector<Command> DialogCommands(const DialogContext& context);

// Opens the game library and returns when it is closed (the window follows a game chosen
// there with its own work, so its row is the window's).
void RunNewGameDialog(const DialogContext& context, NewGameMode mode);

}  // namespace tarnwick
