#pragma once
// The style names a template's <winstyle> may use.
#include "core/cstring.h"
#include "ui/winuser.h"

namespace vorn::ui {

// Reads "WS_GROUP | LBS_USETABSTOPS | 0x10"; false with the offending word otherwise.
bool ParseWinStyle(const CString& text, DWORD& style, CString& badWord);

}  // namespace vorn::ui
