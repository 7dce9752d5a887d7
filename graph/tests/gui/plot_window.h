#pragma once
// A plot window under Xvfb driven with the toolkit's simulated mouse: it paints its graph, lays
// it out on every size and does what the test asks on a press (drag the movable curve under
// it by default). Steps run inside whatever loop the press starts.
#include <gtest/gtest.h>

#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <vector>

#include "graph/curve_drag.h"
#include "graph/graph_object.h"
#include "timed_steps.h"
#include "ui/docview.h"

namespace torvix::test {

using vorn::ui::test::TimedSteps;

class CPlotPad : public CWnd {
 public:
  CGraphObject graph;
  // What a press at a point does; the default drags the movable curve under it.
  std::function<void(CPlotPad&, CPoint)> onPress;
  std::unique_ptr<CCurveDrag> drag;
  int presses = 0;
  int releases = 0;
  int paints = 0;
  std::vector<CPoint> moves;

  void DragCurveUnder(CPoint point);

 protected:
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};

class PlotWindowTest : public testing::Test {
 protected:
  // Fills the graph before the window opens.
  virtual void BuildGraph(CGraphObject& graph) = 0;
  void SetUp() override;
  void TearDown() override;

  CPoint Screen(CPoint at);
  TimedSteps& MoveTo(TimedSteps& steps, CPoint at);
  // Presses the left button at `at` and runs the steps (the last releases it); returns when
  // they are done and the press was handled.
  void PressAndRun(CPoint at, TimedSteps& steps);
  // The logical place of point i of a curve.
  CPoint Logical(const CCurveObj& curve, int i);

  CFrameWnd* frame = nullptr;
  CPlotPad pad;
  wxUIActionSimulator simulator;
};

}  // namespace torvix::test
