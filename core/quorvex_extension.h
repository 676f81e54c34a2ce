#pragma once

#include <cstdint>

#include "core/module_export.h"
#include "platform/bitmap.h"
#include "platform/settings_archive.h"
#include "platform/wide_string.h"
#include "platform/win_types.h"
#include "settings/player_settings.h"

using platform::SettingsArchive;

struct PublishedPage;

// The page object that the host creates per player widget. The virtual operations below are the
// host's ABI: their order is fixed and the interface only ever grows by appending.
class PLUMORA_CLASS_API CQuorvexExtension {
 public:
  CQuorvexExtension();

  virtual ~CQuorvexExtension();                                                                         // slot 0
  virtual int GetVersion();                                                                             // slot 1
  virtual void Draw(HDC hdc, const RECT* rect);                                                         // slot 2
  virtual void Properties(HWND parent);                                                                 // slot 3
  virtual WideString GetHtml(const char16_t* text);                                                     // slot 4
  virtual WideString GetHeaderHtml();                                                                   // slot 5
  virtual int CopyFiles(const char16_t* outputFolder, const char16_t* text);                            // slot 6
  virtual void Move(const RECT* rect);                                                                  // slot 7
  virtual void Serialize(SettingsArchive& archive);                                                     // slot 8
  virtual int UseDIV();                                                                                 // slot 9
  virtual void GetMinimumSize(int& width, int& height);                                                 // slot 10
  virtual WideString GetBkColor();                                                                      // slot 11
  virtual WideString GetBkImage();                                                                      // slot 12
  virtual WideString GetUniqueName();                                                                   // slot 13
  virtual void SetUniqueName(const char16_t* name);                                                     // slot 14
  virtual void SetStyleSheet(const char16_t* styleSheet);                                               // slot 15
  virtual void SetID(int id);                                                                           // slot 16
  virtual int IncludePngFix();                                                                          // slot 17
  virtual int GetURLCount();                                                                            // slot 18
  virtual WideString GetURL(int index);                                                                 // slot 19
  virtual void SetURL(int index, const char16_t* url);                                                  // slot 20
  virtual WideString GetStartofPageHTML();                                                              // slot 21
  virtual int GetAssetCount();                                                                          // slot 22
  virtual WideString GetAssetFileName(int index);                                                       // slot 23
  virtual void SetAssetFileName(int index, const char16_t* name);                                       // slot 24
  virtual WideString GetDocumentReadyScript();                                                          // slot 25
  virtual void IncludeResource(StringList& list);                                                       // slot 26
  virtual WideString GetTheme();                                                                        // slot 27
  virtual void SetPublishFolders(StringList& list);                                                     // slot 28
  virtual void SetSiteStructure(const char16_t* structure);                                             // slot 29
  virtual void SetRootFolder(const char16_t* folder);                                                   // slot 30
  virtual void SetSharedFolder(const char16_t* folder);                                                 // slot 31
  virtual WideString GetBeginOfBodyHTML();                                                              // slot 32
  virtual WideString GetEndOfBodyHTML();                                                                // slot 33
  virtual WideString GetCSS();                                                                          // slot 34
  virtual void IncludeFonts(StringList& list);                                                          // slot 35
  virtual int GetDisplayMode();                                                                         // slot 36
  virtual void LoadBreakpointData(int breakpoint, int unused);                                          // slot 37
  virtual WideString GetBreakPointCSS(int unused1, int unused2, int breakpoint, int unused4);           // slot 38
  virtual void SetFontLibraryFolder(const char16_t* libraryFolder, const char16_t* fontAwesomeFolder);  // slot 39
  virtual WideString GetFontLibrary();                                                                  // slot 40

  // Gives every setting its default, appends the sample tracks and records breakpoint -1.
  void SetDefaults();
  // Writes the colours of preset 1 to 5; any other index changes nothing.
  void ApplyPreset(int index);
  // Builds the placeholder picture's image list from bitmap resource IDB_PLACEHOLDER.
  void LoadLogo();
  // Records the six per-breakpoint values under the current breakpoint.
  void StoreBreakpointData();
  // Paints the design preview of settings, which need not be the object's own, as Draw paints it.
  void DrawPreviewOf(DeviceContext& dc, const RECT& rect, const PlayerSettings& settings);
  // Returns the page that publishing would make of settings, which need not be the object's own, at the
  // current breakpoint, for the editor's view of it; it writes nothing.
  PublishedPage PublishedPageOf(const PlayerSettings& settings) const;

  // Returns the root folder when the host set one, otherwise the fallback.
  WideString GetPublishRoot(const char16_t* fallback);
  // Returns the sub-folder that the publish list assigns to the path's extension, or empty text.
  WideString GetPublishSubFolder(const char16_t* path);
  // Creates the folder for the path below root and returns its sub-folder with a separator, or empty text.
  WideString PrepareImagesFolder(const char16_t* root, const char16_t* path);
  // Returns the address prefix of published media files.
  WideString GetSharedFolder();
  // Returns the address under which the published page reaches a playlist file.
  WideString ResolveMediaUrl(const WideString& path);

  // Returns the font family name for an icon library name.
  WideString GetFamilyName(const char16_t* library);
  // Returns the first .ttf file of the library's folder in the font library, or empty text.
  WideString GetIconFontFileName(const char16_t* library);

  // Icon-font utilities for the host; nothing in the module calls them.
  void GetIconFontMap(const char16_t* library, StringList& list);
  WideString GetIconFontGlyph(const char16_t* library, const char16_t* icon);
  WideString GetIconSVG(const char16_t* icon);
  WideString GetFontAwesomeFileName();

  std::int32_t m_nLogoWidth = 0;
  std::int32_t m_nLogoHeight = 0;
  ImageList m_ilLogo;
  RECT m_rcBounds{0, 0, 0, 0};
  std::int32_t m_nID = 0;
  PlayerSettings m_settings{};
  StringList m_arrPublishFolders;
  WideString m_strRootFolder;
  WideString m_strSharedFolder;
  // -1 until the host loads a breakpoint: the layout of no breakpoint, whose record every widget file
  // stores under the key "-1".
  std::int32_t m_nCurrentBreakpoint = -1;
  StringMap m_mapBreakpoints;
  WideString m_strIconFontName;
  WideString m_strFontLibraryFolder;
  WideString m_strFontAwesomeFolder;
  StringMap m_mapGlyphCache;
};

// The plain exports the host looks up by name.
extern "C" {
PLUMORA_API CQuorvexExtension* CreateExtensionObject();
PLUMORA_API void DeleteExtensionObject(CQuorvexExtension* object);
PLUMORA_API std::uint32_t GetDescription(char16_t* buffer, std::uint32_t size);
PLUMORA_API HBITMAP GetToolbarBitmap();
PLUMORA_API std::uint32_t GetToolbarText(char16_t* buffer, std::uint32_t size);
}
