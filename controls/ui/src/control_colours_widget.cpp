#include "controls/control_colours.h"

#include "ui/winuser.h"

namespace kaldor {

CControlColours::CControlColours() : CControlColours(GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW)) {}

namespace {

// The colour the window layer gives for the parent's background.
COLORREF ParentBackground(CWnd& window) {
  CWnd* parent = window.GetParent();
  CDC* dc = parent ? parent->GetDC() : nullptr;
  if (!dc) return kNoColour;
  const COLORREF colour = dc->GetPixel(0, 0);
  parent->ReleaseDC(dc);
  return colour;
}

}  // namespace

HBRUSH CControlColours::Apply(CDC* dc) {
  if (dc) {
    dc->SetTextColor(m_text);
    dc->SetBkColor(m_background);
  }
  m_brush.DeleteObject();
  m_brush.CreateSolidBrush(m_background);
  return m_brush;
}

HBRUSH CControlColours::ApplyOverParent(CWnd& window, CDC* dc, CParentColourMemory& memory) {
  const COLORREF own = m_background;
  const COLORREF parent = own == kNoColour ? ParentBackground(window) : kNoColour;
  const COLORREF chosen = memory.Choose(own, parent);
  if (chosen == kNoColour) return nullptr;
  if (dc) dc->SetBkMode(TRANSPARENT);
  m_background = chosen;
  HBRUSH brush = Apply(dc);
  m_background = own;
  return brush;
}

void CControlColours::SetFont(CWnd& window, int pointSize, const char* faceName, CDC* dc) {
  m_font.DeleteObject();
  if (m_font.CreatePointFont(pointSize, faceName, dc)) window.SetFont(&m_font, TRUE);
}

}  // namespace kaldor
