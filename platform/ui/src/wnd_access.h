#pragma once
// The layer's access to the protected parts of CWnd.
#include "ui/wnd.h"

namespace vorn::ui {

struct WindowRecord;

struct WndAccess {
  static CWindowlessValue& Kept(CWnd& wnd) { return wnd.m_kept; }
  static void CaptureKeptValue(CWnd& wnd) { wnd.CaptureKeptValue(); }
  static void PushKeptValue(CWnd& wnd) { wnd.PushKeptValue(); }
  static void SetOwnsWindow(CWnd& wnd, bool owns) { wnd.m_ownsWindow = owns; }
  static bool OwnsWindow(const CWnd& wnd) { return wnd.m_ownsWindow; }
  static void AttachCreated(CWnd& wnd, HWND hWnd) { wnd.AttachCreated(hWnd); }
  // Forgets the window without any message (the window is going).
  static void DetachFrom(CWnd& wnd, WindowRecord* record);
  static const AFX_MSGMAP* MessageMap(const CWnd& wnd) { return wnd.GetMessageMap(); }
};

// True when the object's map chain has an entry for the window message.
bool HasMessageHandler(const CWnd& wnd, UINT message);

}  // namespace vorn::ui
