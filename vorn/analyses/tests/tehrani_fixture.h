#pragma once
// Cases whose withdrawals lie exactly on a Tehrani plane: a dry gas and a black oil with a gas
// cap, both with a pot aquifer (S = Pi - p), whose water production is chosen so that at every
// pressure entry F = N (first term) + G or U (second) + U (third), plus U x S where U is known.
// With no oil or gas produced F is (Wp - Wi) Bw, so the water alone places each point.
#include <cmath>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

#include "analyses/analysis_kinds.h"
#include "analyses/tehrani_analysis.h"
#include "analyses/tehrani_plane_fit.h"
#include "engine_fixture.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/history/pressure.h"
#include "model/history/production.h"

namespace vorn::analyses::testing {

// The coefficients a case is made from: N (G for the gas kinds), G and U.
struct TehraniTruth {
  double inPlace;
  double secondInPlace;
  double u;
};

class TehraniCaseTest : public vorn::model::testing::EngineTest {
 protected:
  struct HistoryPoint {
    double days;
    double pressure;
  };

  // A dry gas at Pi 4000 psia with Cw and Cf, so Efwg is not 0.
  void UseGas(std::initializer_list<HistoryPoint> history = {{0, 4000}, {90, 3820}, {200, 3575}, {310, 3300},
                                                     {420, 3010}, {530, 2705}, {640, 2460}}) {
    UseDryGas(4000.0, 100.0, 3e-6, 4e-6);
    UsePotAquifer();
    AddHistory(history);
  }

  // The black oil of the engine's tests with a gas cap of m 0.4.
  void UseOil(std::initializer_list<HistoryPoint> history = {{0, 3000}, {90, 2870}, {200, 2610}, {310, 2330},
                                                     {420, 2040}, {530, 1760}, {640, 1420}}) {
    UseBlackOil(150.0);
    doc_.SetGasCap(1);
    case_.SetMRatio(0.4);
    UsePotAquifer();
    AddHistory(history);
  }

  void UseFluidOf(int kind) {
    if (kind == 8 || kind == 11)
      UseGas();
    else
      UseOil();
  }

  void AddHistory(std::initializer_list<HistoryPoint> history) {
    for (const HistoryPoint& e : history) case_.GetPressureArray().Add(new CPressure(e.days, e.pressure));
  }

  // The case's analysis of the kind, made on first use.
  CTehraniAnalysis& Analysis(int kind) {
    auto* analysis = dynamic_cast<CTehraniAnalysis*>(GetOrCreateAnalysis(case_, kind));
    EXPECT_NE(analysis, nullptr) << kind;
    return *analysis;
  }

  // The U the kinds with a known U take: the aquifer data's.
  double KnownU() { return vorn::model::GetAquiferU(case_, 0); }

  // Writes a production history that puts every pressure entry of the kind on the plane of the
  // truth: the terms come from a first run of the analysis, the water from the targets.
  void PlaceOnPlane(int kind, const TehraniTruth& truth) {
    const CTehraniKind& row = *FindTehraniKind(kind);
    CTehraniAnalysis& analysis = Analysis(kind);
    analysis.Calculate();
    const double u = KnownU();
    ASSERT_NE(u, vorn::model::kNoValue);
    CProductionArray& production = case_.GetProductionArray();
    production.Clean();
    vorn::model::testing::AddProduction(case_, {{0, 0, 0, 0, 0, 0}});
    for (int i = 1; i < analysis.GetStepCount(); ++i) {
      const CApparentOHIPStep& step = *analysis.GetStep(i);
      ASSERT_TRUE(step.eligible) << i;
      double f = row.subtractsKnownInflux ? u * step.influxSum : 0.0;
      for (int k = 0; k < row.variables; ++k)
        f += Coefficient(row.results[k], truth) * TehraniTermValue(row.terms[k], step);
      auto* record = new CProduction();
      record->SetTime(step.time);
      record->SetNp(0.0);
      record->SetGp(0.0);
      record->SetWp(f / step.Bw);
      record->SetGi(0.0);
      record->SetWi(0.0);
      production.Add(record);
    }
  }

  static double Coefficient(TehraniResult result, const TehraniTruth& truth) {
    switch (result) {
      case TehraniResult::inPlace: return truth.inPlace;
      case TehraniResult::secondInPlace: return truth.secondInPlace;
      case TehraniResult::fittedU: return truth.u;
    }
    return 0.0;
  }

  // m = G Bg / (N Bo) at the first pressure entry.
  double MRatioAtFirstEntry(const TehraniTruth& truth) {
    const double p = case_.GetPressureArray().GetAt(0)->GetPressure();
    return truth.secondInPlace * Pvt().GetBg(p) / (truth.inPlace * Pvt().GetBo(p));
  }

  CPressure& Entry(int i) { return *case_.GetPressureArray().GetAt(i); }
};

inline void ExpectClose(double expected, double actual, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected)) << what;
}

// Test names by the kind of a case: "Kind28".
struct KindName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    if constexpr (std::is_same_v<Case, int>)
      return "Kind" + std::to_string(info.param);
    else
      return "Kind" + std::to_string(info.param.kind);
  }
};

}  // namespace vorn::analyses::testing
