// Progress bars: a range of 16-bit bounds (or 32-bit ones), a position kept inside it, and a
// step that starts again from the bottom once it passes the top, as the system's bars do.
#include <algorithm>

#include <wx/gauge.h>

#include "standard_proc.h"

namespace vorn::ui {
namespace {

int Position(WindowRecord* record) { return static_cast<wxGauge*>(record->wx)->GetValue() + record->progressMin; }
int High(WindowRecord* record) { return record->progressMin + static_cast<wxGauge*>(record->wx)->GetRange(); }

// Sets the position (kept in the range) and answers the one before.
LRESULT Move(WindowRecord* record, int position) {
  const int before = Position(record);
  const int min = record->progressMin;
  static_cast<wxGauge*>(record->wx)->SetValue(std::clamp(position, min, High(record)) - min);
  return before;
}

// A range whose top is not above its bottom shows as empty.
LRESULT SetRange(WindowRecord* record, int low, int high) {
  const LRESULT before = MAKELONG(static_cast<WORD>(record->progressMin), static_cast<WORD>(High(record)));
  const int position = Position(record);
  auto* gauge = static_cast<wxGauge*>(record->wx);
  record->progressMin = low;
  gauge->SetRange(std::max(high - low, 1));
  gauge->SetValue(std::clamp(position, low, std::max(high, low + 1)) - low);
  return before;
}

}  // namespace

bool ProgressProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case PBM_SETRANGE:
      result = SetRange(record, LOWORD(static_cast<DWORD>(lParam)), HIWORD(static_cast<DWORD>(lParam)));
      return true;
    case PBM_SETRANGE32:
      result = SetRange(record, static_cast<int>(wParam), static_cast<int>(lParam));
      return true;
    case PBM_GETRANGE:
      result = wParam ? record->progressMin : High(record);
      return true;
    case PBM_SETPOS:
      result = Move(record, static_cast<int>(wParam));
      return true;
    case PBM_DELTAPOS:
      result = Move(record, Position(record) + static_cast<int>(wParam));
      return true;
    case PBM_SETSTEP:
      result = record->progressStep;
      record->progressStep = static_cast<int>(wParam);
      return true;
    case PBM_STEPIT: {
      const int low = record->progressMin;
      const int span = High(record) - low;
      int next = Position(record) + record->progressStep;
      if (next > High(record) && span > 0) next = low + (next - low) % span;
      result = Move(record, next);
      return true;
    }
    case PBM_GETPOS:
      result = Position(record);
      return true;
    default:
      return false;
  }
}

}  // namespace vorn::ui
