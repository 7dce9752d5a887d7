#pragma once
// Fonts between the drawing layer's descriptions and the toolkit.
#include <wx/font.h>

#include "gdi/gdiobject.h"

namespace vorn::ui {

wxFont ToolkitFont(const LOGFONT& logFont);
LOGFONT LogFontOf(const wxFont& font);
// The font of dialogs and controls (WM_GETFONT of a window that was given none).
HFONT DialogFontHandle();

}  // namespace vorn::ui
