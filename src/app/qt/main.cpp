// Tarnwick: one copy per user, one main window, the event loop.
#include <QApplication>
#include <QIcon>
#include <memory>

#include "app/qt/main_window.h"
#include "app/qt/program.h"
#include "app/qt/single_instance.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick"));
  QApplication::setDesktopFileName(QStringLiteral(TARNWICK_APP_ID));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/" TARNWICK_APP_ID ".svg")));

  tarnwick::SingleInstance instance(tarnwick::SingleInstance::UserKey());
  if (!instance.Claim()) return 0;

  auto state = std::make_unique<tarnwick::ProgramState>();
  // Run from the ready-to-run folder: the data and the player's files are all there.
  state->folders = tarnwick::FoldersIn(".");
  tarnwick::AllocateUndoHistory(state->board);
  tarnwick::MainWindow window(state->folders, state->board, state->settings);
  instance.SetWindow(&window);
  window.show();
  return application.exec();
}
