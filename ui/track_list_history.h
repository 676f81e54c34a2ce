#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QTreeWidget;
class QUndoStack;

// The undo and redo steps of a list of tracks. Each step keeps the rows as they stood before and
// after it; a step's "after" is the next one's "before", shared, so a long list costs one copy of
// its texts per step.
class TrackListHistory : public QObject {
  Q_OBJECT

 public:
  // lengthColumn is shown, not stored: it alone changing makes no step.
  TrackListHistory(QTreeWidget* list, int lengthColumn);

  // Runs change on the list and records it as one step named text, when it changed a row.
  void Record(const QString& text, const std::function<void()>& change);

  QUndoStack* Stack() const { return m_pStack; }
  // Actions for a menu, with Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) while the focus is in parent.
  QAction* UndoAction() const { return m_pUndo; }
  QAction* RedoAction() const { return m_pRedo; }

  // How many steps are kept (the oldest go first).
  static constexpr int kLimit = 100;

  struct State {
    int columns = 0;
    std::vector<QString> texts;  // row by row, columns texts each
    std::vector<QIcon> icons;    // the pictures shown, so that a restored row shows its cover at once
    std::vector<int> selected;
    int current = -1;

    int Rows() const { return columns == 0 ? 0 : static_cast<int>(texts.size()) / columns; }
  };

  // Puts the rows, the selection and the current row of state back in the list.
  void Restore(const State& state);

 private:
  std::shared_ptr<const State> Capture() const;
  bool SameRows(const State& a, const State& b) const;

  QTreeWidget* m_pList;
  int m_nLengthColumn;
  QUndoStack* m_pStack;
  QAction* m_pUndo;
  QAction* m_pRedo;
  std::shared_ptr<const State> m_current;
};
