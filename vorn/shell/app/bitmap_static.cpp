#include "shell/app/bitmap_static.h"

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

void DrawBitmap(CDC& dc, CBitmap& bitmap, int x, int y) {
  CDC memory;
  if (!memory.CreateCompatibleDC(&dc)) return;
  CBitmap* old = memory.SelectObject(&bitmap);
  const CSize size = bitmap.GetSize();
  dc.BitBlt(x, y, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
}

void CBitmapStatic::OnPaint() {
  CPaintDC dc(this);
  if (m_loaded) DrawBitmap(dc, m_bitmap, 0, 0);
}
