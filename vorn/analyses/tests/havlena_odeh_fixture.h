#pragma once
// Cases whose material balance is known exactly: a chosen N, G and U, a pressure history,
// and a water production at each entry that makes the withdrawal
//   F = N (Eo + Efwo) + G (Eg + Efwg) + U (Pi - p)
// at the program's own terms of that entry (the pot aquifer's influx sum is Pi - p). Every
// Havlena & Odeh kind then lies exactly on its straight line.
#include <memory>
#include <string>
#include <vector>

#include "analyses/havlena_odeh.h"
#include "dataobjects/curve_obj.h"
#include "engine_fixture.h"
#include "graph/graph_annotation.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/plotdata/plot_data.h"
#include "model/history/pressure.h"

namespace vorn::analyses::testing {

enum class Fluid { dryGas, oil, gasCapOil };

// The result lines of a plot, in order.
inline std::vector<std::string> ResultLines(CApparentOHIPPlotData& data) {
  std::vector<std::string> lines;
  for (int i = 0; i < data.GetResultLines().GetSize(); ++i) lines.emplace_back(data.GetResultLines().GetAt(i).GetString());
  return lines;
}

// What the fitted line should give back.
enum class Expect { N, G, U, one, zero };

class HavlenaOdehTest : public vorn::model::testing::EngineTest {
 protected:
  static constexpr double kN = 45000.0;
  static constexpr double kG = 250.0;
  static constexpr double kM = 0.4;
  static constexpr double kDaysApart = 100.0;

  // The fluid and, with aquifer, a pot aquifer whose U the case computes from its data.
  void UseFluid(Fluid fluid, bool aquifer) {
    fluid_ = fluid;
    switch (fluid) {
      case Fluid::dryGas:
        UseDryGas(4000.0, kG, 3e-6, 4e-6);
        break;
      case Fluid::oil:
        UseBlackOil(kN);
        break;
      case Fluid::gasCapOil:
        UseBlackOil(kN);
        doc_.SetGasCap(1);
        SetRock(3000.0, 0.2, 0.05, 0.15, 3e-6, 4e-6);
        case_.SetMRatio(kM);
        break;
    }
    if (aquifer) UsePotAquifer();
    u_ = aquifer ? vorn::model::GetAquiferU(case_, 0) : 0.0;
  }

  double Pi() { return case_.GetReservoirData().GetInitialPressure(); }

  // Six entries 100 days apart from Pi down, for the fluid.
  std::vector<double> Declining() {
    const double pi = Pi();
    const double step = fluid_ == Fluid::dryGas ? 400.0 : 300.0;
    std::vector<double> pressures;
    for (int i = 0; i < 6; ++i) pressures.push_back(pi - step * i);
    return pressures;
  }

  // The in-place values of the truth: no oil for the gas, the gas cap's gas from m.
  double TrueN() const { return fluid_ == Fluid::dryGas ? 0.0 : kN; }
  double TrueG() {
    switch (fluid_) {
      case Fluid::dryGas:
        return kG;
      case Fluid::oil:
        return 0.0;
      case Fluid::gasCapOil:
        return kM * kN * Pvt().GetBo(Pi()) / Pvt().GetBg(Pi());
    }
    return 0.0;
  }
  double TrueU() const { return u_; }

  double Expected(Expect what) {
    switch (what) {
      case Expect::N:
        return TrueN();
      case Expect::G:
        return TrueG();
      case Expect::U:
        return TrueU();
      case Expect::one:
        return 1.0;
      case Expect::zero:
        return 0.0;
    }
    return 0.0;
  }

  // The withdrawal the truth gives at an entry.
  double TrueF(const CPressure& entry) {
    const double oil = entry.GetEo(case_) + entry.GetEfwo(case_);
    const double gas = entry.GetEg(case_) + entry.GetEfwg(case_);
    return TrueN() * (fluid_ == Fluid::dryGas ? 0.0 : oil) + TrueG() * gas + TrueU() * (Pi() - entry.GetPressure());
  }

  // The entries and a production record at each that gives the truth's F (or `factor` times
  // it for the entries listed in offLine).
  void History(const std::vector<double>& pressures, const std::vector<int>& offLine = {}, double factor = 1.5) {
    for (std::size_t i = 0; i < pressures.size(); ++i) {
      auto* entry = new CPressure(kDaysApart * static_cast<double>(i), pressures[i]);
      case_.GetPressureArray().Add(entry);
      double f = TrueF(*entry);
      for (int k : offLine) {
        if (k == static_cast<int>(i)) f *= factor;
      }
      const double wp = f / Pvt().GetBw(pressures[i]);
      vorn::model::testing::AddProduction(case_, {{kDaysApart * static_cast<double>(i), 0.0, 0.0, wp, 0.0, 0.0}});
    }
  }

  void Deselect(int kind, std::initializer_list<int> entries) {
    for (int i : entries) case_.GetPressureArray().GetAt(i)->SetSelected(kind, 0);
  }

  // Runs the analysis of the kind into curve_ and labels_ and fits it as its builder does.
  CHavlenaOdehAnalysis& Run(int kind) {
    analysis_.reset(new CHavlenaOdehAnalysis(&case_, kind));
    curve_ = std::make_unique<CCurveObj>();
    labels_ = std::make_unique<CGraphAnnotation>(nullptr, 1);
    analysis_->CalculateCurve(curve_.get(), labels_.get());
    const CHavlenaOdehKind& row = analysis_->GetKindRow();
    if (!row.FitsItself()) analysis_->FitLine(curve_.get(), row.IsThroughOrigin() ? FALSE : TRUE);
    return *analysis_;
  }

  // The pressure-entry index of every plotted point, in curve order.
  std::vector<int> Labels() const {
    std::vector<int> labels;
    for (int i = 0; i < labels_->GetSize(); ++i) labels.push_back(std::stoi(labels_->GetAt(i)->GetText().GetString()));
    return labels;
  }

  CURVEPOINT Point(int j) const {
    CURVEPOINT point{};
    curve_->GetCurvePoint(j, &point);
    return point;
  }

  Fluid fluid_ = Fluid::dryGas;
  double u_ = 0.0;
  std::unique_ptr<CHavlenaOdehAnalysis> analysis_;
  std::unique_ptr<CCurveObj> curve_;
  std::unique_ptr<CGraphAnnotation> labels_;
};

}  // namespace vorn::analyses::testing
