#pragma once
// The colours and font a control paints with: set on the control at any time, applied when
// its parent asks for its colours (reflected to the control) and at the next repaint.
#include "controls/parent_colour.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"
#include "ui/wnd.h"

namespace kaldor {

class CControlColours {
 public:
  // The system's window text and window colours.
  CControlColours();
  // Colours given.
  CControlColours(COLORREF text, COLORREF background) : m_text(text), m_background(background) {}

  void SetTextColor(COLORREF colour) { m_text = colour; }
  void SetBkColor(COLORREF colour) { m_background = colour; }
  COLORREF TextColour() const { return m_text; }
  COLORREF BackgroundColour() const { return m_background; }

  // Sets the context's colours and returns a new solid brush of the background.
  HBRUSH Apply(CDC* dc);
  // As Apply, with the parent's background when the control's own is kaldor::kNoColour (the
  // last parent colour of `memory` when the parent gives none) and a transparent background
  // mode; null, leaving the painting to the system, when there is no colour at all.
  HBRUSH ApplyOverParent(CWnd& window, CDC* dc, CParentColourMemory& memory);
  // Replaces the font by a point font (size in tenths of a point) and sets it on the window.
  void SetFont(CWnd& window, int pointSize, const char* faceName, CDC* dc);

 private:
  COLORREF m_text;
  COLORREF m_background;
  CFont m_font;
  CBrush m_brush;
};

// A control of the window layer with its own colours and font (see CControlColours).
template <class Base>
class TColouredControl : public Base {
 public:
  void SetTextColor(COLORREF colour) { m_colours.SetTextColor(colour); }
  void SetBkColor(COLORREF colour) { m_colours.SetBkColor(colour); }
  // A point font, size in tenths of a point.
  void SetFont(int pointSize, const char* faceName, CDC* dc) { m_colours.SetFont(*this, pointSize, faceName, dc); }
  using Base::SetFont;

 protected:
  TColouredControl() = default;
  TColouredControl(COLORREF text, COLORREF background) : m_colours(text, background) {}

  CControlColours m_colours;
};

}  // namespace kaldor
