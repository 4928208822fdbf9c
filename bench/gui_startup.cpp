// Start-up time of the window: create it as the program does, on the offscreen platform,
// and run the event loop until the first paint of the dealt game.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "app/qt/main_window.h"
#include "app/qt/program.h"

namespace {

// Ends the loop at the first paint of the board view once a game is dealt.
class FirstDealtPaint : public QObject {
 public:
  FirstDealtPaint(const tarnwick::Board& board, QEventLoop& loop) : board_(board), loop_(loop) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && board_.game.isGameLoaded) loop_.quit();
    return false;
  }

 private:
  const tarnwick::Board& board_;
  QEventLoop& loop_;
};

// The ready-to-run folder the window starts from, made by main.
std::filesystem::path& ProgramFolder() {
  static std::filesystem::path folder;
  return folder;
}

void BM_WindowUntilFirstDealtPaint(benchmark::State& state) {
  for (auto _ : state) {
    auto program = std::make_unique<tarnwick::ProgramState>();
    program->folders = tarnwick::FoldersIn(ProgramFolder());
    tarnwick::AllocateUndoHistory(program->board);
    QEventLoop loop;
    auto window =
        std::make_unique<tarnwick::MainWindow>(program->folders, program->board, program->settings);
    FirstDealtPaint watcher(program->board, loop);
    window->boardView().installEventFilter(&watcher);
    window->show();
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // never wait for ever
    loop.exec();
    if (!program->board.game.isGameLoaded) state.SkipWithError("no game was dealt");
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowUntilFirstDealtPaint)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A folder holding the ready-to-run folder's data, as the program expects.
std::filesystem::path PrepareProgramFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(pattern.data());
  const std::filesystem::path dist = TARNWICK_DIST_DIR;
  for (const char* folder : {"cards", "Background", "Suit", "Script"}) {
    std::filesystem::create_directory_symlink(dist / folder, dir / folder);
  }
  return dir;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const std::filesystem::path dir = PrepareProgramFolder();
  ProgramFolder() = dir;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
