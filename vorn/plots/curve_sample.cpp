#include "plots/curve_sample.h"

#include "dataobjects/symbol_obj.h"
#include "gdi/dc.h"
#include "gdi/gdiobject.h"

namespace vorn::plots {

std::vector<int> SampleSymbolXs(const CRect& client, int size) {
  std::vector<int> xs;
  if (size <= 0) return xs;
  for (int x = client.left + 2 * size; x < client.right - 2 * size; x += 2 * size) xs.push_back(x);
  return xs;
}

void DrawCurveSample(CDC& dc, const CRect& client, const CCurveStyle& style, COLORREF window) {
  CRect inner = client;
  inner.DeflateRect(1, 1);
  dc.FillSolidRect(&inner, window);
  const COLORREF oldBack = dc.SetBkColor(window);
  const int middle = (client.top + client.bottom) / 2;
  if (style.showLine) {
    CPen pen(style.lineType, style.lineWidth, style.lineColour);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(client.left + 2, middle);
    dc.LineTo(client.right - 2, middle);
    dc.SelectObject(old);
  }
  if (style.showSymbols) {
    const int s = style.symbolSize;
    const int centre = (client.left + client.right) / 2;
    for (const int x : SampleSymbolXs(client, s)) {
      const COLORREF colour = x <= centre ? style.symbolColour : style.deselectedColour;
      CSymbolObj::DrawSymbol(&dc, static_cast<SYMBOLTYPE>(style.symbolType), colour, window, SIZE{s, s},
                             POINT{x, middle});
    }
  }
  dc.SetBkColor(oldBack);
}

}  // namespace vorn::plots
