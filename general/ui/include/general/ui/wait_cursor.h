#pragma once
// CZebWaitCursor: shows a cursor (usually the hourglass) for the lifetime of the object and
// puts the earlier one back when it goes. It acts only when given a window. Cursors are loaded
// from the module given, or are the system's (no module); the class destroys the cursors it
// loaded from a module, never the system's.
#include "ui/icons.h"
#include "ui/wnd.h"

class CZebWaitCursor {
 public:
  explicit CZebWaitCursor(CWnd* window = nullptr, HINSTANCE module = nullptr) : m_pWnd(window), m_hInstance(module) {}
  ~CZebWaitCursor() { RestoreCursor(); }
  CZebWaitCursor(const CZebWaitCursor&) = default;
  CZebWaitCursor& operator=(const CZebWaitCursor&) = default;

  // FALSE, changing nothing, without a window. Puts back what an earlier call changed first.
  int SetCursor(LPCTSTR name);
  void RestoreCursor();

  CWnd* GetWindow() const { return m_pWnd; }
  void SetWindow(CWnd* window) { m_pWnd = window; }
  HINSTANCE GetInstanceHandle() const { return m_hInstance; }
  void SetInstanceHandle(HINSTANCE module) { m_hInstance = module; }

 private:
  LPCTSTR m_lpszCursorName = nullptr;
  HCURSOR m_hCursor = nullptr;
  HCURSOR m_hPrevCursor = nullptr;
  BOOL m_bRestored = TRUE;
  CWnd* m_pWnd;
  HINSTANCE m_hInstance;
};
