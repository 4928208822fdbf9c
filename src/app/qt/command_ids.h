// SPDX-License-Identifier: GPL-3.0-or-later
// The command ids of the main window: menu items, accelerators and tool bar buttons all
// name their command by one of these numbers.
#pragma once

namespace tarnwick {

enum CommandId : int {
  kCmdAbout = 104,
  kCmdExit = 105,
  kCmdNewGame = 32771,
  kCmdCardsView = 32775,
  kCmdBackground = 32782,
  kCmdSuit = 32802,
  kCmdUserManual = 32808,
  kCmdRules = 32822,
  kCmdHomePage = 32838,
  kCmdLoad = 32868,
  kCmdSave = 32869,
  kCmdUndo = 32870,
  kCmdRedo = 32871,
  kCmdShowStatusBar = 32907,
  kCmdRestart = 32925,
  kCmdAddToFavorite = 32943,
  kCmdLargerCards = 32949,
  kCmdSmallerCards = 32950,
  kCmdQuickStart = 32960,
  kCmdInfo = 32961,
  kCmdShowToolBar = 32964,
  kCmdFindSimilar = 32968,
  // Play aids of the Move menu.
  kCmdTurnUncoveredCards = 33101,
  kCmdMoveSafeCards = 33102,
  kCmdAnimation = 33103,
  // The solver's aids of the Move menu.
  kCmdHint = 33104,
  kCmdShowWinnable = 33105,
  kCmdStatistics = 33201,
  // Deal numbers and the solver's choice of deals, in the Game menu.
  kCmdRestartDeal = 33301,
  kCmdSelectDeal = 33302,
  kCmdWinnableDealsOnly = 33303,
  // The game played by the hints, in the Game menu.
  kCmdDemo = 33304,
  // Play frictions: options of the Move and Game menus.
  kCmdClickToMove = 33401,
  kCmdResumeGame = 33402,
  // Where the board shows more than its classic look, in the Show menu.
  kCmdShowPileGuides = 33403,
};

}  // namespace tarnwick
