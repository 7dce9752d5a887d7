// Up-down controls: a wxSpinButton's range, position and buddy under the system's messages,
// and its arrows told to the parent (UDN_DELTAPOS) before the position moves.
#include <algorithm>
#include <cstdlib>
#include <string>

#include <wx/spinbutt.h>

#include "standard_proc.h"
#include "ui/controls.h"
#include "ui/wnd.h"

namespace vorn::ui {

namespace {

wxSpinButton* SpinOf(WindowRecord* record) { return static_cast<wxSpinButton*>(record->wx); }

void ShowInBuddy(WindowRecord* record, int position) {
  if (record->buddy) ::SetWindowText(record->buddy, std::to_string(position).c_str());
}

// The position the user sees: the buddy's number when it holds one in the range.
int ShownPosition(WindowRecord* record) {
  wxSpinButton* spin = SpinOf(record);
  if (record->buddy) {
    CString text;
    CWnd::FromHandle(record->buddy)->GetWindowText(text);
    char* end = nullptr;
    const long typed = std::strtol(text.GetString(), &end, 10);
    if (end != text.GetString() && *end == '\0' && typed >= spin->GetMin() && typed <= spin->GetMax()) {
      return static_cast<int>(typed);
    }
  }
  return spin->GetValue();
}

void SetPosition(WindowRecord* record, int position) {
  wxSpinButton* spin = SpinOf(record);
  spin->SetValue(std::clamp(position, spin->GetMin(), spin->GetMax()));
  ShowInBuddy(record, spin->GetValue());
}

// One arrow press: the parent hears of it first and may change the step or keep the position.
void OnArrow(wxSpinButton* spin, wxSpinEvent& event) {
  WindowRecord* record = FindRecord(spin);
  CWnd* parent = record ? CWnd::FromHandle(record->Handle())->GetParent() : nullptr;
  if (!record || !parent) {
    event.Skip();
    return;
  }
  // The toolkit moves by one; a wrap at an end jumps the other way.
  const int raw = event.GetPosition() - spin->GetValue();
  const int direction = std::abs(raw) == 1 ? raw : (raw > 0 ? -1 : 1);
  // The position is set here, after the parent had its say.
  event.Veto();
  const int before = ShownPosition(record);
  const int id = CWnd::FromHandle(record->Handle())->GetDlgCtrlID();
  NMUPDOWN change{{record->Handle(), static_cast<UINT_PTR>(id), UDN_DELTAPOS}, before, direction};
  if (::SendMessage(parent->GetSafeHwnd(), WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&change.hdr))) {
    return;
  }
  int next = before + change.iDelta;
  const bool wrap = spin->HasFlag(wxSP_WRAP);
  if (next > spin->GetMax()) next = wrap ? spin->GetMin() : spin->GetMax();
  if (next < spin->GetMin()) next = wrap ? spin->GetMax() : spin->GetMin();
  ShowInBuddy(record, next);
  // The toolkit puts its own position back once the vetoed event returns.
  spin->CallAfter([spin, next] { spin->SetValue(next); });
}

}  // namespace

bool SpinProc(WindowRecord* record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  wxSpinButton* spin = SpinOf(record);
  result = 0;
  switch (message) {
    case UDM_SETRANGE32:
      spin->SetRange(static_cast<int>(wParam), std::max(static_cast<int>(wParam), static_cast<int>(lParam)));
      return true;
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = spin->GetMin();
      if (lParam) *reinterpret_cast<int*>(lParam) = spin->GetMax();
      return true;
    case UDM_SETPOS32:
      result = ShownPosition(record);
      SetPosition(record, static_cast<int>(lParam));
      return true;
    case UDM_GETPOS32:
      result = ShownPosition(record);
      return true;
    case UDM_SETBUDDY:
      result = reinterpret_cast<LRESULT>(record->buddy);
      record->buddy = reinterpret_cast<HWND>(wParam);
      return true;
    case UDM_GETBUDDY:
      result = reinterpret_cast<LRESULT>(record->buddy);
      return true;
    default:
      return false;
  }
}

void BindSpinButton(wxSpinButton* spin) {
  for (const auto& type : {wxEVT_SPIN_UP, wxEVT_SPIN_DOWN}) {
    spin->Bind(type, [spin](wxSpinEvent& e) { OnArrow(spin, e); });
  }
}

}  // namespace vorn::ui
