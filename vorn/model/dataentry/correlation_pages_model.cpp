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

CPageCommit CommitCfCorrelation(CVornCase& vornCase, double porosity, int correlation) {
  // The porosity is the aquifer's too, whose own rule is 0 < porosity <= 1.
  const double cf = porosity > 1.0 ? vorn::kNoValue : CorrelatedCf(porosity, correlation);
  if (porosity <= 0.0 || !vorn::HasValue(cf)) {
    return CPageCommit::Refused("Must enter a valid porosity.", kCfCorrelationPorosityEdit);
  }
  vornCase.GetAquiferData().SetPorosity(porosity);
  vornCase.GetReservoirData().SetConstantCf(cf / kPerMMpsi);
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

double CorrelatedCw(double salinity, double temperature, double pi, int gasSaturated) {
  if (IsMissing(salinity) || IsMissingOrZero(temperature) || IsMissingOrZero(pi)) return vorn::kNoValue;
  double cw = vorn::kNoValue;
  CPVTObj::Cw_DodsonStanding(salinity, temperature, pi, gasSaturated, cw);
  return vorn::HasValue(cw) ? cw * kPerMMpsi : vorn::kNoValue;
}

CPageCommit CommitCwCorrelation(CVornCase& vornCase, const CCwCorrelationEntry& entry, double pi) {
  if (CPageCommit check = CheckTemperature(entry.temperature); !check.committed) return check;
  if (CPageCommit check = CheckSalinity(entry.salinity, kCwSalinityEdit); !check.committed) return check;
  const double cw = CorrelatedCw(entry.salinity, entry.temperature, pi, entry.gasSaturated);
  // Pi is checked before the sheet can open; a Cw that still cannot be computed keeps the old one.
  if (!vorn::HasValue(cw)) return CPageCommit::Refused("Must enter a valid temperature.", kCorrelationTemperatureEdit);
  CPVTData& pvt = vornCase.GetPVTData();
  pvt.SetNaCl(entry.salinity);
  pvt.SetRSWCalc(entry.gasSaturated);
  pvt.SetTempF(entry.temperature);
  vornCase.GetReservoirData().SetCw(cw / kPerMMpsi);
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

double CorrelatedBrineViscosity(double salinity, double temperature, double pi) {
  if (IsMissing(salinity) || IsMissingOrZero(temperature)) return vorn::kNoValue;
  double visc = vorn::kNoValue;
  CPVTObj::Uw_HP(salinity, temperature, pi, visc);
  return visc;
}

double CorrelatedBrineViscosity(const CVornCase& vornCase) {
  const CPVTData& pvt = vornCase.GetPVTData();
  return CorrelatedBrineViscosity(pvt.GetNaCl(), pvt.GetTempF(), vornCase.GetReservoirData().GetInitialPressure());
}

CPageCommit CommitBrineCorrelation(CVornCase& vornCase, double salinity, double temperature) {
  if (CPageCommit check = CheckSalinity(salinity, kBrineSalinityEdit); !check.committed) return check;
  if (CPageCommit check = CheckTemperature(temperature); !check.committed) return check;
  CPVTData& pvt = vornCase.GetPVTData();
  pvt.SetNaCl(salinity);
  pvt.SetTempF(temperature);
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

}  // namespace vorn::model
