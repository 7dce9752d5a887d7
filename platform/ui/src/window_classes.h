#pragma once
// Making the toolkit window of a window class.
#include <wx/window.h>

#include "ui/wndclass.h"

namespace vorn::ui {

// nullptr when the class cannot be made (or a registered factory declined).
wxWindow* CreateClassWindow(const CString& className, const CString& text, DWORD style, const CRect& rect,
                            wxWindow* parent, int wxId);
const CWindowFactory* FindWindowClass(const char* className);
// The registered spelling of a class name (names compare without regard to case).
CString RegisteredName(const char* className);

}  // namespace vorn::ui
