// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/menu_bar_corner.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>

#include "app/qt/elapsed_clock.h"

namespace tarnwick {
namespace {

constexpr int kLabelMargin = 8;

QString DealText(uint32_t number) {
  return QCoreApplication::translate("MainWindow", "Deal %1").arg(number);
}

QString MovesText(int moves) {
  return QCoreApplication::translate("MainWindow", "Moves: %1").arg(moves);
}

}  // namespace

MenuBarCorner::MenuBarCorner(QMenuBar& bar) : QWidget(&bar) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  dealLabel_ = new QLabel(this);
  dealLabel_->setContentsMargins(kLabelMargin, 0, kLabelMargin, 0);
  // Wide enough for the largest number from the start: the menu bar places its corner
  // by the size it had when it was set.
  dealLabel_->setMinimumWidth(dealLabel_->fontMetrics().horizontalAdvance(DealText(UINT32_MAX)) +
                              2 * kLabelMargin);
  movesLabel_ = new QLabel(this);
  movesLabel_->setContentsMargins(kLabelMargin, 0, kLabelMargin, 0);
  movesLabel_->setMinimumWidth(movesLabel_->fontMetrics().horizontalAdvance(MovesText(99999)) +
                               2 * kLabelMargin);
  timeLabel_ = new QLabel(this);
  // A name of its own keeps the clock from renaming itself to assistive technology every
  // second; its time is read as its value.
  timeLabel_->setAccessibleName(QCoreApplication::translate("MainWindow", "Elapsed time"));
  timeLabel_->setText(FormatElapsedTime(ElapsedTime{}));
  timeLabel_->setContentsMargins(kLabelMargin, 0, kLabelMargin, 0);
  layout->addWidget(dealLabel_);
  layout->addWidget(movesLabel_);
  layout->addWidget(timeLabel_);
  bar.setCornerWidget(this, Qt::TopRightCorner);
}

void MenuBarCorner::ShowDeal(std::optional<uint32_t> number) {
  dealLabel_->setText(number ? DealText(*number) : QString());
}

void MenuBarCorner::ShowClassicDeal(uint32_t number) {
  dealLabel_->setText(QCoreApplication::translate("MainWindow", "Deal #%1").arg(number));
}

void MenuBarCorner::ShowMoves(std::optional<int> moves) {
  movesLabel_->setText(moves ? MovesText(*moves) : QString());
}

QString MenuBarCorner::dealText() const { return dealLabel_->text(); }

QString MenuBarCorner::movesText() const { return movesLabel_->text(); }

QString MenuBarCorner::timeText() const { return timeLabel_->text(); }

}  // namespace tarnwick
