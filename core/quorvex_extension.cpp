/*
 * Sets up the extension object, keeps what the host hands over and answers its simpler questions.
 * The bounds, folders and settings held here are what the preview, icon and publishing methods
 * work from. Several calls of the host interface have no effect or answer with empty text.
 */
#include "core/quorvex_extension.h"

#include <algorithm>  // std::find

#include "platform/bitmap.h"
#include "resources/resource_ids.h"
#include "settings/limits.h"
#include "settings/presets.h"

namespace {

// Red, green and blue are equal, so the value reads the same in either byte order.
constexpr ColorRef kSilver = 0x00C0C0C0;

}  // namespace

CQuorvexExtension::CQuorvexExtension() {
  // Set before SetDefaults, which ends by storing breakpoint data.
  m_nCurrentBreakpoint = -1;
  SetDefaults();
  LoadLogo();
}

CQuorvexExtension::~CQuorvexExtension() = default;

// The icon font's name lies outside m_settings and needs its own default. The breakpoint data is
// stored last, once both are in place.
void CQuorvexExtension::SetDefaults() {
  SetDefaultSettings(m_settings);
  m_strIconFontName = u"Font Awesome";
  StoreBreakpointData();
}

int CQuorvexExtension::GetVersion() { return 11; }

void CQuorvexExtension::Move(const RECT* rect) {
  // A null rectangle keeps the earlier bounds, from which Properties takes the preview's size.
  if (rect != nullptr) m_rcBounds = *rect;
}

int CQuorvexExtension::UseDIV() { return 1; }

void CQuorvexExtension::GetMinimumSize(int& width, int& height) {
  width = kWidgetMinimumWidth;
  height = kWidgetMinimumHeight;
}

WideString CQuorvexExtension::GetBkColor() { return {}; }
WideString CQuorvexExtension::GetBkImage() { return {}; }
WideString CQuorvexExtension::GetUniqueName() { return {}; }
void CQuorvexExtension::SetUniqueName(const char16_t* /*name*/) {}
void CQuorvexExtension::SetStyleSheet(const char16_t* /*styleSheet*/) {}
void CQuorvexExtension::SetID(int id) { m_nID = id; }
int CQuorvexExtension::IncludePngFix() { return 0; }
int CQuorvexExtension::GetURLCount() { return 0; }
WideString CQuorvexExtension::GetURL(int /*index*/) { return {}; }
void CQuorvexExtension::SetURL(int /*index*/, const char16_t* /*url*/) {}
WideString CQuorvexExtension::GetStartofPageHTML() { return {}; }
void CQuorvexExtension::IncludeResource(StringList& /*list*/) {}
WideString CQuorvexExtension::GetTheme() { return {}; }

// Replaces the earlier list with a copy, so later changes to the host's list do not reach
// publishing.
void CQuorvexExtension::SetPublishFolders(StringList& list) {
  m_arrPublishFolders.clear();
  for (const WideString& entry : list) m_arrPublishFolders.push_back(entry);
}

void CQuorvexExtension::SetSiteStructure(const char16_t* /*structure*/) {}

// Null counts as empty text, since a string cannot be built from a null pointer.
void CQuorvexExtension::SetRootFolder(const char16_t* folder) { m_strRootFolder = folder ? folder : u""; }

void CQuorvexExtension::SetSharedFolder(const char16_t* folder) { m_strSharedFolder = folder ? folder : u""; }

WideString CQuorvexExtension::GetBeginOfBodyHTML() { return {}; }
WideString CQuorvexExtension::GetEndOfBodyHTML() { return {}; }

void CQuorvexExtension::IncludeFonts(StringList& list) {
  // Added only when absent, so several widgets with one font list it once.
  if (std::find(list.begin(), list.end(), m_settings.m_strFontName) == list.end())
    list.push_back(m_settings.m_strFontName);
}

// A new widget stores 1, the default, and the host is told 3 for it; any other stored value passes as it
// is, so a project that stores 2 keeps answering 2.
int CQuorvexExtension::GetDisplayMode() { return m_settings.m_nDisplayMode == 1 ? 3 : m_settings.m_nDisplayMode; }

void CQuorvexExtension::SetFontLibraryFolder(const char16_t* libraryFolder, const char16_t* fontAwesomeFolder) {
  m_strFontLibraryFolder = libraryFolder ? libraryFolder : u"";
  m_strFontAwesomeFolder = fontAwesomeFolder ? fontAwesomeFolder : u"";
}

WideString CQuorvexExtension::GetFontLibrary() { return {}; }

void CQuorvexExtension::LoadLogo() {
  // Drops the earlier image list, so that loading again does not pile up images.
  if (m_ilLogo.IsCreated()) m_ilLogo.DeleteImageList();
  platform::HBITMAP bitmap = platform::LoadBitmapResource(IDB_PLACEHOLDER);
  // On failure the logo sizes keep their earlier values and no image list is created.
  if (bitmap == nullptr) return;
  m_nLogoWidth = bitmap->width;
  m_nLogoHeight = bitmap->height;
  m_ilLogo.Create(m_nLogoWidth, m_nLogoHeight, ImageList::kColor32 | ImageList::kMask, 0, 1);
  m_ilLogo.Add(bitmap, kSilver);
  // The bitmap is released here, after its size has been copied into the members.
  platform::DeleteBitmap(bitmap);
}

// Changes m_settings alone; the caller stores the breakpoint data afterwards, as Properties does.
void CQuorvexExtension::ApplyPreset(int index) { ApplyColorPreset(index, m_settings); }
