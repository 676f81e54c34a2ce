#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>

#include "platform/platform_export.h"

class QTreeView;

namespace platform {

// What assistive technology reads of a report-view list: its headings and cells of the columns shown
// only. Qt's own interface reads every column of the model, so a column kept hidden (or given no
// width) to carry a row's data would be read as a heading and a cell of every row. Children keep
// Qt's numbering (the heading row, then each row, as many places to a row as the model has columns),
// since the view announces focus and selection by it; a hidden column's places hold nothing, and the
// table itself counts the columns shown alone.
class PLATFORM_API ListViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit ListViewAccessible(QTreeView* view);
  ~ListViewAccessible() override;

  // The factory behind it: a list made from a dialog template's list-view control gets one.
  static QAccessibleInterface* Create(const QString& className, QObject* object);
  // The dynamic property that marks such a list.
  static constexpr const char* kProperty = "plumoraListView";

  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // Table.
  QAccessibleInterface* cellAt(int row, int column) const override;
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int column) const override;
  QString rowDescription(int) const override { return {}; }
  int columnCount() const override;
  int rowCount() const override;
  int selectedCellCount() const override;
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override;
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override;
  bool selectRow(int row) override;
  bool selectColumn(int) override { return false; }
  bool unselectRow(int row) override;
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  QTreeView* View() const;
  // Whether a column of the model is shown, and its place among those shown (-1 when it is not).
  bool IsShown(int column) const;
  int ShownPosition(int column) const;

 private:
  int ModelColumns() const;
  int ModelColumnAt(int position) const;
  // Forgets the children made so far: rows or columns came or went.
  void Forget() const;

  mutable QHash<int, QAccessible::Id> m_mapChildren;
};

}  // namespace platform
