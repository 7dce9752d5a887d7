#pragma once
// The legend's settings and box. Measuring, drawing and hit testing come with the drawing.
#include "archive/dpoint.h"
#include "core/object.h"
#include "core/logfont.h"
#include "graph/rect_tracker.h"

class CGraphObject;

class CLegend : public CObject, public CRectTracker {
 public:
  CLegend();
  CLegend(const CLegend&) = default;
  // Copies the settings and the owner: not the graph anchor and no tracker state.
  CLegend& operator=(const CLegend& other);
  ~CLegend() override = default;

  // Keeps a dragged box inside its graph's draw rectangle.
  void AdjustRect(int handle, LPRECT rect) override;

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
};
