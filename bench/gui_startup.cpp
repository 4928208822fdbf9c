// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time of the window: create it as the program does, on the offscreen platform,
// and run the event loop until the first paint of the dealt game. Run it as on a 200 %
// screen with QT_SCALE_FACTOR=2. There the faces must be rendered for the screen:
//   BM_WindowUntilFirstDealtPaint/0  no disk cache (the ready-to-run folder): the first
//                                    paint shows stand-in faces while a worker renders
//   BM_WindowUntilFirstDealtPaint/1  a warm disk cache (an installed run that started
//                                    before): the exact faces from the first paint
//   BM_WindowUntilSharpDealtPaint    no disk cache, until a paint where every face shown is
//                                    exact (the worker renders those first)
//   BM_WindowUntilEveryFaceRendered  no disk cache, until the worker has rendered them all
// And, once started, what the window's idle second costs:
//   BM_IdleClockTick                 the clock shows the next second and the window
//                                    repaints what changed (counters: the clock's paints a
//                                    tick, 1, and the board's, which must stay 0)
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "app/qt/elapsed_clock.h"
#include "app/qt/main_window.h"
#include "app/qt/program.h"
#include "program_folder.h"

namespace {

enum class Faces { kAny, kShownExact, kAllExact };

bool FacesReady(tarnwick::MainWindow& window, const tarnwick::Board& board, Faces faces) {
  const tarnwick::CardImageCache& cards = window.cardImages();
  const tarnwick::FaceSet shown = tarnwick::FacesShown(board);
  switch (faces) {
    case Faces::kAny:
      return true;
    case Faces::kShownExact:
      return (cards.exactFaces & shown) == shown;
    case Faces::kAllExact:
      return cards.facesExact;
  }
  return false;
}

// Ends the loop at the first paint of the board view once a game is dealt (with the exact
// faces, when asked).
class FirstDealtPaint : public QObject {
 public:
  FirstDealtPaint(tarnwick::MainWindow& window, const tarnwick::Board& board, Faces faces,
                  QEventLoop& loop)
      : window_(window), board_(board), faces_(faces), loop_(loop) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && board_.game.isGameLoaded &&
        FacesReady(window_, board_, faces_)) {
      loop_.quit();
    }
    return false;
  }

 private:
  tarnwick::MainWindow& window_;
  const tarnwick::Board& board_;
  Faces faces_;
  QEventLoop& loop_;
};

// The ready-to-run folder the window starts from, made by main.
std::filesystem::path& ProgramFolder() {
  static std::filesystem::path folder;
  return folder;
}

struct Run {
  std::unique_ptr<tarnwick::ProgramState> program;
  std::unique_ptr<tarnwick::MainWindow> window;
  bool painted = false;
};

// One start of the window until the paint the watcher waits for.
Run StartWindow(const std::filesystem::path& diskCache, Faces faces) {
  auto program = std::make_unique<tarnwick::ProgramState>();
  program->folders = tarnwick::FoldersIn(ProgramFolder());
  program->folders.cache = diskCache;
  tarnwick::AllocateUndoHistory(program->board);
  QEventLoop loop;
  auto window =
      std::make_unique<tarnwick::MainWindow>(program->folders, program->board, program->settings);
  FirstDealtPaint watcher(*window, program->board, faces, loop);
  window->boardView().installEventFilter(&watcher);
  window->show();
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // never wait for ever
  loop.exec();
  const bool painted =
      program->board.game.isGameLoaded && FacesReady(*window, program->board, faces);
  return Run{std::move(program), std::move(window), painted};
}

void RunStarts(benchmark::State& state, const std::filesystem::path& diskCache, Faces faces) {
  for (auto _ : state) {
    Run run = StartWindow(diskCache, faces);
    if (!run.painted) state.SkipWithError("no dealt paint came");
    state.PauseTiming();
    run.window.reset();  // closing, and stopping a worker still rendering, is not start-up
    state.ResumeTiming();
  }
}

void BM_WindowUntilFirstDealtPaint(benchmark::State& state) {
  std::filesystem::path cache;
  if (state.range(0) != 0) {
    cache = ProgramFolder() / "cache";
    StartWindow(cache, Faces::kAllExact);  // warms the cache, untimed
  }
  RunStarts(state, cache, Faces::kAny);
}
BENCHMARK(BM_WindowUntilFirstDealtPaint)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_WindowUntilSharpDealtPaint(benchmark::State& state) {
  RunStarts(state, {}, Faces::kShownExact);
}
BENCHMARK(BM_WindowUntilSharpDealtPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_WindowUntilEveryFaceRendered(benchmark::State& state) {
  RunStarts(state, {}, Faces::kAllExact);
}
BENCHMARK(BM_WindowUntilEveryFaceRendered)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The clock's label, the one that shows the elapsed time.
QLabel* ClockLabel(tarnwick::MainWindow& window) {
  for (QLabel* label : window.findChildren<QLabel*>()) {
    if (label->text() == window.elapsedTimeText()) return label;
  }
  return nullptr;
}

// One second of the clock as the window's timer shows it (the text WindowHost sets), and
// the repaint the event loop then does.
void BM_IdleClockTick(benchmark::State& state) {
  Run run = StartWindow({}, Faces::kAllExact);
  QLabel* clock = run.painted ? ClockLabel(*run.window) : nullptr;
  if (clock == nullptr) {
    state.SkipWithError("no dealt window with a clock");
    return;
  }
  QCoreApplication::processEvents();
  PaintCounter boardPaints;
  PaintCounter clockPaints;
  run.window->boardView().installEventFilter(&boardPaints);
  clock->installEventFilter(&clockPaints);
  tarnwick::ElapsedTime elapsed;
  for (auto _ : state) {
    tarnwick::AdvanceElapsedTime(elapsed);
    clock->setText(tarnwick::FormatElapsedTime(elapsed));
    QCoreApplication::processEvents();
  }
  state.counters["board paints"] = boardPaints.paints;
  state.counters["clock paints"] =
      benchmark::Counter(clockPaints.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleClockTick)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::filesystem::path dir = tarnwick::bench::PrepareProgramFolder();
  ProgramFolder() = dir;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
