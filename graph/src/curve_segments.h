#pragma once
// What the plot draws, for the last layout, shared by drawing, hit testing and the boxes' places:
// the drawn curves converted, the segments of a converted curve as its line is drawn (straight
// through the points, or by its records where it broke: breaks lift the pen, deselected points
// are passed over) and the symbols of the symbol groups at their places.
#include <vector>

#include "graph/graph_object.h"

namespace torvix {

// The segments of a converted curve: calls test on each until it gives true; whether one did.
template <typename Test>
bool AnySegment(const std::vector<POINT>& points, const std::vector<SYMBOLS>& records, bool broken, Test test) {
  if (!broken) {
    for (size_t i = 1; i < points.size(); ++i) {
      if (test(points[i - 1], points[i])) return true;
    }
    return false;
  }
  bool penDown = false;
  POINT last{};
  for (const SYMBOLS& r : records) {
    if (r.Code == SYMCODE_BREAK) {
      penDown = false;
    } else if (r.Code == SYMCODE_SELECTED) {
      const POINT here{r.x, r.y};
      if (penDown && test(last, here)) return true;
      last = here;
      penDown = true;
    }
  }
  return false;
}

inline int CurveYAxis(const CCurveObj& curve) { return curve.GetYAxis() == kAxisY2 ? kAxisY2 : kAxisY; }

// Converts each drawn curve of the graph in turn for the last layout and hands it to
// visit(curve, points, records, broken); stops at the first for which visit gives true and
// returns its index, else -1.
template <typename Visit>
int EachConvertedCurve(CGraphObject& graph, Visit visit) {
  std::vector<POINT> points;
  std::vector<SYMBOLS> records;
  for (int c = 0; c < graph.m_Curves.GetSize(); ++c) {
    const CCurveObj* curve = graph.m_Curves.GetAt(c);
    if (!curve || !curve->GetDraw() || curve->GetNumPoints() == 0) continue;
    int broken = 0;
    graph.GPstoLPs(CurveYAxis(*curve), curve, points, records, &broken, kAxisX);
    if (visit(*curve, points, records, broken != 0)) return c;
  }
  return -1;
}

// Each visible symbol of the drawable symbol groups, with the symbol it takes its shape and
// size from (like symbols take the group's first one's) and its logical place.
template <typename Visit>
void EachPlacedSymbol(CGraphObject& graph, Visit visit) {
  for (int g = 0; g < graph.m_SymbolGroups.GetSize(); ++g) {
    const CSymbolObjectArray* group = graph.m_SymbolGroups.GetAt(g);
    if (!group || !group->IsDrawable(-1)) continue;
    const CSymbolObj* prototype = group->GetAt(0);
    for (int i = 0; i < group->GetSize(); ++i) {
      CSymbolObj* symbol = group->GetAt(i);
      if (!symbol || !symbol->IsVisible()) continue;
      if (group->IsMixedSymbols() || !prototype) prototype = symbol;
      POINT at;
      const int yAxis = symbol->GetYAxis() == kAxisY2 ? kAxisY2 : kAxisY;
      const int xAxis = symbol->GetXAxis() == kAxisX2 ? kAxisX2 : kAxisX;
      graph.GPtoLP(yAxis, &symbol->GetValue(), &at, xAxis);
      visit(*symbol, *prototype, at);
    }
  }
}

}  // namespace torvix
