#pragma once
// Gas cases whose every pressure entry lies exactly on the corrected p/z line of a chosen G
// and a chosen true Pi: with ce = (Swg Cw + Cf) / (1 - Swg) and A = ce (Pi - p), the cumulative
// gas of each entry is
//   Gp = G (1 - (1 - A) (p/z) / (Pi/Zi)).
// The same entries lie on the Roach line Alpha = Beta / G - ce, so Roach's G and Cf come back.
#include <memory>
#include <string>
#include <vector>

#include "analyses/analysis_kinds.h"
#include "analyses/pz_analysis.h"
#include "dataobjects/curve_obj.h"
#include "engine_fixture.h"
#include "graph/graph_annotation.h"
#include "model/history/pressure.h"
#include "model/plotdata/plot_data.h"

namespace vorn::analyses::testing {

class PoverZTest : public vorn::model::testing::EngineTest {
 protected:
  static constexpr double kG = 250.0;
  static constexpr double kPi = 4000.0;
  static constexpr double kCw = 3e-6;
  static constexpr double kCf = 4e-6;
  static constexpr double kSwg = 0.2;
  static constexpr double kDaysApart = 100.0;

  static double Ce(double cw, double cf) { return (kSwg * cw + cf) / (1.0 - kSwg); }

  // The dry gas of the engine's tests at Pi with Cw and Cf, no entries yet.
  void UseGas(double pi = kPi, double cw = kCw, double cf = kCf) { UseDryGas(pi, kG, cw, cf); }

  // Entries 100 days apart at the pressures, on the line of g through truePi; the first one
  // produced nothing whatever its pressure.
  void History(const std::vector<double>& pressures, double truePi = kPi, double g = kG) {
    const CReservoirData& rock = case_.GetReservoirData();
    const double ce = Ce(rock.GetCw(), rock.GetConstantCf());
    const double pzi = PoverZ(truePi);
    for (std::size_t i = 0; i < pressures.size(); ++i) {
      const double p = pressures[i];
      const double days = kDaysApart * static_cast<double>(i);
      case_.GetPressureArray().Add(new CPressure(days, p));
      const double gp = i == 0 ? 0.0 : g * (1.0 - (1.0 - ce * (truePi - p)) * PoverZ(p) / pzi);
      vorn::model::testing::AddProduction(case_, {{days, 0.0, gp, 0.0, 0.0, 0.0}});
    }
  }
  // Gas produced while p/z stays level at 3000 psia: the line is flat and reaches p/z = 0
  // nowhere.
  void FlatHistory() {
    for (int i = 0; i < 4; ++i) {
      case_.GetPressureArray().Add(new CPressure(kDaysApart * i, 3000.0));
      vorn::model::testing::AddProduction(case_, {{kDaysApart * i, 0.0, 10.0 * i, 0.0, 0.0, 0.0}});
    }
  }
  std::vector<double> Declining(double pi = kPi) { return {pi, pi - 300, pi - 650, pi - 1000, pi - 1400, pi - 1800}; }

  COGIPPoverZ& Analysis(int kind) {
    auto* analysis = dynamic_cast<COGIPPoverZ*>(GetOrCreateAnalysis(case_, kind));
    EXPECT_NE(analysis, nullptr) << kind;
    return *analysis;
  }

  // A build of the kind into pz_, corrected_ (with labels_) and, for kind 6, waterOut_.
  int Run(int kind) {
    pz_ = std::make_unique<CCurveObj>();
    corrected_ = std::make_unique<CCurveObj>();
    waterOut_ = kind == COGIPPoverZ::kWaterOutKind ? std::make_unique<CCurveObj>(50) : nullptr;
    labels_ = std::make_unique<CGraphAnnotation>(nullptr, 1);
    return Analysis(kind).CalculateUntilPiSettles(pz_.get(), corrected_.get(), waterOut_.get(), labels_.get());
  }

  static CURVEPOINT Point(const CCurveObj& curve, int j) {
    CURVEPOINT point{};
    curve.GetCurvePoint(j, &point);
    return point;
  }

  // The result lines of a plot, in order.
  static std::vector<std::string> Lines(CApparentOHIPPlotData& data) {
    std::vector<std::string> lines;
    for (int i = 0; i < data.GetResultLines().GetSize(); ++i)
      lines.emplace_back(data.GetResultLines().GetAt(i).GetString());
    return lines;
  }

  CPressure& Entry(int i) { return *case_.GetPressureArray().GetAt(i); }

  std::unique_ptr<CCurveObj> pz_;
  std::unique_ptr<CCurveObj> corrected_;
  std::unique_ptr<CCurveObj> waterOut_;
  std::unique_ptr<CGraphAnnotation> labels_;
};

}  // namespace vorn::analyses::testing
