/*
 * Takes whole snapshots of a tree list's rows and puts them back on undo or redo. Record runs a
 * change, captures the list after it and pushes a step holding the states on both sides, unless
 * the rows compare equal. The step's undo and redo hand one of these to Restore. The state last
 * recorded or restored stays in m_current and becomes the next step's starting point, so
 * neighbouring steps share it instead of copying it.
 */
#include "ui/track_list_history.h"

#include <QAction>
#include <QTreeWidget>
#include <QUndoCommand>
#include <QUndoStack>
#include <utility>

#include "ui/track_row.h"

namespace {

using State = TrackListHistory::State;

class ListStep : public QUndoCommand {
 public:
  ListStep(TrackListHistory* history, const QString& text, std::shared_ptr<const State> before,
           std::shared_ptr<const State> after, std::shared_ptr<const State>* current)
      : QUndoCommand(text),
        m_pHistory(history),
        m_before(std::move(before)),
        m_after(std::move(after)),
        m_pCurrent(current) {}

  void undo() override { Apply(m_before); }
  void redo() override {
    // The change itself was made on the list before the step was pushed.
    if (m_bFirst) {
      m_bFirst = false;
      return;
    }
    Apply(m_after);
  }

 private:
  void Apply(const std::shared_ptr<const State>& state) {
    m_pHistory->Restore(*state);
    *m_pCurrent = state;
  }

  TrackListHistory* m_pHistory;
  std::shared_ptr<const State> m_before;
  std::shared_ptr<const State> m_after;
  // Points at the history's m_current, which Record reads as the next step's before state; undo
  // and redo therefore have to set it too.
  std::shared_ptr<const State>* m_pCurrent;
  // QUndoStack::push calls redo at once; without this flag that call would rebuild the rows the
  // change has just made.
  bool m_bFirst = true;
};

}  // namespace

TrackListHistory::TrackListHistory(QTreeWidget* list, int lengthColumn)
    : QObject(list), m_pList(list), m_nLengthColumn(lengthColumn), m_pStack(new QUndoStack(this)) {
  // QUndoStack accepts a limit only while it is empty, so this comes before any push.
  m_pStack->setUndoLimit(kLimit);
  m_pUndo = m_pStack->createUndoAction(this, tr("&Undo"));
  m_pRedo = m_pStack->createRedoAction(this, tr("&Redo"));
  m_pUndo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  m_pRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
}

std::shared_ptr<const State> TrackListHistory::Capture() const {
  auto state = std::make_shared<State>();
  state->columns = m_pList->columnCount();
  const int count = m_pList->topLevelItemCount();
  state->texts.reserve(static_cast<std::size_t>(count) * static_cast<std::size_t>(state->columns));
  state->icons.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const QTreeWidgetItem* item = m_pList->topLevelItem(i);
    for (int column = 0; column < state->columns; ++column) state->texts.push_back(item->text(column));
    state->icons.push_back(item->icon(0));
  }
  // Ranges may cover single columns, so one row can turn up twice. Sorting and dropping repeats
  // gives Restore the ascending rows it joins into runs.
  for (const QItemSelectionRange& range : m_pList->selectionModel()->selection()) {
    if (range.parent().isValid()) continue;
    for (int row = range.top(); row <= range.bottom(); ++row) state->selected.push_back(row);
  }
  std::sort(state->selected.begin(), state->selected.end());
  state->selected.erase(std::unique(state->selected.begin(), state->selected.end()), state->selected.end());
  state->current = m_pList->currentIndex().isValid() ? m_pList->currentIndex().row() : -1;
  return state;
}

// Lengths are left out, so a length filled in makes no step by itself. Texts lie row by row: with
// 5 columns and length column 4, entry 9 gives 9 % 5 = 4 and is skipped. Icons and selection don't
// count either.
bool TrackListHistory::SameRows(const State& a, const State& b) const {
  if (a.columns != b.columns || a.texts.size() != b.texts.size()) return false;
  for (std::size_t i = 0; i < a.texts.size(); ++i)
    if (static_cast<int>(i % static_cast<std::size_t>(a.columns)) != m_nLengthColumn && a.texts[i] != b.texts[i])
      return false;
  return true;
}

void TrackListHistory::Record(const QString& text, const std::function<void()>& change) {
  std::shared_ptr<const State> before = m_current ? m_current : Capture();
  change();
  std::shared_ptr<const State> after = Capture();
  if (SameRows(*before, *after)) return;
  // Set before the push, because after is moved from there.
  m_current = after;
  m_pStack->push(new ListStep(this, text, std::move(before), std::move(after), &m_current));
}

void TrackListHistory::Restore(const State& state) {
  QTreeWidgetItem* root = m_pList->invisibleRootItem();
  // The old items are deleted, so row pointers kept from before a Restore are no longer valid.
  qDeleteAll(root->takeChildren());
  QList<QTreeWidgetItem*> rows;
  const int count = state.Rows();
  rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    auto* item = new TrackRow;
    for (int column = 0; column < state.columns; ++column)
      item->setText(column, state.texts[static_cast<std::size_t>(i * state.columns + column)]);
    item->setIcon(0, state.icons[static_cast<std::size_t>(i)]);
    rows.append(item);
  }
  root->addChildren(rows);
  // Runs of selected rows become one range each, so a long selection costs no pass per row.
  QAbstractItemModel* model = m_pList->model();
  const int last = model->columnCount() - 1;
  QItemSelection selection;
  // Selected rows 2, 3, 4 and 7 become the ranges 2 to 4 and 7 to 7.
  for (std::size_t i = 0; i < state.selected.size();) {
    std::size_t end = i + 1;
    while (end < state.selected.size() && state.selected[end] == state.selected[end - 1] + 1) ++end;
    selection.select(model->index(state.selected[i], 0), model->index(state.selected[end - 1], last));
    i = end;
  }
  QItemSelectionModel* selectionModel = m_pList->selectionModel();
  // NoUpdate moves the current row without touching the selection, which the next call then
  // replaces as a whole.
  if (state.current >= 0 && state.current < count)
    selectionModel->setCurrentIndex(model->index(state.current, 0), QItemSelectionModel::NoUpdate);
  selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
