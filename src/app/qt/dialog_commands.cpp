// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/dialog_commands.h"

#include "app/qt/about_box.h"
#include "app/qt/command_ids.h"
#include "app/qt/help_window.h"
#include "engine/script_loader.h"
#include "library/qt/new_game_dialog.h"
#include "library/qt/statistics_dialog.h"
#include "library/user_lists.h"
#include "saves/load_saved_game.h"
#include "saves/qt/load_game_dialog.h"
#include "saves/qt/save_name_dialog.h"
#include "view/qt/card_images.h"
#include "view/qt/customize_sheet.h"

namespace tarnwick {
namespace {

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

void RunLoadCommand(const DialogContext& context) {
  LoadGameDialog dialog(context.window, *context.host, context.folders.saves);
  if (dialog.exec() != QDialog::Accepted) return;
  ShowStatus(*context.host, LoadSavedGame(*context.board, *context.host, context.folders,
                                          dialog.chosenFile(), context.savedGameLoaded));
}

void RunStatisticsDialog(const DialogContext& context) {
  StatisticsDialog dialog(context.window, *context.statistics, *context.host);
  dialog.exec();
}

void RunCustomizeSheet(const DialogContext& context, CustomizePage page) {
  CustomizeSheet sheet(context.ForCustomize(), page);
  sheet.exec();
}

void RunAboutBox(const DialogContext& context) {
  AboutBox box(context.window, ArtFolder(context.folders));
  box.exec();
}

// The game and file commands of the Game menu.
std::vector<Command> GameMenuCommands(const DialogContext& c) {
  return {
      {.id = kCmdAddToFavorite,
       .keys = {kCtrl | Qt::Key_A},
       .run = [c] { AddToFavorites(c.board->game, c.board->progress, *c.host); },
       .enabled = [c] { return c.board->game.isGameLoaded; }},
      {.id = kCmdStatistics, .keys = {kCtrl | Qt::Key_E}, .run = [c] { RunStatisticsDialog(c); }},
      {.id = kCmdLoad, .keys = {kCtrl | Qt::Key_L}, .run = [c] { RunLoadCommand(c); }},
      {.id = kCmdSave,
       .keys = {kCtrl | Qt::Key_S},
       .run = [c] { RunSaveCommand(c.window, *c.board, *c.host, c.folders.saves); },
       .enabled = [c] { return ObjectCount(c.board->game) != 0; }},
  };
}

// The pages of the Customize sheet, and the Help menu.
std::vector<Command> SheetAndHelpCommands(const DialogContext& c) {
  const auto sheetAt = [c](CustomizePage page) {
    return [c, page] { RunCustomizeSheet(c, page); };
  };
  return {
      {.id = kCmdBackground,
       .keys = {kCtrl | Qt::Key_B},
       .run = sheetAt(CustomizePage::kBackground)},
      {.id = kCmdCardsView, .keys = {kCtrl | Qt::Key_V}, .run = sheetAt(CustomizePage::kCards)},
      {.id = kCmdSuit, .keys = {kCtrl | Qt::Key_T}, .run = sheetAt(CustomizePage::kSuit)},
      {.id = kCmdQuickStart,
       .keys = {Qt::ShiftModifier | Qt::Key_F1},
       .run = [c] { c.openHelp(kQuickStartTopic); }},
      {.id = kCmdRules,
       .keys = {kCtrl | Qt::Key_H},
       .run = [c] { c.openHelp(c.board->game.definition->helpId); }},
      {.id = kCmdUserManual, .keys = {Qt::Key_F1}, .run = [c] { c.openHelp(kStartTopic); }},
      {.id = kCmdAbout,
       .keys = {Qt::AltModifier | Qt::Key_Slash, Qt::AltModifier | Qt::Key_Question},
       .run = [c] { RunAboutBox(c); }},
      {.id = kCmdHomePage, .keys = {kCtrl | Qt::Key_F1}, .run = [] { OpenHomePage(); }},
  };
}

}  // namespace

NewGameContext DialogContext::ForNewGame() const {
  return NewGameContext{window,        board,     settings,
                        host,          catalogue, ScriptFolder(folders.data),
                        runLayoutPass, openHelp,  paintPreview};
}

CustomizeContext DialogContext::ForCustomize() const {
  return CustomizeContext{window,        settings,        ArtFolder(folders), runLayoutPass,
                          applyCardSize, rebuildCardBack, renderBackground,   openHelp};
}

std::vector<Command> DialogCommands(const DialogContext& context) {
  std::vector<Command> rows = GameMenuCommands(context);
  for (Command& row : SheetAndHelpCommands(context)) rows.push_back(std::move(row));
  return rows;
}

void RunNewGameDialog(const DialogContext& context, NewGameMode mode) {
  NewGameDialog dialog(context.ForNewGame(), mode);
  dialog.exec();
}

}  // namespace tarnwick
