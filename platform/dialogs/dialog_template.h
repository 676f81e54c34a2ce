#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform_export.h"
#include "platform/wide_string.h"

// Window and control styles that the dialog templates use, with their Windows values.
constexpr std::uint32_t WS_TABSTOP = 0x00010000;
constexpr std::uint32_t WS_GROUP = 0x00020000;
constexpr std::uint32_t WS_HSCROLL = 0x00100000;
constexpr std::uint32_t WS_VSCROLL = 0x00200000;
constexpr std::uint32_t WS_BORDER = 0x00800000;
constexpr std::uint32_t WS_CAPTION = 0x00C00000;
constexpr std::uint32_t WS_DISABLED = 0x08000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_POPUP = 0x80000000;
constexpr std::uint32_t WS_SYSMENU = 0x00080000;
constexpr std::uint32_t DS_MODALFRAME = 0x0080;
constexpr std::uint32_t DS_SETFONT = 0x0040;
constexpr std::uint32_t BS_PUSHBUTTON = 0x0;
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1;
constexpr std::uint32_t BS_AUTOCHECKBOX = 0x3;
constexpr std::uint32_t BS_GROUPBOX = 0x7;
constexpr std::uint32_t BS_OWNERDRAW = 0xB;
constexpr std::uint32_t BS_TYPEMASK = 0xF;
constexpr std::uint32_t SS_LEFT = 0x0;
constexpr std::uint32_t ES_LEFT = 0x0;
constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080;
constexpr std::uint32_t CBS_SIMPLE = 0x1;
constexpr std::uint32_t CBS_DROPDOWNLIST = 0x3;
constexpr std::uint32_t CBS_SORT = 0x0100;
constexpr std::uint32_t CBS_HASSTRINGS = 0x0200;
constexpr std::uint32_t LVS_REPORT = 0x0001;
constexpr std::uint32_t LVS_SINGLESEL = 0x0004;
constexpr std::uint32_t LVS_SHOWSELALWAYS = 0x0008;
constexpr std::uint32_t LVS_NOSORTHEADER = 0x8000;
constexpr std::uint32_t UDS_SETBUDDYINT = 0x0002;
constexpr std::uint32_t UDS_ALIGNRIGHT = 0x0004;
constexpr std::uint32_t UDS_AUTOBUDDY = 0x0010;
constexpr std::uint32_t UDS_ARROWKEYS = 0x0020;
constexpr std::uint32_t UDS_NOTHOUSANDS = 0x0080;

namespace platform {

// One control of a dialog template; geometry in dialog units.
struct DialogControl {
  std::string className;  // "Button", "Edit", "Static", "ComboBox", "SysListView32", "msctls_updown32"
  int id = 0;
  WideString caption;
  std::uint32_t style = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

// A dialog template: the dialog's frame, font and controls in tab order.
struct DialogTemplate {
  int id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::uint32_t style = 0;
  WideString caption;
  WideString fontName;
  int fontSize = 8;
  std::vector<DialogControl> controls;
};

// Reads a template written in the resource-script form (DIALOGEX with STYLE, CAPTION, FONT and a
// BEGIN/END block of LTEXT, PUSHBUTTON, DEFPUSHBUTTON, EDITTEXT, COMBOBOX, GROUPBOX, AUTOCHECKBOX and
// CONTROL lines). Identifiers may be names: those of #define lines before the template, of the headers
// it #includes (found as HEADER resources by file name), and IDOK, IDCANCEL and IDC_STATIC. On a syntax
// error returns nothing and says where in error.
PLATFORM_API std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text, std::string* error = nullptr);

// Finds the DIALOG resource with this id in the resource chain and reads it; an empty template when
// there is none or it does not read.
PLATFORM_API DialogTemplate LoadDialogTemplate(int id);

}  // namespace platform
