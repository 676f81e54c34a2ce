#pragma once

#include <QDialog>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialogs/dialog_base.h"

class QDialogButtonBox;
class QPushButton;
class QResizeEvent;
class QSplitter;
class QStackedWidget;
class QTabBar;

// Property sheet and page flags.
constexpr std::uint32_t PSH_NOAPPLYNOW = 0x00000080;
constexpr std::uint32_t PSH_HASHELP = 0x00000200;
constexpr std::uint32_t PSP_HASHELP = 0x00000020;

// The sheet's help notification.
constexpr int PSN_HELP = -205;

namespace platform {

class CPropertySheet;

// One page of a property sheet, built from its template when it is first shown.
class PLATFORM_API CPropertyPage : public QWidget, public CDialogBase {
 public:
  explicit CPropertyPage(int templateId);
  ~CPropertyPage() override;

  QWidget* Window() override { return this; }
  CPropertySheet* GetParentSheet() const { return m_pSheet; }

  // The page's header flags; PSP_HASHELP enables the sheet's Help button on this page.
  struct {
    std::uint32_t dwFlags = 0;
  } m_psp;

  // Called when the page comes to the front; builds it the first time. False keeps it from showing.
  virtual bool OnSetActive();
  // Called when the user leaves the page or presses OK: saves and validates.
  virtual bool OnKillActive();
  // Called on OK for every page that was built, after the page in front passed OnKillActive.
  virtual void OnOK();
  virtual void OnCancel();
  // Notifications from the sheet, such as PSN_HELP. Returns true when handled.
  virtual bool OnNotify(int code);

 protected:
  // Fills the controls from the members (UpdateData(FALSE)).
  virtual bool OnInitDialog();

 private:
  friend class CPropertySheet;
  CPropertySheet* m_pSheet = nullptr;
};

// A modal property sheet: tabs over its pages, OK, Cancel, Apply unless PSH_NOAPPLYNOW, Help with
// PSH_HASHELP.
class PLATFORM_API CPropertySheet : public QDialog {
 public:
  CPropertySheet(const WideString& caption, QWidget* parent = nullptr, int startPage = 0);
  ~CPropertySheet() override;

  struct {
    std::uint32_t dwFlags = 0;
  } m_psh;

  void AddPage(CPropertyPage* page);
  // Takes a page out of the sheet; a page that goes away first does this itself.
  void RemovePage(CPropertyPage* page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const { return m_pages[static_cast<size_t>(index)]; }
  int GetActiveIndex() const { return m_nActive; }
  CPropertyPage* GetActivePage() const { return m_nActive < 0 ? nullptr : GetPage(m_nActive); }
  // Brings a page to the front as a click on its tab does; false when the page in front refused.
  bool SetActivePage(int index);

  // Puts a widget to the right of the pages, before the sheet is built. The sheet can then be enlarged:
  // the pages and the pane share the extra room, divided by a bar the user can move. Where the user
  // left the bar is kept for the sheets opened after it while the module is loaded (as the share of
  // the extra room the pages get), so that every sheet opens divided alike.
  void SetSidePane(QWidget* pane) { m_pSidePane = pane; }
  QSplitter* Splitter() const { return m_pSplitter; }
  // The share of the room beyond their smallest that the pages get (a half until the bar is moved).
  static double PagesShare();
  static void SetPagesShare(double share);

  // Builds the sheet and runs it modally; returns IDOK or IDCANCEL.
  int DoModal();

  QTabBar* TabBar() const { return m_pTabs; }
  QPushButton* Button(int id) const;
  static constexpr int kIdHelp = 9;
  static constexpr int kIdApply = 12321;

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build();
  void PressOK();
  void PressHelp();
  // Closes the modal loop with the result, past the cancel handling of done().
  void End(int result);

  WideString m_strCaption;
  int m_nStartPage;
  int m_nActive = -1;
  bool m_bBuilt = false;
  bool m_bEnding = false;
  std::vector<CPropertyPage*> m_pages;
  QTabBar* m_pTabs = nullptr;
  QStackedWidget* m_pStack = nullptr;
  QDialogButtonBox* m_pButtons = nullptr;
  QWidget* m_pSidePane = nullptr;
  QSplitter* m_pSplitter = nullptr;
  // Gives the pages their share of the room beyond the smallest; and takes the share the bar was
  // moved to.
  void ShareRoom();
  void TakeShare();
};

}  // namespace platform
