#pragma once
// Device contexts of windows. CPaintDC draws on the window while it handles WM_PAINT (on the
// toolkit's cairo context). CClientDC and CWindowDC, like GetDC, measure like the window and
// read its background; what is drawn on them is not shown, since windows draw in OnPaint.
#include "gdi/surfaces.h"
#include "ui/wnd.h"

class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

  HWND m_hWnd;
  PAINTSTRUCT m_ps{};

 private:
  bool m_attached = false;
};

class CClientDC : public CImageDC {
 public:
  explicit CClientDC(CWnd* pWnd);
  HWND m_hWnd;
};

class CWindowDC : public CClientDC {
 public:
  explicit CWindowDC(CWnd* pWnd) : CClientDC(pWnd) {}
};
