// Axis drawing: which ticks are labelled, with what text and where, ticks and grid lines at
// the ends of the axes, and the label texts and decimals of every notation.
#include <algorithm>
#include <cstring>

#include "paint_support.h"

using namespace paint_test;

namespace {

constexpr COLORREF kAxisColor = RGB(0, 0, 128);

class DrawnAxis : public testing::Test {
 protected:
  DrawnAxis() : dc(CFixedTextMetrics(), 700, 500) {
    graph.SetDrawRect(RECT{0, 0, 640, 480});
    graph.CalcGeometry(&dc);  // plot box (80, 40, 616, 416)
    for (_AXIS& axis : graph.m_Axis) axis.Color = kAxisColor;
  }
  // Drawn limits and steps as a layout would leave them.
  void Scale(int axis, AXISTYPE type, double lo, double hi, double inc, int perMajor = 5) {
    _AXIS& a = graph.m_Axis[axis];
    a.Type = type;
    a.GPAxisMin = lo;
    a.GPAxisMax = hi;
    a.TickMark.TickIncValue = inc;
    a.TickMark.MinorTicks = perMajor;
    a.TickMark.TotalTicks = type == AXIS_LOG ? 0 : static_cast<int>((hi - lo) / inc + 0.5);
    graph.SetGPMinS(axis, lo);
    graph.SetGPMaxS(axis, hi);
  }
  // The labels an axis drawing writes.
  std::vector<CString> Draw(void (CGraphObject::*drawAxis)(CDC*, int), int axis) {
    dc.texts.clear();
    graph.PreGraphDraw(&dc, TRUE);
    (graph.*drawAxis)(&dc, axis);
    graph.PostGraphDraw(&dc);
    return dc.Texts();
  }
  std::vector<CString> DrawX(int axis = kAxisX) { return Draw(&CGraphObject::DrawXAxis, axis); }
  std::vector<CString> DrawY(int axis = kAxisY) { return Draw(&CGraphObject::DrawYAxis, axis); }
  int XAt(double v) { return graph.GraphtoLogical(kAxisX, v); }

  CGraphObject graph;
  RecordingDC dc;
};

using Texts = std::vector<CString>;

}  // namespace

TEST_F(DrawnAxis, LogAxisLabelsItsDecades) {
  Scale(kAxisX, AXIS_LOG, 1, 1000, 1);
  EXPECT_EQ(DrawX(), (Texts{"1", "10", "100", "1000"}));
  // Centred on their ticks, 1.5 tick lengths below the axis.
  const int tenAt = 80 + static_cast<int>(536 / 3.0 + 0.5);
  const DrawnText* ten = dc.Find("10");
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(ten->at, CPoint(tenAt - 8, 416 + 12));
  // A minor tick (half length, both sides) at 2, a major one (full length) at 10.
  const int minorAt = 80 + static_cast<int>(std::log10(2.0) * 536 / 3 + 0.5);
  EXPECT_EQ(dc.GetPixel(minorAt, 416 + 3), kAxisColor);
  EXPECT_EQ(dc.GetPixel(minorAt, 416 + 6), kWhite);
  EXPECT_EQ(dc.GetPixel(tenAt, 416 + 6), kAxisColor);
}

TEST_F(DrawnAxis, LogAxisOfLessThanADecadeLabelsBothEnds) {
  Scale(kAxisX, AXIS_LOG, 2, 9, 1);
  EXPECT_EQ(DrawX(), (Texts{"2", "9"}));
}

TEST_F(DrawnAxis, LogAxisDrawsNothingPastItsEnd) {
  Scale(kAxisX, AXIS_LOG, 2, 19, 1);
  EXPECT_EQ(DrawX(), (Texts{"2", "10"}));
  // The next step, 20, would lie at 628: inside the draw rectangle, beyond the axis.
  const int past = 80 + static_cast<int>(536 / std::log10(9.5) + 0.5);
  ASSERT_GT(past, 616 + 2);
  for (int y = 416 - 8; y <= 416 + 8; ++y) EXPECT_EQ(dc.GetPixel(past, y), kWhite) << y;
}

TEST_F(DrawnAxis, LinearAxisLabelsEveryMajorTickAndLeavesTheFirstGridLineToTheYAxis) {
  Scale(kAxisX, AXIS_LINEAR, 0, 10, 1, 5);
  EXPECT_EQ(DrawX(), (Texts{"0", "5", "10"}));
  const auto gridPixels = [&](int x) {
    int n = 0;
    for (int y = 60; y < 400; ++y) n += dc.GetPixel(x, y) == kAxisColor;
    return n;
  };
  EXPECT_EQ(gridPixels(XAt(0)), 0);    // the Y axis stands there
  EXPECT_GT(gridPixels(XAt(5)), 100);  // dotted
  EXPECT_LT(gridPixels(XAt(5)), 240);
  EXPECT_GT(gridPixels(XAt(10)), 100);  // no alternate Y axis at the end
  EXPECT_EQ(gridPixels(XAt(1)), 0);     // minor grid lines are off
}

TEST_F(DrawnAxis, DateAxisStepsByCalendarMonths) {
  Scale(kAxisX, AXIS_DATE, Date(1, 1, 2001), Date(5, 1, 2001), 30.5, 1);
  graph.m_Axis[kAxisX].TickMark.TotalTicks = 4;
  graph.SetTickLabelNotation(kAxisX, NOTATION_MDY);
  EXPECT_EQ(DrawX(), (Texts{"01/01/2001", "02/01/2001", "03/01/2001", "04/01/2001", "05/01/2001"}));
  graph.SetDateLabelAsEOM(TRUE);
  EXPECT_EQ(DrawX(), (Texts{"12/31/2000", "01/31/2001", "02/28/2001", "03/31/2001", "04/30/2001"}));
}

TEST_F(DrawnAxis, NegativeOrientationDrawsNoLabels) {
  Scale(kAxisX, AXIS_LINEAR, 0, 10, 1, 5);
  graph.m_Axis[kAxisX].TickLabel.Font.lfOrientation = -900;
  EXPECT_TRUE(DrawX().empty());
}

TEST_F(DrawnAxis, YAxisLabelsStandLeftOfTheirTicks) {
  Scale(kAxisY, AXIS_LINEAR, 0, 10, 1, 5);
  EXPECT_EQ(DrawY(), (Texts{"0", "5", "10"}));
  const DrawnText* five = dc.Find("5");
  ASSERT_NE(five, nullptr);
  // Left of the axis by the text and two tick lengths, centred on the tick's height.
  EXPECT_EQ(five->at, CPoint(80 - (8 + 16), graph.GraphtoLogical(kAxisY, 5) - 8));
}

TEST_F(DrawnAxis, AlternateXAxisOnTheSameSideMovesItsTicksAndLabelsOut) {
  _AXIS& x2 = graph.m_Axis[kAxisX2];
  x2.Active = TRUE;
  x2.Pos = 0;
  graph.CalcGeometry(&dc);
  Scale(kAxisX, AXIS_LINEAR, 0, 10, 1, 5);
  Scale(kAxisX2, AXIS_LINEAR, 0, 10, 1, 5);
  const int d = std::abs(graph.m_Axis[kAxisX].Location.bottom - x2.Location.bottom);
  ASSERT_GT(d, 0);
  DrawX(kAxisX);
  const CPoint inner = dc.Find("5")->at;
  DrawX(kAxisX2);
  EXPECT_EQ(dc.Find("5")->at, inner + CPoint(0, d));
  // The axis line itself stays on the plot box.
  EXPECT_EQ(dc.GetPixel(300, graph.m_Geometry.LPStartY), kAxisColor);
}

TEST_F(DrawnAxis, EnclosedGraphHasItsTopBorder) {
  Scale(kAxisX, AXIS_LINEAR, 0, 10, 1, 5);
  DrawX();
  EXPECT_EQ(dc.GetPixel(300, 40), kWhite);
  graph.m_Window.EncloseGraph = 1;
  DrawX();
  EXPECT_EQ(dc.GetPixel(300, 40), kAxisColor);
}

TEST_F(DrawnAxis, OnlyTheTwoHorizontalAxesDrawAsXAxes) {
  EXPECT_TRUE(DrawX(kAxisY).empty());
  EXPECT_TRUE(DrawX(7).empty());
}

struct LabelCase {
  AXISTYPE type;
  NOTATION notation;
  double value;
  int digits;
  const char* text;
};

class TickLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(TickLabels, Text) {
  CGraphObject graph;
  const LabelCase& c = GetParam();
  char buffer[CGraphObject::kTickLabelBufferSize] = "";
  const int length = graph.TickLabelText(buffer, c.type, c.notation, c.value, c.digits);
  EXPECT_STREQ(buffer, c.text);
  EXPECT_EQ(length, static_cast<int>(std::strlen(c.text)));
}

INSTANTIATE_TEST_SUITE_P(
    Notations, TickLabels,
    testing::Values(LabelCase{AXIS_LINEAR, NOTATION_DECIMAL, 12.5, 2, "12.50"},
                    LabelCase{AXIS_LINEAR, NOTATION_DECIMAL, 0.125, 2, "0.13"},  // halves away from zero
                    LabelCase{AXIS_LOG, NOTATION_DECIMAL, 1000, 0, "1000"},
                    LabelCase{AXIS_LINEAR, NOTATION_SCIENTIFIC, 12345.678, 3, "1.235e+004"},
                    LabelCase{AXIS_LINEAR, NOTATION_SCIENTIFIC, 0.05, 5, "5.00000e-002"},
                    LabelCase{AXIS_DATE, NOTATION_MDY, 2451545, 0, "01/01/2000"},
                    LabelCase{AXIS_DATE, NOTATION_MY, 2451545, 0, "01/2000"},
                    LabelCase{AXIS_DATE, NOTATION_YEAR, 2451545, 0, "2000"},
                    LabelCase{AXIS_DATE, NOTATION_YEARFRACTION, 2451545 + 183, 0, "2000.5000"},
                    LabelCase{AXIS_DATE, NOTATION_DECIMAL, 2451545, 0, "?????"},
                    LabelCase{AXIS_DATE, NOTATION_MDY, DBL_MAX, 0, "?????"},
                    LabelCase{AXIS_DATE, NOTATION_YEAR, -5, 0, "   0"}));

TEST(TickLabels, FirstOfTheMonthAsTheEndOfTheMonthBefore) {
  CGraphObject graph;
  graph.SetDateLabelAsEOM(TRUE);
  char buffer[CGraphObject::kTickLabelBufferSize];
  graph.TickLabelText(buffer, AXIS_DATE, NOTATION_MDY, Date(3, 1, 2001), 0);
  EXPECT_STREQ(buffer, "02/28/2001");
  graph.TickLabelText(buffer, AXIS_DATE, NOTATION_MDY, Date(3, 2, 2001), 0);
  EXPECT_STREQ(buffer, "03/02/2001");
}

TEST(TickLabels, UnknownAxisTypeLeavesTheBuffer) {
  CGraphObject graph;
  char buffer[CGraphObject::kTickLabelBufferSize] = "kept";
  EXPECT_EQ(graph.TickLabelText(buffer, static_cast<AXISTYPE>(9), NOTATION_DECIMAL, 1.0, 0), 4);
  EXPECT_STREQ(buffer, "kept");
}

struct DecimalsCase {
  int numDigits;
  NOTATION notation;
  AXISTYPE type;
  double axisMin, axisMax, increment;
  int decimals;
};

class LabelDecimals : public testing::TestWithParam<DecimalsCase> {};

TEST_P(LabelDecimals, FromDigitsNotationAndStep) {
  CGraphObject graph;
  const DecimalsCase& c = GetParam();
  _AXIS& a = graph.m_Axis[kAxisX];
  a.TickLabel.NumDigits = c.numDigits;
  a.TickLabel.Notation = c.notation;
  a.Type = c.type;
  a.GPAxisMin = c.axisMin;
  a.GPAxisMax = c.axisMax;
  a.TickMark.TickIncValue = c.increment;
  EXPECT_EQ(graph.TickLabelDecimals(kAxisX), c.decimals);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, LabelDecimals,
    testing::Values(DecimalsCase{0, NOTATION_SCIENTIFIC, AXIS_LINEAR, 0, 0.05, 0.01, 5},  // -(-2) + 3
                    DecimalsCase{0, NOTATION_SCIENTIFIC, AXIS_LINEAR, 1500, 1600, 10, 4},  // 3 - 2 + 3
                    DecimalsCase{0, NOTATION_SCIENTIFIC, AXIS_LINEAR, 5, 5, 1, 3},  // no span: no extra digits
                    DecimalsCase{-1, NOTATION_DECIMAL, AXIS_LINEAR, 0, 1, 0.25, 1},
                    DecimalsCase{-1, NOTATION_DECIMAL, AXIS_LINEAR, 0, 1, 0.01, 2},
                    DecimalsCase{-1, NOTATION_DECIMAL, AXIS_LOG, 1, 100, 5, 0},
                    DecimalsCase{-1, NOTATION_DECIMAL, AXIS_LINEAR, 0, 1, 0, 20},  // a zero step stops
                    DecimalsCase{-1, NOTATION_MDY, AXIS_DATE, 0, 1, 0.25, -1},
                    DecimalsCase{3, NOTATION_DECIMAL, AXIS_LINEAR, 0, 1, 0.25, 3}));
