// Keys a top-level window sees first: PreTranslateMessage of the focus window and its
// parents, then the application's; then a dialog's Enter and Escape, which press its default
// button (or the focused push button) and Cancel, unless the focused control wants the key.
#include <wx/toplevel.h>

#include "ids.h"
#include "keys.h"
#include "notify.h"
#include "ui/app.h"
#include "ui/wnd.h"
#include "window_record.h"

namespace vorn::ui {
namespace {

bool PreTranslate(CWnd* focus, CWnd* top, MSG& msg) {
  for (CWnd* wnd = focus; wnd; wnd = wnd->GetParent()) {
    if (wnd->PreTranslateMessage(&msg)) return true;
    if (wnd == top) break;
  }
  CWinApp* app = AfxGetApp();
  return app && app->PreTranslateMessage(&msg);
}

int DefaultButtonId(wxWindow* top) {
  auto* window = dynamic_cast<wxTopLevelWindow*>(top);
  wxWindow* item = window ? window->GetDefaultItem() : nullptr;
  return item ? WxToWinId(item->GetId()) : IDOK;
}

bool IsPushButton(CWnd* wnd) {
  if (!wnd) return false;
  const UINT code = static_cast<UINT>(wnd->SendMessage(WM_GETDLGCODE));
  return (code & DLGC_BUTTON) && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) && !(code & DLGC_RADIOBUTTON) &&
         (wnd->GetStyle() & BS_TYPEMASK) <= BS_DEFPUSHBUTTON;
}

}  // namespace

bool HandleDialogKey(wxWindow* top, wxKeyEvent& event) {
  WindowRecord* record = FindRecord(top);
  CWnd* topWnd = record ? record->permanent : nullptr;
  const UINT key = VirtualKeyOf(event);
  if (!topWnd || key == 0) return false;
  CWnd* focus = CWnd::GetFocus();
  if (focus && focus->GetTopLevelParent() != topWnd && !topWnd->IsChild(focus)) focus = nullptr;
  MSG msg{focus ? focus->m_hWnd : topWnd->m_hWnd, WM_KEYDOWN, key, MAKELPARAM(1, 0), 0, POINT{0, 0}};
  if (PreTranslate(focus, topWnd, msg)) return true;
  if (key == VK_F1 && !event.HasAnyModifiers()) {
    // F1: help on the window that has the focus (or on the top-level window itself).
    CWinApp* app = AfxGetApp();
    if (!app || !app->HasHelpBook()) return false;
    app->ShowHelpFor(focus ? focus : topWnd);
    return true;
  }
  if (record->kind != Kind::Dialog || (key != VK_RETURN && key != VK_ESCAPE) || event.HasAnyModifiers()) return false;
  // The focus may be a part of a control (a grid's cell editor): the control wants the key too.
  for (CWnd* wnd = focus; wnd && wnd != topWnd; wnd = wnd->GetParent()) {
    const UINT wants = static_cast<UINT>(wnd->SendMessage(WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg)));
    if (wants & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) {
      // Enter, and any key of a multi-line edit, take the toolkit's way on to the control.
      if (key == VK_RETURN || (wants & DLGC_HASSETSEL)) return false;
      // Escape in a grid (or its cell editor) is the grid's, which the toolkit's own dialog
      // handling would take for Cancel.
      wnd->SendMessage(WM_KEYDOWN, key, MAKELPARAM(1, 0));
      return true;
    }
  }
  const int id = key == VK_ESCAPE ? IDCANCEL : IsPushButton(focus) ? focus->GetDlgCtrlID() : DefaultButtonId(top);
  CWnd* button = topWnd->GetDescendantWindow(id);
  if (button && !button->IsWindowEnabled()) return true;
  topWnd->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                      reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
  return true;
}

}  // namespace vorn::ui
