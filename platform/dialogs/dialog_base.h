#pragma once

#include <QRect>
#include <QWidget>
#include <map>
#include <type_traits>
#include <vector>

#include "platform/dialogs/dialog_template.h"
#include "platform/platform_export.h"
#include "platform/wide_string.h"

namespace platform {

class CDataExchange;

// Dialog results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// The dialog-unit base units of a font: average character width and height in pixels.
struct BaseUnits {
  int x = 0;
  int y = 0;
};

// Returns the base units of the font that a template names, as the dialog manager measures them.
PLATFORM_API BaseUnits DialogBaseUnits(const QFont& font);

// Returns the font that a template names, at its point size.
PLATFORM_API QFont DialogFont(const DialogTemplate& dialog);

// Converts a rectangle in dialog units to pixels.
PLATFORM_API QRect MapDialogRect(const BaseUnits& units, int x, int y, int width, int height);

// What dialogs and property pages share: building a template's controls on a window, finding them by
// identifier, binding member controls and the data exchange in both directions.
class PLATFORM_API CDialogBase {
 public:
  explicit CDialogBase(int templateId);
  virtual ~CDialogBase();
  CDialogBase(const CDialogBase&) = delete;
  CDialogBase& operator=(const CDialogBase&) = delete;

  // Runs the data exchange: controls into members when saving (with validation), else members into
  // controls. False when a value failed validation; its message has been shown.
  bool UpdateData(bool saveAndValidate = true);

  QWidget* GetDlgItem(int id) const;
  void SetDlgItemText(int id, const WideString& text);
  // Names the control for assistive technology where its label does not say enough; what the
  // control shows stays as it is.
  void SetAccessibleName(int id, const WideString& name);

  int TemplateId() const { return m_nTemplateId; }
  const DialogTemplate& Template() const { return m_template; }
  // The size of the template in pixels, wider where a caption needs it (ControlRects).
  QSize TemplateSize() const;
  // Where each control of the template goes, in pixels and template order: its dialog units converted,
  // and where a caption in the user's language is wider than its control, the control made as wide as
  // the caption needs and whatever stands right of its edge moved on by as much (what spans that edge,
  // a group box or a list, grows with it), so that columns stay aligned and no caption is cut.
  const std::vector<QRect>& ControlRects() const;
  BaseUnits Units() const { return m_units; }
  bool HasControls() const { return m_bControlsCreated; }

  // Gives the focus to the first enabled tab stop; an edit gets its text selected, so that typing
  // replaces it.
  void FocusFirstControl();

  // The window that holds the controls.
  virtual QWidget* Window() = 0;

  // Puts a member control in place of the template's control with that id: same geometry, caption,
  // identifier and tab position. True when it was bound now, false when it was already.
  bool BindControl(int id, QWidget& control);

 protected:
  // Exchanges the page's members with its controls; overridden by each dialog.
  virtual void DoDataExchange(CDataExchange* dx);

  // Creates the template's controls on Window() and sizes it.
  void CreateControls();
  // Orders the controls for Tab as the template lists them and ties labels and up-downs to their
  // controls; run again after member controls were bound.
  void FinishControls();
  // Gives the controls that show no text of their own the name of the label before them, as screen
  // readers read dialogs; where one label text names several controls, the group box's title goes
  // in front ("Song Info background"). A name set before stays.
  void NameControls();
  // The title of the group box around the control at index, or an empty text.
  QString GroupTitle(size_t index) const;

 private:
  int m_nTemplateId;
  DialogTemplate m_template;
  BaseUnits m_units;
  bool m_bControlsCreated = false;
  // ControlRects and the width it added, made on first need.
  mutable std::vector<QRect> m_rects;
  mutable int m_nAddedWidth = -1;
  // The controls in template order, parallel to m_template.controls.
  std::vector<QWidget*> m_controls;
};

// How data exchange moves values: one per run of UpdateData.
class PLATFORM_API CDataExchange {
 public:
  CDataExchange(CDialogBase* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}

  // Returns the control with that id and remembers it for Fail.
  QWidget* PrepareCtrl(int id);
  // The same for an edit, whose text Fail selects.
  QWidget* PrepareEditCtrl(int id);
  // Puts the focus on the last prepared control and ends the exchange as failed.
  [[noreturn]] void Fail();

  CDialogBase* m_pDlgWnd;
  bool m_bSaveAndValidate;

 private:
  QWidget* m_pLastControl = nullptr;
  bool m_bEditLastControl = false;
};

// Binds a member control to the template's control id. A platform control handle attaches to the
// widget; a widget class takes the template control's place, learns its id through SetDlgCtrlID()
// when it has one, and runs PreSubclassWindow() once when it has one, as subclassing does.
template <class Control>
void DDX_Control(CDataExchange* dx, int id, Control& control) {
  if constexpr (std::is_base_of_v<QWidget, Control>) {
    if (dx->m_pDlgWnd->BindControl(id, control)) {
      if constexpr (requires { control.SetDlgCtrlID(id); }) control.SetDlgCtrlID(id);
      if constexpr (requires { control.PreSubclassWindow(); }) control.PreSubclassWindow();
    }
  } else {
    if (!control.IsBound()) control.Attach(dx->PrepareCtrl(id));
  }
}

// Reads a decimal integer with an optional sign and spaces around it, as the integer exchange accepts
// it; false, with value untouched, for any other text.
PLATFORM_API bool ParseDialogInteger(const QString& text, int& value);

// Text of an edit as plain text.
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, WideString& value);
// Text of an edit as a decimal integer; text that is not one fails with the integer message.
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, int& value);
// A check box as a flag: 0 unchecked, 1 checked, 2 indeterminate.
PLATFORM_API void DDX_Check(CDataExchange* dx, int id, int& value);
// When saving, fails with the range message unless min <= value <= max.
PLATFORM_API void DDV_MinMaxInt(CDataExchange* dx, int value, int min, int max);

// Shows a warning message owned by the window; the platform's message box.
PLATFORM_API void AfxMessageBox(QWidget* owner, const WideString& text);

}  // namespace platform
