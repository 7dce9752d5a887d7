// Pictures of static controls: the handle is kept with the control, its picture shown by the
// toolkit's picture control (a static of text shows none).
#include <wx/statbmp.h>

#include "pictures.h"
#include "standard_proc.h"

namespace vorn::ui {
namespace {

LRESULT Show(WindowRecord* record, void* handle, const wxBitmap& picture) {
  void* before = record->picture;
  record->picture = handle;
  if (auto* control = dynamic_cast<wxStaticBitmap*>(record->wx)) {
    control->SetBitmap(picture.IsOk() ? picture : wxBitmap());
    control->Refresh();
  }
  return reinterpret_cast<LRESULT>(before);
}

}  // namespace

bool StaticPictureProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case STM_SETICON: {
      auto* icon = reinterpret_cast<HICON>(wParam);
      result = Show(record, icon, IconBitmap(icon));
      return true;
    }
    case STM_SETIMAGE: {
      auto* handle = reinterpret_cast<void*>(lParam);
      const wxBitmap picture = wParam == IMAGE_ICON ? IconBitmap(handle) : BitmapPicture(static_cast<HBITMAP>(handle));
      result = Show(record, handle, picture);
      return true;
    }
    case STM_GETICON:
    case STM_GETIMAGE:
      result = reinterpret_cast<LRESULT>(record->picture);
      return true;
    default:
      return false;
  }
}

}  // namespace vorn::ui
