#pragma once
// Devices, probes and a sample plot for the drawing tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <filesystem>
#include <string>
#include <vector>

#include "dates/date.h"
#include "gdi/surfaces.h"
#include "graph/graph_object.h"

namespace paint_test {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kMagenta = RGB(200, 0, 200);

// A file in the build's artifact folder, created on demand.
inline std::string ArtifactPath(const std::string& name) {
  const std::filesystem::path dir(VORN_GRAPH_ARTIFACTS);
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// A picture drawn as a printer draws: printing, at the resolution given.
class PrinterImageDC : public CImageDC {
 public:
  PrinterImageDC(int width, int height, int dpi) : CImageDC(width, height, dpi, dpi) {}
  BOOL IsPrinting() const override { return TRUE; }
  int GetDeviceCaps(int index) const override {
    return index == TECHNOLOGY ? DT_RASPRINTER : CImageDC::GetDeviceCaps(index);
  }
};

// Fixed text metrics that remember every text drawn and where (TextOut draws through
// ExtTextOut).
struct DrawnText {
  CString text;
  CPoint at;
};
class RecordingDC : public CFixedMetricsDC {
 public:
  explicit RecordingDC(const CFixedTextMetrics& metrics = CFixedTextMetrics(), int width = 0, int height = 0)
      : CFixedMetricsDC(metrics, width, height) {}
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCTSTR text, UINT count, const int* dx) override {
    texts.push_back({CString(text, static_cast<int>(count)), CPoint(x, y)});
    return CFixedMetricsDC::ExtTextOut(x, y, options, rect, text, count, dx);
  }
  std::vector<CString> Texts() const {
    std::vector<CString> all;
    for (const DrawnText& t : texts) all.push_back(t.text);
    return all;
  }
  const DrawnText* Find(const char* text) const {
    for (const DrawnText& t : texts) {
      if (t.text == text) return &t;
    }
    return nullptr;
  }
  std::vector<DrawnText> texts;
};

// Pixels of `color` in the area, leaving out the holes.
inline int CountColor(const CDC& dc, const CRect& area, COLORREF color, const std::vector<CRect>& holes = {}) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      bool inHole = false;
      for (const CRect& h : holes) inHole = inHole || h.PtInRect(CPoint(x, y));
      if (!inHole && dc.GetPixel(x, y) == color) ++n;
    }
  }
  return n;
}

// Pixels of any colour but black, white and the greys between (even one smoothed edge of a
// coloured line) in the area, leaving out the holes.
inline int CountTinted(const CDC& dc, const CRect& area, const std::vector<CRect>& holes = {}) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      bool inHole = false;
      for (const CRect& h : holes) inHole = inHole || h.PtInRect(CPoint(x, y));
      const COLORREF c = dc.GetPixel(x, y);
      if (!inHole && !(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c))) ++n;
    }
  }
  return n;
}

inline double Date(int month, int day, int year) { return MDYToJulian(month, day, year); }

// The sample plot: the oil rate of a well on a log axis against dates, the reservoir
// pressure on the alternate axis, a docked legend, a results box, notes and markers.
struct SamplePlot {
  static constexpr COLORREF kRate = kRed;
  static constexpr COLORREF kPressure = kBlue;
  static constexpr COLORREF kMarker = kGreen;

  static constexpr int kMonths = 64;

  // The rate in month m (from January 1990): a hyperbolic decline from 1200 STB/D.
  static double Rate(int m) { return 1200.0 / std::pow(1.0 + 0.06 * m, 1.6); }
  static double Pressure(int m) { return 2900.0 - 14.0 * m; }
  static double Month(int m) { return CDate::Increment(Date(1, 15, 1990), 'M', m); }

  static void Build(CGraphObject& graph) {
    graph.SetGraphTitle(0, "Well A-12: oil rate and reservoir pressure");
    graph.m_Window.Title[0].Font.lfHeight = 20;
    graph.SetAxisTitle(kAxisX, "Date");
    graph.SetAxisType(kAxisX, AXIS_DATE);
    graph.SetTickLabelNotation(kAxisX, NOTATION_MY);
    graph.SetAxisTitle(kAxisY, "Oil rate, STB/D");
    graph.SetAxisType(kAxisY, AXIS_LOG);
    graph.SetAxisTitle(kAxisY2, "Pressure, psia");

    std::vector<DPOINT> rate, pressure;
    for (int m = 0; m < kMonths; ++m) {
      rate.push_back({Month(m), Rate(m)});
      pressure.push_back({Month(m), Pressure(m)});
    }
    CCurveObj* oil = graph.CreateCurve(kMonths, rate.data(), kAxisY);
    oil->SetName("Oil rate");
    oil->SetLineColor(kRate);
    oil->SetLineWidth(2);
    oil->SetSymbolOn(1);
    oil->SetSymbolType(SYMBOL_SQUARE);
    oil->SetSymbolColor(kRate);
    oil->SetSymbolFactor(7);
    oil->SetSymbolIntervals(4);
    oil->ScaleCurve();
    CCurveObj* p = graph.CreateCurve(kMonths, pressure.data(), kAxisY2);
    p->SetName("Pressure");
    p->SetLineColor(kPressure);
    p->SetLineType(PS_DASH);
    p->SetSymbolOn(1);
    p->SetSymbolType(SYMBOL_HOLLOW_CIRCLE);
    p->SetSymbolColor(kPressure);
    p->SetSymbolIntervals(8);
    p->ScaleCurve();

    auto* markers = new CSymbolObjectArray;
    markers->SetName("Tests");
    for (int m : {10, 30, 50}) {
      markers->Add(new CSymbolObj(DPOINT{Month(m), Rate(m) * 1.6}, SYMBOL_TRIANGLE_DOWN, kMarker, 11));
    }
    graph.m_SymbolGroups.Add(markers);

    auto* note = new CGraphAnnotation(&graph, kAxisY);
    note->SetName("Workover");
    auto* text = new CText;
    text->SetText("Workover");
    text->SetPosition(DPOINT{Month(30), Rate(30) * 3.0});
    note->Add(text);
    note->SetBorder(TRUE);
    note->RecalcLimits();
    graph.m_PlotAnnotations.Add(note);

    auto* stamp = new CGraphAnnotation(&graph, kAxisY);
    stamp->m_bHideFromLegend = 1;
    auto* stampText = new CText;
    stampText->SetText("Sample field");
    stampText->SetPosition(DPOINT{0.02, 0.02});
    stamp->Add(stampText);
    graph.m_GraphAnnotations.Add(stamp);

    graph.SetLegendShow(TRUE);
    graph.m_Window.Legend.m_bFloat = 0;
    CResultsWnd& results = graph.m_ResultsWnd;
    const char* names[] = {"qi", "Di", "b"};
    const char* values[] = {"1200.0", "0.060", "0.63"};
    for (int row = 0; row < 3; ++row) {
      results.SetString(0, row, names[row], kBlack);
      results.SetString(1, row, values[row], kRate);
    }
    results.m_dptPercent = DPOINT{0.6, 0.3};
    graph.ShowResultsWnd(TRUE);
    graph.ReScaleLimits();
  }
};

}  // namespace paint_test

// Readable rectangles and points in failure messages.
inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
