#include "colours.h"

#include <wx/app.h>

#include "gdi/surfaces.h"
#include "message_context.h"

namespace vorn::ui {
namespace {

UINT ColourMessageOf(Kind kind) {
  switch (kind) {
    case Kind::Edit:
    case Kind::ComboEdit:
    case Kind::ComboBox:
    case Kind::ChoiceBox:
    case Kind::OwnerDrawCombo:
      return WM_CTLCOLOREDIT;
    case Kind::ListBox:
      return WM_CTLCOLORLISTBOX;
    case Kind::Button:
    case Kind::OwnerDrawButton:
      return WM_CTLCOLORBTN;
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::GroupBox:
    case Kind::Static:
      return WM_CTLCOLORSTATIC;
    case Kind::ScrollBar:
      return WM_CTLCOLORSCROLLBAR;
    case Kind::Dialog:
      return WM_CTLCOLORDLG;
    default:
      return 0;
  }
}

wxColour ToolkitColour(COLORREF colour) { return wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

}  // namespace

void RefreshColours(WindowRecord* record) {
  if (!wxTheApp || !record || record->destroyNotified || record->IsEditPart()) return;
  UINT message = ColourMessageOf(record->kind);
  if (message == 0) return;
  // A disabled field is coloured as a static text is, as on Windows, so that it looks disabled
  // rather than like a white field to type in.
  if (message == WM_CTLCOLOREDIT && record->wx && !record->wx->IsThisEnabled()) message = WM_CTLCOLORSTATIC;
  WindowRecord* asked = message == WM_CTLCOLORDLG ? record : WinParent(record);
  if (!asked || !asked->permanent || asked->destroyNotified) return;
  if (record->askingColours) return;
  record->askingColours = true;
  CImageDC dc(0, 0);
  const bool face = message == WM_CTLCOLORDLG || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN;
  dc.SetTextColor(GetSysColor(face ? COLOR_BTNTEXT : COLOR_WINDOWTEXT));
  dc.SetBkColor(GetSysColor(face ? COLOR_BTNFACE : COLOR_WINDOW));
  const LRESULT answer = Deliver(asked->permanent, message, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                 reinterpret_cast<LPARAM>(record->Handle()));
  if (!FromHwnd(record->Handle())) return;
  CBrush* brush = answer ? CBrush::FromHandle(reinterpret_cast<HBRUSH>(answer)) : nullptr;
  LOGBRUSH logBrush{};
  if (brush && brush->GetLogBrush(&logBrush)) {
    record->wx->SetBackgroundColour(ToolkitColour(logBrush.lbColor));
    record->wx->SetForegroundColour(ToolkitColour(dc.GetTextColor()));
    record->coloured = true;
  } else if (record->coloured) {
    record->wx->SetBackgroundColour(wxNullColour);
    record->wx->SetForegroundColour(wxNullColour);
    record->coloured = false;
  }
  record->askingColours = false;
}

void RefreshColoursTree(WindowRecord* record) {
  RefreshColours(record);
  std::vector<WindowRecord*> all;
  CollectDescendants(record, all);
  for (WindowRecord* r : all) RefreshColours(r);
}

}  // namespace vorn::ui
