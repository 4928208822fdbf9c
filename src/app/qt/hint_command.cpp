// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/hint_command.h"

#include <QCoreApplication>
#include <QPainter>
#include <memory>

#include "app/qt/rect_conversions.h"
#include "solver/hint_text.h"
#include "view/board_focus.h"
#include "view/qt/board_painter.h"

namespace tarnwick {
namespace {

bool IsSlot(const GameState& game, int slot) { return slot >= 0 && slot < ObjectCount(game); }

// The pile slot of the first card the action takes from its source.
int FirstMovedCard(const GameState& game, const solver::Action& action) {
  const int n = game.count(action.source);
  if (action.fromSlot >= 0) return action.fromSlot;
  if (action.kind == solver::Action::Kind::kMove) return std::max(0, n - action.count);
  return std::max(0, n - 1);
}

QRect CardsRect(const GameState& game, const BoardLayout& layout, int slot, int from, int to) {
  QRect frame;
  for (int card = from; card <= to; ++card) {
    frame |= ToQRect(FocusRect(game, layout, BoardFocus{slot, card}));
  }
  return frame;
}

QRect TopRect(const GameState& game, const BoardLayout& layout, int slot) {
  const int top = std::max(0, game.count(slot) - 1);
  return CardsRect(game, layout, slot, top, top);
}

}  // namespace

QString DescribeHint(const GameState& game, const solver::HintAnswer& answer) {
  if (solver::HasMove(answer) && !IsSlot(game, answer.move.source)) return QString();
  const solver::Translate translate = [](const char* text) {
    return QCoreApplication::translate("HintText", text).toStdString();
  };
  return QString::fromStdString(solver::HintSentence(game, answer, translate));
}

HintCommand::HintCommand(Parts parts) : parts_(std::move(parts)) {
  frameTimer_.setSingleShot(true);
  frameTimer_.setInterval(kHintFrameMs);
  QObject::connect(&frameTimer_, &QTimer::timeout, [this] { EndFrame(); });
}

void HintCommand::Run() {
  if (framed_) {
    const solver::Action move = *framed_;
    EndFrame();
    parts_.play(move);
    return;
  }
  if (thread_.IsBusy()) return;
  const Board& board = *parts_.board;
  if (!board.game.isGameLoaded || HoldsCards(board.drag)) return;
  said_ = true;
  if (parts_.provenLost && parts_.provenLost()) {
    solver::HintAnswer lost;
    lost.kind = solver::HintAnswer::Kind::kLost;
    return Answer(lost);
  }
  parts_.say(tr("Looking for a hint..."));
  Ask([this](const solver::HintAnswer& answer) { Answer(answer); });
}

void HintCommand::Ask(std::function<void(const solver::HintAnswer&)> answer) {
  thread_.CancelAll();
  const Board& board = *parts_.board;
  if (!board.game.isGameLoaded || HoldsCards(board.drag)) return;
  // The search gets copies of its own: the board may change while it runs.
  auto game = std::make_shared<const GameState>(board.game);
  auto hints = std::make_shared<const solver::GameHints>(hints_);
  const uint32_t random = board.random.state();
  thread_.Post([this, game, hints, random, answer = std::move(answer)](
                   const std::atomic<bool>& cancel) -> SolverThread::Reply {
    solver::Budget budget = solver::kHintBudget;
    budget.cancel = &cancel;
    const solver::HintAnswer found = hints->Find(*game, random, budget);
    return [this, found, answer] {
      hints_.Keep(found.line);
      answer(found);
    };
  });
}

void HintCommand::Answer(const solver::HintAnswer& answer) {
  parts_.say(DescribeHint(parts_.board->game, answer));
  if (!solver::HasMove(answer)) return;
  framed_ = answer.move;
  frameTimer_.start();
  parts_.repaint();
}

void HintCommand::EndFrame() {
  frameTimer_.stop();
  if (!framed_) return;
  framed_.reset();
  parts_.say(QString());
  said_ = false;
  parts_.repaint();
}

void HintCommand::StartGame() {
  hints_.StartGame(*parts_.board);
  Forget();
}

void HintCommand::Observe() {
  hints_.Observe(*parts_.board);
  Forget();
}

void HintCommand::Forget() {
  thread_.CancelAll();
  EndFrame();
  if (said_) parts_.say(QString());
  said_ = false;
}

std::vector<QRect> HintCommand::FrameRects() const {
  const GameState& game = parts_.board->game;
  const BoardLayout& layout = parts_.board->layout;
  if (!framed_ || !game.isGameLoaded || !IsSlot(game, framed_->source)) return {};
  const solver::Action& move = *framed_;
  const int first = FirstMovedCard(game, move);
  const int last = move.kind == solver::Action::Kind::kMove && move.fromSlot < 0
                       ? std::max(0, game.count(move.source) - 1)
                       : first;
  std::vector<QRect> frames{CardsRect(game, layout, move.source, first, last)};
  const bool hasTarget =
      move.kind == solver::Action::Kind::kMove || move.kind == solver::Action::Kind::kMerci;
  if (hasTarget && IsSlot(game, move.target)) frames.push_back(TopRect(game, layout, move.target));
  return frames;
}

void HintCommand::Paint(QImage& target, const PixelMap& map) const {
  const std::vector<QRect> frames = FrameRects();
  if (frames.empty()) return;
  QPainter painter(&target);
  UseBoardPixels(painter, target, map);
  // A dark line under a bright one shows on every table colour, and differs from the
  // keyboard's dashed focus.
  for (const QRect& frame : frames) {
    const QRect r = frame.adjusted(-4, -4, 4, 4);
    painter.setPen(QPen(Qt::black, 4));
    painter.drawRect(r);
    painter.setPen(QPen(QColor(255, 140, 0), 2));
    painter.drawRect(r);
  }
}

}  // namespace tarnwick
