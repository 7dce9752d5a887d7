#pragma once
// Top-level windows wholly on the screen: inside the work area of their display (the screen less
// the desktop's panels), shrunk to it when they are larger. A window manager places a window and
// adds its frame only when it maps it, so a window is fitted once more then, by its real frame.
#include <wx/gdicmn.h>
#include <wx/weakref.h>
#include <wx/window.h>

class wxTopLevelWindow;

namespace vorn::ui {

// The rectangle moved, and first shrunk where it is larger, to lie wholly inside the area.
wxRect FitInside(wxRect outer, const wxRect& area);
// A rectangle of that size centred on another, then fitted inside the area.
wxRect CentredInside(const wxSize& size, const wxRect& on, const wxRect& area);

// The work area of the display that holds the window (the first display when none does).
wxRect WorkAreaOf(const wxWindow* window);
// The window centred on its owner (on the work area when it has none), inside the work area.
void CentreInWorkArea(wxTopLevelWindow* window, wxWindow* owner);
// A window placed by the program where it likes is not centred again when it is mapped.
void ForgetCentring(wxTopLevelWindow* window);
// The window moved, and shrunk where it must be, into its work area.
void KeepInWorkArea(wxTopLevelWindow* window);
// Each time the window is mapped, it is kept in its work area by the frame the manager gave it.
void KeepInWorkAreaWhenMapped(wxTopLevelWindow* window);

// A dialog centred on its owner; the position it was given.
wxPoint CentreOnOwner(wxWindow* dialog);
// Centred again (its initialisation may have grown it) unless it was placed elsewhere since.
void CentreAgainUnlessMoved(wxWindow* dialog, const wxPoint& placed);

// Runs a dialog's initialisation with the dialog centred on its owner before and after: it
// opens centred at the size its pages and fields gave it, inside the work area.
template <class Init>
auto InitCentred(wxWindow* dialog, Init init) {
  const wxWeakRef<wxWindow> kept(dialog);
  const wxPoint placed = CentreOnOwner(dialog);
  auto result = init();
  if (kept) CentreAgainUnlessMoved(dialog, placed);
  return result;
}

}  // namespace vorn::ui
