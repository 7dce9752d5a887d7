#pragma once
// Dragging the movable curves of a graph shown in a window. The window's picture is taken
// once, without the movable curves; every mouse move moves them (MoveCurves) and shows the
// picture with them drawn over it. When the drag ends the window paints itself again.
#include <memory>

#include "core/geometry.h"

class CDragPicture;
class CGraphObject;
class CWnd;

class CCurveDrag {
 public:
  // From point, in the window's client (and the graph's logical) units.
  CCurveDrag(CGraphObject* graph, CWnd* wnd, CPoint point);
  ~CCurveDrag();
  CCurveDrag(const CCurveDrag&) = delete;
  CCurveDrag& operator=(const CCurveDrag&) = delete;

  // The cursor is at point: the curves follow it from the last point.
  void MoveTo(CPoint point);
  // The picture the frames are made from.
  const CDragPicture& Picture() const { return *m_picture; }

 private:
  CGraphObject* m_graph;
  CPoint m_previous;
  std::unique_ptr<CDragPicture> m_picture;
};
