#pragma once
// A list of small images of one size, for trees and lists: bitmaps are added whole (a bitmap
// twice as wide as the size gives two images), the mask colour becoming transparent.
#include "core/object.h"
#include "gdi/gditypes.h"

class CBitmap;
class wxImageList;

constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR = 0x0000;
constexpr UINT ILC_COLOR24 = 0x0018;

class CImageList : public CObject {
  DECLARE_DYNAMIC(CImageList)

 public:
  CImageList() = default;
  ~CImageList() override;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  BOOL DeleteImageList();
  // The index of the first image added, or -1.
  int Add(CBitmap* pbmImage, COLORREF crMask);
  int GetImageCount() const;
  BOOL GetImageSize(CSize& size) const;

  wxImageList* GetToolkitList() const { return m_list; }
  static CImageList* FromToolkit(wxImageList* list);

 private:
  wxImageList* m_list = nullptr;
};
