#include "plot_window.h"

#include "ui/windc.h"
#include "ui/wndclass.h"
#include "ui_test_support.h"

namespace torvix::test {

using vorn::ui::test::Pump;

BEGIN_MESSAGE_MAP(CPlotPad, CWnd)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void CPlotPad::DragCurveUnder(CPoint point) {
  const int hit = graph.ChkCurves(point);
  if (hit < 0 || !graph.m_Curves.GetAt(hit)->GetMovable()) return;
  SetCapture();
  drag = std::make_unique<CCurveDrag>(&graph, this, point);
}

void CPlotPad::OnPaint() {
  ++paints;
  CPaintDC dc(this);
  graph.DefaultGraphOnPaint(&dc);
}

void CPlotPad::OnSize(UINT type, int cx, int cy) { graph.FullWndGraphOnSize(this, type, cx, cy); }

void CPlotPad::OnLButtonDown(UINT, CPoint point) {
  ++presses;
  if (onPress) {
    onPress(*this, point);
  } else {
    DragCurveUnder(point);
  }
}

void CPlotPad::OnMouseMove(UINT, CPoint point) {
  if (!drag) return;
  drag->MoveTo(point);
  moves.push_back(point);
}

void CPlotPad::OnLButtonUp(UINT, CPoint point) {
  ++releases;
  if (!drag) return;
  drag->MoveTo(point);
  drag.reset();
  ReleaseCapture();
}

void PlotWindowTest::SetUp() {
  BuildGraph(pad.graph);
  frame = new CFrameWnd;
  ASSERT_TRUE(frame->Create(nullptr, "Plot", WS_OVERLAPPEDWINDOW, CRect(40, 40, 600, 460)));
  ASSERT_TRUE(pad.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 560, 420), frame, 1));
  frame->ShowWindow(SW_SHOW);
  Pump(300);
}

void PlotWindowTest::TearDown() {
  frame->DestroyWindow();
  Pump();
}

CPoint PlotWindowTest::Screen(CPoint at) {
  pad.ClientToScreen(&at);
  return at;
}

TimedSteps& PlotWindowTest::MoveTo(TimedSteps& steps, CPoint at) {
  return steps.Do([this, at] {
    const CPoint s = Screen(at);
    simulator.MouseMove(s.x, s.y);
  });
}

void PlotWindowTest::PressAndRun(CPoint at, TimedSteps& steps) {
  const int pressed = pad.presses;
  const CPoint start = Screen(at);
  simulator.MouseMove(start.x, start.y);
  Pump(100);
  steps.Begin();
  simulator.MouseDown();
  for (int waited = 0; waited < 10000 && !(steps.Finished() && pad.presses > pressed) && !steps.TimedOut();
       waited += 50) {
    Pump(50);
  }
  Pump(100);
  ASSERT_FALSE(steps.TimedOut());
  ASSERT_EQ(pad.presses, pressed + 1);
}

CPoint PlotWindowTest::Logical(const CCurveObj& curve, int i) {
  CURVEPOINT p;
  curve.GetCurvePoint(i, &p);
  const DPOINT g{p.x, p.y};
  POINT at;
  pad.graph.GPtoLP(curve.GetYAxis(), &g, &at, kAxisX);
  return at;
}

}  // namespace torvix::test
