#include "shell/bitmap_static.h"

#include "ui/windc.h"

BEGIN_MESSAGE_MAP(CBitmapStatic, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CBitmapStatic::SetBitmap(UINT nIDResource) {
  m_bitmap.DeleteObject();
  m_loaded = m_bitmap.LoadBitmap(nIDResource) != FALSE;
  if (GetSafeHwnd()) Invalidate();
  return m_loaded ? TRUE : FALSE;
}

void CBitmapStatic::OnPaint() {
  CPaintDC dc(this);
  if (!m_loaded) return;
  CDC memory;
  if (!memory.CreateCompatibleDC(&dc)) return;
  CBitmap* old = memory.SelectObject(&m_bitmap);
  const CSize size = m_bitmap.GetSize();
  dc.BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
}
