// The New game dialog: the scripts of the catalogue by group, to start one, read its
// rules, take it off a user list or edit the custom group.
#pragma once

#include <QDialog>
#include <QIcon>
#include <filesystem>
#include <functional>
#include <vector>

#include "base/settings.h"
#include "engine/board.h"
#include "engine/host.h"
#include "library/catalogue.h"
#include "library/game_list.h"

class QComboBox;
class QPushButton;
class QTableWidget;

namespace tarnwick {

// What the dialog reads and changes, and the window's refreshes it asks for.
struct NewGameContext {
  QWidget* window = nullptr;
  Board* board = nullptr;
  Settings* settings = nullptr;
  Host* host = nullptr;
  // Built the first time the game library opens, then kept for the run.
  ScriptCatalogue* catalogue = nullptr;
  std::filesystem::path scriptFolder;
  // The layout pass of the window, after a game was loaded.
  std::function<void()> runLayoutPass;
  // Shows a help topic and returns at once.
  std::function<void(int topic)> openHelp;
};

enum class NewGameMode {
  kNormal,
  kFindSimilar,  // opens on the custom group rewritten to match the game being played
};

class NewGameDialog : public QDialog {
 public:
  NewGameDialog(const NewGameContext& context, NewGameMode mode);

  QComboBox& groupBox() { return *groups_; }
  QTableWidget& gameList() { return *list_; }
  QPushButton& okButton() { return *ok_; }
  QPushButton& applyButton() { return *apply_; }
  QPushButton& rulesButton() { return *rules_; }
  QPushButton& removeButton() { return *remove_; }
  QPushButton& customGroupButton() { return *customGroup_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class AfterChoice { kClose, kStayOpen };

  // Lists the rows of the current group, then updates the buttons.
  void FillGameList();
  void UpdateButtons();
  void Choose(AfterChoice after);
  void ShowRules();
  void RemoveSelected();
  void EditCustomGroup();
  int SelectedRow() const;
  std::string CurrentGroup() const;

  NewGameContext context_;
  QIcon blankIcon_;
  QIcon tickIcon_;  // a game won at least once
  std::vector<GameRow> rows_;
  QComboBox* groups_ = nullptr;
  QTableWidget* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* rules_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* customGroup_ = nullptr;
};

}  // namespace tarnwick
