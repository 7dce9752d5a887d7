#include "work_area.h"

#include <gtk/gtk.h>
#include <wx/display.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <iterator>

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

// A maximised, full-screen or minimised window is the manager's to place.
bool PlacedByManager(wxTopLevelWindow* window) {
  return window->IsMaximized() || window->IsFullScreen() || window->IsIconized();
}

// After a map the window is settled a few times: a busy manager may still place it after the
// first (its frame's place is read each time; a window where it belongs is left alone).
constexpr unsigned kSettleAfterMs[] = {0, 300, 1000};

struct Settling {
  wxWeakRef<wxTopLevelWindow> window;
  bool last = false;
};

void Settle(wxTopLevelWindow* window, bool last) {
  if (!window->IsShown()) return;
  GObject* widget = G_OBJECT(window->GetHandle());
  const auto* intent = static_cast<const CentredIntent*>(g_object_get_data(widget, kIntentKey));
  const bool centred = intent != nullptr;
  const CentredIntent wanted = centred ? *intent : CentredIntent{};
  // Centred once: later maps only keep the window on the screen.
  if (last) g_object_set_data(widget, kIntentKey, nullptr);
  if (!centred || PlacedByManager(window) || (wanted.onOwner && !wanted.owner)) {
    KeepInWorkArea(window);
    return;
  }
  CentreInWorkArea(window, wanted.owner.get());
}

gboolean OnSettle(gpointer data) {
  const auto* settling = static_cast<const Settling*>(data);
  if (settling->window) Settle(settling->window.get(), settling->last);
  return G_SOURCE_REMOVE;
}

gboolean OnMapped(GtkWidget*, GdkEvent*, gpointer data) {
  auto* window = static_cast<wxTopLevelWindow*>(data);
  for (unsigned ms : kSettleAfterMs) {
    auto* settling = new Settling{window, ms == kSettleAfterMs[std::size(kSettleAfterMs) - 1]};
    g_timeout_add_full(G_PRIORITY_DEFAULT_IDLE, ms, OnSettle, settling,
                       [](gpointer gone) { delete static_cast<Settling*>(gone); });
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
  if (!window || PlacedByManager(window)) return;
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
