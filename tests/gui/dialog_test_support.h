// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the dialog tests: folders, a board, settings and catalogue behind a DialogContext
// whose window functions only count their calls, a way to answer a modal dialog, and a
// double click as a widget receives it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/qt/command_table.h"
#include "app/qt/dialog_commands.h"
#include "base/folders.h"
#include "base/settings.h"
#include "engine/board.h"
#include "library/catalogue.h"
#include "support/test_support.h"

namespace tarnwick::testing {

struct DialogRig {
  // folder stands for the ready-to-run folder the dialogs read and write in.
  explicit DialogRig(const std::filesystem::path& folder = {}) {
    board->random.Seed(7);
    board->history.Allocate();
    context.folders = FoldersIn(folder);
    context.board = board.get();
    context.settings = &settings;
    context.host = &host;
    context.catalogue = &catalogue;
    context.runLayoutPass = [this] { ++layoutPasses; };
    context.savedGameLoaded = [this] { ++layoutPasses; };
    context.applyCardSize = [this] { ++cardSizeApplies; };
    context.rebuildCardBack = [this] { ++cardBackRebuilds; };
    context.renderBackground = [this] { ++backgroundRenders; };
    context.openHelp = [this](int topic) { helpTopics.push_back(topic); };
  }

  std::unique_ptr<Board> board = std::make_unique<Board>();
  Settings settings;
  RecordingHost host;
  ScriptCatalogue catalogue;
  DialogContext context;
  int layoutPasses = 0;
  int cardSizeApplies = 0;
  int cardBackRebuilds = 0;
  int backgroundRenders = 0;
  std::vector<int> helpTopics;
};

// Runs the row of command among the dialog commands of the command table; false when the
// command is not one of them.
inline bool RunDialogCommand(int command, const DialogContext& context) {
  return CommandTable(DialogCommands(context)).Run(command);
}

// Runs answer on the modal dialog of type D once it is open; the caller then opens it
// (with exec) and answer must close it.
template <typename D>
void WhenModalOpens(std::function<void(D&)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    D* typed = dynamic_cast<D*>(dialog);
    if (typed != nullptr) {
      answer(*typed);
    } else if (dialog != nullptr) {
      ADD_FAILURE() << "another dialog is modal";
      dialog->reject();
    } else {
      ADD_FAILURE() << "no modal dialog opened";
    }
  });
}

// Sends target the events of a double click with button at a point of its own: press,
// release, double click, release.
inline void DoubleClick(QWidget* target, QPointF at, Qt::MouseButton button) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
  }
}

}  // namespace tarnwick::testing
