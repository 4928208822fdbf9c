// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/qt/new_game_dialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "base/qt/access_events.h"
#include "base/qt/display_text.h"
#include "library/groups.h"
#include "library/qt/custom_group_dialog.h"

namespace tarnwick {
namespace {

enum Column { kSolitaireColumn = 0, kDecksColumn = 1, kBestTimeColumn = 2 };
constexpr int kSolitaireWidth = 165;
constexpr int kDecksWidth = 45;
constexpr int kBestTimeWidth = 60;
constexpr int kIconSize = 16;
constexpr QSize kPreviewSize(240, 180);

QIcon BlankIcon() {
  QPixmap blank(kIconSize, kIconSize);
  blank.fill(Qt::transparent);
  return QIcon(blank);
}

// The mark of a game won at least once: a red tick.
QIcon TickIcon() {
  QPixmap tick(kIconSize, kIconSize);
  tick.fill(Qt::transparent);
  QPainter painter(&tick);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(220, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
  return QIcon(tick);
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

QString GroupText(std::string_view group) {
  return QString::fromLatin1(group.data(), static_cast<qsizetype>(group.size()));
}

// A game's name as the list shows it.
QString ShownName(const std::string& name) {
  return EscapeControlCharacters(DisplayGameName(name));
}

// The list of games: its current cell reads as focused only while the list has the
// keyboard focus, since the filter field moves the current row while the caret stays in
// the field, and Tab leaves it for the next control instead of going from cell to cell.
class GameTable : public QTableWidget {
 public:
  GameTable(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
    setTabKeyNavigation(false);
  }

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    // The table view would tell of the focus whoever has it.
    QAbstractItemView::currentChanged(current, previous);
    if (!hasFocus() || !current.isValid()) return;
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(this)->tableInterface();
    QAccessibleInterface* cell =
        table != nullptr ? table->cellAt(current.row(), current.column()) : nullptr;
    if (cell == nullptr) return;
    QAccessibleEvent focused(cell, QAccessible::Focus);
    SendAccessEvent(focused);
  }
};

bool IsListMoveKey(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

}  // namespace

NewGameDialog::NewGameDialog(const NewGameContext& context, NewGameMode mode)
    : QDialog(context.window), context_(context), blankIcon_(BlankIcon()), tickIcon_(TickIcon()) {
  setWindowTitle(tr("New game"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowModality(Qt::WindowModal);
  Board& board = *context_.board;

  ScanScriptCatalogue(*context_.catalogue, context_.scriptFolder);
  if (mode == NewGameMode::kFindSimilar) {
    PrepareFindSimilar(*context_.catalogue, board.progress, *context_.settings);
  }

  groups_ = new QComboBox(this);
  for (std::string_view group : kGroupNames) groups_->addItem(GroupText(group));
  board.progress.currentGroup = std::string(OpeningGroup(board.progress.currentGroup));
  groups_->setCurrentText(GroupText(board.progress.currentGroup));

  filter_ = new QLineEdit(this);
  filter_->setPlaceholderText(tr("Part of a name"));
  filter_->setClearButtonEnabled(true);
  filter_->installEventFilter(this);

  list_ = new GameTable(0, 3, this);
  list_->setHorizontalHeaderLabels({tr("Solitaire"), tr("Decks"), tr("Best time")});
  list_->horizontalHeaderItem(kSolitaireColumn)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  list_->horizontalHeader()->setSectionsClickable(false);
  list_->horizontalHeader()->setSectionsMovable(true);
  list_->horizontalHeader()->setHighlightSections(false);
  // The columns keep their usual widths unless the font needs more for a best time.
  const int padding = 2 * list_->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
  const int timeWidth = std::max(
      kBestTimeWidth, list_->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + padding);
  list_->setColumnWidth(kSolitaireColumn, kSolitaireWidth);
  list_->setColumnWidth(kDecksColumn, kDecksWidth);
  list_->setColumnWidth(kBestTimeColumn, timeWidth);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
  list_->setShowGrid(true);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setIconSize(QSize(kIconSize, kIconSize));
  list_->setMinimumSize(kSolitaireWidth + kDecksWidth + timeWidth + 24, 260);

  preview_ = new QLabel(this);
  preview_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  preview_->setAlignment(Qt::AlignCenter);
  preview_->setFixedSize(kPreviewSize);
  preview_->setVisible(static_cast<bool>(context_.paintPreview));

  auto button = [this](const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setAutoDefault(false);
    return b;
  };
  ok_ = button(tr("OK"));
  ok_->setDefault(true);
  apply_ = button(tr("Apply"));
  rules_ = button(tr("Rules"));
  remove_ = button(tr("Remove"));
  customGroup_ = button(tr("Custom group"));
  QPushButton* cancel = button(tr("Cancel"));

  auto* layout = new QGridLayout(this);
  auto* groupLabel = new QLabel(tr("Group:"), this);
  // On Linux a combo box reads its current item; its label is the buddy's.
  groupLabel->setBuddy(groups_);
  list_->setAccessibleName(tr("Games"));
  preview_->setAccessibleName(tr("Preview"));
  layout->addWidget(groupLabel, 0, 0);
  layout->addWidget(groups_, 0, 1);
  auto* filterLabel = new QLabel(tr("&Filter:"), this);
  filterLabel->setBuddy(filter_);
  layout->addWidget(filterLabel, 1, 0);
  layout->addWidget(filter_, 1, 1);
  layout->addWidget(list_, 2, 0, 1, 2);
  layout->addWidget(preview_, 2, 2, Qt::AlignTop);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {ok_, apply_, rules_, remove_, customGroup_}) buttons->addWidget(b);
  buttons->addSpacing(8);
  buttons->addWidget(cancel);
  buttons->addStretch();
  layout->addLayout(buttons, 0, 3, 3, 1);
  layout->setColumnStretch(1, 1);

  connect(ok_, &QPushButton::clicked, this, [this] { Choose(AfterChoice::kClose); });
  connect(apply_, &QPushButton::clicked, this, [this] { Choose(AfterChoice::kStayOpen); });
  connect(rules_, &QPushButton::clicked, this, [this] { ShowRules(); });
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveSelected(); });
  connect(customGroup_, &QPushButton::clicked, this, [this] { EditCustomGroup(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(groups_, &QComboBox::currentIndexChanged, this, [this] { FillGameList(); });
  connect(filter_, &QLineEdit::textChanged, this, [this] { FillGameList(Reselect::kSameOrFirst); });
  connect(list_, &QTableWidget::itemSelectionChanged, this, [this] {
    UpdateButtons();
    UpdatePreview();
  });
  connect(list_, &QTableWidget::doubleClicked, this, [this] { Choose(AfterChoice::kClose); });
  list_->viewport()->installEventFilter(this);

  FillGameList();
  const int opening = FindOpeningRow(rows_, board.progress.currentGame);
  if (opening >= 0) SelectRow(opening);
  // Typing then searches the names, not the groups.
  setTabOrder(list_, filter_);
  setTabOrder(filter_, groups_);
  list_->setFocus(Qt::OtherFocusReason);
}

// A double click below the rows acts as OK as well (the view signals only those on a
// row); with no row there, OK says what is missing. The arrow and page keys in the
// filter field move through the list.
bool NewGameDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == filter_ &&
      IsListMoveKey(static_cast<QKeyEvent*>(event)->key())) {
    QCoreApplication::sendEvent(list_, event);
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == list_->viewport() &&
      list_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == nullptr) {
    Choose(AfterChoice::kClose);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void NewGameDialog::FillGameList(Reselect reselect) {
  const int selected = SelectedRow();
  const std::string previous = IsSelectedRow(rows_, selected) ? rows_[selected].name : "";
  rows_ = ListGroupRows(*context_.catalogue, CurrentGroup(), context_.board->progress,
                        *context_.settings);
  const QString part = filter_->text().trimmed();
  if (!part.isEmpty()) {
    std::erase_if(rows_, [&](const GameRow& row) {
      // The name as shown, or as the script has it where a translation renames the game.
      return !ShownName(row.name).contains(part, Qt::CaseInsensitive) &&
             !DecodeDisplayText(row.name).contains(part, Qt::CaseInsensitive);
    });
  }
  list_->clearContents();
  list_->setRowCount(static_cast<int>(rows_.size()));
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    const GameRow& game = rows_[row];
    QTableWidgetItem* name = Cell(ShownName(game.name), Qt::AlignLeft);
    name->setIcon(game.completed ? tickIcon_ : blankIcon_);
    list_->setItem(row, kSolitaireColumn, name);
    list_->setItem(row, kDecksColumn, Cell(QString::fromStdString(game.decks), Qt::AlignHCenter));
    list_->setItem(row, kBestTimeColumn,
                   Cell(QString::fromStdString(game.bestTime), Qt::AlignHCenter));
  }
  if (reselect == Reselect::kSameOrFirst && !rows_.empty()) {
    // A game named exactly as typed wins over the longer names that hold it ("FreeCell"
    // over "Double FreeCell"), then the game selected before, then the first.
    auto chosen = std::find_if(rows_.begin(), rows_.end(), [&](const GameRow& row) {
      return !part.isEmpty() && ShownName(row.name).compare(part, Qt::CaseInsensitive) == 0;
    });
    if (chosen == rows_.end())
      chosen = std::find_if(rows_.begin(), rows_.end(),
                            [&](const GameRow& row) { return row.name == previous; });
    SelectRow(chosen != rows_.end() ? static_cast<int>(chosen - rows_.begin()) : 0);
  }
  UpdateButtons();
  UpdatePreview();
}

// The row becomes current in the names' column, where typing searches.
void NewGameDialog::SelectRow(int row) {
  list_->setCurrentCell(row, kSolitaireColumn);
  list_->scrollToItem(list_->item(row, kSolitaireColumn));
}

// Each game's picture is painted the first time it is shown, then kept.
void NewGameDialog::UpdatePreview() {
  if (!context_.paintPreview) return;
  const int selected = SelectedRow();
  if (!IsSelectedRow(rows_, selected)) {
    preview_->clear();
    return;
  }
  const std::string& name = rows_[selected].name;
  const QByteArray key = QByteArray::fromStdString(name);
  auto found = previews_.constFind(key);
  if (found == previews_.constEnd()) {
    ++previewsPainted_;
    found = previews_.insert(
        key, QPixmap::fromImage(context_.paintPreview(name, preview_->contentsRect().size())));
  }
  if (found->isNull()) {
    preview_->setText(tr("No preview"));
  } else {
    preview_->setPixmap(*found);
  }
}

void NewGameDialog::UpdateButtons() {
  remove_->setEnabled(IsRemoveEnabled(CurrentGroup()));
  apply_->setEnabled(IsApplyEnabled(rows_, SelectedRow(), context_.board->progress.currentGame));
}

int NewGameDialog::SelectedRow() const {
  const QList<QTableWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : selected.front()->row();
}

std::string NewGameDialog::CurrentGroup() const {
  return groups_->currentText().toLatin1().toStdString();
}

void NewGameDialog::Choose(AfterChoice after) {
  const ChoiceOutcome outcome =
      ChooseGame(*context_.board, *context_.host, context_.scriptFolder, CurrentGroup(), rows_,
                 SelectedRow(), context_.runLayoutPass);
  if (outcome == ChoiceOutcome::kRefused) return;
  if (after == AfterChoice::kClose) {
    accept();
  } else {
    UpdateButtons();
  }
}

void NewGameDialog::ShowRules() {
  const int selected = SelectedRow();
  if (!IsSelectedRow(rows_, selected)) {
    context_.host->ShowMessage(kSelectGameMessage, MessageIcon::Information);
    return;
  }
  context_.openHelp(ReadScriptHelpId(context_.scriptFolder, rows_[selected].name));
}

void NewGameDialog::RemoveSelected() {
  if (!RemoveSelectedGame(context_.board->progress, *context_.host, CurrentGroup(), rows_,
                          SelectedRow())) {
    return;
  }
  FillGameList();
}

void NewGameDialog::EditCustomGroup() {
  CustomGroupDialog dialog(this, *context_.settings, *context_.host);
  if (dialog.exec() != QDialog::Accepted) return;
  const int custom = groups_->findText(QStringLiteral("Custom"));
  if (groups_->currentIndex() == custom) {
    FillGameList();
  } else {
    groups_->setCurrentIndex(custom);
  }
}

}  // namespace tarnwick
