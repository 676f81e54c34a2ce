#pragma once

#include <QComboBox>
#include <QTreeWidget>
#include <QWidget>
#include <cstdint>

#include "platform/platform_export.h"
#include "platform/wide_string.h"

class QLineEdit;
class QToolButton;

// Combo-box answers.
constexpr int CB_ERR = -1;

// List-view column formats, item states, search flags and extended styles.
constexpr int LVCFMT_LEFT = 0;
constexpr unsigned LVIS_FOCUSED = 0x1;
constexpr unsigned LVIS_SELECTED = 0x2;
constexpr unsigned LVNI_SELECTED = 0x2;
constexpr std::uint32_t LVS_EX_FULLROWSELECT = 0x20;

// The system border width that list-view client sizes are reduced by.
constexpr int SM_CXBORDER = 1;

namespace platform {

// Converts at the Qt edge.
PLATFORM_API QString ToQString(WideStringView text);
PLATFORM_API WideString FromQString(const QString& text);

// The control identifier a dialog template gave a widget; 0 for none.
PLATFORM_API int ControlId(const QWidget* widget);
PLATFORM_API void SetControlId(QWidget& widget, int id);

// Adds an item as CB_ADDSTRING does: at its sorted place (ignoring case, after equal names) when the
// combo was made with CBS_SORT, else at the end. Returns the item's index.
PLATFORM_API int ComboAddString(QComboBox& combo, const QString& text);

// Marks a combo as sorted (CBS_SORT); ComboAddString reads it.
PLATFORM_API void SetComboSorted(QComboBox& combo, bool sorted);
PLATFORM_API bool IsComboSorted(const QComboBox& combo);

// A thin handle on a control widget, bound by DDX_Control as the platform's control classes are.
template <class Widget>
class CControlHandle {
 public:
  void Attach(QWidget* widget) { m_pWidget = dynamic_cast<Widget*>(widget); }
  Widget* GetWidget() const { return m_pWidget; }
  bool IsBound() const { return m_pWidget != nullptr; }

 protected:
  Widget* m_pWidget = nullptr;
};

// A drop-down list combo box.
class PLATFORM_API CComboBox : public CControlHandle<QComboBox> {
 public:
  int AddString(const WideString& text);
  int GetCurSel() const;
  int SetCurSel(int index);
  WideString GetLBText(int index) const;
  // Selects the first item after `after` (-1: from the start) whose text begins with text, ignoring
  // case, searching on from the top; returns its index or CB_ERR and leaves the selection otherwise.
  int SelectString(int after, const WideString& text);
};

// A report-view list: rows of texts in columns.
class PLATFORM_API CListCtrl : public CControlHandle<QTreeWidget> {
 public:
  int InsertColumn(int column, const WideString& heading, int format, int width);
  int InsertItem(int index, const WideString& text);
  bool SetItemText(int index, int column, const WideString& text);
  WideString GetItemText(int index, int column) const;
  bool DeleteItem(int index);
  bool DeleteAllItems();
  int GetItemCount() const;
  // Returns the first row after start (-1: from the top) that has the state, or -1.
  int GetNextItem(int start, unsigned flags) const;
  bool SetItemState(int index, unsigned state, unsigned mask);
  std::uint32_t GetExtendedStyle() const;
  void SetExtendedStyle(std::uint32_t style);
  // The width of the list's client area in pixels.
  int GetClientWidth() const;
};

// The up-down arrows beside a buddy edit: the arrows step its integer within the range, typed text
// stays as typed.
class PLATFORM_API UpDownControl : public QWidget {
 public:
  explicit UpDownControl(QWidget* parent = nullptr);

  void SetBuddy(QLineEdit* buddy, bool arrowKeys);
  QLineEdit* Buddy() const { return m_pBuddy; }
  void SetRange(int lower, int upper);
  int Lower() const { return m_nLower; }
  int Upper() const { return m_nUpper; }
  void SetPos(int pos);
  // Steps the position by delta within the range, starting from the buddy's integer when it has one.
  void Step(int delta);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* m_pBuddy = nullptr;
  QToolButton* m_pUp = nullptr;
  QToolButton* m_pDown = nullptr;
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nPos = 0;
};

// An up-down control (msctls_updown32).
class PLATFORM_API CSpinButtonCtrl : public CControlHandle<UpDownControl> {
 public:
  void SetRange(int lower, int upper);
};

}  // namespace platform
