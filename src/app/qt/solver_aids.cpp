// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/solver_aids.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QStringList>

#include "base/file_names.h"
#include "engine/ini_file.h"
#include "engine/script_loader.h"

namespace tarnwick {
namespace {

// Whether two positions are one for the solver: the same deal, the same cards in the
// same places and the same counters a move uses up.
bool SamePosition(const GameState& a, const GameState& b) {
  return a.dealNumber == b.dealNumber &&
         a.definition->scriptName.view() == b.definition->scriptName.view() && SamePiles(a, b);
}

}  // namespace

SolverAids::SolverAids(Parts parts)
    : parts_(std::move(parts)),
      hint_(HintCommand::Parts{parts_.board, parts_.play,
                               [this](const QString& text) {
                                 hintNote_ = text;
                                 ShowNote();
                               },
                               parts_.repaint,
                               [this] { return verdict_.answer() == solver::Verdict::kLost; }}),
      verdict_([this](const QString& text) {
        verdictNote_ = text;
        ShowNote();
      }),
      search_(parts_.scriptFolder) {
  search_.SetOnDone([this] { SearchDoneWhileWaiting(); });
  waitTimer_.setSingleShot(true);
  QObject::connect(&waitTimer_, &QTimer::timeout, [this] { GiveUpWaiting(); });
}

SolverAids::~SolverAids() { StopWaiting(); }

QString SolverAids::WhyDealsCannotBeChosen() const {
  if (CanChooseDeals()) return QString();
  const std::optional<double> share =
      parts_.winRates.UndecidedShare(DisplayName(parts_.board->progress.currentGame));
  return tr("Winnable deals only is not available for this game: the solver decides too few of "
            "its deals (%1 % undecided).")
      .arg(QString::number(100.0 * share.value_or(1.0), 'f', 0));
}

bool SolverAids::CanChooseDeals() const {
  return !parts_.winRates.DecidesTooFewDeals(DisplayName(parts_.board->progress.currentGame));
}

// The table names games by their display names; the game to be dealt is known by its
// script's file name, and may not be on the board yet.
const std::string& SolverAids::DisplayName(const std::string& game) const {
  auto known = displayNames_.find(game);
  if (known == displayNames_.end()) {
    IniFile script;
    const std::string fileName = game + std::string(kScriptExtension);
    if (IsPlainFileName(fileName)) script.Load(parts_.scriptFolder / fileName);
    known = displayNames_.emplace(game, script.GetString("MAIN", "NAME", "")).first;
  }
  return known->second;
}

bool SolverAids::DealsOnlyWinnable() const {
  return IsOn(parts_.settings->winnableDealsOnly) && CanChooseDeals();
}

void SolverAids::ToggleWinnableDealsOnly() {
  Settings& settings = *parts_.settings;
  settings.winnableDealsOnly = ToOnOff(!IsOn(settings.winnableDealsOnly));
  if (DealsOnlyWinnable()) {
    PrepareNextDeal();
  } else {
    search_.Stop();
  }
}

void SolverAids::ToggleShowWinnable() {
  Settings& settings = *parts_.settings;
  settings.showWinnable = ToOnOff(!IsOn(settings.showWinnable));
  if (IsOn(settings.showWinnable)) {
    verdict_.Judge(*parts_.board);
  } else {
    verdict_.Stop();
  }
}

void SolverAids::Refresh() {
  const Board& board = *parts_.board;
  // A lift is no move yet: the position is judged once the cards are dropped.
  if (HoldsCards(board.drag) || waitNote_) return;
  if (seen_ && SamePosition(*seen_, board.game)) return;
  const bool newDeal =
      !seen_ || seen_->dealNumber != board.game.dealNumber ||
      seen_->definition->scriptName.view() != board.game.definition->scriptName.view();
  if (!seen_) seen_ = std::make_unique<GameState>();
  *seen_ = board.game;
  // A fresh deal's history holds its dealt position alone; so does a loaded game's.
  if (newDeal || board.history.undoTop <= 1) {
    hint_.StartGame();
  } else {
    hint_.Observe();
  }
  if (newDeal) {
    // A player who asked for winnable deals is told why this game's deal is not one.
    dealNote_ = IsOn(parts_.settings->winnableDealsOnly) ? WhyDealsCannotBeChosen() : QString();
  }
  if (IsOn(parts_.settings->showWinnable)) verdict_.Judge(board);
  if (DealsOnlyWinnable()) PrepareNextDeal();
  ShowNote();
}

void SolverAids::PrepareNextDeal(WinnableDealSearch::AfterGivingUp afterGivingUp) {
  const Board& board = *parts_.board;
  if (!board.progress.currentGame.empty()) {
    search_.Prepare(board.progress.currentGame, board.random.state(), afterGivingUp);
  }
}

bool SolverAids::DealWinnable() {
  if (!DealsOnlyWinnable()) return false;
  if (waitNote_) return true;
  const std::string& game = parts_.board->progress.currentGame;
  if (const std::optional<uint32_t> number =
          search_.TakeWinnable(game, parts_.board->game.dealNumber)) {
    parts_.deal(*number);
    return true;
  }
  // A deal is wanted now: a search that gave up while the player played tries again.
  PrepareNextDeal(WinnableDealSearch::AfterGivingUp::kTryAgain);
  hint_.Forget();
  waitNote_ = new QProgressDialog(tr("Looking for a deal that can be won..."), tr("Cancel"), 0, 0,
                                  parts_.window);
  waitNote_->setWindowTitle(QCoreApplication::translate("MainWindow", "Tarnwick"));
  waitNote_->setWindowModality(Qt::WindowModal);
  waitNote_->setMinimumDuration(0);
  // Cancel stops the waiting, not the game: the deal comes at once, unverified.
  QObject::connect(waitNote_, &QProgressDialog::canceled, [this] { GiveUpWaiting(); });
  waitNote_->show();
  waitTimer_.start(kDealWaitMs);
  return true;
}

void SolverAids::SearchDoneWhileWaiting() {
  if (!waitNote_) return;
  StopWaiting();
  const std::string& game = parts_.board->progress.currentGame;
  if (const std::optional<uint32_t> number =
          search_.TakeWinnable(game, parts_.board->game.dealNumber)) {
    parts_.deal(*number);
  } else {
    // The search gave up: nothing better will come in the time left.
    DealUnverified(search_.TakeUndecided(game, parts_.board->game.dealNumber));
  }
}

void SolverAids::GiveUpWaiting() {
  if (!waitNote_) return;
  StopWaiting();
  DealUnverified(
      search_.TakeUndecided(parts_.board->progress.currentGame, parts_.board->game.dealNumber));
}

void SolverAids::StopWaiting() {
  waitTimer_.stop();
  if (!waitNote_) return;
  // Closing the note by hand would report a cancel.
  QObject::disconnect(waitNote_, nullptr, nullptr, nullptr);
  waitNote_->hide();
  waitNote_->deleteLater();
  waitNote_ = nullptr;
}

void SolverAids::DealUnverified(std::optional<uint32_t> number) {
  // The deal ends in the window's refresh, which refreshes the aids too.
  parts_.deal(number);
  dealNote_ = tr("This deal is not verified as winnable.");
  ShowNote();
}

void SolverAids::Stop() {
  StopWaiting();
  hint_.Forget();
  verdict_.Stop();
  search_.Stop();
}

void SolverAids::Paint(QImage& target, const PixelMap& map) const { hint_.Paint(target, map); }

void SolverAids::ShowNote() {
  if (!hintNote_.isEmpty()) {
    parts_.showNote(hintNote_);
    return;
  }
  QStringList notes;
  if (!dealNote_.isEmpty()) notes << dealNote_;
  if (!verdictNote_.isEmpty()) notes << verdictNote_;
  parts_.showNote(notes.join(QStringLiteral("  ")));
}

}  // namespace tarnwick
