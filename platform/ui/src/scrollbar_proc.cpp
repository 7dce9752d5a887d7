// Scroll-bar controls: positions run from the range's minimum, as on the system's bars.
#include <algorithm>

#include <wx/scrolbar.h>

#include "standard_proc.h"

namespace vorn::ui {

bool ScrollBarProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  auto* bar = static_cast<wxScrollBar*>(record->wx);
  const int min = record->scrollMin;
  result = 0;
  switch (message) {
    case SBM_GETPOS:
      result = bar->GetThumbPosition() + min;
      return true;
    case SBM_SETPOS:
      result = bar->GetThumbPosition() + min;
      bar->SetThumbPosition(static_cast<int>(wParam) - min);
      return true;
    case SBM_SETRANGE: {
      const int newMin = static_cast<int>(wParam);
      const int newMax = static_cast<int>(lParam);
      const int position = bar->GetThumbPosition() + min;
      record->scrollMin = newMin;
      const int range = newMax >= newMin ? newMax - newMin + 1 : 1;
      const int page = bar->GetPageSize() > 0 ? bar->GetPageSize() : 1;
      bar->SetScrollbar(std::clamp(position, newMin, newMax) - newMin, 1, range, page);
      return true;
    }
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<int*>(wParam) = min;
      if (lParam) *reinterpret_cast<int*>(lParam) = min + bar->GetRange() - 1;
      return true;
    default:
      return false;
  }
}

}  // namespace vorn::ui
