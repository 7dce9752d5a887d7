// Gas in place, abandonment and water-drive recovery.
#include "model/engine/gas_in_place.h"

#include "model/common/guarded_quotient.h"
#include "model/common/numerics.h"
#include "model/pvt/pvt_data.h"
#include "model/case/vorn_case.h"

namespace vorn::model {

namespace {

double PoverZ(CVornCase& vornCase, double p) {
  const double z = vornCase.GetPVTData().GetZ(p);
  return !HasValue(z) ? kNoValue : Quotient(p, z);
}

// The condensate gas equivalent, 0 where it has none (dry gas, black oil).
double CondensateEquivalent(const CVornCase& vornCase) {
  const double ge = vornCase.GetPVTData().GetCondensateGE();
  return !HasValue(ge) ? 0.0 : ge;
}

}  // namespace

double GetGasCapGasInPlace(CVornCase& vornCase, double n) {
  CPVTData& pvt = vornCase.GetPVTData();
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  const double bo = pvt.GetBo(pi);
  const double bg = pvt.GetBg(pi);
  if (!HasValue(bo) || !HasValue(bg)) return kNoValue;
  return Quotient(vornCase.GetMRatio() * n * bo, bg);
}

double GetGasZoneExpansion(const CVornCase& vornCase, double p) {
  return GetGasZoneExpansion(vornCase, p, vornCase.GetReservoirData().GetInitialPressure());
}

double GetGasZoneExpansion(const CVornCase& vornCase, double p, double pi) {
  const CReservoirData& rock = vornCase.GetReservoirData();
  return Quotient((pi - p) * (rock.GetSwg() * rock.GetCw() + rock.GetCf(p)), 1.0 - rock.GetSwg());
}

double GetAbandonmentPoverZ(CVornCase& vornCase) { return PoverZ(vornCase, vornCase.GetAbandonmentPressure()); }

double GetAbandonmentGpFromPoverZ(CVornCase& vornCase, const CAnalysisLine* poverZLine) {
  if (!poverZLine) return kNoValue;
  const double pz = GetAbandonmentPoverZ(vornCase);
  if (!HasValue(pz)) return kNoValue;
  return Quotient(pz - poverZLine->intercept, poverZLine->slope);
}

double GetOGIPEstimate(CVornCase& vornCase, int flag) {
  const double stored = vornCase.GetStoredOGIPEstimate();
  if (flag != 0) return stored;
  if (stored == 0.0 || vornCase.GetUseOGIPEstimate()) return CalcOGIPEstimate(vornCase);
  return stored;
}

double CalcOGIPEstimate(CVornCase& vornCase) {
  constexpr int kPoverZWaterDrive = 6;
  const CPressure* point = vornCase.GetPressureArray().GetLastFlagged(kPoverZWaterDrive);
  if (!point) return kNoValue;
  const double p = point->GetPressure();
  const double pz = PoverZ(vornCase, p);
  const double a = GetGasZoneExpansion(vornCase, p);
  if (!HasValue(pz) || !HasValue(a)) return kNoValue;
  const double recovery = GetWaterDriveRecovery(vornCase, pz * (1.0 - a), -1.0);
  if (!HasValue(recovery)) return kNoValue;
  const CProductionArray& history = vornCase.GetProductionArray();
  const double t = point->GetTimeValue();
  const double gt = history.GetGpAt(t) + CondensateEquivalent(vornCase) * history.GetNpAt(t);
  return Quotient(gt, recovery);
}

double GetWaterDriveRecovery(CVornCase& vornCase, double pz, double pzi) {
  const CReservoirData& rock = vornCase.GetReservoirData();
  const double pi = rock.GetInitialPressure();
  if (pzi == -1.0) pzi = PoverZ(vornCase, pi);
  const double p = vornCase.GetPVTData().GetPressureForPoverZ(pz);
  if (!HasValue(pzi) || !HasValue(p)) return kNoValue;
  const double dp = pi - p;
  const double a = GetGasZoneExpansion(vornCase, p);
  const double cf = rock.GetCf(pi);
  if (!HasValue(a)) return kNoValue;
  CGuardedQuotient divide;
  const double trapped = divide((1.0 - cf * dp) * vornCase.GetSgt(), (1.0 - a) * (1.0 - rock.GetSwg()));
  const double recovery = 1.0 - (1.0 - a) * divide(pz, pzi) * (1.0 - (1.0 - trapped) * vornCase.GetEv());
  return divide.Result(recovery);
}

double GetWaterDriveGp(CVornCase& vornCase, double g, double pzi, double pz) {
  const double recovery = GetWaterDriveRecovery(vornCase, pz, pzi);
  return !HasValue(recovery) || !HasValue(g) ? kNoValue : g * recovery;
}

double GetUltimateGpFullWaterDrive(CVornCase& vornCase) {
  const double g = GetOGIPEstimate(vornCase, 0);
  if (!HasValue(g)) return kNoValue;
  CGuardedQuotient divide;
  const double swept = (1.0 - divide(vornCase.GetSgt(), 1.0 - vornCase.GetReservoirData().GetSwg())) * vornCase.GetEv();
  return divide.Result(swept * g);
}

double GetTotalGasProduced(const CVornCase& vornCase, const CProduction* record) {
  if (!record) return 0.0;
  return record->GetGp() + CondensateEquivalent(vornCase) * record->GetNp();
}

}  // namespace vorn::model
