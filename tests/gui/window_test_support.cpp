// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QTest>
#include <filesystem>

#include "app/qt/command_ids.h"

namespace tarnwick::testing {

WindowWorkDir::WindowWorkDir(const std::vector<std::string>& fixtureScripts) {
  const std::filesystem::path dist = TARNWICK_DIST_DIR;
  for (const char* folder : {"cards", "Background", "Suit"}) {
    if (std::filesystem::exists(dist / folder)) {
      std::filesystem::create_directory_symlink(dist / folder, path() / folder);
    }
  }
  std::filesystem::create_directories(path() / "Script");
  for (const std::string& name : fixtureScripts) CopyFixtureScript(name);
}

void WindowWorkDir::WriteSettingsLines(const std::vector<std::string>& lines) const {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  Write("tarnwick.ini", text);
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return done();
}

void ProcessEventsFor(int milliseconds) {
  WaitUntil([] { return false; }, milliseconds);
}

WindowUnderTest::WindowUnderTest(const WindowWorkDir& folder)
    : state_(std::make_unique<ProgramState>()) {
  state_->folders = FoldersIn(folder.path());
  AllocateUndoHistory(state_->board);
  window_ = std::make_unique<MainWindow>(state_->folders, state_->board, state_->settings);
  window_->host().SetPresenters(
      [this](const QString& text, MessageIcon) { messages.push_back(text.toStdString()); },
      [](const QString&) { return false; });
  window_->show();
  if (!QTest::qWaitForWindowExposed(window_.get())) ADD_FAILURE() << "the window was never exposed";
  // The Restart posted at creation runs once the event loop turns.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  // Qt drops a mouse move to the point of the previous one, which may be where an earlier
  // test left the mouse; start every test from the same corner.
  Move(QPoint(0, 0));
}

WindowUnderTest::~WindowUnderTest() = default;

QPoint WindowUnderTest::TopCardCentre(int slot) const {
  const Board& b = state_->board;
  const BoardObject& object = b.game.object(slot);
  const int top = std::max(0, CardsIn(b, slot) - 1);
  const int dy = object.type == ObjectType::kTableau ? top * b.layout.verticalStep : 0;
  return QPoint(b.layout.originX + object.x * b.layout.gridUnit + b.layout.cardWidth / 2,
                b.layout.originY + object.y * b.layout.gridUnit + dy + b.layout.cardHeight / 2);
}

QImage WindowUnderTest::Grab() {
  return window_->boardView().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The cursor follows the synthesised events, as it would follow a real mouse; the drag
// watch reads it.
void WindowUnderTest::Move(QPoint to) {
  QCursor::setPos(window_->boardView().mapToGlobal(to));
  QTest::mouseMove(&window_->boardView(), to);
}

void WindowUnderTest::Press(Qt::MouseButton button, QPoint at) {
  QCursor::setPos(window_->boardView().mapToGlobal(at));
  QTest::mousePress(&window_->boardView(), button, Qt::NoModifier, at);
}

void WindowUnderTest::Release(Qt::MouseButton button, QPoint at) {
  QCursor::setPos(window_->boardView().mapToGlobal(at));
  QTest::mouseRelease(&window_->boardView(), button, Qt::NoModifier, at);
}

void WindowUnderTest::Drag(QPoint from, QPoint to) {
  Move(from);
  Press(Qt::LeftButton, from);
  const QPoint middle = (from + to) / 2;
  Move(middle);
  Move(to);
  Release(Qt::LeftButton, to);
}

int CardsIn(const Board& board, int slot) { return board.game.count(slot); }

void WritePlaySettings(const WindowWorkDir& dir, const std::vector<std::string>& play,
                       const std::string& game) {
  std::vector<std::string> lines{"[PLAY]", "ANIMATION = 0"};
  lines.insert(lines.end(), play.begin(), play.end());
  lines.push_back("[LAST]");
  lines.push_back("GAME = " + game);
  dir.WriteSettingsLines(lines);
}

void PlayDeal(WindowUnderTest& app, uint32_t number) {
  app.board().random.Seed(number);
  app.window().RunCommand(kCmdRestart);
  EXPECT_EQ(app.board().game.dealNumber, number);
}

}  // namespace tarnwick::testing
