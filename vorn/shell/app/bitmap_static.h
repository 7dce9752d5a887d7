#pragma once
// A control that shows a picture from the resources, drawn at its top-left corner.
#include "ui/wnd.h"

// Draws the whole bitmap with its top-left corner at (x, y).
void DrawBitmap(CDC& dc, CBitmap& bitmap, int x, int y);

class CBitmapStatic : public CWnd {
 public:
  CBitmapStatic() = default;
  // FALSE when the picture cannot be loaded.
  BOOL SetBitmap(UINT nIDResource);
  CSize GetBitmapSize() const { return m_bitmap.GetSize(); }

 protected:
  void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  CBitmap m_bitmap;
  bool m_loaded = false;
};
