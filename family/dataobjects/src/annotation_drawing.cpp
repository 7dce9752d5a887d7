// Annotation texts measured and drawn on a device: each in a box round its text, placed by
// the annotation's anchor at the text's logical location.
#include <algorithm>
#include <vector>

#include "dataobjects/annotation.h"
#include "gdi/dc.h"

namespace {

LOGFONT DeviceFont(const ANNOTATIONATTRIB& attrib) {
  LOGFONT font = attrib.lfFont;
  font.lfHeight = attrib.nScaledFontHeight != 0 ? attrib.nScaledFontHeight : 1;
  font.lfWidth = 0;
  return font;
}

// The side of its location a position puts a text on: -1, 0 or 1 across and down.
struct CSide {
  int x;
  int y;
};

CSide SideOf(int position) {
  static constexpr CSide kSides[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, 0}};
  return position >= POSITION_TOP && position <= POSITION_MIDDLE ? kSides[position] : kSides[POSITION_TOP];
}

// One coordinate of the box: beyond the location by the gap on its side, centred on it when
// the side is neither.
int Near(int location, int side, int size, int gap) {
  if (side > 0) return location + gap;
  if (side < 0) return location - gap - size;
  return location - size / 2;
}

// The text's box with the border margin round it, on the side of the location its position
// names ("Top" above it, "Lower Left" below and left of it, "Middle" over it), clear of the
// point's symbol by a quarter of the text's height.
RECT TextBox(const POINT& location, CSize extent, const ANNOTATIONATTRIB& attrib) {
  const int margin = attrib.nScaledSize > 0 ? attrib.nScaledSize : 0;
  const int width = extent.cx + 2 * margin, height = extent.cy + 2 * margin;
  const CSide side = SideOf(attrib.nPosition);
  const int gap = extent.cy / 4;
  const int left = Near(location.x, side.x, width, gap);
  const int top = Near(location.y, side.y, height, gap);
  return RECT{left, top, left + width, top + height};
}

// One coordinate of KeptInside: [low, high) of the box against [from, to) of the area.
int KeptStart(int low, int high, int at, int from, int to) {
  const int size = high - low;
  if (size > to - from || (low >= from && high <= to)) return low;
  const int mirrored = 2 * at - high;  // the box's start when mirrored across the location
  if (mirrored >= from && mirrored + size <= to) return mirrored;
  return std::clamp(low, from, to - size);
}

}  // namespace

RECT KeptInside(const RECT& box, const POINT& location, const RECT& area) {
  // The label of a point outside the area (scrolled or zoomed away) is not pulled into it.
  const bool pointInside = location.x >= area.left && location.x <= area.right && location.y >= area.top &&
                           location.y <= area.bottom;
  if (!pointInside) return box;
  const int left = KeptStart(box.left, box.right, location.x, area.left, area.right);
  const int top = KeptStart(box.top, box.bottom, location.y, area.top, area.bottom);
  return RECT{left, top, left + (box.right - box.left), top + (box.bottom - box.top)};
}

void CText::SetAttributes(CDC* dc, ANNOTATIONATTRIB* attrib, double /*factor*/, int /*index*/) {
  const LOGFONT lf = DeviceFont(*attrib);
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* old = dc->SelectObject(&font);
  m_rcBounds = TextBox(m_ptLocation, dc->GetTextExtent(m_csText), *attrib);
  if (old) dc->SelectObject(old);
}

void CText::Draw(CDC* dc, const ANNOTATIONATTRIB& attrib, BOOL border, const RECT* inside) {
  const LOGFONT lf = DeviceFont(attrib);
  CFont font;
  font.CreateFontIndirect(&lf);
  CFont* oldFont = dc->SelectObject(&font);
  m_rcBounds = TextBox(m_ptLocation, dc->GetTextExtent(m_csText), attrib);
  if (inside != nullptr) m_rcBounds = KeptInside(m_rcBounds, m_ptLocation, *inside);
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

void CAnnotation::DrawAnnotation(CDC* dc, const RECT* inside) {
  if (!m_bShowText) return;
  // Where points crowd, a text that would cover one already drawn is left out rather than
  // piled on it.
  std::vector<CRect> drawn;
  for (int i = 0; i < GetSize(); ++i) {
    CText* text = GetAt(i);
    if (!text) continue;
    ANNOTATIONATTRIB attrib = m_Attrib;
    text->SetAttributes(dc, &attrib, 1.0, i);
    const CRect box(inside != nullptr ? KeptInside(text->GetBounds(), text->GetLocation(), *inside) : text->GetBounds());
    const bool covers = std::any_of(drawn.begin(), drawn.end(), [&](const CRect& other) {
      CRect overlap;
      return overlap.IntersectRect(&other, &box) != FALSE;
    });
    if (covers) continue;
    text->Draw(dc, m_Attrib, m_bBorder, inside);
    drawn.push_back(box);
  }
}
