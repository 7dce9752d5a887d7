// Symbols drawn as vector shapes on any device: triangles, squares, diamonds and circles,
// filled in the symbol's colour or hollow over the background colour.
#include <utility>

#include "dataobjects/symbol_obj.h"
#include "gdi/dc.h"

namespace {

bool IsHollow(int type) { return type >= SYMBOL_HOLLOW_TRIANGLE_UP && type <= SYMBOL_HOLLOW_CIRCLE; }

SIZE ScaledSize(int size, double xFactor, double yFactor) {
  return SIZE{static_cast<LONG>(size * xFactor), static_cast<LONG>(size * yFactor)};
}

// One shape with a pen of the colour and a brush of the colour (hollow: of the background).
void DrawInColour(CDC* dc, int type, COLORREF color, COLORREF bkColor, int x, int y, int halfWidth,
                  int halfHeight) {
  CPen pen(PS_SOLID, 1, color);
  CBrush brush(IsHollow(type) ? bkColor : color);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  CSymbolObj::DrawShape(dc, type, x, y, halfWidth, halfHeight);
  dc->SelectObject(oldPen);
  dc->SelectObject(oldBrush);
}

}  // namespace

BOOL CSymbolObj::DrawShape(CDC* dc, int type, int x, int y, int w, int h) {
  if (type < SYMBOL_TRIANGLE_UP || type > SYMBOL_HOLLOW_CIRCLE) return FALSE;
  switch (type % 5) {
    case SYMBOL_TRIANGLE_UP: {
      const POINT p[3] = {{x, y - h}, {x + w, y + h}, {x - w, y + h}};
      return dc->Polygon(p, 3);
    }
    case SYMBOL_SQUARE: return dc->Rectangle(x - w, y - h, x + w, y + h);
    case SYMBOL_TRIANGLE_DOWN: {
      const POINT p[3] = {{x, y + h}, {x - w, y - h}, {x + w, y - h}};
      return dc->Polygon(p, 3);
    }
    case SYMBOL_DIAMOND: {
      const POINT p[4] = {{x, y - h}, {x + w, y}, {x, y + h}, {x - w, y}};
      return dc->Polygon(p, 4);
    }
    default: return dc->Ellipse(x - w, y - h, x + w, y + h);
  }
}

void CSymbolObj::DrawSymbol(CDC* dc, SYMBOLTYPE type, COLORREF color, COLORREF bkColor, SIZE size, POINT centre) {
  DrawInColour(dc, type, color, bkColor, centre.x, centre.y, size.cx / 2, size.cy / 2);
}

void CSymbolObj::DrawSymbol(CDC* dc, SYMBOLTYPE type, COLORREF color, COLORREF bkColor, int size, POINT centre,
                            double xFactor, double yFactor) {
  DrawSymbol(dc, type, color, bkColor, ScaledSize(size, xFactor, yFactor), centre);
}

void CSymbolObj::BltSymbol(CDC* dc, SYMBOLTYPE type, COLORREF color, COLORREF bkColor, int size, POINT centre,
                           double xFactor, double yFactor, int /*xorMode*/) {
  DrawSymbol(dc, type, color, bkColor, size, centre, xFactor, yFactor);
}

BOOL CSymbolObj::CreateSymbolBitmap(CDC* memoryDC, COLORREF bkColor, CBitmap* normal, CBitmap* deselected, SIZE* size,
                                    POINT* centre, double xFactor, double yFactor, int /*unused*/) const {
  if (!memoryDC || !normal || !deselected) return FALSE;
  const SIZE scaled = ScaledSize(m_nSize, xFactor, yFactor);
  *size = scaled;
  *centre = POINT{scaled.cx / 2, scaled.cy / 2};
  const int width = scaled.cx + 1, height = scaled.cy + 1;
  const std::pair<CBitmap*, COLORREF> pictures[] = {{normal, m_crColor}, {deselected, m_crDeselectColor}};
  for (const auto& [bitmap, color] : pictures) {
    bitmap->DeleteObject();
    if (!bitmap->CreateCompatibleBitmap(memoryDC, width, height)) return FALSE;
    CBitmap* old = memoryDC->SelectObject(bitmap);
    memoryDC->FillSolidRect(0, 0, width, height, bkColor);
    DrawSymbol(memoryDC, m_nType, color, bkColor, scaled, *centre);
    memoryDC->SelectObject(old);
  }
  return TRUE;
}
