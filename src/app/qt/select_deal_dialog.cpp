// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/select_deal_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <limits>

#include "engine/classic_deal.h"

namespace tarnwick {

std::optional<uint32_t> ParseDealNumber(const QString& text) {
  if (text.isEmpty() || text.size() > 10) return std::nullopt;
  uint64_t value = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c.unicode() - '0');
  }
  if (value > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return static_cast<uint32_t>(value);
}

std::optional<uint32_t> ParseClassicDealNumber(const QString& text) {
  if (!text.startsWith(QLatin1Char('#'))) return std::nullopt;
  const std::optional<uint32_t> number = ParseDealNumber(text.mid(1));
  if (!number || *number < kFirstClassicDeal || *number > kLastClassicDeal) return std::nullopt;
  return number;
}

SelectDealDialog::SelectDealDialog(QWidget* owner, std::optional<uint32_t> current, Classic classic)
    : QDialog(owner), classic_(classic) {
  setWindowTitle(tr("Select deal"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(classic == Classic::kTaken
                               ? tr("Deal number (0 to 4294967295), or #1 to #2147483647 for "
                                    "the classic FreeCell numbers:")
                               : tr("Deal number (0 to 4294967295):"),
                           this);
  field_ = new QLineEdit(this);
  label->setBuddy(field_);
  // Digits only as they are typed (after a # for a classic number); the range is checked
  // as a whole.
  const QString typed =
      classic == Classic::kTaken ? QStringLiteral("#?[0-9]{0,10}") : QStringLiteral("[0-9]{0,10}");
  field_->setValidator(new QRegularExpressionValidator(QRegularExpression(typed), field_));
  if (current) field_->setText(QString::number(*current));
  field_->selectAll();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  layout->addWidget(label);
  layout->addWidget(field_);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto enableOk = [this] { ok_->setEnabled(choice().has_value()); };
  connect(field_, &QLineEdit::textChanged, this, enableOk);
  enableOk();
}

std::optional<DealChoice> SelectDealDialog::choice() const {
  const QString text = field_->text();
  if (classic_ == Classic::kTaken) {
    if (const std::optional<uint32_t> classic = ParseClassicDealNumber(text))
      return DealChoice{DealChoice::Kind::kClassic, *classic};
  }
  if (const std::optional<uint32_t> own = ParseDealNumber(text))
    return DealChoice{DealChoice::Kind::kOwn, *own};
  return std::nullopt;
}

}  // namespace tarnwick
