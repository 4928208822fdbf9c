// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's command table: the window's own commands, then those that open a
// dialog (dialog_commands.cpp). Every command has a key, so that everything can be done
// without a mouse; the menus show each item's first key.
#include "app/qt/command_ids.h"
#include "app/qt/main_window.h"
#include "engine/history.h"
#include "view/card_placement.h"

namespace tarnwick {
namespace {

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

void Flip(OnOff& setting) { setting = ToOnOff(!IsOn(setting)); }

}  // namespace

CommandTable MainWindow::BuildCommandTable() {
  std::vector<Command> rows;
  for (std::vector<Command> part :
       {GameCommands(), ViewCommands(), MoveCommands(), DialogCommands(DialogContextForWindow())}) {
    rows.insert(rows.end(), std::make_move_iterator(part.begin()),
                std::make_move_iterator(part.end()));
  }
  return CommandTable(std::move(rows));
}

std::vector<Command> MainWindow::GameCommands() {
  // Objects on the board: a game was dealt, and may have been won since.
  const auto gameOnBoard = [this] { return ObjectCount(board_.game) != 0; };
  return {
      {.id = kCmdNewGame,
       .keys = {kCtrl | Qt::Key_N},
       .run = [this] { ChooseGame(NewGameMode::kNormal); }},
      {.id = kCmdRestart,
       .keys = {kCtrl | Qt::Key_R},
       .run =
           [this] {
             if (!ResumeAtStart() && !aids_->DealWinnable()) Restart();
             keyboard_->BoardChanged();
           },
       .enabled = gameOnBoard},
      {.id = kCmdRestartDeal,
       .keys = {kCtrlShift | Qt::Key_R},
       .run =
           [this] {
             if (classicDeal_) {
               DealClassic(*classicDeal_);
             } else {
               Deal(board_.game.dealNumber);
             }
           },
       .enabled =
           [this] {
             return board_.game.isGameLoaded &&
                    (board_.game.dealNumber.has_value() || classicDeal_.has_value());
           }},
      {.id = kCmdSelectDeal,
       .keys = {kCtrl | Qt::Key_G},
       .run = [this] { SelectDeal(); },
       .enabled = gameOnBoard},
      {.id = kCmdWinnableDealsOnly,
       .keys = {kCtrlShift | Qt::Key_W},
       .run = [this] { aids_->ToggleWinnableDealsOnly(); },
       .enabled = [this] { return aids_->CanChooseDeals(); },
       .checked = [this] { return IsOn(settings_.winnableDealsOnly); }},
      {.id = kCmdDemo,
       .keys = {Qt::Key_D},
       .run = [this] { demo_->IsRunning() ? demo_->Stop() : demo_->Start(); },
       .enabled = [this] { return board_.game.isGameLoaded; },
       .checked = [this] { return demo_->IsRunning(); }},
      {.id = kCmdFindSimilar,
       .keys = {kCtrl | Qt::Key_D},
       .run = [this] { ChooseGame(NewGameMode::kFindSimilar); }},
      {.id = kCmdResumeGame,
       .keys = {kCtrlShift | Qt::Key_P},
       .run = [this] { Flip(settings_.resumeGame); },
       .checked = [this] { return IsOn(settings_.resumeGame); }},
      // A window manager takes Alt+F4 itself and closes the window, which ends the run
      // the same way; without one the key reaches the program.
      {.id = kCmdExit,
       .keys = {Qt::AltModifier | Qt::Key_F4, kCtrl | Qt::Key_Q},
       .run = [this] { close(); }},
  };
}

// The bars, the card size and the Info labels.
std::vector<Command> MainWindow::ViewCommands() {
  return {
      {.id = kCmdShowStatusBar,
       .keys = {kCtrlShift | Qt::Key_S},
       .run = [this] { ToggleStatusBar(); },
       .checked = [this] { return IsOn(settings_.showStatusBar); }},
      {.id = kCmdShowToolBar,
       .keys = {kCtrlShift | Qt::Key_B},
       .run = [this] { ToggleToolBar(); },
       .checked = [this] { return IsOn(settings_.showToolBar); }},
      {.id = kCmdShowPileGuides,
       .keys = {kCtrlShift | Qt::Key_O},
       .run =
           [this] {
             Flip(settings_.pileGuides);
             host_->InvalidateBoardArea();
           },
       .checked = [this] { return IsOn(settings_.pileGuides); }},
      // Only keys: the numeric keypad's plus and minus.
      {.id = kCmdLargerCards,
       .keys = {kCtrl | Qt::KeypadModifier | Qt::Key_Plus},
       .run = [this] { ChangeCardSize(+1); }},
      {.id = kCmdSmallerCards,
       .keys = {kCtrl | Qt::KeypadModifier | Qt::Key_Minus},
       .run = [this] { ChangeCardSize(-1); }},
      // The board shows each object's kind until the next command, press or release.
      {.id = kCmdInfo, .keys = {kCtrl | Qt::Key_I}, .run = [this] { board_.infoCountdown = 2; }},
  };
}

std::vector<Command> MainWindow::MoveCommands() {
  // A play aid is a setting that the next move follows.
  const auto playAid = [this](int id, QKeyCombination keys, OnOff Settings::*setting) {
    return Command{.id = id,
                   .keys = {keys},
                   .run = [this, setting] { Flip(settings_.*setting); },
                   .checked = [this, setting] { return IsOn(settings_.*setting); }};
  };
  return {
      {.id = kCmdUndo,
       .keys = {kCtrl | Qt::Key_Z},
       .run = [this] { StepHistory(Undo); },
       .enabled = [this] { return CanUndo(board_.history); }},
      {.id = kCmdRedo,
       .keys = {kCtrl | Qt::Key_Y},
       .run = [this] { StepHistory(Redo); },
       .enabled = [this] { return CanRedo(board_.history); }},
      {.id = kCmdHint,
       .keys = {Qt::Key_H},
       .run = [this] { aids_->Hint(); },
       .enabled = [this] { return board_.game.isGameLoaded; }},
      playAid(kCmdTurnUncoveredCards, kCtrlShift | Qt::Key_T, &Settings::turnUncoveredCards),
      playAid(kCmdMoveSafeCards, kCtrlShift | Qt::Key_F, &Settings::moveSafeCards),
      playAid(kCmdAnimation, kCtrlShift | Qt::Key_A, &Settings::animation),
      {.id = kCmdShowWinnable,
       .keys = {kCtrlShift | Qt::Key_C},
       .run = [this] { aids_->ToggleShowWinnable(); },
       .checked = [this] { return IsOn(settings_.showWinnable); }},
      playAid(kCmdClickToMove, kCtrlShift | Qt::Key_M, &Settings::clickToMove),
  };
}

void MainWindow::ChooseGame(NewGameMode mode) {
  const std::string game(board_.game.definition->scriptName.view());
  const std::optional<uint32_t> deal = board_.game.dealNumber;
  RunNewGameDialog(DialogContextForWindow(), mode);
  if (board_.game.isGameLoaded &&
      (game != board_.game.definition->scriptName.view() || deal != board_.game.dealNumber)) {
    aids_->DealWinnable();
  }
  keyboard_->BoardChanged();
}

void MainWindow::StepHistory(void (*step)(Board&, Host&)) {
  const std::vector<PlacedCard> before = PlaceCards(board_.game, board_.layout);
  step(board_, *host_);
  SlideFrom(before);
  keyboard_->BoardChanged();
}

void MainWindow::ToggleStatusBar() {
  Flip(settings_.showStatusBar);
  ShowBars();
  host_->InvalidateBoardArea();
  RunLayoutPass();
}

void MainWindow::ToggleToolBar() {
  Flip(settings_.showToolBar);
  ShowBars();
  RunLayoutPass();
}

}  // namespace tarnwick
