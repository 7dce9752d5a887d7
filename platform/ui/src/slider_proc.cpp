// Track bars: a wxSlider's range and position under the system's messages.
#include <algorithm>

#include <wx/slider.h>

#include "standard_proc.h"

namespace vorn::ui {

bool SliderProc(WindowRecord* record, UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  auto* slider = static_cast<wxSlider*>(record->wx);
  result = 0;
  switch (message) {
    case TBM_GETPOS:
      result = slider->GetValue();
      return true;
    case TBM_GETRANGEMIN:
      result = slider->GetMin();
      return true;
    case TBM_GETRANGEMAX:
      result = slider->GetMax();
      return true;
    case TBM_SETPOS:
      slider->SetValue(std::clamp(static_cast<int>(lParam), slider->GetMin(), slider->GetMax()));
      return true;
    case TBM_SETRANGE: {
      const int low = static_cast<short>(LOWORD(static_cast<DWORD>(lParam)));
      const int high = static_cast<short>(HIWORD(static_cast<DWORD>(lParam)));
      slider->SetRange(low, std::max(low, high));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vorn::ui
