// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/demo_player.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tarnwick {

DemoPlayer::DemoPlayer(Parts parts) : parts_(std::move(parts)) {
  pace_.setSingleShot(true);
  pace_.setInterval(kDemoPaceMs);
  connect(&pace_, &QTimer::timeout, this, [this] { Step(); });
}

DemoPlayer::~DemoPlayer() { Stop(); }

void DemoPlayer::Start() {
  if (running_ || !parts_.board->game.isGameLoaded) return;
  running_ = true;
  QCoreApplication::instance()->installEventFilter(this);
  parts_.say(tr("Demo: press any key or click to stop."));
  Step();
}

void DemoPlayer::Stop() {
  if (!running_) return;
  running_ = false;
  pace_.stop();
  QCoreApplication::instance()->removeEventFilter(this);
  parts_.hints->Forget();
  parts_.say(QString());
  parts_.stopped();
}

bool DemoPlayer::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress ||
      type == QEvent::MouseButtonDblClick) {
    const auto* widget = qobject_cast<QWidget*>(watched);
    // The press stops the Demo and does nothing else: the player only wanted it to stop.
    if (widget != nullptr && widget->window() == parts_.window) {
      Stop();
      return true;
    }
  }
  return false;
}

void DemoPlayer::Step() {
  if (!running_) return;
  if (!parts_.board->game.isGameLoaded) return Stop();
  parts_.hints->Ask([this](const solver::HintAnswer& answer) { Play(answer); });
}

void DemoPlayer::Play(const solver::HintAnswer& answer) {
  if (!running_) return;
  if (!solver::HasMove(answer)) {
    Stop();
    parts_.say(DescribeHint(parts_.board->game, answer));
    return;
  }
  parts_.beforeMove();
  parts_.play(answer.move);
  // A move that won ends the game; the window deals the next, which stops the Demo.
  if (running_) {
    parts_.say(tr("Demo: press any key or click to stop."));
    pace_.start();
  }
}

}  // namespace tarnwick
