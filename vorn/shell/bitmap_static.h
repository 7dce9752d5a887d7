#pragma once
// A control that shows a picture from the resources, drawn at its top-left corner.
#include "ui/wnd.h"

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
