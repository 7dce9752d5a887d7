#include "ui/icons.h"

#include <cairo.h>

#include <memory>
#include <unordered_map>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/cursor.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "gdi/surfaces.h"
#include "pictures.h"

namespace vorn::ui {
namespace {

struct Picture {
  wxBitmap bitmap;  // icons
  wxCursor cursor;  // cursors
  bool isCursor = false;
  bool shared = false;
};

std::unordered_map<const void*, std::unique_ptr<Picture>>& Pictures() {
  static std::unordered_map<const void*, std::unique_ptr<Picture>> pictures;
  return pictures;
}

Picture* Find(const void* handle, bool cursor) {
  const auto found = Pictures().find(handle);
  return found != Pictures().end() && found->second->isCursor == cursor ? found->second.get() : nullptr;
}

void* Keep(std::unique_ptr<Picture> picture) {
  void* handle = picture.get();
  Pictures().emplace(handle, std::move(picture));
  return handle;
}

UINT IdOf(LPCTSTR name) { return static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name)); }

// The PNG of a module's picture resource as an image.
bool ModuleImage(HINSTANCE module, UINT type, LPCTSTR name, wxImage& image) {
  if (!IS_INTRESOURCE(name)) return false;
  const CCustomResource* resource = module->FindResource(type, IdOf(name));
  if (!resource) return false;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream input(resource->data, resource->size);
  return image.LoadFile(input, wxBITMAP_TYPE_PNG) && image.IsOk();
}

// System pictures, made once and kept for the life of the program.
void* SharedPicture(UINT id, bool cursor) {
  static std::unordered_map<UINT, void*> icons;
  static std::unordered_map<UINT, void*> cursors;
  auto& made = cursor ? cursors : icons;
  if (const auto found = made.find(id); found != made.end()) return found->second;
  auto picture = std::make_unique<Picture>();
  picture->shared = true;
  picture->isCursor = cursor;
  if (cursor) {
    static const std::unordered_map<UINT, wxStockCursor> kStock = {
        {32512, wxCURSOR_ARROW},    {32513, wxCURSOR_IBEAM},    {32514, wxCURSOR_WAIT},
        {32515, wxCURSOR_CROSS},    {32516, wxCURSOR_POINT_LEFT}, {32642, wxCURSOR_SIZENWSE},
        {32643, wxCURSOR_SIZENESW}, {32644, wxCURSOR_SIZEWE},   {32645, wxCURSOR_SIZENS},
        {32646, wxCURSOR_SIZING},   {32648, wxCURSOR_NO_ENTRY}, {32649, wxCURSOR_HAND},
        {32650, wxCURSOR_ARROWWAIT}};
    const auto stock = kStock.find(id);
    if (stock == kStock.end()) return nullptr;
    picture->cursor = wxCursor(stock->second);
  } else {
    static const std::unordered_map<UINT, wxArtID> kArt = {{32512, wxART_EXECUTABLE_FILE},
                                                           {32513, wxART_ERROR},
                                                           {32514, wxART_QUESTION},
                                                           {32515, wxART_WARNING},
                                                           {32516, wxART_INFORMATION}};
    const auto art = kArt.find(id);
    if (art == kArt.end()) return nullptr;
    picture->bitmap = wxArtProvider::GetBitmap(art->second, wxART_MESSAGE_BOX);
  }
  void* handle = Keep(std::move(picture));
  made.emplace(id, handle);
  return handle;
}

void* Load(HINSTANCE module, LPCTSTR name, bool cursor) {
  if (!wxTheApp || !name) return nullptr;
  if (!module) return IS_INTRESOURCE(name) ? SharedPicture(IdOf(name), cursor) : nullptr;
  wxImage image;
  if (!ModuleImage(module, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON, name, image)) return nullptr;
  auto picture = std::make_unique<Picture>();
  picture->isCursor = cursor;
  if (cursor) {
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, image.GetWidth() / 2);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, image.GetHeight() / 2);
    picture->cursor = wxCursor(image);
  } else {
    picture->bitmap = wxBitmap(image);
  }
  return Keep(std::move(picture));
}

BOOL Destroy(void* handle, bool cursor) {
  Picture* picture = Find(handle, cursor);
  if (!picture || picture->shared) return FALSE;
  Pictures().erase(handle);
  return TRUE;
}

HCURSOR g_cursor = nullptr;

}  // namespace

wxBitmap IconBitmap(HICON icon) {
  Picture* picture = Find(icon, false);
  return picture ? picture->bitmap : wxBitmap();
}

wxBitmap BitmapPicture(HBITMAP handle) {
  CBitmap* bitmap = CBitmap::FromHandle(handle);
  const CSize size = bitmap ? bitmap->GetSize() : CSize();
  if (size.cx <= 0 || size.cy <= 0) return wxBitmap();
  CImageDC screen(size.cx, size.cy);
  CDC memory;
  memory.CreateCompatibleDC(&screen);
  CBitmap* previous = memory.SelectObject(bitmap);
  screen.BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
  memory.SelectObject(previous);
  cairo_surface_t* surface = screen.Surface();
  if (!surface) return wxBitmap();
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  wxImage image(size.cx, size.cy);
  for (int y = 0; y < size.cy; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < size.cx; ++x) {
      const std::uint32_t pixel = row[x];
      image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
  }
  return wxBitmap(image);
}

}  // namespace vorn::ui

HICON LoadIcon(HINSTANCE module, LPCTSTR name) { return vorn::ui::Load(module, name, false); }
HCURSOR LoadCursor(HINSTANCE module, LPCTSTR name) { return vorn::ui::Load(module, name, true); }
BOOL DestroyIcon(HICON icon) { return vorn::ui::Destroy(icon, false); }

BOOL DestroyCursor(HCURSOR cursor) {
  // The cursor on show stays until another is set.
  if (cursor && cursor == vorn::ui::g_cursor) return FALSE;
  return vorn::ui::Destroy(cursor, true);
}

BOOL IsIcon(HICON icon) { return vorn::ui::Find(icon, false) != nullptr; }
BOOL IsCursor(HCURSOR cursor) { return vorn::ui::Find(cursor, true) != nullptr; }

HCURSOR SetCursor(HCURSOR cursor) {
  vorn::ui::Picture* picture = vorn::ui::Find(cursor, true);
  if (cursor && !picture) return vorn::ui::g_cursor;
  const HCURSOR before = vorn::ui::g_cursor;
  vorn::ui::g_cursor = cursor;
  if (wxTheApp) wxSetCursor(picture ? picture->cursor : wxNullCursor);
  return before;
}

HCURSOR GetCursor() { return vorn::ui::g_cursor; }
