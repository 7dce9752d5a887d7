#pragma once
// The legend's settings and box, measured and drawn for a device, and what lies under a point.
#include "core/geometry.h"
#include "core/logfont.h"
#include "core/object.h"
#include "graph/rect_tracker.h"

class CDC;
class CGraphObject;
class CWnd;

class CLegend : public CObject, public CRectTracker {
 public:
  CLegend();
  CLegend(const CLegend&) = default;
  // Copies the settings and the owner: not the graph anchor and no tracker state.
  CLegend& operator=(const CLegend& other);
  ~CLegend() override = default;

  // Keeps a dragged box inside its graph's draw rectangle.
  void AdjustRect(int handle, LPRECT rect) override;

  // The font's height from a size in points on the device.
  void SetLegendPtSize(CDC* dc, int points);
  // Measures the entries and places the box; returns the width a docked legend takes from the
  // right of the draw rectangle (0 when floating or hidden).
  int SetLegendInfo(CDC* dc);
  // Places the box again and draws it with its entries.
  void DrawLegend(CDC* dc);

  int m_bShow;
  int m_bFloat;            // 0: docked at the right edge of the draw rectangle
  int m_bShowAnnotations;
  int m_nPosition;         // corner on the anchor: 0 and 2 top-right, 1 top-left
  int m_nDisplay;          // entry text: 0 first field of the identifier, 1 identifier, 2 name
  DPOINT m_dptPercent;     // anchor as fractions of the draw rectangle
  DPOINT m_dptXY;          // anchor in graph units; unset while x * y is 0
  POINT m_ptSize;
  COLORREF m_crColor;
  int m_nFontHeight;
  LOGFONT m_lfFont;
  CGraphObject* m_pGraph;  // not owned
  // A floating legend the layout places where it hides nothing of the plot, until the user
  // drags it (CGraphObject::PlaceBoxesClear).
  int m_bAutoPlace;
};

// What lies under a point of a graph's legend.
class CLegendHit : public CObject {
 public:
  enum AREA { AREA_OUTSIDE = 0, AREA_TOP = 1, AREA_INSIDE = 2, AREA_CURVE = 3, AREA_PLOT_ANNOTATION = 4,
              AREA_GRAPH_ANNOTATION = 5 };
  CLegendHit() = default;
  ~CLegendHit() override = default;

  // TRUE when the point (logical units) lies in the legend box; the fields say where. dc is a
  // context of the window the graph is shown in, used to measure the legend font.
  BOOL HitTest(CDC* dc, CGraphObject* graph, POINT point);
  // The same, measured with a client context of the window the graph is shown in.
  BOOL HitTest(CWnd* wnd, CGraphObject* graph, POINT point);

  int m_nHitArea = AREA_OUTSIDE;
  int m_nEntry = -1;   // index in the entry's own array, for areas 3 to 5
  int m_bOnText = 0;   // right of the sample column
};
