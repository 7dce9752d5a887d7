#pragma once
// The analyses' tests: a dry-gas case from the case model's fixtures with a pressure history
// written out as values, and an analysis of any kind that plots every eligible step.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "analyses/analysis_kinds.h"
#include "analyses/apparent_ohip.h"
#include "dataobjects/curve_obj.h"
#include "engine_fixture.h"
#include "graph/graph_annotation.h"
#include "model/plotdata/default_annotation.h"
#include "model/history/pressure.h"

namespace vorn::analyses::testing {

// An analysis of a given kind that needs nothing but the base.
class CKindAnalysis : public CApparentOHIP {
 public:
  CKindAnalysis(CVornCase* vornCase, int kind) : CApparentOHIP(vornCase) { SetAnalysisType(kind); }
  int GetXAxisTitleId(int) const override { return 2072; }
  int GetYAxisTitleId() const override { return 2004; }
};

// Puts a maker of its own in place of the kind's for one test, and the earlier one back after.
class CScopedMaker {
 public:
  CScopedMaker(int kind, AnalysisMaker maker) : m_nKind(kind) {
    if (const AnalysisMaker* earlier = FindAnalysisMaker(kind)) m_Earlier = *earlier;
    RegisterAnalysisKind(kind, std::move(maker));
  }
  ~CScopedMaker() { RegisterAnalysisKind(m_nKind, m_Earlier); }
  CScopedMaker(const CScopedMaker&) = delete;
  CScopedMaker& operator=(const CScopedMaker&) = delete;

 private:
  int m_nKind;
  AnalysisMaker m_Earlier;
};

struct PressurePoint {
  double days;
  double pressure;
};

class AnalysesTest : public vorn::model::testing::EngineTest {
 protected:
  // A volumetric dry gas at Pi 4000 psia with the history's pressures.
  void UseGasHistory(std::initializer_list<PressurePoint> points) {
    UseDryGas(4000.0, 100.0);
    for (const PressurePoint& point : points)
      case_.GetPressureArray().Add(new CPressure(point.days, point.pressure));
    vorn::model::testing::AddProduction(case_, {{0, 0, 0, 0, 0, 0}, {1000, 0, 30, 0, 0, 0}});
  }

  // A volumetric dry gas without rock or water expansion whose every pressure entry has an
  // apparent OGIP of exactly g: the cumulative gas at each entry is g (1 - Bgi / Bg(p)).
  void UseLevelGas(double g, std::initializer_list<PressurePoint> points) {
    UseDryGas(points.begin()->pressure, g);
    const double bgi = Pvt().GetBg(points.begin()->pressure);
    for (const PressurePoint& point : points) {
      case_.GetPressureArray().Add(new CPressure(point.days, point.pressure));
      const double gp = g * (1.0 - bgi / Pvt().GetBg(point.pressure));
      vorn::model::testing::AddProduction(case_, {{point.days, 0, gp, 0, 0, 0}});
    }
  }
  void UseLevelGas(double g) { UseLevelGas(g, {{0, 4000}, {200, 3700}, {400, 3400}, {600, 3100}, {800, 2800}}); }

  CPressure& Entry(int i) { return *case_.GetPressureArray().GetAt(i); }

  // The analysis' eligible steps as curve points (x = index, y = pressure) with their selected
  // flags, and labels naming each point's pressure entry.
  void PlotEligibleSteps(const CApparentOHIP& analysis, CCurveObj& curve, CGraphAnnotation& labels) {
    curve.ResetCurveData(analysis.GetStepCount());
    int j = 0;
    for (int i = 0; i < analysis.GetStepCount(); ++i) {
      const CApparentOHIPStep& step = *analysis.GetStep(i);
      if (!step.eligible) continue;
      curve.SetCurvePoint(j, CURVEPOINT{static_cast<char>(step.selected), static_cast<double>(i), step.pressure});
      labels.InsertAt(j, CreateTextAnnotation(std::to_string(i).c_str(), DPOINT{static_cast<double>(i), step.pressure}));
      ++j;
    }
    curve.SetNumPoints(j);
  }
};

}  // namespace vorn::analyses::testing
