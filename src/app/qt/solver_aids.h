// SPDX-License-Identifier: GPL-3.0-or-later
// The window's aids that ask the solver: Hint, "winnable deals only" and "can this still
// be won?". It watches the board after every input (a new position cancels what was asked
// about the old one), keeps the search for the next winnable deal running while the player
// plays, and waits for that deal when one is wanted before it is found: a progress note
// with a Cancel, and after a while the best undecided deal, said to be not verified.
// Everything the solver does runs on copies in worker threads; this class, like the
// board, belongs to the UI thread.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/qt/hint_command.h"
#include "app/qt/position_verdict.h"
#include "app/qt/winnable_deal_search.h"
#include "base/settings.h"
#include "engine/board.h"
#include "library/win_rates.h"
#include "view/qt/device_pixels.h"

class QWidget;

namespace tarnwick {

// How long a wanted winnable deal is waited for before an undecided one is dealt.
inline constexpr int kDealWaitMs = 5000;

class SolverAids {
  Q_DECLARE_TR_FUNCTIONS(SolverAids)

 public:
  struct Parts {
    QWidget* window = nullptr;  // owns the progress note
    Board* board = nullptr;
    Settings* settings = nullptr;
    std::filesystem::path scriptFolder;
    WinRates winRates;
    // Plays a move as the player's, through the window's one path for moves.
    std::function<void(const solver::Action&)> play;
    // Deals the current game: the deal of that number, or without one the generator's next.
    std::function<void(std::optional<uint32_t> number)> deal;
    std::function<void()> repaint;
    // The status bar's note; an empty text clears it.
    std::function<void(const QString&)> showNote;
  };
  explicit SolverAids(Parts parts);
  ~SolverAids();

  void Hint() { hint_.Run(); }
  // A new deal (Restart, a new game, the deal after a win). With winnable deals only on and
  // usable for the game, deals the winnable deal found, or waits for it, and returns true;
  // false when the caller deals as usual.
  bool DealWinnable();
  // Whether the game on the board lets the solver choose its deals: it decides enough of
  // them. The menu item is greyed otherwise.
  bool CanChooseDeals() const;
  // Why the menu item is greyed for the game on the board; empty when it is not.
  QString WhyDealsCannotBeChosen() const;
  void ToggleWinnableDealsOnly();
  void ToggleShowWinnable();
  // After every input and command: a new position or game drops the hint, judges the
  // position again and searches the next winnable deal of a new game.
  void Refresh();
  // Cancels every search and the waiting; the window is closing.
  void Stop();
  // Frames the hinted move.
  void Paint(QImage& target, const PixelMap& map) const;

  HintCommand& hint() { return hint_; }
  const PositionVerdict& verdict() const { return verdict_; }
  const WinnableDealSearch& dealSearch() const { return search_; }
  // The progress note while a winnable deal is awaited; null otherwise.
  QProgressDialog* waitNote() const { return waitNote_; }

 private:
  bool DealsOnlyWinnable() const;
  const std::string& DisplayName(const std::string& game) const;
  void PrepareNextDeal(
      WinnableDealSearch::AfterGivingUp afterGivingUp = WinnableDealSearch::AfterGivingUp::kStay);
  void SearchDoneWhileWaiting();
  void StopWaiting();
  void GiveUpWaiting();
  void DealUnverified(std::optional<uint32_t> number);
  void ShowNote();

  Parts parts_;
  HintCommand hint_;
  PositionVerdict verdict_;
  WinnableDealSearch search_;
  std::unique_ptr<GameState> seen_;  // the position Refresh saw last
  QString hintNote_;
  QString verdictNote_;
  QString dealNote_;
  QPointer<QProgressDialog> waitNote_;
  QTimer waitTimer_;
  mutable std::map<std::string, std::string> displayNames_;
};

}  // namespace tarnwick
