// The one place where toolkit events become the system's messages. A window's own events
// (keys, mouse, painting, focus, size) go to the object attached to it; notifications of
// controls go to the object attached to their parent, as WM_COMMAND with the control's id
// and code; menu and tool commands go to the window they were chosen in.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/graphics.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include "gdi/surfaces.h"
#include "ids.h"
#include "keys.h"
#include "message_context.h"
#include "notify.h"
#include "paint_support.h"
#include "standard_proc.h"
#include "ui/app.h"
#include "ui/dialog.h"
#include "widgets.h"
#include "wnd_access.h"

namespace vorn::ui {
namespace {

CWnd* Permanent(wxWindow* window) {
  WindowRecord* record = FindRecord(window);
  return record && !record->destroyNotified ? record->permanent : nullptr;
}

// Keys of a combo box with an edit field go to its field's object when it has one.
CWnd* KeyTarget(wxWindow* window) {
  WindowRecord* record = FindRecord(window);
  if (!record || record->destroyNotified) return nullptr;
  if (record->editPart && record->editPart->permanent) return record->editPart->permanent;
  return record->permanent;
}

LPARAM PointParam(int x, int y) {
  return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y)));
}

UINT MouseFlags(const wxMouseState& state) {
  UINT flags = 0;
  if (state.LeftIsDown()) flags |= MK_LBUTTON;
  if (state.RightIsDown()) flags |= MK_RBUTTON;
  if (state.MiddleIsDown()) flags |= MK_MBUTTON;
  if (state.ShiftDown()) flags |= MK_SHIFT;
  if (state.ControlDown()) flags |= MK_CONTROL;
  return flags;
}

// ---- the window's own messages

void OnPaintEvent(wxWindow* window, wxPaintEvent& event) {
  CWnd* wnd = Permanent(window);
  if (WindowRecord* own = FindRecord(window); own && own->toolkitPaints) {
    event.Skip();
    return;
  }
  const bool paints = wnd && HasMessageHandler(*wnd, WM_PAINT);
  const bool erases = wnd && HasMessageHandler(*wnd, WM_ERASEBKGND);
  if (!paints && !erases) {
    event.Skip();
    return;
  }
  wxPaintDC dc(window);
  CairoOfDC cairo(dc);
  WindowRecord* record = FindRecord(window);
  record->paintCairo = cairo.Get();
  const wxRect box = window->GetUpdateRegion().GetBox();
  record->paintRect = CRect(box.x, box.y, box.x + box.width, box.y + box.height);
  const wxSize size = window->GetClientSize();
  if (erases && cairo.Get()) {
    CCairoDC eraseDC(cairo.Get(), size.x, size.y);
    Deliver(wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(eraseDC.GetSafeHdc()), 0, &event);
  }
  if (Permanent(window)) Deliver(wnd, WM_PAINT, 0, 0, &event);
  if (WindowRecord* still = FindRecord(window)) still->paintCairo = nullptr;
}

void OnSizeEvent(wxWindow* window, wxSizeEvent& event) {
  event.Skip();  // sizers lay out on the toolkit's own handling
  CWnd* wnd = Permanent(window);
  if (!wnd) return;
  const wxSize client = window->GetClientSize();
  UINT kind = SIZE_RESTORED;
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(window)) {
    if (top->IsIconized()) {
      kind = SIZE_MINIMIZED;
    } else if (top->IsMaximized()) {
      kind = SIZE_MAXIMIZED;
    }
  }
  Deliver(wnd, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y)), &event);
  event.Skip();
}

void OnMoveEvent(wxWindow* window, wxMoveEvent& event) {
  event.Skip();
  if (CWnd* wnd = Permanent(window)) {
    CRect rect;
    wnd->GetWindowRect(&rect);
    if (CWnd* parent = wnd->GetParent()) parent->ScreenToClient(&rect);
    Deliver(wnd, WM_MOVE, 0, PointParam(rect.left, rect.top), &event);
    event.Skip();
  }
}

bool LayerIsEditing(wxWindow* window) {
  WindowRecord* record = FindRecord(window);
  return record && record->editing > 0;
}

// The field as the key went down, for its character to be typed into (see TypedKey).
void KeepTypedKeyText(wxWindow* window, bool typing) {
  WindowRecord* record = FindRecord(window);
  wxTextEntry* entry = record ? TextEntryOf(record) : nullptr;
  if (!entry) return;
  record->typedKey.held = typing;
  if (!typing) return;
  record->typedKey.text = entry->GetValue();
  entry->GetSelection(&record->typedKey.from, &record->typedKey.to);
}

// TRUE when the toolkit had deleted the selection and the field was put back.
bool RestoreTypedKeyText(wxWindow* window) {
  WindowRecord* record = FindRecord(window);
  wxTextEntry* entry = record ? TextEntryOf(record) : nullptr;
  if (!entry || !record->typedKey.held) return false;
  record->typedKey.held = false;
  if (entry->GetValue() == record->typedKey.text) return false;
  entry->ChangeValue(record->typedKey.text);
  entry->SetSelection(record->typedKey.from, record->typedKey.to);
  return true;
}

// The toolkit sets the caret where its own deletion left it once the character is handled:
// the selection the handler left is put back after that.
void KeepSelectionAfterTheToolkit(wxWindow* window) {
  WindowRecord* record = FindRecord(window);
  wxTextEntry* entry = record ? TextEntryOf(record) : nullptr;
  if (!entry) return;
  long from = 0, to = 0;
  entry->GetSelection(&from, &to);
  const wxString text = entry->GetValue();
  wxWeakRef<wxWindow> alive(window);
  window->CallAfter([alive, text, from, to] {
    WindowRecord* later = alive ? FindRecord(alive.get()) : nullptr;
    wxTextEntry* field = later ? TextEntryOf(later) : nullptr;
    if (field && field->GetValue() == text) field->SetSelection(from, to);
  });
}

void OnKeyDownEvent(wxWindow* window, wxKeyEvent& event, UINT message) {
  CWnd* target = LayerIsEditing(window) ? nullptr : KeyTarget(window);
  const UINT vk = VirtualKeyOf(event);
  if (!target || vk == 0) {
    event.Skip();
    return;
  }
  const LPARAM flags = message == WM_KEYUP ? MAKELPARAM(1, 0xC000) : MAKELPARAM(1, 0);
  bool emulated = false;
  Deliver(target, message, vk, flags, &event, &emulated);
  if (message == WM_KEYDOWN) KeepTypedKeyText(window, !emulated && ProducesChar(event));
  // The character of a typed key still comes, as the system's message loop makes WM_CHAR
  // from WM_KEYDOWN whatever the handler did.
  if (message == WM_KEYUP || (!emulated && ProducesChar(event))) event.Skip();
}

void OnCharEvent(wxWindow* window, wxKeyEvent& event) {
  CWnd* target = LayerIsEditing(window) ? nullptr : KeyTarget(window);
  const int code = CharCodeOf(event);
  if (!target || code < 0) {
    event.Skip();
    return;
  }
  const bool restored = RestoreTypedKeyText(window);
  Deliver(target, WM_CHAR, static_cast<WPARAM>(code), MAKELPARAM(1, 0), &event);
  if (restored) KeepSelectionAfterTheToolkit(window);
}

void OnClipboardEvent(wxWindow* window, wxClipboardTextEvent& event) {
  CWnd* target = KeyTarget(window);
  if (!target) {
    event.Skip();
    return;
  }
  UINT message = WM_PASTE;
  if (event.GetEventType() == wxEVT_TEXT_COPY) message = WM_COPY;
  if (event.GetEventType() == wxEVT_TEXT_CUT) message = WM_CUT;
  Deliver(target, message, 0, 0, &event);
}

void OnFocusEvent(wxWindow* window, wxFocusEvent& event, bool gained) {
  event.Skip();  // the toolkit always keeps its own focus handling
  WindowRecord* record = FindRecord(window);
  if (!record || record->destroyNotified) return;
  // The other window may be one the toolkit is destroying: it gets no record then.
  wxWindow* otherWindow = event.GetWindow();
  HWND other = otherWindow && !otherWindow->IsBeingDeleted() ? HandleOf(otherWindow) : nullptr;
  if (CWnd* target = KeyTarget(window)) {
    Deliver(target, gained ? WM_SETFOCUS : WM_KILLFOCUS, reinterpret_cast<WPARAM>(other), 0, &event);
    event.Skip();
  }
  if (FindRecord(window)) NotifyFocus(record, gained);
}

// Each parent of a child window hears of a button pressed in it, nearest first, up to the
// top-level window. A parent that goes meanwhile ends the walk.
void NotifyParentsOfPress(wxWindow* window, UINT message, const wxPoint& at) {
  const wxPoint screen = window->ClientToScreen(at);
  for (wxWindow* child = window; !child->IsTopLevel();) {
    wxWindow* parent = child->GetParent();
    if (!parent) return;
    if (CWnd* target = Permanent(parent)) {
      const wxPoint local = parent->ScreenToClient(screen);
      Deliver(target, WM_PARENTNOTIFY, MAKEWPARAM(static_cast<WORD>(message), 0), PointParam(local.x, local.y));
      if (!FindRecord(parent)) return;
    }
    child = parent;
  }
}

void OnMouseEvent(wxWindow* window, wxMouseEvent& event) {
  CWnd* wnd = Permanent(window);
  if (!wnd) {
    event.Skip();
    return;
  }
  const wxEventType type = event.GetEventType();
  UINT message = 0;
  if (type == wxEVT_MOTION) message = WM_MOUSEMOVE;
  else if (type == wxEVT_LEFT_DOWN) message = WM_LBUTTONDOWN;
  else if (type == wxEVT_LEFT_UP) message = WM_LBUTTONUP;
  else if (type == wxEVT_LEFT_DCLICK) message = WM_LBUTTONDBLCLK;
  else if (type == wxEVT_RIGHT_DOWN) message = WM_RBUTTONDOWN;
  else if (type == wxEVT_RIGHT_UP) message = WM_RBUTTONUP;
  else if (type == wxEVT_RIGHT_DCLICK) message = WM_RBUTTONDBLCLK;
  else if (type == wxEVT_MIDDLE_DOWN) message = WM_MBUTTONDOWN;
  else if (type == wxEVT_MIDDLE_UP) message = WM_MBUTTONUP;
  if (message == 0) {
    event.Skip();
    return;
  }
  if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) {
    NotifyParentsOfPress(window, message, event.GetPosition());
    if (Permanent(window) != wnd) return;
  }
  Deliver(wnd, message, MouseFlags(event), PointParam(event.GetX(), event.GetY()), &event);
}

void OnWheelEvent(wxWindow* window, wxMouseEvent& event) {
  CWnd* wnd = Permanent(window);
  if (!wnd) {
    event.Skip();
    return;
  }
  const int delta = event.GetWheelDelta() ? event.GetWheelRotation() * 120 / event.GetWheelDelta() : 0;
  const wxPoint screen = window->ClientToScreen(event.GetPosition());
  Deliver(wnd, WM_MOUSEWHEEL, MAKEWPARAM(static_cast<WORD>(MouseFlags(event)), static_cast<WORD>(delta)),
          PointParam(screen.x, screen.y), &event);
}

void OnContextMenuEvent(wxWindow* window, wxContextMenuEvent& event) {
  CWnd* wnd = Permanent(window);
  if (!wnd) {
    event.Skip();
    return;
  }
  wxPoint at = event.GetPosition();
  if (at == wxDefaultPosition) at = wxPoint(-1, -1);
  Deliver(wnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(wnd->m_hWnd), PointParam(at.x, at.y), &event);
}

void OnCloseEvent(wxWindow* window, wxCloseEvent& event) {
  CWnd* wnd = Permanent(window);
  if (!wnd) {
    event.Skip();
    return;
  }
  Deliver(wnd, WM_CLOSE, 0, 0, &event);
  if (event.CanVeto()) {
    event.Veto();
    return;
  }
  // The toolkit insists (it is shutting down): the window goes now.
  if (WindowRecord* record = FindRecord(window); record && !record->destroyNotified) NotifyDestroyTree(record);
  event.Skip();
}

void OnCharHookEvent(wxWindow* window, wxKeyEvent& event) {
  if (!Permanent(window) || !HandleDialogKey(window, event)) event.Skip();
}

// ---- notifications of children and commands

wxWindow* SourceWindow(wxEvent& event) { return dynamic_cast<wxWindow*>(event.GetEventObject()); }

// The object that hears a control's notification: the object of the window that counts as
// the control's parent. Events of windows inside a custom control (a grid's editor) are the
// control's own business and pass by.
CWnd* NotificationTarget(wxWindow* window, wxWindow* source) {
  if (!source || source == window) return nullptr;
  WindowRecord* record = FindRecord(window);
  if (!record || record->destroyNotified || record->transparent || !record->permanent) return nullptr;
  return WinParent(RecordOf(source)) == record ? record->permanent : nullptr;
}

// The toolkit's own controls end their notification here; a custom window's child may still
// have listeners further up.
void EndUnlessCustom(wxWindow* source, wxEvent& event) {
  const Kind kind = RecordOf(source)->kind;
  if (kind == Kind::Generic || kind == Kind::Custom) event.Skip();
}

void OnControlEvent(wxWindow* window, wxCommandEvent& event) {
  wxWindow* source = SourceWindow(event);
  CWnd* parent = NotificationTarget(window, source);
  if (!parent) {
    event.Skip();
    return;
  }
  const std::vector<UINT> codes = NotificationCodes(RecordOf(source), event);
  if (codes.empty()) {
    // The toolkit's own echo of a change the system did not make, or a custom window's event.
    EndUnlessCustom(source, event);
    return;
  }
  const HWND control = HandleOf(source);
  const int id = WxToWinId(source->GetId());
  for (UINT code : codes) {
    if (!FromHwnd(control) || !Permanent(window)) break;
    Deliver(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)),
            reinterpret_cast<LPARAM>(control), &event);
  }
  if (FindRecord(source)) EndUnlessCustom(source, event);
}

void OnScrollEvent(wxWindow* window, wxScrollEvent& event) {
  wxWindow* source = SourceWindow(event);
  CWnd* parent = NotificationTarget(window, source);
  if (!parent) {
    event.Skip();
    return;
  }
  const UINT message = event.GetOrientation() == wxVERTICAL ? WM_VSCROLL : WM_HSCROLL;
  const UINT code = ScrollCodeOf(event.GetEventType());
  Deliver(parent, message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(event.GetPosition())),
          reinterpret_cast<LPARAM>(HandleOf(source)), &event);
  if (FindRecord(source)) EndUnlessCustom(source, event);
}

void OnScrollWinEvent(wxWindow* window, wxScrollWinEvent& event) {
  CWnd* wnd = Permanent(window);
  if (!wnd) {
    event.Skip();
    return;
  }
  const UINT message = event.GetOrientation() == wxVERTICAL ? WM_VSCROLL : WM_HSCROLL;
  const UINT code = ScrollCodeOf(event.GetEventType());
  Deliver(wnd, message, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(event.GetPosition())), 0, &event);
}

void OnMenuEvent(wxWindow* window, wxCommandEvent& event) {
  wxWindow* source = SourceWindow(event);
  CWnd* wnd = Permanent(window);
  // A tool bar's command travels on to the frame that owns the bar.
  if (!wnd || source == window || FindRecord(window)->transparent) {
    event.Skip();
    return;
  }
  Deliver(wnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(WxToWinId(event.GetId())), 0), 0, &event);
}

void OnUpdateUIEvent(wxWindow* window, wxUpdateUIEvent& event) {
  // Only menu items and tool-bar buttons are updated by command; windows update themselves.
  wxObject* source = event.GetEventObject();
  CWnd* wnd = Permanent(window);
  const bool fromMenu = dynamic_cast<wxMenu*>(source) != nullptr;
  // A tool bar asks about its tools and, first, about itself under its own window id: that
  // one is no command (left to the command route, a bar without a handler would go grey whole).
  auto* bar = dynamic_cast<wxToolBar*>(source);
  const bool fromTool = bar != nullptr && source != window && event.GetId() != bar->GetId();
  if (!wnd || (!fromMenu && !fromTool)) {
    event.Skip();
    return;
  }
  UpdateCommandUI(*wnd, event);
}

void OnCaptureLost(wxMouseCaptureLostEvent&) {}

}  // namespace

void BindEvents(wxWindow* w) {
  w->Bind(wxEVT_DESTROY, [w](wxWindowDestroyEvent& e) {
    e.Skip();
    if (e.GetEventObject() == w) ReleaseRecord(w);
  });
  w->Bind(wxEVT_PAINT, [w](wxPaintEvent& e) { OnPaintEvent(w, e); });
  w->Bind(wxEVT_SIZE, [w](wxSizeEvent& e) { OnSizeEvent(w, e); });
  w->Bind(wxEVT_MOVE, [w](wxMoveEvent& e) { OnMoveEvent(w, e); });
  w->Bind(wxEVT_KEY_DOWN, [w](wxKeyEvent& e) { OnKeyDownEvent(w, e, WM_KEYDOWN); });
  w->Bind(wxEVT_KEY_UP, [w](wxKeyEvent& e) { OnKeyDownEvent(w, e, WM_KEYUP); });
  w->Bind(wxEVT_CHAR, [w](wxKeyEvent& e) { OnCharEvent(w, e); });
  for (const auto& type : {wxEVT_TEXT_PASTE, wxEVT_TEXT_COPY, wxEVT_TEXT_CUT}) {
    w->Bind(type, [w](wxClipboardTextEvent& e) { OnClipboardEvent(w, e); });
  }
  w->Bind(wxEVT_SET_FOCUS, [w](wxFocusEvent& e) { OnFocusEvent(w, e, true); });
  w->Bind(wxEVT_KILL_FOCUS, [w](wxFocusEvent& e) { OnFocusEvent(w, e, false); });
  for (const auto& type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_RIGHT_DOWN,
                           wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP}) {
    w->Bind(type, [w](wxMouseEvent& e) { OnMouseEvent(w, e); });
  }
  w->Bind(wxEVT_MOUSEWHEEL, [w](wxMouseEvent& e) { OnWheelEvent(w, e); });
  w->Bind(wxEVT_MOUSE_CAPTURE_LOST, &OnCaptureLost);
  w->Bind(wxEVT_CONTEXT_MENU, [w](wxContextMenuEvent& e) { OnContextMenuEvent(w, e); });
  if (w->IsTopLevel()) {
    w->Bind(wxEVT_CLOSE_WINDOW, [w](wxCloseEvent& e) { OnCloseEvent(w, e); });
    w->Bind(wxEVT_CHAR_HOOK, [w](wxKeyEvent& e) { OnCharHookEvent(w, e); });
  }
  for (const auto& type : {wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_RADIOBUTTON, wxEVT_TEXT, wxEVT_COMBOBOX, wxEVT_CHOICE,
                           wxEVT_COMBOBOX_DROPDOWN, wxEVT_COMBOBOX_CLOSEUP, wxEVT_LISTBOX, wxEVT_LISTBOX_DCLICK}) {
    w->Bind(type, [w](wxCommandEvent& e) { OnControlEvent(w, e); });
  }
  for (const auto& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                           wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                           wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED}) {
    w->Bind(type, [w](wxScrollEvent& e) { OnScrollEvent(w, e); });
  }
  for (const auto& type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                           wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                           wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
    w->Bind(type, [w](wxScrollWinEvent& e) { OnScrollWinEvent(w, e); });
  }
  w->Bind(wxEVT_MENU, [w](wxCommandEvent& e) { OnMenuEvent(w, e); });
  // Bound after the scroll events, so an up-down control's arrows are its own first.
  if (auto* spin = dynamic_cast<wxSpinButton*>(w)) BindSpinButton(spin);
  w->Bind(wxEVT_UPDATE_UI, [w](wxUpdateUIEvent& e) { OnUpdateUIEvent(w, e); });
}

}  // namespace vorn::ui
