// The drag of the movable curves over a picture of the window taken without them.
#include "graph/curve_drag.h"

#include <vector>

#include "graph/graph_object.h"
#include "ui/drag_picture.h"

CCurveDrag::CCurveDrag(CGraphObject* graph, CWnd* wnd, CPoint point) : m_graph(graph), m_previous(point) {
  // The window paints itself once without the curves that will move.
  std::vector<CCurveObj*> hidden;
  for (int c = 0; c < graph->m_Curves.GetSize(); ++c) {
    CCurveObj* curve = graph->m_Curves.GetAt(c);
    if (curve && curve->GetDraw() && curve->GetMovable()) hidden.push_back(curve);
  }
  std::vector<int> draw;
  for (CCurveObj* curve : hidden) {
    draw.push_back(curve->GetDraw());
    curve->SetDraw(0);
  }
  m_picture = std::make_unique<CDragPicture>(wnd);
  for (size_t i = 0; i < hidden.size(); ++i) hidden[i]->SetDraw(draw[i]);
  // The first frame shows the curves where they are.
  MoveTo(point);
}

CCurveDrag::~CCurveDrag() = default;

void CCurveDrag::MoveTo(CPoint point) {
  CDC* frame = m_picture->NewFrame();
  m_graph->MoveCurves(frame, point, &m_previous);
  m_previous = point;
  m_picture->ShowFrame();
}
