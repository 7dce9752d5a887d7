// The material-balance terms of one pressure entry: the underground withdrawal F, the
// expansion terms Eo, Eg, Efwg and Efwo, and the apparent initial gas and oil in place.
//
// At the entry's pressure p, with Bgi = Bg(Pi), Boi = Bo(Pi), Rsi = Rs(Pi) and dp = Pi - p:
//   Eo   = (Bo - Boi) + (Rsi - Rs) Bg
//   Eg   = Bg - Bgi                      (+ Bgi Sog Eo / ((1 - Swg - Sog) Boi) for oil with a gas cap)
//   Efwg = dp (Swg Cw + Cf) / (1 - Swg) Bgi    (1 - Swg - Sog for oil with a gas cap)
//   Efwo = dp (Swo Cw + Cf) / (1 - Swo) Boi
// Oil without a gas cap has no Eg or Efwg, gas has no Efwo. A term over a hydrocarbon fraction
// that counts as zero (Swo = 1, Swg + Sog = 1) has no value as a whole, never a value of about
// 0; the data checks refuse such saturations before any analysis.
#include "model/common/guarded_quotient.h"
#include "model/common/numerics.h"
#include "model/history/pressure.h"
#include "model/pvt/pvt_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

using vorn::model::CGuardedQuotient;

namespace {

enum class Fluid { dryGas, wetGas, oilWithoutGasCap, oilWithGasCap };

Fluid ProjectFluid() {
  switch (vorn::model::ProjectReservoirType()) {
    case CVornDoc::kBlackOil:
      return vorn::model::ProjectGasCap() ? Fluid::oilWithGasCap : Fluid::oilWithoutGasCap;
    case CVornDoc::kWetGas:
    case CVornDoc::kRetrogradeGas:
      return Fluid::wetGas;
    default:
      return Fluid::dryGas;
  }
}

bool IsOil(Fluid fluid) { return fluid == Fluid::oilWithGasCap || fluid == Fluid::oilWithoutGasCap; }

// What the terms of one entry read from the case.
class CTermInputs {
 public:
  CTermInputs(CVornCase& vornCase, double p)
      : pvt_(vornCase.GetPVTData()), rock_(vornCase.GetReservoirData()), p_(p), pi_(rock_.GetInitialPressure()) {}

  double Eo() {
    const double boi = pvt_.GetBo(pi_);
    const double rsi = pvt_.GetRs(pi_);
    const double bo = pvt_.GetBo(p_);
    const double rs = pvt_.GetRs(p_);
    return (bo - boi) + (rsi - rs) * pvt_.GetBg(p_);
  }

  double Eg(Fluid fluid) {
    if (fluid == Fluid::oilWithoutGasCap) return 0.0;
    const double bgi = pvt_.GetBg(pi_);
    const double gasExpansion = pvt_.GetBg(p_) - bgi;
    if (fluid != Fluid::oilWithGasCap) return gasExpansion;
    // The residual oil of the gas cap expands too.
    const double eo = Eo();
    const double boi = pvt_.GetBo(pi_);
    CGuardedQuotient divide;
    const double capOil = divide(bgi * rock_.GetSog() * eo, (1.0 - rock_.GetSwg() - rock_.GetSog()) * boi);
    return divide.Result(gasExpansion + capOil);
  }

  double Efwg(Fluid fluid) {
    if (fluid == Fluid::oilWithoutGasCap) return 0.0;
    const double hydrocarbon = fluid == Fluid::oilWithGasCap ? 1.0 - rock_.GetSwg() - rock_.GetSog() : 1.0 - rock_.GetSwg();
    CGuardedQuotient divide;
    const double term = divide(Drop() * (rock_.GetSwg() * rock_.GetCw() + rock_.GetCf(p_)), hydrocarbon) * pvt_.GetBg(pi_);
    return divide.Result(term);
  }

  double Efwo(Fluid fluid) {
    if (!IsOil(fluid)) return 0.0;
    CGuardedQuotient divide;
    const double term = divide(Drop() * (rock_.GetSwo() * rock_.GetCw() + rock_.GetCf(p_)), 1.0 - rock_.GetSwo()) * pvt_.GetBo(pi_);
    return divide.Result(term);
  }

  double Bgi() { return pvt_.GetBg(pi_); }
  double Boi() { return pvt_.GetBo(pi_); }

 private:
  double Drop() const { return pi_ - p_; }

  CPVTData& pvt_;
  const CReservoirData& rock_;
  double p_;
  double pi_;
};

}  // namespace

double CPressure::GetEo(CVornCase& vornCase) const { return CTermInputs(vornCase, m_dPressure).Eo(); }

double CPressure::GetEg(CVornCase& vornCase) const { return CTermInputs(vornCase, m_dPressure).Eg(ProjectFluid()); }

double CPressure::GetEfwg(CVornCase& vornCase) const {
  return CTermInputs(vornCase, m_dPressure).Efwg(ProjectFluid());
}

double CPressure::GetEfwo(CVornCase& vornCase) const {
  return CTermInputs(vornCase, m_dPressure).Efwo(ProjectFluid());
}

double CPressure::GetTotalExpansion(CVornCase& vornCase) const {
  const Fluid fluid = ProjectFluid();
  if (!IsOil(fluid)) return 0.0;
  CTermInputs terms(vornCase, m_dPressure);
  const double efwo = terms.Efwo(fluid);
  if (!vorn::HasValue(efwo)) return vorn::kNoValue;
  const double oilZone = terms.Eo() + efwo;
  if (fluid == Fluid::oilWithoutGasCap) return oilZone;
  const double eg = terms.Eg(fluid);
  const double efwg = terms.Efwg(fluid);
  if (!vorn::HasValue(eg) || !vorn::HasValue(efwg)) return vorn::kNoValue;
  const double gasCap = vornCase.GetMRatio() * terms.Boi() * vorn::model::Quotient(eg + efwg, terms.Bgi());
  return gasCap + oilZone;
}

double CPressure::GetF(CVornCase& vornCase) const {
  const CProductionArray& production = vornCase.GetProductionArray();
  CPVTData& pvt = vornCase.GetPVTData();
  const double t = GetTimeValue();
  const double np = production.GetNpAt(t);
  const double gp = production.GetGpAt(t);
  const double wp = production.GetWpAt(t);
  const double gi = production.GetGiAt(t);
  const double wi = production.GetWiAt(t);
  const double bg = pvt.GetBg(m_dPressure);
  const double water = (wp - wi) * pvt.GetBw(m_dPressure);
  switch (ProjectFluid()) {
    case Fluid::oilWithGasCap:
    case Fluid::oilWithoutGasCap: {
      const double bo = pvt.GetBo(m_dPressure);
      const double rs = pvt.GetRs(m_dPressure);
      return np * (bo - rs * bg) + bg * (gp - gi) + water;
    }
    case Fluid::wetGas:
      return (pvt.GetCondensateGE() * np + gp - gi) * bg + water;
    case Fluid::dryGas:
      break;
  }
  return (gp - gi) * bg + water;
}

double CPressure::GetApparentOGIP(CVornCase& vornCase) const {
  const double expansion = GetEg(vornCase) + GetEfwg(vornCase);
  return expansion == 0.0 ? 0.0 : GetF(vornCase) / expansion;
}

double CPressure::GetApparentOOIP(CVornCase& vornCase) const {
  const Fluid fluid = ProjectFluid();
  if (!IsOil(fluid)) return 0.0;
  const double expansion =
      fluid == Fluid::oilWithGasCap ? GetTotalExpansion(vornCase) : GetEo(vornCase) + GetEfwo(vornCase);
  return expansion == 0.0 ? 0.0 : GetF(vornCase) / expansion;
}
