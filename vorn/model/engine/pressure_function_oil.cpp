// The pressure function of a black oil: the oil zone's expansion with its gas cap, the wells'
// oil rate and the gas that comes with it through the relative permeabilities, and the
// saturations left as water and the gas cap sweep the oil zone.
#include <algorithm>

#include "model/engine/calc_state.h"
#include "model/engine/engine.h"
#include "model/engine/pressure_functions.h"
#include "model/pvt/pvt_data.h"
#include "model/case/vorn_case.h"

namespace vorn::model {

CRealFunctionPressureBlackOil::CRealFunctionPressureBlackOil(CVornCase& vornCase) : CRealFunctionPressure(vornCase) {
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  CPVTData& pvt = vornCase.GetPVTData();
  m_dBoi = pvt.GetBo(pi);
  m_dBgi = pvt.GetBg(pi);
}

void CRealFunctionPressureBlackOil::LoadPVT(double p) {
  CRealFunctionPressure::LoadPVT(p);
  CCalculationState& state = CalculationState();
  CCurrentStep& s = state.step;
  const CCaseConstants& c = state.constants;
  CPVTData& pvt = m_Case.GetPVTData();
  s.rs = pvt.GetRs(p);
  s.bo = pvt.GetBo(p);
  const double dp = c.pi - p;
  s.eo = (s.bo - c.boi) + (c.rsi - s.rs) * s.bg;
  s.efwo = Quotient(dp * (c.swo * c.cw + s.cf), 1.0 - c.swo) * c.boi;
  if (!c.gasCap) {
    s.eg = 0.0;
    s.efwg = 0.0;
    return;
  }
  // The gas cap's residual oil expands with it.
  const double hydrocarbon = 1.0 - c.swg - c.sog;
  s.eg = s.bg - c.bgi + Quotient(c.bgi * c.sog * s.eo, hydrocarbon * c.boi);
  s.efwg = Quotient(dp * (c.swg * c.cw + s.cf), hydrocarbon) * c.bgi;
}

double CRealFunctionPressureBlackOil::GasRateFromOil(double p, double qo, double bo, double bg, double rs) {
  double uo = 0.0;
  double ug = 0.0;
  if (!m_Case.GetWellData().GetViscositiesAt(p, uo, ug)) Fail(kViscosityMessage);
  if (IsZeroDivisor(uo) || IsZeroDivisor(ug) || IsZeroDivisor(bo) || IsZeroDivisor(bg)) Fail(kUnexpectedErrorMessage);
  return (uo * (bo * m_dKrgKro / bg) / ug + rs) * qo;
}

void CRealFunctionPressureBlackOil::InitRates() {
  m_dPrevQo = WellRate(m_dPrevPressure, m_dPrevTime);
  m_dPrevQc = 0.0;
  CPVTData& pvt = m_Case.GetPVTData();
  const double p = m_dPrevPressure;
  try {
    m_dPrevQg = GasRateFromOil(p, m_dPrevQo, pvt.GetBo(p), pvt.GetBg(p), pvt.GetRs(p));
  } catch (CException* e) {
    // The next solve meets the same table and says so.
    e->Delete();
    m_csError.Empty();
  }
}

void CRealFunctionPressureBlackOil::ComputeRates(double p) {
  CCurrentStep& s = CalculationState().step;
  const double dt = StepLength();
  m_dQo = WellRate(p, s.time);
  m_dQc = 0.0;
  s.np = Trapezoid(m_dQo, m_dPrevQo, dt, m_dPrevNp);
  m_dQg = GasRateFromOil(p, m_dQo, s.bo, s.bg, s.rs);
  s.gp = Trapezoid(m_dQg, m_dPrevQg, dt, m_dPrevGp);
  s.gt = s.gp;
}

UINT CRealFunctionPressureBlackOil::NoPressureReason(bool overWithdrawn) const {
  const CCalculationState& state = CalculationState();
  const CCaseConstants& c = state.constants;
  const CCurrentStep& s = state.step;
  // At low pressures the free gas produced, times Bg, outgrows every expansion term when the
  // wells have taken more gas than the oil zone and its gas cap ever held.
  if (overWithdrawn && s.gt - s.gi > c.n * c.rsi + c.g) return kOilGasOverproducedMessage;
  return CRealFunctionPressure::NoPressureReason(overWithdrawn);
}

bool CRealFunctionPressureBlackOil::IsPossibleStep() {
  if (CalculationState().step.np >= m_dPrevNp) return true;
  SetError(kOilWellsInjectingMessage);
  return false;
}

bool CRealFunctionPressureBlackOil::SaturationError(UINT stringId) {
  SetError(stringId);
  return false;
}

bool CRealFunctionPressureBlackOil::UpdateSaturations(double p) {
  const CCalculationState& state = CalculationState();
  const CCaseConstants& c = state.constants;
  const CCurrentStep& s = state.step;
  const CPredictionData& prediction = m_Case.GetPredictionData();
  CPVTData& pvt = m_Case.GetPVTData();
  const double sorw = prediction.GetSorw();
  const double sgows = prediction.GetSgows();
  const double sorg = prediction.GetSorg();
  const double dp = c.pi - p;
  const double cf = m_Case.GetReservoirData().GetCf(p);
  const double bo = pvt.GetBo(p);
  const double bg = pvt.GetBg(p);
  const double bw = pvt.GetBw(p);
  const double a = 1.0 - cf * dp;
  const double b = 1.0 + c.cw * dp;
  const double d = a * (1.0 - sorw - sgows) - b * c.swo;
  if (IsZeroDivisor(a) || IsZeroDivisor(c.n) || IsZeroDivisor(m_dBoi) || IsZeroDivisor(m_dBgi) || IsZeroDivisor(d))
    return SaturationError(kUnexpectedErrorMessage);
  const double oilInPlace = c.n * m_dBoi;
  const double waterSwept = (s.we + (s.wi - s.wp) * bw) / oilInPlace * (1.0 - c.swo) / d;
  double capSwept = 0.0;
  if (c.gasCap) {
    const double d2 = a * (1.0 - sorg) - b * c.swo;
    const double capHydrocarbon = 1.0 - c.swg - c.sog;
    if (IsZeroDivisor(d2) || IsZeroDivisor(capHydrocarbon)) return SaturationError(kUnexpectedErrorMessage);
    const double gpg = prediction.GetGasCapGpAt(m_dPrevTime);
    const double capGrowth = bg / m_dBgi - (a - b * c.swg - c.sog * bo / m_dBoi) / capHydrocarbon;
    capSwept = (1.0 - c.swo) * ((s.gi - gpg) * bg / oilInPlace + capGrowth * m_Case.GetMRatio()) / d2;
  }
  const double rest = 1.0 - waterSwept - capSwept;
  if (IsZeroDivisor(rest) || rest < 0.0) return SaturationError(kOilZoneSweptMessage);
  const double sw = b * c.swo / a;
  const double so = ((1.0 - c.swo) * bo * (1.0 - s.np / c.n) / m_dBoi / a - sorw * waterSwept - sorg * capSwept) / rest;
  const double sl = std::min(sw + std::max(so, 0.0), 1.0);
  m_dSo = sl - sw;
  if (!m_Case.GetWellData().GetKrgKroRatio(sl, m_dKrgKro)) return SaturationError(kRelativePermeabilityMessage);
  return true;
}

}  // namespace vorn::model
