#include "work_area.h"

#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>

namespace vorn::ui {

namespace {

// The window's outer rectangle as the X server has it: its frame included once a manager has
// framed it. The toolkit's own idea of the frame is a guess until the manager has said.
wxRect OuterRect(wxTopLevelWindow* window) {
  GdkWindow* gdk = window->GetHandle() ? gtk_widget_get_window(window->GetHandle()) : nullptr;
  if (!gdk || !gtk_widget_get_mapped(window->GetHandle())) return window->GetRect();
  GdkRectangle frame{};
  gdk_window_get_frame_extents(gdk, &frame);
  return wxRect(frame.x, frame.y, frame.width, frame.height);
}

wxRect OuterOf(wxWindow* window) {
  auto* top = dynamic_cast<wxTopLevelWindow*>(window);
  return top ? OuterRect(top) : window->GetScreenRect();
}

// Moves and sizes the window so that its outer rectangle becomes `wanted`, given the outer
// rectangle it has now: the frame keeps its thickness, the client takes the change of size.
void MoveOuter(wxTopLevelWindow* window, const wxRect& now, const wxRect& wanted) {
  if (wanted == now) return;
  GtkWidget* widget = window->GetHandle();
  const bool mapped = widget && gtk_widget_get_mapped(widget);
  if (wanted.GetSize() != now.GetSize()) {
    const wxSize client = window->GetClientSize() - (now.GetSize() - wanted.GetSize());
    // A minimum larger than the screen gives way: the window must be reachable whole.
    const wxSize minimum = window->GetMinClientSize();
    if (minimum.x > client.x || minimum.y > client.y) {
      window->SetMinClientSize(wxSize(std::min(minimum.x, client.x), std::min(minimum.y, client.y)));
    }
    window->SetClientSize(client);
    // The toolkit skips a size it believes the window has; a manager may have given another.
    if (mapped) gtk_window_resize(GTK_WINDOW(widget), client.x, client.y);
  }
  window->Move(wanted.GetPosition());
  // Likewise a place; the frame's corner goes there (the window's gravity is north-west).
  if (mapped) gtk_window_move(GTK_WINDOW(widget), wanted.x, wanted.y);
}

// A window centred before it was first mapped: on its owner, or on the work area when it has
// none. A manager may place a new window where it likes; it is centred again once framed.
struct CentredIntent {
  wxWeakRef<wxWindow> owner;
  bool onOwner = false;
};

constexpr const char* kIntentKey = "vorn-centred";

void SetIntent(wxTopLevelWindow* window, wxWindow* owner) {
  if (!window->GetHandle() || gtk_widget_get_mapped(window->GetHandle())) return;
  auto* intent = new CentredIntent{owner, owner != nullptr};
  g_object_set_data_full(G_OBJECT(window->GetHandle()), kIntentKey, intent,
                         [](gpointer data) { delete static_cast<CentredIntent*>(data); });
}

void SettleMapped(wxTopLevelWindow* window) {
  if (!window->IsShown()) return;
  GObject* widget = G_OBJECT(window->GetHandle());
  auto* intent = static_cast<CentredIntent*>(g_object_get_data(widget, kIntentKey));
  if (!intent) {
    KeepInWorkArea(window);
    return;
  }
  const CentredIntent wanted = *intent;
  g_object_set_data(widget, kIntentKey, nullptr);
  if (wanted.onOwner && !wanted.owner) {
    KeepInWorkArea(window);
    return;
  }
  CentreInWorkArea(window, wanted.owner.get());
}

gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer data) {
  // The manager's frame and place settle with the map; the window is fitted once they have.
  wxWeakRef<wxTopLevelWindow> window(static_cast<wxTopLevelWindow*>(data));
  if (wxTheApp) {
    wxTheApp->CallAfter([window] {
      if (window) SettleMapped(window.get());
    });
  }
  return FALSE;
}

}  // namespace

wxRect FitInside(wxRect outer, const wxRect& area) {
  outer.width = std::min(outer.width, area.width);
  outer.height = std::min(outer.height, area.height);
  outer.x = std::clamp(outer.x, area.x, area.x + area.width - outer.width);
  outer.y = std::clamp(outer.y, area.y, area.y + area.height - outer.height);
  return outer;
}

wxRect CentredInside(const wxSize& size, const wxRect& on, const wxRect& area) {
  const wxRect centred(on.x + (on.width - size.x) / 2, on.y + (on.height - size.y) / 2, size.x, size.y);
  return FitInside(centred, area);
}

wxRect WorkAreaOf(const wxWindow* window) {
  const int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
  return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

void CentreInWorkArea(wxTopLevelWindow* window, wxWindow* owner) {
  if (!window) return;
  const wxRect area = WorkAreaOf(owner ? owner : window);
  const wxRect now = OuterRect(window);
  MoveOuter(window, now, CentredInside(now.GetSize(), owner ? OuterOf(owner) : area, area));
  SetIntent(window, owner);
}

void ForgetCentring(wxTopLevelWindow* window) {
  if (window && window->GetHandle()) g_object_set_data(G_OBJECT(window->GetHandle()), kIntentKey, nullptr);
}

void KeepInWorkArea(wxTopLevelWindow* window) {
  // A maximised or full-screen window is the manager's to place.
  if (!window || window->IsMaximized() || window->IsFullScreen() || window->IsIconized()) return;
  const wxRect now = OuterRect(window);
  MoveOuter(window, now, FitInside(now, WorkAreaOf(window)));
}

wxPoint CentreOnOwner(wxWindow* dialog) {
  CentreInWorkArea(dynamic_cast<wxTopLevelWindow*>(dialog), dialog ? dialog->GetParent() : nullptr);
  return dialog ? dialog->GetPosition() : wxPoint();
}

void CentreAgainUnlessMoved(wxWindow* dialog, const wxPoint& placed) {
  auto* top = dynamic_cast<wxTopLevelWindow*>(dialog);
  if (!top) return;
  if (top->GetPosition() == placed) CentreInWorkArea(top, top->GetParent());
  else KeepInWorkArea(top);
}

void KeepInWorkAreaWhenMapped(wxTopLevelWindow* window) {
  if (!window || !window->GetHandle()) return;
  // Once per window, however often it is asked for.
  GObject* widget = G_OBJECT(window->GetHandle());
  if (g_object_get_data(widget, "vorn-work-area")) return;
  g_object_set_data(widget, "vorn-work-area", window);
  g_signal_connect(widget, "map-event", G_CALLBACK(OnMapped), window);
}

}  // namespace vorn::ui
