// SPDX-License-Identifier: GPL-3.0-or-later
// The "Select deal" dialog: a deal number from 0 to 4294967295 and OK / Cancel. OK is
// available only while the field holds such a number. In a game that takes the classic
// FreeCell numbers (engine/classic_deal.h), "#N" chooses classic deal N instead.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <cstdint>
#include <optional>

class QLineEdit;
class QPushButton;

namespace tarnwick {

// The whole text as a deal number; nothing for anything else (signs, blanks, overflow).
std::optional<uint32_t> ParseDealNumber(const QString& text);
// "#N" as a classic deal number from 1 to 2147483647; nothing for anything else.
std::optional<uint32_t> ParseClassicDealNumber(const QString& text);

// The deal chosen: one of the game's own, or a classic one.
struct DealChoice {
  enum class Kind { kOwn, kClassic };
  Kind kind = Kind::kOwn;
  uint32_t number = 0;
};

class SelectDealDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(SelectDealDialog)

 public:
  enum class Classic { kRefused, kTaken };
  // The field starts with the current deal's number, when it is known.
  SelectDealDialog(QWidget* owner, std::optional<uint32_t> current,
                   Classic classic = Classic::kRefused);

  std::optional<DealChoice> choice() const;
  QLineEdit& field() { return *field_; }
  QPushButton& okButton() { return *ok_; }

 private:
  Classic classic_;
  QLineEdit* field_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace tarnwick
