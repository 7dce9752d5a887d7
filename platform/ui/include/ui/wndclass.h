#pragma once
// Window classes registered by name: custom controls that dialog templates place by class
// name (the grids register "CZebGrid"), and CWnd::Create with that name. A factory makes the
// toolkit window; the C++ object is attached afterwards (SubclassDlgItem, DDX_Control).
#include <functional>

#include "ui/winuser.h"

class wxWindow;

// parent: the toolkit parent; id: the toolkit id; style: the window's style bits; size in
// pixels (0 by 0 when the layout decides).
using CWindowFactory = std::function<wxWindow*(wxWindow* parent, int id, DWORD style, const CSize& size)>;

// FALSE when the name is taken or empty.
BOOL RegisterWindowClass(LPCTSTR className, CWindowFactory factory);
BOOL UnregisterWindowClass(LPCTSTR className);
BOOL IsWindowClassRegistered(LPCTSTR className);

// A name for a plain window class, as the system's code asks for one before Create.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);
