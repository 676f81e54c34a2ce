/*
 * Presents a QTreeView to assistive technology as a table of its top-level rows, without the
 * columns that are hidden or have no width. ListViewAccessible makes heading and cell interfaces
 * on demand in child(), where childAt, cellAt and columnHeaderCells also end. Two column
 * numberings meet here: child indexes count every column of the model, table positions only those
 * shown, and ShownPosition and ModelColumnAt convert between them. Children are registered with
 * QAccessible, and m_mapChildren keeps their ids by child index until Forget deletes them.
 */
#include "platform/dialogs/list_view_accessible.h"

#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTreeView>
#include <QWindow>

namespace platform {

namespace {

// Looks under the view's root index, so only top-level rows are reached; without a model, or out
// of range, the index is invalid and callers test for that.
QModelIndex TopIndex(const QTreeView* view, int row, int column) {
  return view->model() != nullptr ? view->model()->index(row, column, view->rootIndex()) : QModelIndex();
}

// Where a widget's rectangle lies on the screen.
QRect OnScreen(const QWidget* widget, const QRect& rect) {
  // Only the corner is mapped. An empty rectangle stays empty instead of gaining a place on the
  // screen.
  return rect.isValid() ? QRect(widget->mapToGlobal(rect.topLeft()), rect.size()) : QRect();
}

QWindow* WindowOf(const QWidget* widget) {
  const QWidget* window = widget->window();
  return window != nullptr ? window->windowHandle() : nullptr;
}

// What a cell and a heading share: a part of the view with no object and no children of its own.
class ViewPartAccessible : public QAccessibleInterface {
 public:
  explicit ViewPartAccessible(QTreeView* view) : m_pView(view) {}

  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return m_pView != nullptr ? WindowOf(m_pView) : nullptr; }
  // Asked for anew each time rather than stored; null once the view is gone.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_pView.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  // Becomes null when the view is destroyed, which can happen while a client still holds the part;
  // isValid checks it.
  QPointer<QTreeView> m_pView;
};

// One cell: the text of a row in a column shown.
class CellAccessible : public ViewPartAccessible, public QAccessibleTableCellInterface {
 public:
  CellAccessible(QTreeView* view, const QModelIndex& index) : ViewPartAccessible(view), m_index(index) {}

  bool isValid() const override { return m_pView != nullptr && m_index.isValid(); }
  // indexOfChild tells cells from headings by role before it casts, so the two must change
  // together.
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: with two base classes, the table cell part lies at another address than
    // the object itself.
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const QModelIndex index = m_index;
    if (t == QAccessible::Name) {
      // A text set for assistive technology wins over the displayed one, even when it is empty;
      // only an unset role falls back.
      const QVariant read = index.data(Qt::AccessibleTextRole);
      return read.isValid() ? read.toString() : index.data(Qt::DisplayRole).toString();
    }
    if (t == QAccessible::Description) return index.data(Qt::AccessibleDescriptionRole).toString();
    return {};
  }

  QRect rect() const override {
    if (!isValid()) return {};
    // visualRect answers in viewport coordinates, so the viewport is mapped, not the view.
    return OnScreen(m_pView->viewport(), m_pView->visualRect(m_index));
  }

  QAccessible::State state() const override {
    QAccessible::State st;
    if (!isValid()) return st;
    st.selectable = true;
    st.focusable = true;
    st.multiSelectable = m_pView->selectionMode() == QAbstractItemView::ExtendedSelection ||
                         m_pView->selectionMode() == QAbstractItemView::MultiSelection;
    st.extSelectable = m_pView->selectionMode() == QAbstractItemView::ExtendedSelection;
    st.selected = isSelected();
    const QModelIndex current = m_pView->currentIndex();
    st.focused = m_pView->hasFocus() && current.row() == m_index.row() && current.column() == m_index.column();
    // A cell scrolled out of sight stays a child and is only marked invisible.
    if (!m_pView->viewport()->rect().intersects(m_pView->visualRect(m_index))) st.invisible = true;
    return st;
  }

  // Table cell.
  bool isSelected() const override {
    return isValid() && m_pView->selectionModel() != nullptr && m_pView->selectionModel()->isSelected(m_index);
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    QList<QAccessibleInterface*> cells;
    if (!isValid()) return cells;
    // The heading row comes first in the child numbering, so a model column is also its heading's
    // child index. A hidden column yields null and the list stays empty.
    if (QAccessibleInterface* header = Table()->child(m_index.column())) cells << header;
    return cells;
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return isValid() ? Table()->ShownPosition(m_index.column()) : -1; }
  int rowIndex() const override { return isValid() ? m_index.row() : -1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  int Column() const { return m_index.column(); }
  int Row() const { return m_index.row(); }

 private:
  // The cast is unchecked and relies on the view's interface being a ListViewAccessible. Callers
  // test isValid first, so the view exists.
  ListViewAccessible* Table() const {
    return static_cast<ListViewAccessible*>(QAccessible::queryAccessibleInterface(m_pView.data()));
  }

  // Follows its row when rows are inserted or moved and turns invalid when the row is removed, so
  // Row() may differ from the row it was made for.
  QPersistentModelIndex m_index;
};

// The heading of a column shown.
class HeadingAccessible : public ViewPartAccessible {
 public:
  HeadingAccessible(QTreeView* view, int column) : ViewPartAccessible(view), m_nColumn(column) {}

  bool isValid() const override {
    // A heading holds a plain column number, which does not follow moved columns; it only turns
    // invalid once the model has too few.
    return m_pView != nullptr && m_pView->model() != nullptr && m_nColumn < m_pView->model()->columnCount();
  }
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    return m_pView->model()->headerData(m_nColumn, Qt::Horizontal).toString();
  }
  QRect rect() const override {
    if (!isValid()) return {};
    const QHeaderView* header = m_pView->header();
    return OnScreen(
        header, QRect(header->sectionViewportPosition(m_nColumn), 0, header->sectionSize(m_nColumn), header->height()));
  }
  QAccessible::State state() const override { return {}; }

  int Column() const { return m_nColumn; }

 private:
  int m_nColumn;
};

}  // namespace

ListViewAccessible::ListViewAccessible(QTreeView* view) : QAccessibleWidget(view, QAccessible::Tree) {}

ListViewAccessible::~ListViewAccessible() { Forget(); }

QAccessibleInterface* ListViewAccessible::Create(const QString& className, QObject* object) {
  auto* view = qobject_cast<QTreeView*>(object);
  // Null leaves the object to other factories, so unmarked trees keep Qt's own interface.
  if (className != QLatin1String("QTreeWidget") || view == nullptr || !view->property(kProperty).toBool())
    return nullptr;
  return new ListViewAccessible(view);
}

QTreeView* ListViewAccessible::View() const { return static_cast<QTreeView*>(widget()); }

void* ListViewAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int ListViewAccessible::ModelColumns() const { return View()->model() != nullptr ? View()->model()->columnCount() : 0; }

// The range is tested first, so the header is asked only about columns the model has.
bool ListViewAccessible::IsShown(int column) const {
  const QHeaderView* header = View()->header();
  return column >= 0 && column < ModelColumns() && !header->isSectionHidden(column) && header->sectionSize(column) > 0;
}

// Counts the shown columns before this one. With four columns and column 1 hidden, model column 2
// has position 1.
int ListViewAccessible::ShownPosition(int column) const {
  if (!IsShown(column)) return -1;
  int position = 0;
  for (int c = 0; c < column; ++c) position += IsShown(c) ? 1 : 0;
  return position;
}

// The reverse of ShownPosition. The position counts down at shown columns only: with column 1
// hidden, position 1 drops to 0 at column 0, skips column 1 and matches column 2. A negative
// position or one too large gives -1.
int ListViewAccessible::ModelColumnAt(int position) const {
  for (int c = 0; c < ModelColumns(); ++c)
    if (IsShown(c) && position-- == 0) return c;
  return -1;
}

// Deletes the interfaces themselves, so pointers handed out earlier must not be used afterwards.
void ListViewAccessible::Forget() const {
  for (QAccessible::Id id : m_mapChildren) QAccessible::deleteAccessibleInterface(id);
  m_mapChildren.clear();
}

int ListViewAccessible::childCount() const {
  if (View()->model() == nullptr) return 0;
  // One extra row for the headings, hidden columns included: three rows of four columns make 16
  // places.
  return (rowCount() + 1) * ModelColumns();
}

QAccessibleInterface* ListViewAccessible::child(int index) const {
  const int columns = ModelColumns();
  if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
  // With four columns, index 2 gives row -1, the heading of column 2, and index 6 gives row 0,
  // column 2.
  const int row = index / columns - 1;
  const int column = index % columns;
  if (!IsShown(column)) return nullptr;
  if (auto found = m_mapChildren.find(index); found != m_mapChildren.end()) {
    // Null when the interface was deleted meanwhile. Below, the row is tested before the cast,
    // which holds for cells only.
    QAccessibleInterface* known = QAccessible::accessibleInterface(found.value());
    // A cell made before rows were moved stands for its row wherever it went: it is made again.
    if (known != nullptr && (row < 0 || (known->isValid() && static_cast<CellAccessible*>(known)->Row() == row)))
      return known;
    if (known != nullptr) QAccessible::deleteAccessibleInterface(found.value());
    m_mapChildren.erase(found);
  }
  QAccessibleInterface* made = nullptr;
  if (row < 0) {
    made = new HeadingAccessible(View(), column);
  } else {
    const QModelIndex cell = TopIndex(View(), row, column);
    if (!cell.isValid()) return nullptr;
    made = new CellAccessible(View(), cell);
  }
  // Registering hands the interface to QAccessible, which owns it from then on; the map keeps just
  // the id for Forget.
  m_mapChildren.insert(index, QAccessible::registerAccessibleInterface(made));
  return made;
}

// Must mirror the numbering in child(): with four columns, the cell at row 0, column 2 gives (0 +
// 1) * 4 + 2 = 6. A cell whose row was removed has row and column -1, which comes to -1.
int ListViewAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr || child->parent() == nullptr || child->parent()->object() != View()) return -1;
  const int columns = ModelColumns();
  if (child->role() == QAccessible::ColumnHeader) return static_cast<const HeadingAccessible*>(child)->Column();
  if (child->role() == QAccessible::TreeItem) {
    const auto* cell = static_cast<const CellAccessible*>(child);
    return (cell->Row() + 1) * columns + cell->Column();
  }
  return -1;
}

QAccessibleInterface* ListViewAccessible::childAt(int x, int y) const {
  const QPoint at = View()->viewport()->mapFromGlobal(QPoint(x, y));
  const QModelIndex index = View()->indexAt(at);
  if (!index.isValid()) return nullptr;
  return child((index.row() + 1) * ModelColumns() + index.column());
}

QAccessibleInterface* ListViewAccessible::cellAt(int row, int column) const {
  // The caller counts shown columns, child() the model's, so the position is converted first.
  const int modelColumn = ModelColumnAt(column);
  if (modelColumn < 0 || row < 0 || row >= rowCount()) return nullptr;
  return child((row + 1) * ModelColumns() + modelColumn);
}

QString ListViewAccessible::columnDescription(int column) const {
  const int modelColumn = ModelColumnAt(column);
  return modelColumn < 0 ? QString() : View()->model()->headerData(modelColumn, Qt::Horizontal).toString();
}

int ListViewAccessible::columnCount() const {
  int shown = 0;
  for (int c = 0; c < ModelColumns(); ++c) shown += IsShown(c) ? 1 : 0;
  return shown;
}

int ListViewAccessible::rowCount() const {
  return View()->model() != nullptr ? View()->model()->rowCount(View()->rootIndex()) : 0;
}

QList<int> ListViewAccessible::selectedRows() const {
  QList<int> rows;
  if (View()->selectionModel() == nullptr) return rows;
  // The selection model lists a row here only when all its columns are selected.
  for (const QModelIndex& index : View()->selectionModel()->selectedRows()) rows << index.row();
  return rows;
}

int ListViewAccessible::selectedRowCount() const { return static_cast<int>(selectedRows().size()); }

QList<QAccessibleInterface*> ListViewAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  const int shown = columnCount();
  for (int row : selectedRows())
    for (int column = 0; column < shown; ++column)
      if (QAccessibleInterface* cell = cellAt(row, column)) cells << cell;
  return cells;
}

// Agrees with selectedCells without making any cell.
int ListViewAccessible::selectedCellCount() const { return selectedRowCount() * columnCount(); }

bool ListViewAccessible::isRowSelected(int row) const {
  return View()->selectionModel() != nullptr && View()->selectionModel()->isRowSelected(row, View()->rootIndex());
}

bool ListViewAccessible::selectRow(int row) {
  const QModelIndex index = TopIndex(View(), row, 0);
  if (!index.isValid() || View()->selectionModel() == nullptr ||
      View()->selectionMode() == QAbstractItemView::NoSelection)
    return false;
  // The selection model does not enforce the view's mode, so single selection must clear the old
  // row here; other modes add to it.
  const bool single = View()->selectionMode() == QAbstractItemView::SingleSelection;
  View()->selectionModel()->select(
      index, (single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select) | QItemSelectionModel::Rows);
  return true;
}

bool ListViewAccessible::unselectRow(int row) {
  const QModelIndex index = TopIndex(View(), row, 0);
  if (!index.isValid() || View()->selectionModel() == nullptr) return false;
  // Column 0 only stands for the row; the Rows flag extends the change to all its columns. The
  // result is true even when the row was not selected.
  View()->selectionModel()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  return true;
}

// Child indexes depend on the column count and on row numbers, so every kind of change drops all
// children; child() makes them again when asked.
void ListViewAccessible::modelChange(QAccessibleTableModelChangeEvent*) { Forget(); }

}  // namespace platform
