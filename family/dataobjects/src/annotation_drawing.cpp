// Annotation texts measured and drawn on a device: each in a box round its text, placed by
// the annotation's anchor at the text's logical location.
#include "dataobjects/annotation.h"
#include "gdi/dc.h"

namespace {

LOGFONT DeviceFont(const ANNOTATIONATTRIB& attrib) {
  LOGFONT font = attrib.lfFont;
  font.lfHeight = attrib.nScaledFontHeight != 0 ? attrib.nScaledFontHeight : 1;
  font.lfWidth = 0;
  return font;
}

// The text's box with the border margin round it, its anchor point at the location.
RECT TextBox(const POINT& location, CSize extent, const ANNOTATIONATTRIB& attrib) {
  const int margin = attrib.nScaledSize > 0 ? attrib.nScaledSize : 0;
  const int width = extent.cx + 2 * margin, height = extent.cy + 2 * margin;
  const int anchor = attrib.nPosition >= ANCHOR_TOP_LEFT && attrib.nPosition <= ANCHOR_BOTTOM_RIGHT ? attrib.nPosition
                                                                                                   : ANCHOR_TOP_LEFT;
  const int left = location.x - (anchor % 3) * width / 2;
  const int top = location.y - (anchor / 3) * height / 2;
  return RECT{left, top, left + width, top + height};
}

}  // namespace

void CText::SetAttributes(CDC* dc, ANNOTATIONATTRIB* attrib, double /*factor*/, int /*index*/) {
  const LOGFONT lf = DeviceFont(*attrib);
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* old = dc->SelectObject(&font);
  m_rcBounds = TextBox(m_ptLocation, dc->GetTextExtent(m_csText), *attrib);
  if (old) dc->SelectObject(old);
}

void CText::Draw(CDC* dc, const ANNOTATIONATTRIB& attrib, BOOL border) {
  const LOGFONT lf = DeviceFont(attrib);
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* oldFont = dc->SelectObject(&font);
  m_rcBounds = TextBox(m_ptLocation, dc->GetTextExtent(m_csText), attrib);
  if (border) {
    CPen pen(PS_SOLID, 0, attrib.crText);
    CBrush brush(attrib.crBackground);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    dc->Rectangle(&m_rcBounds);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
  }
  const int margin = attrib.nScaledSize > 0 ? attrib.nScaledSize : 0;
  const COLORREF oldColor = dc->SetTextColor(attrib.crText);
  dc->TextOut(m_rcBounds.left + margin, m_rcBounds.top + margin, m_csText);
  dc->SetTextColor(oldColor);
  if (oldFont) dc->SelectObject(oldFont);
}

void CAnnotation::DrawAnnotation(CDC* dc) {
  if (!m_bShowText) return;
  for (int i = 0; i < GetSize(); ++i) {
    if (CText* text = GetAt(i)) text->Draw(dc, m_Attrib, m_bBorder);
  }
}
