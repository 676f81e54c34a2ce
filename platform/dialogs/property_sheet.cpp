/*
 * Runs tabbed pages in a modal dialog and lets the page in front decide whether it may be left.
 * DoModal builds the window once, offers it to the modal hook and otherwise waits in exec(). Tab
 * clicks, shortcuts and the hook change pages through SetActivePage, which asks the old page to
 * save and validate before the new one is built and shown. OK, Cancel, Escape and the close box
 * meet in PressOK or done(), which tell the built pages and close through End. The sheet and its
 * pages point at each other, and whichever goes first clears the link.
 */
#include "platform/dialogs/property_sheet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSizeGrip>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>  // std::find, std::max

#include "platform/dialogs/controls.h"
#include "platform/dialogs/dialog_text.h"
#include "platform/dialogs/modal_hook.h"

namespace platform {

CPropertyPage::CPropertyPage(int templateId) : QWidget(nullptr), CDialogBase(templateId) {}

CPropertyPage::~CPropertyPage() {
  if (m_pSheet != nullptr) m_pSheet->RemovePage(this);
}

// HasControls makes the first showing the only one that builds and fills the page; later showings
// keep what the controls hold.
bool CPropertyPage::OnSetActive() {
  if (!HasControls()) {
    CreateControls();
    OnInitDialog();
  }
  return true;
}

bool CPropertyPage::OnInitDialog() {
  UpdateData(false);
  return true;
}

bool CPropertyPage::OnKillActive() { return UpdateData(true); }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

bool CPropertyPage::OnNotify(int /*code*/) { return false; }

CPropertySheet::CPropertySheet(const WideString& caption, QWidget* parent, int startPage)
    : QDialog(parent), m_strCaption(caption), m_nStartPage(startPage) {
  setWindowTitle(ToQString(caption));
}

CPropertySheet::~CPropertySheet() {
  // The pages belong to their creator, not to the sheet's window.
  for (CPropertyPage* page : m_pages) {
    // Unparented first, since the QWidget destructor would delete the pages as children. Clearing
    // m_pSheet stops a page that dies later from calling into the gone sheet.
    page->setParent(nullptr);
    page->m_pSheet = nullptr;
  }
}

// Only records the page: Build makes the tabs, so pages are added before DoModal.
void CPropertySheet::AddPage(CPropertyPage* page) {
  page->m_pSheet = this;
  m_pages.push_back(page);
}

void CPropertySheet::RemovePage(CPropertyPage* page) {
  auto found = std::find(m_pages.begin(), m_pages.end(), page);
  if (found == m_pages.end()) return;
  const int index = static_cast<int>(found - m_pages.begin());
  m_pages.erase(found);
  page->m_pSheet = nullptr;
  if (m_pStack != nullptr) m_pStack->removeWidget(page);
  if (m_pTabs != nullptr) {
    // Removing a tab can change the current one, and the currentChanged handler would then switch
    // pages halfway through.
    QSignalBlocker block(m_pTabs);
    m_pTabs->removeTab(index);
  }
  // Keeps m_nActive on the same page: with page 2 active, removing page 0 makes it 1, and removing
  // page 2 itself leaves none active.
  if (index == m_nActive) m_nActive = -1;
  if (index < m_nActive) --m_nActive;
}

QPushButton* CPropertySheet::Button(int id) const {
  // Direct children only, so that a button on a page with the same id is not taken for the
  // sheet's.
  for (QPushButton* button : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
    if (ControlId(button) == id) return button;
  return nullptr;
}

namespace {

// Kept while the module is loaded: every sheet opens divided as the user left the last one.
double g_pagesShare = 0.5;

}  // namespace

double CPropertySheet::PagesShare() { return g_pagesShare; }

void CPropertySheet::SetPagesShare(double share) { g_pagesShare = std::clamp(share, 0.0, 1.0); }

void CPropertySheet::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ShareRoom();
}

void CPropertySheet::ShareRoom() {
  if (m_pSplitter == nullptr) return;
  const int least[] = {m_pSplitter->widget(0)->minimumSizeHint().width(),
                       m_pSplitter->widget(1)->minimumSizeHint().width()};
  const int room = m_pSplitter->width() - m_pSplitter->handleWidth() - least[0] - least[1];
  if (room < 0) return;
  const int pages = least[0] + static_cast<int>(room * g_pagesShare + 0.5);
  m_pSplitter->setSizes({pages, m_pSplitter->width() - m_pSplitter->handleWidth() - pages});
}

// The reverse of ShareRoom: sizes of 450 and 250 over minimums of 300 and 200 leave 200 to share,
// of which the pages hold 150, so 0.75 is kept. With no room to share the old value stays.
void CPropertySheet::TakeShare() {
  const QList<int> sizes = m_pSplitter->sizes();
  const int least[] = {m_pSplitter->widget(0)->minimumSizeHint().width(),
                       m_pSplitter->widget(1)->minimumSizeHint().width()};
  const int room = sizes[0] + sizes[1] - least[0] - least[1];
  if (room > 0) SetPagesShare(static_cast<double>(sizes[0] - least[0]) / room);
}

void CPropertySheet::Build() {
  if (m_bBuilt) return;
  m_bBuilt = true;
  if (!m_pages.empty()) setFont(DialogFont(m_pages.front()->Template()));

  m_pTabs = new QTabBar(this);
  m_pTabs->setExpanding(false);
  m_pTabs->setDrawBase(false);
  m_pStack = new QStackedWidget(this);
  m_pStack->setFrameShape(QFrame::StyledPanel);
  QSize pageSize(0, 0);
  for (CPropertyPage* page : m_pages) {
    m_pTabs->addTab(TemplateText(page->Template().caption));
    m_pStack->addWidget(page);
    // The largest width and the largest height are taken separately: pages of 300 x 200 and 250 x
    // 240 need 300 x 240.
    pageSize = pageSize.expandedTo(page->TemplateSize());
  }
  const int frame = m_pStack->frameWidth();
  // Beside a pane the pages may grow with the sheet; alone they keep their size.
  if (m_pSidePane != nullptr)
    m_pStack->setMinimumSize(pageSize + QSize(2 * frame, 2 * frame));
  else
    m_pStack->setFixedSize(pageSize + QSize(2 * frame, 2 * frame));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  const BaseUnits units = m_pages.empty() ? BaseUnits{6, 13} : m_pages.front()->Units();
  const QSize buttonSize = MapDialogRect(units, 0, 0, 50, 14).size();
  auto addButton = [&](int id, const QString& text) {
    auto* button = new QPushButton(text, this);
    SetControlId(*button, id);
    button->setMinimumSize(buttonSize);
    buttons->addWidget(button);
    return button;
  };
  QPushButton* ok = addButton(IDOK, QCoreApplication::translate("CPropertySheet", "OK"));
  ok->setDefault(true);
  QPushButton* cancel = addButton(IDCANCEL, QCoreApplication::translate("CPropertySheet", "Cancel"));
  connect(ok, &QPushButton::clicked, this, [this] { PressOK(); });
  connect(cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  if ((m_psh.dwFlags & PSH_NOAPPLYNOW) == 0)
    addButton(kIdApply, QCoreApplication::translate("CPropertySheet", "&Apply"))->setEnabled(false);
  if (m_psh.dwFlags & PSH_HASHELP) {
    QPushButton* help = addButton(kIdHelp, QCoreApplication::translate("CPropertySheet", "Help"));
    connect(help, &QPushButton::clicked, this, [this] { PressHelp(); });
    // F1 is Help wherever the keyboard is, on a page that has help.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this, help] {
      // The shortcut belongs to the sheet, not the button, so a disabled button does not stop it
      // by itself.
      if (help->isEnabled()) PressHelp();
    });
  }

  auto* layout = new QVBoxLayout(this);
  const int margin = MapDialogRect(units, 0, 0, 7, 7).width();
  layout->setContentsMargins(margin, margin, margin, margin);
  layout->setSpacing(0);
  if (m_pSidePane == nullptr) {
    layout->addWidget(m_pTabs);
    layout->addWidget(m_pStack);
    layout->setSizeConstraint(QLayout::SetFixedSize);
  } else {
    auto* pagesColumn = new QWidget(this);
    auto* pages = new QVBoxLayout(pagesColumn);
    pages->setContentsMargins(0, 0, 0, 0);
    pages->setSpacing(0);
    pages->addWidget(m_pTabs);
    pages->addWidget(m_pStack, 1);
    // The pane stands beside the page frame, below the tabs.
    auto* sideColumn = new QWidget(this);
    auto* side = new QVBoxLayout(sideColumn);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    side->addSpacing(m_pTabs->sizeHint().height());
    side->addWidget(m_pSidePane, 1);
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setChildrenCollapsible(false);
    m_pSplitter->setHandleWidth(margin);
    m_pSplitter->addWidget(pagesColumn);
    m_pSplitter->addWidget(sideColumn);
    m_pSplitter->handle(1)->setAccessibleName(QCoreApplication::translate("CPropertySheet", "Divide the sheet"));
    connect(m_pSplitter, &QSplitter::splitterMoved, this, [this] { TakeShare(); });
    layout->addWidget(m_pSplitter, 1);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setSizeGripEnabled(true);
    // The grip is for the mouse, but a screen reader still lists it.
    if (auto* grip = findChild<QSizeGrip*>())
      grip->setAccessibleName(QCoreApplication::translate("CPropertySheet", "Resize the sheet"));
  }
  layout->addSpacing(margin);
  layout->addLayout(buttons);
  // Opens at the size its parts ask for as far as the screen allows, not limited to two thirds of it.
  if (m_pSidePane != nullptr) {
    QSize size = sizeHint();
    if (const QScreen* shown = screen()) size = size.boundedTo(shown->availableSize());
    resize(size.expandedTo(minimumSizeHint()));
  }

  // Connected only after the tabs were added, because adding the first one already emits
  // currentChanged.
  connect(m_pTabs, &QTabBar::currentChanged, this, [this](int index) {
    if (index == m_nActive) return;
    // The tab stays on the page being left until that page lets go, so that a validation message
    // shows over its own tab; SetActivePage moves it on success.
    {
      QSignalBlocker block(m_pTabs);
      m_pTabs->setCurrentIndex(m_nActive);
    }
    SetActivePage(index);
  });
  auto addShortcut = [this](QKeySequence keys, int step) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this, [this, step] {
      const int count = GetPageCount();
      if (count == 0) return;
      // Adding count keeps the remainder from going negative: of three pages, a step of -1 from
      // page 0 gives (0 - 1 + 3) % 3 = 2.
      if (SetActivePage((m_nActive + step + count) % count)) GetActivePage()->FocusFirstControl();
    });
  };
  addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
  addShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
  addShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
  addShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
  addShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);

  const int start = m_nStartPage >= 0 && m_nStartPage < GetPageCount() ? m_nStartPage : 0;
  if (!m_pages.empty()) SetActivePage(start);
}

// m_nActive moves only after the old page has let go and the new one has accepted; if either
// refuses, the old page stays in front. A real change needs Build to have run, for the stack and
// the tabs.
bool CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return false;
  if (index == m_nActive) return true;
  CPropertyPage* current = GetActivePage();
  if (current != nullptr && !current->OnKillActive()) return false;
  CPropertyPage* page = GetPage(index);
  if (!page->OnSetActive()) return false;
  m_nActive = index;
  m_pStack->setCurrentWidget(page);
  {
    QSignalBlocker block(m_pTabs);
    m_pTabs->setCurrentIndex(index);
  }
  if (QPushButton* help = Button(kIdHelp)) help->setEnabled((page->m_psp.dwFlags & PSP_HASHELP) != 0);
  // Focus moves only when it would be lost: nowhere, hidden, or on the page just covered. Someone
  // arrowing along the tabs keeps the tab bar.
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || !focus->isVisible() || (focus->window() == this && !focus->isVisibleTo(this)))
    page->FocusFirstControl();
  return true;
}

// Validating the page in front is enough, since the others passed OnKillActive when they were
// left. Pages never shown have no controls and are skipped.
void CPropertySheet::PressOK() {
  CPropertyPage* current = GetActivePage();
  if (current != nullptr && !current->OnKillActive()) return;
  for (CPropertyPage* page : m_pages)
    if (page->HasControls()) page->OnOK();
  End(QDialog::Accepted);
}

void CPropertySheet::End(int result) {
  // While this is set, done() goes straight to QDialog, so closing cannot send the pages OnCancel
  // after their OnOK.
  m_bEnding = true;
  QDialog::done(result);
  m_bEnding = false;
}

void CPropertySheet::PressHelp() {
  if (CPropertyPage* page = GetActivePage()) page->OnNotify(PSN_HELP);
}

// Escape and the close box end here: they cancel, as the Cancel button does.
void CPropertySheet::done(int result) {
  if (m_bEnding) {
    QDialog::done(result);
    return;
  }
  // An accept from elsewhere takes the same path as the button, and a page that fails validation
  // keeps the sheet open.
  if (result == QDialog::Accepted) {
    PressOK();
    return;
  }
  for (CPropertyPage* page : m_pages)
    if (page->HasControls()) page->OnCancel();
  End(QDialog::Rejected);
}

namespace {

bool g_lastSheetAccepted = false;

// A sheet's pages as the modal hook turns them.
class SheetPages final : public ModalPages {
 public:
  explicit SheetPages(CPropertySheet& sheet) : m_sheet(sheet) {}
  int PageCount() const override { return m_sheet.GetPageCount(); }
  bool ShowPage(int index) override { return m_sheet.SetActivePage(index); }
  CDialogBase* ActivePage() const override { return m_sheet.GetActivePage(); }

 private:
  CPropertySheet& m_sheet;
};

}  // namespace

bool LastSheetAccepted() { return g_lastSheetAccepted; }

int CPropertySheet::DoModal() {
  g_lastSheetAccepted = false;
  Build();
  SheetPages pages(*this);
  if (RunModalHook(*this, &pages)) {
    // Goes through done() so that built pages get OnCancel, as from the Cancel button.
    done(QDialog::Rejected);
    return IDCANCEL;
  }
  // The start page's first control has the focus once the window is up.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (CPropertyPage* page = GetActivePage()) page->FocusFirstControl();
      },
      Qt::QueuedConnection);
  g_lastSheetAccepted = exec() == QDialog::Accepted;
  return g_lastSheetAccepted ? IDOK : IDCANCEL;
}

}  // namespace platform
