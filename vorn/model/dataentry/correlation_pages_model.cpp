#include "model/dataentry/correlation_pages_model.h"

#include "model/case/vorn_case.h"
#include "model/dataentry/missing_value.h"
#include "model/dataentry/reservoir_page_model.h"
#include "model/pvt/pvt_data.h"
#include "rockdata/reservoir_data.h"

namespace vorn::model {

namespace {

constexpr double kPerMMpsi = 1000000.0;

CPageCommit CheckTemperature(double temperature) {
  if (IsMissingOrZero(temperature)) return CPageCommit::Refused("Must enter a valid temperature.", kCorrelationTemperatureEdit);
  return CPageCommit::Done();
}

CPageCommit CheckSalinity(double salinity, int focusId) {
  if (IsMissing(salinity)) return CPageCommit::Refused("Must enter a valid salinity.", focusId);
  return CPageCommit::Done();
}

}  // namespace

double PorosityWith(const CVornCase& vornCase, const CCorrelationInputs& inputs) {
  return vorn::HasValue(inputs.porosity) ? inputs.porosity : vornCase.GetAquiferData().GetPorosity();
}

CPVTData BrineDataWith(const CVornCase& vornCase, const CCorrelationInputs& inputs) {
  CPVTData pvt = vornCase.GetPVTData();
  if (vorn::HasValue(inputs.salinity)) pvt.SetNaCl(inputs.salinity);
  if (vorn::HasValue(inputs.temperature)) pvt.SetTempF(inputs.temperature);
  if (inputs.gasSaturated >= 0) pvt.SetRSWCalc(inputs.gasSaturated);
  return pvt;
}

void WriteCorrelationInputs(CVornCase& vornCase, const CCorrelationInputs& inputs) {
  if (vorn::HasValue(inputs.porosity)) vornCase.GetAquiferData().SetPorosity(inputs.porosity);
  CPVTData& pvt = vornCase.GetPVTData();
  if (vorn::HasValue(inputs.salinity)) pvt.SetNaCl(inputs.salinity);
  if (vorn::HasValue(inputs.temperature)) pvt.SetTempF(inputs.temperature);
  if (inputs.gasSaturated >= 0) pvt.SetRSWCalc(inputs.gasSaturated);
}

CPageCommit CheckCfCorrelation(double porosity, int correlation, double& cf, CCorrelationInputs& inputs) {
  // The porosity is the aquifer's too, whose own rule is 0 < porosity <= 1.
  const double value = porosity > 1.0 ? vorn::kNoValue : CorrelatedCf(porosity, correlation);
  if (porosity <= 0.0 || !vorn::HasValue(value)) {
    return CPageCommit::Refused("Must enter a valid porosity.", kCfCorrelationPorosityEdit);
  }
  cf = value;
  inputs.porosity = porosity;
  return CPageCommit::Done();
}

double CorrelatedCw(double salinity, double temperature, double pi, int gasSaturated) {
  if (IsMissing(salinity) || IsMissingOrZero(temperature) || IsMissingOrZero(pi)) return vorn::kNoValue;
  double cw = vorn::kNoValue;
  CPVTObj::Cw_DodsonStanding(salinity, temperature, pi, gasSaturated, cw);
  return vorn::HasValue(cw) ? cw * kPerMMpsi : vorn::kNoValue;
}

CPageCommit CheckCwCorrelation(const CCwCorrelationEntry& entry, double pi, double& cw, CCorrelationInputs& inputs) {
  if (CPageCommit check = CheckTemperature(entry.temperature); !check.committed) return check;
  if (CPageCommit check = CheckSalinity(entry.salinity, kCwSalinityEdit); !check.committed) return check;
  const double value = CorrelatedCw(entry.salinity, entry.temperature, pi, entry.gasSaturated);
  // Pi is checked before the sheet can open; a Cw that still cannot be computed keeps the old one.
  if (!vorn::HasValue(value)) return CPageCommit::Refused("Must enter a valid temperature.", kCorrelationTemperatureEdit);
  cw = value;
  inputs.salinity = entry.salinity;
  inputs.temperature = entry.temperature;
  inputs.gasSaturated = entry.gasSaturated;
  return CPageCommit::Done();
}

double CorrelatedBrineViscosity(double salinity, double temperature, double pi) {
  if (IsMissing(salinity) || IsMissingOrZero(temperature)) return vorn::kNoValue;
  double visc = vorn::kNoValue;
  CPVTObj::Uw_HP(salinity, temperature, pi, visc);
  return visc;
}

double CorrelatedBrineViscosity(const CVornCase& vornCase, const CCorrelationInputs& inputs) {
  const CPVTData pvt = BrineDataWith(vornCase, inputs);
  return CorrelatedBrineViscosity(pvt.GetNaCl(), pvt.GetTempF(), vornCase.GetReservoirData().GetInitialPressure());
}

CPageCommit CheckBrineCorrelation(double salinity, double temperature, CCorrelationInputs& inputs) {
  if (CPageCommit check = CheckSalinity(salinity, kBrineSalinityEdit); !check.committed) return check;
  if (CPageCommit check = CheckTemperature(temperature); !check.committed) return check;
  inputs.salinity = salinity;
  inputs.temperature = temperature;
  return CPageCommit::Done();
}

}  // namespace vorn::model
