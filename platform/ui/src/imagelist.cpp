#include "ui/imagelist.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/imaglist.h>

#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "gdi/surfaces.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

namespace {

std::unordered_map<wxImageList*, CImageList*>& Lists() {
  static std::unordered_map<wxImageList*, CImageList*> lists;
  return lists;
}

// The bitmap's pixels as the toolkit's image, the mask colour transparent.
wxImage ImageOf(CBitmap& bitmap, COLORREF mask) {
  const CSize size = bitmap.GetSize();
  if (size.cx <= 0 || size.cy <= 0) return wxImage();
  CImageDC picture(size.cx, size.cy);
  CDC memory;
  memory.CreateCompatibleDC(&picture);
  CBitmap* old = memory.SelectObject(&bitmap);
  picture.BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
  cairo_surface_t* surface = picture.Surface();
  if (!surface) return wxImage();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  wxImage image(size.cx, size.cy);
  image.InitAlpha();
  for (int y = 0; y < size.cy; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < size.cx; ++x) {
      const std::uint32_t pixel = row[x];
      const unsigned char r = (pixel >> 16) & 0xFF;
      const unsigned char g = (pixel >> 8) & 0xFF;
      const unsigned char b = pixel & 0xFF;
      image.SetRGB(x, y, r, g, b);
      const bool transparent = r == GetRValue(mask) && g == GetGValue(mask) && b == GetBValue(mask);
      image.SetAlpha(x, y, transparent ? 0 : 255);
    }
  }
  return image;
}

}  // namespace

CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int) {
  DeleteImageList();
  if (cx <= 0 || cy <= 0) return FALSE;
  m_list = new wxImageList(cx, cy, (nFlags & ILC_MASK) != 0, nInitial);
  Lists()[m_list] = this;
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  if (!m_list) return FALSE;
  Lists().erase(m_list);
  delete m_list;
  m_list = nullptr;
  return TRUE;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask) {
  if (!m_list || !pbmImage) return -1;
  const wxImage image = ImageOf(*pbmImage, crMask);
  if (!image.IsOk()) return -1;
  const int width = m_list->GetSize().x;
  const int height = m_list->GetSize().y;
  // A strip of images of the list's size, left to right.
  int first = -1;
  for (int x = 0; x + width <= image.GetWidth(); x += width) {
    const wxImage one = image.GetSubImage(wxRect(x, 0, width, std::min(height, image.GetHeight())));
    const int index = m_list->Add(wxBitmap(one));
    if (first < 0) first = index;
  }
  return first;
}

int CImageList::GetImageCount() const { return m_list ? m_list->GetImageCount() : 0; }

BOOL CImageList::GetImageSize(CSize& size) const {
  if (!m_list) return FALSE;
  const wxSize s = m_list->GetSize();
  size = CSize(s.x, s.y);
  return TRUE;
}

CImageList* CImageList::FromToolkit(wxImageList* list) {
  const auto found = Lists().find(list);
  return found == Lists().end() ? nullptr : found->second;
}
