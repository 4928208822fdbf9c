// SPDX-License-Identifier: GPL-3.0-or-later
// The right end of the menu bar: the deal's number ("Deal 12345"), the moves made
// ("Moves: 12"), then the elapsed time ("Time: 00:00:00").
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

class QLabel;
class QMenuBar;

namespace tarnwick {

class MenuBarCorner : public QWidget {
 public:
  // Sets itself as bar's top-right corner widget.
  explicit MenuBarCorner(QMenuBar& bar);

  // The label the clock writes the elapsed time into, and the deal's.
  QLabel* timeLabel() const { return timeLabel_; }
  QLabel* dealLabel() const { return dealLabel_; }
  // Shows the number, or nothing when it is unknown.
  void ShowDeal(std::optional<uint32_t> number);
  // Shows a classic FreeCell number ("Deal #617").
  void ShowClassicDeal(uint32_t number);
  // Shows the count, or nothing without a game.
  void ShowMoves(std::optional<int> moves);
  QString dealText() const;
  QString movesText() const;
  QString timeText() const;

 private:
  QLabel* dealLabel_ = nullptr;
  QLabel* movesLabel_ = nullptr;
  QLabel* timeLabel_ = nullptr;
};

}  // namespace tarnwick
