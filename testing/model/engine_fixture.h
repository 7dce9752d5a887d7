#pragma once
// Cases for the material-balance engine tests: a dry gas by correlation, a black oil from
// tables with its wells, and the prediction settings of a monthly run.
#include <cmath>
#include <vector>

#include "case_fixture.h"
#include "model/engine/engine.h"
#include "model/engine/step_table.h"

namespace vorn::model::testing {

// What a black oil's wells need to split their gas from their oil: viscosities from 1.5 and
// 0.015 cp at the low pressure to 0.8 and 0.025 cp at the high one, and a relative
// permeability table over liquid saturations 0.2 to 1.
// The tables in place of any the case has (the samples bring their own).
inline void UseOilWellTables(CWellData& wells, double lowPressure, double highPressure) {
  wells.DeleteViscosityRows(0, wells.GetViscosityRowCount());
  wells.DeleteRelPermRows(0, wells.GetRelPermRowCount());
  wells.InsertViscosityRows(0, 2);
  wells.SetViscosityP(0, lowPressure);
  wells.SetViscosityUo(0, 1.5);
  wells.SetViscosityUg(0, 0.015);
  wells.SetViscosityP(1, highPressure);
  wells.SetViscosityUo(1, 0.8);
  wells.SetViscosityUg(1, 0.025);
  const CWellData::RelPermRow rows[] = {{0.2, 0.001, 0.8}, {0.5, 0.1, 0.3}, {0.8, 0.5, 0.05}, {1.0, 1.0, 0.001}};
  wells.InsertRelPermRows(0, 4);
  for (int i = 0; i < 4; ++i) {
    wells.SetRelPermSo(i, rows[i].so);
    wells.SetRelPermKro(i, rows[i].kro);
    wells.SetRelPermKrg(i, rows[i].krg);
  }
}

class EngineTest : public CaseTest {
 protected:
  // A dry gas of pseudo-critical 400 R and 670 psia at 200 F (Z by Dranchuk-Abou-Kassem), Swg
  // 0.2, with G in place.
  void UseDryGas(double pi, double g, double cw = 0.0, double cf = 0.0) {
    doc_.SetReservoirType(CVornDoc::kDryGas);
    CPVTData& pvt = Pvt();
    pvt.SetZFacCor(ZFAC_DRANCHUK_ABOU_KASSEM);
    pvt.SetTempF(200.0);
    pvt.SetTc(400.0);
    pvt.SetPc(670.0);
    SetRock(pi, 0.0, 0.0, 0.2, cw, cf);
    case_.SetInitialOGIP(g);
  }

  // A black oil from tables between 500 and 3000 psia (Pi and the bubble point), without a gas
  // cap: Swo 0.2, Swg 0.15, Cw 3e-6, Cf 4e-6, N in place.
  void UseBlackOil(double n) {
    doc_.SetReservoirType(CVornDoc::kBlackOil);
    doc_.SetGasCap(0);
    SetRock(3000.0, 0.2, 0.0, 0.15, 3e-6, 4e-6);
    case_.SetInitialOOIP(n);
    UseOilTables(3000.0, {{500, 5.0}, {1500, 1.8}, {2500, 1.08}, {3000, 0.90}},
                 {{500, 1.10}, {1500, 1.18}, {2500, 1.25}, {3000, 1.30}},
                 {{500, 0.15}, {1500, 0.33}, {2500, 0.50}, {3000, 0.60}},
                 {{500, 1.02}, {1500, 1.017}, {2500, 1.013}, {3000, 1.010}});
    UseOilWellTables(case_.GetWellData(), 500.0, 3000.0);
  }

  // A pot aquifer of radius 2000 ft and rD 10, 100 ft thick, porosity 0.25, ct 7e-6.
  void UsePotAquifer() {
    CAquiferData& aquifer = case_.GetAquiferData();
    aquifer.SetActive(1);
    aquifer.SetGeometry(CAquiferData::kRadial);
    aquifer.SetFlowModel(CAquiferData::kPot);
    aquifer.SetPorosity(0.25);
    aquifer.SetAquiferThickness(100.0);
    aquifer.SetInnerRadius(2000.0);
    aquifer.SetOuterRadius(20000.0);
    case_.GetReservoirData().SetCw(3e-6);
    case_.GetReservoirData().SetCfAquifer(4e-6);
  }

  // A radial aquifer of the flow model with porosity 0.2 and an aquifer Cf of 4e-6.
  struct RadialAquifer {
    double thickness, innerRadius, outerRadius;  // ft
    double permeability, viscosity;              // md, cp
  };
  void UseRadialAquifer(int flowModel, const RadialAquifer& shape) {
    CAquiferData& aquifer = case_.GetAquiferData();
    aquifer.SetActive(1);
    aquifer.SetGeometry(CAquiferData::kRadial);
    aquifer.SetFlowModel(flowModel);
    aquifer.SetPorosity(0.2);
    aquifer.SetAquiferThickness(shape.thickness);
    aquifer.SetInnerRadius(shape.innerRadius);
    aquifer.SetOuterRadius(shape.outerRadius);
    aquifer.SetBrinePermeability(shape.permeability);
    aquifer.SetBrineViscosity(shape.viscosity);
    case_.GetReservoirData().SetCfAquifer(4e-6);
  }

  // Wells of productivity index qf / (pi - fbhp) against a constant FBHP.
  void UseWells(double pi, double fbhp, double qf, int count) {
    CWellData& wells = case_.GetWellData();
    wells.SetRESP(pi);
    wells.SetFBHP(fbhp);
    wells.SetQf(qf);
    wells.SetInitialFBHP(fbhp);
    wells.SetInitialWellCount(count);
  }

  // Predictions from `start` to `end` days in steps of `increment`.
  void Predict(double start, double end, double increment = 30.0) {
    CPredictionData& prediction = case_.GetPredictionData();
    prediction.SetHistory(1);
    prediction.SetPredictions(1);
    prediction.SetStartDate(start);
    prediction.SetEndDate(end);
    prediction.SetIncrement(increment);
  }

  CStepTable& Steps() { return case_.GetPredictionData().GetStepTable(); }
  const CApparentOHIPStep& Step(int i) { return *Steps().GetAt(i); }

  double PoverZ(double p) { return p / Pvt().GetZ(p); }

  // The texts shown so far.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& m : sink_.Messages()) texts.emplace_back(m.text.GetString());
    return texts;
  }
};

}  // namespace vorn::model::testing
