// The CARET terms: aquifer factors, pore volume, E-CARET term and U.
#include "analyses/caret_terms.h"

#include <cmath>
#include <initializer_list>

#include "model/aquifer/aquifer_data.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/checks/project_kind.h"
#include "model/common/numerics.h"
#include "model/engine/step.h"

namespace vorn::analyses {

namespace {

using vorn::model::HasValue;
using vorn::model::kNoValue;
using vorn::model::Quotient;

// The aquifer data a factor reads; a size the user did not enter has no value.
struct CCaretInputs {
  int model;
  int geometry;
  double ct, phi, hr, ha, ro, re, lr, la, k, mu;

  explicit CCaretInputs(const CVornCase& vornCase) {
    const CAquiferData& d = vornCase.GetAquiferData();
    const CReservoirData& rock = vornCase.GetReservoirData();
    model = d.GetFlowModel();
    geometry = d.GetGeometry();
    const double cw = rock.GetCw();
    const double cfa = rock.GetCfAquifer();
    ct = HasValue(cw) && HasValue(cfa) ? cw + cfa : kNoValue;
    phi = Entered(d.GetPorosity());
    hr = Entered(d.GetReservoirThickness());
    ha = Entered(d.GetAquiferThickness());
    ro = Entered(d.GetInnerRadius());
    re = Entered(d.GetOuterRadius());
    lr = Entered(d.GetReservoirLength());
    la = Entered(d.GetAquiferLength());
    k = Entered(d.GetBrinePermeability());
    mu = Entered(d.GetBrineViscosity());
  }

  static double Entered(double v) { return vorn::model::IsNotEntered(v) ? kNoValue : v; }
};

bool AllHaveValues(std::initializer_list<double> values) {
  for (double v : values)
    if (!HasValue(v)) return false;
  return true;
}

// n / d of inputs that all have values; no value otherwise or for a zero divisor.
double Ratio(std::initializer_list<double> inputs, double n, double d) {
  return AllHaveValues(inputs) ? Quotient(n, d) : kNoValue;
}

double LogOf(double rD) { return HasValue(rD) && rD > 0.0 ? std::log(rD) : kNoValue; }

bool IsFetkovich(int model) {
  return model == CAquiferData::kFetkovichSteadyState || model == CAquiferData::kFetkovichPseudoSteadyState;
}

// ct ha La / (hr Lr): the linear pot aquifer, which the linear unsteady-state model takes too.
double LinearPot(const CCaretInputs& a) { return Ratio({a.ct, a.ha, a.la, a.hr, a.lr}, a.ct * a.ha * a.la, a.hr * a.lr); }

// 2 ct ha / hr.
double UnsteadyState(const CCaretInputs& a) { return Ratio({a.ct, a.ha, a.hr}, 2.0 * a.ct * a.ha, a.hr); }

// ct ha / hr (rD² - 1).
double RadialPot(const CCaretInputs& a, double rD) {
  return Ratio({a.ct, a.ha, a.hr, rD}, a.ct * a.ha * (rD * rD - 1.0), a.hr);
}

bool KnownGeometry(int geometry) {
  return geometry == CAquiferData::kRadial || geometry == CAquiferData::kLinear ||
         geometry == CAquiferData::kBottomwater;
}

// ca of the Schilthuis model: 0.0127, 0.006238 and 0.006327063.
double SchilthuisCa(const CCaretInputs& a, double rD) {
  if (a.geometry == CAquiferData::kRadial) {
    const double lnRD = LogOf(rD);
    return Ratio({a.k, a.ro, lnRD, a.mu, a.phi, a.ha, a.hr}, 0.0127 * a.k * a.ha, a.ro * a.ro * lnRD * a.mu * a.phi * a.hr);
  }
  if (a.geometry == CAquiferData::kLinear)
    return Ratio({a.k, a.mu, a.phi, a.la, a.ha, a.lr, a.hr}, 0.006238 * a.k * a.ha, a.mu * a.phi * a.la * a.lr * a.hr);
  return Ratio({a.k, a.mu, a.ha, a.hr}, 0.006327063 * a.k, a.mu * a.ha * a.hr);
}

// cu of the Schilthuis model: 0.1265 and 0.06327; the bottomwater one has no mu or phi.
double SchilthuisCu(const CCaretInputs& a, double rD) {
  if (a.geometry == CAquiferData::kRadial) {
    const double lnRD = LogOf(rD);
    return Ratio({a.k, a.ro, lnRD, a.mu, a.phi, a.ha, a.hr}, 0.1265 * a.k * a.ha, a.ro * a.ro * lnRD * a.hr * a.mu * a.phi);
  }
  if (a.geometry == CAquiferData::kLinear)
    return Ratio({a.la, a.lr, a.k, a.ha, a.hr, a.mu, a.phi}, 0.06327 * a.k * a.ha, a.la * a.lr * a.hr * a.mu * a.phi);
  return Ratio({a.k, a.ha, a.hr}, 0.06327 * a.k, a.ha * a.hr);
}

// The bottomwater pot: ct ha re² / (ro² hr) in ca, ct ha rD² / hr in cu.
double BottomPotCa(const CCaretInputs& a) {
  return Ratio({a.ct, a.ha, a.re, a.ro, a.hr}, a.ct * a.ha * a.re * a.re, a.ro * a.ro * a.hr);
}

double BottomPotCu(const CCaretInputs& a) {
  const double rD = vorn::model::CalcAquiferRD(a.geometry, a.re, a.ro);
  return Ratio({a.ct, a.ha, a.hr, rD}, a.ct * a.ha * rD * rD, a.hr);
}

// What the two factors share; radialRD is the rD of the radial Schilthuis and pot forms.
double Factor(const CCaretInputs& a, double radialRD, double (*schilthuis)(const CCaretInputs&, double),
              double (*bottomPot)(const CCaretInputs&)) {
  if (IsFetkovich(a.model)) return 0.0;
  if (!KnownGeometry(a.geometry)) return kNoValue;
  const bool linear = a.geometry == CAquiferData::kLinear;
  switch (a.model) {
    case CAquiferData::kUnsteadyState:
      return linear ? LinearPot(a) : UnsteadyState(a);
    case CAquiferData::kSchilthuisSteadyState:
      return schilthuis(a, radialRD);
    case CAquiferData::kPot:
      if (a.geometry == CAquiferData::kRadial) return RadialPot(a, radialRD);
      return linear ? LinearPot(a) : bottomPot(a);
    default:
      return kNoValue;
  }
}

}  // namespace

double GetCaretAquiferFactor(const CVornCase& vornCase) {
  return Factor(CCaretInputs(vornCase), vorn::model::GetAquiferRD(vornCase), SchilthuisCa, BottomPotCa);
}

double GetCaretUFactor(const CVornCase& vornCase) {
  const CCaretInputs a(vornCase);
  return Factor(a, vorn::model::CalcAquiferRD(CAquiferData::kRadial, a.re, a.ro), SchilthuisCu, BottomPotCu);
}

double GetCaretPoreVolume(CVornCase& vornCase, double hcip) {
  if (!HasValue(hcip)) return kNoValue;
  const CReservoirData& rock = vornCase.GetReservoirData();
  CPVTData& pvt = vornCase.GetPVTData();
  const double pi = rock.GetInitialPressure();
  if (!vorn::model::IsBlackOilProject()) {
    const double bgi = pvt.GetBg(pi);
    return HasValue(bgi) ? Quotient(hcip * bgi, 1.0 - rock.GetSwg()) : kNoValue;
  }
  const double boi = pvt.GetBo(pi);
  const double m = vorn::model::HasGasCapProject() ? vornCase.GetMRatio() : 0.0;
  const double oilZone = Quotient(1.0, 1.0 - rock.GetSwo());
  const double gasCap = Quotient(m, 1.0 - rock.GetSog() - rock.GetSwg());
  if (!AllHaveValues({boi, oilZone, gasCap})) return kNoValue;
  return hcip * boi * (oilZone + gasCap);
}

double GetEcaretTerm(CVornCase& vornCase, const CApparentOHIPStep& step) {
  if (!vornCase.GetAquiferData().IsActive()) return 0.0;
  const double ca = GetCaretAquiferFactor(vornCase);
  const double unitPoreVolume = GetCaretPoreVolume(vornCase, 1.0);
  const double expansion = vorn::model::IsBlackOilProject() ? step.totalOilExpansion
                                                            : vorn::model::SumOfValues(step.Eg, step.Efwg);
  if (!AllHaveValues({ca, unitPoreVolume, step.influxSum, expansion})) return kNoValue;
  return ca * unitPoreVolume * step.influxSum + expansion;
}

double GetCaretU(CVornCase& vornCase, double slope) {
  const double poreVolume = GetCaretPoreVolume(vornCase, slope);
  const double cu = GetCaretUFactor(vornCase);
  return AllHaveValues({poreVolume, cu}) && std::isfinite(poreVolume * cu) ? poreVolume * cu : kNoValue;
}

}  // namespace vorn::analyses
