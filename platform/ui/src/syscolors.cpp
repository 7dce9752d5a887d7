// System colours and the dialog font's base units: the running theme's once the window layer
// is up, the classic Windows values before (so computing code and tests see fixed values).
#include <map>
#include <memory>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "gdi/gdiobject.h"
#include "ui/winuser.h"

namespace {

struct SysColour {
  int index;
  wxSystemColour wx;
  COLORREF classic;
};

constexpr SysColour kColours[] = {
    {COLOR_SCROLLBAR, wxSYS_COLOUR_SCROLLBAR, RGB(200, 200, 200)},
    {COLOR_BACKGROUND, wxSYS_COLOUR_DESKTOP, RGB(0, 0, 0)},
    {COLOR_ACTIVECAPTION, wxSYS_COLOUR_ACTIVECAPTION, RGB(153, 180, 209)},
    {COLOR_INACTIVECAPTION, wxSYS_COLOUR_INACTIVECAPTION, RGB(191, 205, 219)},
    {COLOR_MENU, wxSYS_COLOUR_MENU, RGB(240, 240, 240)},
    {COLOR_WINDOW, wxSYS_COLOUR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWFRAME, wxSYS_COLOUR_WINDOWFRAME, RGB(100, 100, 100)},
    {COLOR_MENUTEXT, wxSYS_COLOUR_MENUTEXT, RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, wxSYS_COLOUR_WINDOWTEXT, RGB(0, 0, 0)},
    {COLOR_CAPTIONTEXT, wxSYS_COLOUR_CAPTIONTEXT, RGB(0, 0, 0)},
    {COLOR_ACTIVEBORDER, wxSYS_COLOUR_ACTIVEBORDER, RGB(180, 180, 180)},
    {COLOR_INACTIVEBORDER, wxSYS_COLOUR_INACTIVEBORDER, RGB(244, 247, 252)},
    {COLOR_APPWORKSPACE, wxSYS_COLOUR_APPWORKSPACE, RGB(171, 171, 171)},
    {COLOR_HIGHLIGHT, wxSYS_COLOUR_HIGHLIGHT, RGB(0, 120, 215)},
    {COLOR_HIGHLIGHTTEXT, wxSYS_COLOUR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
    {COLOR_BTNFACE, wxSYS_COLOUR_BTNFACE, RGB(240, 240, 240)},
    {COLOR_BTNSHADOW, wxSYS_COLOUR_BTNSHADOW, RGB(160, 160, 160)},
    {COLOR_GRAYTEXT, wxSYS_COLOUR_GRAYTEXT, RGB(109, 109, 109)},
    {COLOR_BTNTEXT, wxSYS_COLOUR_BTNTEXT, RGB(0, 0, 0)},
    {COLOR_INACTIVECAPTIONTEXT, wxSYS_COLOUR_INACTIVECAPTIONTEXT, RGB(0, 0, 0)},
    {COLOR_BTNHIGHLIGHT, wxSYS_COLOUR_BTNHIGHLIGHT, RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, wxSYS_COLOUR_3DDKSHADOW, RGB(105, 105, 105)},
    {COLOR_3DLIGHT, wxSYS_COLOUR_3DLIGHT, RGB(227, 227, 227)},
    {COLOR_INFOTEXT, wxSYS_COLOUR_INFOTEXT, RGB(0, 0, 0)},
    {COLOR_INFOBK, wxSYS_COLOUR_INFOBK, RGB(255, 255, 225)},
};

}  // namespace

COLORREF GetSysColor(int index) {
  for (const SysColour& c : kColours) {
    if (c.index != index) continue;
    if (!wxTheApp) return c.classic;
    const wxColour colour = wxSystemSettings::GetColour(c.wx);
    return colour.IsOk() ? RGB(colour.Red(), colour.Green(), colour.Blue()) : c.classic;
  }
  return 0;
}

HBRUSH GetSysColorBrush(int index) {
  static std::map<int, std::unique_ptr<CBrush>> brushes;
  auto& brush = brushes[index];
  if (!brush) brush = std::make_unique<CBrush>(GetSysColor(index));
  return brush->m_hObject;
}

LONG GetDialogBaseUnits() {
  if (!wxTheApp) return static_cast<LONG>(MAKELONG(8, 16));
  static LONG units = [] {
    wxMemoryDC dc;
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    wxCoord width = 0, height = 0;
    dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height);
    // The average width of the letters, rounded, as Windows reckons it.
    const int average = static_cast<int>((width / 26 + 1) / 2);
    return static_cast<LONG>(MAKELONG(static_cast<WORD>(average), static_cast<WORD>(height)));
  }();
  return units;
}
