// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window's event loop stands still while the solver's aids work: the real
// main window (offscreen unless the environment names a platform, as QT_QPA_PLATFORM=xcb
// under Xvfb does), a 1 ms timer that notes the longest gap between its ticks, and
//   BM_StallWhileHinting   Hint asked and played again and again, the verdict after each move
//   BM_StallWhileDemo      the Demo playing, with its slides, the verdict after each move
// in Klondike and FreeCell. A command's own work (a deal and its layout) is not counted:
// the gap restarts after each. Counters: the longest gap and the 99th percentile, in ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/qt/command_ids.h"
#include "app/qt/main_window.h"
#include "app/qt/program.h"
#include "engine/history.h"
#include "program_folder.h"

namespace {

std::filesystem::path& ProgramFolder() {
  static std::filesystem::path folder;
  return folder;
}

void ProcessEventsFor(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The gaps between the ticks of a 1 ms timer.
class StallWatch {
 public:
  StallWatch() {
    clock_.start();
    QObject::connect(&tick_, &QTimer::timeout, [this] {
      const qint64 now = clock_.elapsed();
      gaps_.push_back(now - last_);
      last_ = now;
    });
    tick_.start(1);
  }
  // Work of the window's own that is not the solver's: the gap starts again after it.
  void Restart() { last_ = clock_.elapsed(); }
  qint64 Longest() const {
    return gaps_.empty() ? 0 : *std::max_element(gaps_.begin(), gaps_.end());
  }
  qint64 Percentile99() {
    if (gaps_.empty()) return 0;
    std::sort(gaps_.begin(), gaps_.end());
    return gaps_[gaps_.size() * 99 / 100];
  }

 private:
  QElapsedTimer clock_;
  QTimer tick_;
  qint64 last_ = 0;
  std::vector<qint64> gaps_;
};

struct Window {
  std::unique_ptr<tarnwick::ProgramState> program;
  std::unique_ptr<tarnwick::MainWindow> window;
};

Window Open(const char* game, bool animation) {
  {
    std::ofstream settings(ProgramFolder() / "tarnwick.ini", std::ios::binary | std::ios::trunc);
    settings << "[PLAY]\r\nSHOW WINNABLE = 1\r\nANIMATION = " << (animation ? 1 : 0)
             << "\r\n[LAST]\r\nGAME = " << game << "\r\n";
  }
  Window opened{std::make_unique<tarnwick::ProgramState>(), nullptr};
  opened.program->folders = tarnwick::FoldersIn(ProgramFolder());
  tarnwick::AllocateUndoHistory(opened.program->board);
  opened.window = std::make_unique<tarnwick::MainWindow>(
      opened.program->folders, opened.program->board, opened.program->settings);
  opened.window->show();
  ProcessEventsFor(300);
  return opened;
}

void Report(benchmark::State& state, StallWatch& watch) {
  state.counters["longest_ms"] = static_cast<double>(watch.Longest());
  state.counters["p99_ms"] = static_cast<double>(watch.Percentile99());
}

void BM_StallWhileHinting(benchmark::State& state, const char* game) {
  Window w = Open(game, false);
  StallWatch watch;
  for (auto _ : state) {
    for (int k = 0; k < 40; ++k) {
      w.window->RunCommand(tarnwick::kCmdHint);
      watch.Restart();
      ProcessEventsFor(250);
      w.window->RunCommand(tarnwick::kCmdHint);  // plays the framed move, if one came
      watch.Restart();
      ProcessEventsFor(50);
    }
  }
  Report(state, watch);
}
BENCHMARK_CAPTURE(BM_StallWhileHinting, Klondike, "Klondike")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StallWhileHinting, FreeCell, "FreeCell")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_StallWhileDemo(benchmark::State& state, const char* game) {
  Window w = Open(game, true);
  StallWatch watch;
  int moves = 0;
  for (auto _ : state) {
    w.window->RunCommand(tarnwick::kCmdDemo);
    watch.Restart();
    ProcessEventsFor(20000);
    moves = tarnwick::MovesSinceDeal(w.program->board.history);
    w.window->RunCommand(tarnwick::kCmdDemo);
  }
  Report(state, watch);
  state.counters["moves"] = moves;
}
BENCHMARK_CAPTURE(BM_StallWhileDemo, Klondike, "Klondike")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StallWhileDemo, FreeCell, "FreeCell")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ProgramFolder() = tarnwick::bench::PrepareProgramFolder();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(ProgramFolder());
  return 0;
}
