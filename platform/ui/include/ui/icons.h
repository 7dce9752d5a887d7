#pragma once
// Icons and cursors. A module's icon or cursor is a custom resource of type RT_GROUP_ICON or
// RT_GROUP_CURSOR whose bytes are a PNG (a cursor's hot spot is its centre); with no module
// the name is the id of a system picture (IDI_..., IDC_...). System pictures are shared: they
// are never destroyed. A module's picture lives until DestroyIcon or DestroyCursor.
#include "ui/winuser.h"

constexpr UINT RT_GROUP_CURSOR = 12;
constexpr UINT RT_GROUP_ICON = 14;

constexpr bool IS_INTRESOURCE(LPCTSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }
inline LPCTSTR MAKEINTRESOURCE(UINT id) { return reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(id & 0xFFFF)); }

inline const LPCTSTR IDI_APPLICATION = MAKEINTRESOURCE(32512);
inline const LPCTSTR IDI_HAND = MAKEINTRESOURCE(32513);
inline const LPCTSTR IDI_QUESTION = MAKEINTRESOURCE(32514);
inline const LPCTSTR IDI_EXCLAMATION = MAKEINTRESOURCE(32515);
inline const LPCTSTR IDI_ASTERISK = MAKEINTRESOURCE(32516);
inline const LPCTSTR IDI_ERROR = IDI_HAND;
inline const LPCTSTR IDI_WARNING = IDI_EXCLAMATION;
inline const LPCTSTR IDI_INFORMATION = IDI_ASTERISK;

inline const LPCTSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCTSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCTSTR IDC_WAIT = MAKEINTRESOURCE(32514);
inline const LPCTSTR IDC_CROSS = MAKEINTRESOURCE(32515);
inline const LPCTSTR IDC_UPARROW = MAKEINTRESOURCE(32516);
inline const LPCTSTR IDC_SIZENWSE = MAKEINTRESOURCE(32642);
inline const LPCTSTR IDC_SIZENESW = MAKEINTRESOURCE(32643);
inline const LPCTSTR IDC_SIZEWE = MAKEINTRESOURCE(32644);
inline const LPCTSTR IDC_SIZENS = MAKEINTRESOURCE(32645);
inline const LPCTSTR IDC_SIZEALL = MAKEINTRESOURCE(32646);
inline const LPCTSTR IDC_NO = MAKEINTRESOURCE(32648);
inline const LPCTSTR IDC_HAND = MAKEINTRESOURCE(32649);
inline const LPCTSTR IDC_APPSTARTING = MAKEINTRESOURCE(32650);

// nullptr when there is no such picture (or no toolkit).
HICON LoadIcon(HINSTANCE module, LPCTSTR name);
HCURSOR LoadCursor(HINSTANCE module, LPCTSTR name);
// FALSE for a shared or unknown picture, which stays as it is.
BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);
// Nonzero while the handle names a picture that has not been destroyed.
BOOL IsIcon(HICON icon);
BOOL IsCursor(HCURSOR cursor);

// The cursor over the program's windows; SetCursor answers the one before. nullptr stands for
// the windows' own cursors (the arrow), which is also what there is at the start.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
