// The aquifer constants from the physical data, by flow model and geometry, and the report
// values derived from them. Powers go through the guarded power, so a member left at -1 (not
// entered) squares to 0; a divisor that counts as zero gives no value.
#include <cmath>
#include <initializer_list>

#include "model/aquifer/aquifer_influx.h"
#include "model/common/analysis_kind.h"
#include "model/common/guarded_quotient.h"
#include "model/common/numerics.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "fluidprops/units.h"

namespace vorn::model {

namespace {

constexpr double kPi = 3.141592654;
using quarlo::kRoundedCubicFeetPerBarrel;

bool AnyNoValue(std::initializer_list<double> values) {
  for (double v : values)
    if (!HasValue(v)) return true;
  return false;
}

bool LargeUnits() {
  const CVornDoc* doc = GetProjectDoc();
  return !doc || doc->GetVolumeType() == 0;
}

// U and J are kept in millions (large units) or thousands (small units).
double ScaledDown(double v) { return !HasValue(v) ? v : v / (LargeUnits() ? 1e6 : 1e3); }
double ScaledUp(double v) { return !HasValue(v) ? v : v * (LargeUnits() ? 1e6 : 1e3); }

double Square(double x) { return GuardedPow(x, 2.0); }

// ln rD, no value where it has none.
double LogRD(double rD) { return rD > 0.0 && HasValue(rD) ? std::log(rD) : kNoValue; }

double Fraction(double angle) { return angle / 360.0; }

double UnscaledU(int model, int geometry, double ct, double phi, double h, double re, double ro, double theta,
                 double w, double l, double k, double mu, double rD) {
  const bool radial = geometry == CAquiferData::kRadial;
  const bool linear = geometry == CAquiferData::kLinear;
  const bool bottom = geometry == CAquiferData::kBottomwater;
  if (!radial && !linear && !bottom) return kNoValue;
  switch (model) {
    case CAquiferData::kUnsteadyState:
      if (linear) return AnyNoValue({phi, ct, h, w, l}) ? kNoValue : phi * ct * h * w * l / kRoundedCubicFeetPerBarrel;
      if (AnyNoValue({phi, ct, h, ro, theta})) return kNoValue;
      return 1.119 * phi * ct * h * Square(ro) * Fraction(theta);
    case CAquiferData::kSchilthuisSteadyState: {
      if (linear) return AnyNoValue({k, w, h, mu, l}) ? kNoValue : Quotient(0.001127 * k * w * h, mu * l);
      if (bottom) {
        if (AnyNoValue({ro, k, theta, mu, h})) return kNoValue;
        return Quotient(0.0035405 * Square(ro) * k * Fraction(theta), mu * h);
      }
      const double lnRD = LogRD(rD);
      if (AnyNoValue({k, h, theta, mu, lnRD})) return kNoValue;
      return Quotient(0.00708 * k * h * Fraction(theta), mu * lnRD);
    }
    case CAquiferData::kFetkovichSteadyState:
    case CAquiferData::kFetkovichPseudoSteadyState:
    case CAquiferData::kPot:
      if (linear) return AnyNoValue({w, l, h, phi, ct}) ? kNoValue : w * l * h * phi * ct / kRoundedCubicFeetPerBarrel;
      if (radial) {
        if (AnyNoValue({phi, h, ct, rD, ro, theta})) return kNoValue;
        return kPi * phi * h * ct * (Square(rD) - 1.0) * Square(ro) * Fraction(theta) / kRoundedCubicFeetPerBarrel;
      }
      if (model != CAquiferData::kPot || AnyNoValue({re, h, phi, ct, theta})) return kNoValue;
      return kPi * Square(re) * h * phi * ct * Fraction(theta) / kRoundedCubicFeetPerBarrel;
    default:
      return kNoValue;
  }
}

}  // namespace

double CalcAquiferU(int flowModel, int geometry, double cw, double cfAquifer, double porosity, double thickness,
                    double outerRadius, double innerRadius, double angle, double width, double length,
                    double permeability, double viscosity, double rD) {
  const double ct = AnyNoValue({cw, cfAquifer}) ? kNoValue : cw + cfAquifer;
  return ScaledDown(UnscaledU(flowModel, geometry, ct, porosity, thickness, outerRadius, innerRadius,
                              angle, width, length, permeability, viscosity, rD));
}

double CalcAquiferJ(int flowModel, int geometry, double permeability, double viscosity, double rD, double thickness,
                    double width, double length, double angle) {
  const double k = permeability;
  const double mu = viscosity;
  const double h = thickness;
  const bool pseudoSteady = flowModel == CAquiferData::kFetkovichPseudoSteadyState;
  if (flowModel != CAquiferData::kFetkovichSteadyState && !pseudoSteady) return kNoValue;
  if (geometry == CAquiferData::kLinear) {
    if (AnyNoValue({k, h, width, mu, length})) return kNoValue;
    return ScaledDown(Quotient((pseudoSteady ? 0.003381 : 0.001127) * k * h * width, mu * length));
  }
  if (geometry != CAquiferData::kRadial) return kNoValue;
  const double lnRD = LogRD(rD);
  if (AnyNoValue({k, h, angle, mu, lnRD})) return kNoValue;
  return ScaledDown(Quotient(0.00708 * k * h * Fraction(angle), mu * (pseudoSteady ? lnRD - 0.75 : lnRD)));
}

double CalcAquiferRD(int geometry, double outerRadius, double innerRadius) {
  if (AnyNoValue({outerRadius, innerRadius})) return kNoValue;
  if (geometry != CAquiferData::kRadial && geometry != CAquiferData::kBottomwater) return kNoValue;
  return Quotient(outerRadius, innerRadius);
}

double CalcAquiferZD(double thickness, double innerRadius, double kvkh) {
  if (AnyNoValue({thickness, innerRadius, kvkh})) return kNoValue;
  const double divisor = innerRadius * std::sqrt(kvkh);
  if (!std::isfinite(divisor) || divisor == 0.0) return -1.0;
  return thickness / divisor;
}

double CalcAquiferA(int geometry, int flowModel, double cw, double cfAquifer, double permeability, double porosity,
                    double viscosity, double innerRadius, double length) {
  if (flowModel != CAquiferData::kUnsteadyState) return kNoValue;
  const double radius = geometry == CAquiferData::kLinear ? length : innerRadius;
  if (AnyNoValue({cw, cfAquifer, permeability, porosity, viscosity, radius})) return kNoValue;
  const double ct = cw + cfAquifer;
  const double diffusion = porosity * viscosity * ct;
  if (geometry < CAquiferData::kRadial || geometry > CAquiferData::kBottomwater) return kNoValue;
  return Quotient(0.0063265 * permeability, Square(radius) * diffusion);
}

double CalcAquiferUFromData(const CVornCase& vornCase) {
  const CAquiferData& d = vornCase.GetAquiferData();
  const CReservoirData& rock = vornCase.GetReservoirData();
  const double rD = CalcAquiferRD(d.GetGeometry(), d.GetOuterRadius(), d.GetInnerRadius());
  return CalcAquiferU(d.GetFlowModel(), d.GetGeometry(), rock.GetCw(), rock.GetCfAquifer(), d.GetPorosity(),
                      d.GetAquiferThickness(), d.GetOuterRadius(), d.GetInnerRadius(), d.GetFlowAngle(), d.GetWidth(),
                      d.GetAquiferLength(), d.GetBrinePermeability(), d.GetBrineViscosity(), rD);
}

double GetAquiferU(const CVornCase& vornCase, int flag) {
  const CAquiferData& d = vornCase.GetAquiferData();
  if (flag == 0 || d.GetCalculateConstants()) return CalcAquiferUFromData(vornCase);
  return d.GetU();
}

double GetAquiferRD(const CVornCase& vornCase) {
  const CAquiferData& d = vornCase.GetAquiferData();
  if (vornCase.GetSensitivityOverride()) return d.GetRD();
  return CalcAquiferRD(d.GetGeometry(), d.GetOuterRadius(), d.GetInnerRadius());
}

double GetAquiferZD(const CVornCase& vornCase) {
  const CAquiferData& d = vornCase.GetAquiferData();
  if (vornCase.GetSensitivityOverride()) return d.GetZD();
  return CalcAquiferZD(d.GetAquiferThickness(), d.GetInnerRadius(), d.GetKvKh());
}

double GetAquiferJ(const CVornCase& vornCase) {
  const CAquiferData& d = vornCase.GetAquiferData();
  if (vornCase.GetSensitivityOverride()) return d.GetJ();
  const double rD = CalcAquiferRD(d.GetGeometry(), d.GetOuterRadius(), d.GetInnerRadius());
  return CalcAquiferJ(d.GetFlowModel(), d.GetGeometry(), d.GetBrinePermeability(), d.GetBrineViscosity(), rD,
                      d.GetAquiferThickness(), d.GetWidth(), d.GetAquiferLength(), d.GetFlowAngle());
}

double GetAquiferA(const CVornCase& vornCase) {
  const CAquiferData& d = vornCase.GetAquiferData();
  if (vornCase.GetSensitivityOverride()) return d.GetA();
  const CReservoirData& rock = vornCase.GetReservoirData();
  return CalcAquiferA(d.GetGeometry(), d.GetFlowModel(), rock.GetCw(), rock.GetCfAquifer(), d.GetBrinePermeability(),
                      d.GetPorosity(), d.GetBrineViscosity(), d.GetInnerRadius(), d.GetAquiferLength());
}

double GetAquiferTotalCompressibility(const CVornCase& vornCase) {
  if (!vornCase.GetAquiferData().IsActive()) return kNoValue;
  const CReservoirData& rock = vornCase.GetReservoirData();
  return rock.GetCw() + rock.GetCfAquifer();
}

double GetInitialAquiferWater(const CVornCase& vornCase) {
  const CAquiferData& d = vornCase.GetAquiferData();
  if (!d.IsActive()) return kNoValue;
  const double u = GetAquiferU(vornCase, 1);
  const double ct = GetAquiferTotalCompressibility(vornCase);
  const double rD = GetAquiferRD(vornCase);
  const bool radial = d.GetGeometry() == CAquiferData::kRadial;
  const bool linear = d.GetGeometry() == CAquiferData::kLinear;
  if (AnyNoValue({u, ct}) || (radial && !HasValue(rD))) return kNoValue;
  CGuardedQuotient divide;
  double water = kNoValue;
  switch (d.GetFlowModel()) {
    case CAquiferData::kUnsteadyState:
      if (radial) water = divide(Square(rD) - 1.0, ct) * 0.5 * u;
      if (linear) water = divide(u, ct);
      break;
    case CAquiferData::kSchilthuisSteadyState: {
      const double flow = divide(d.GetPorosity() * d.GetBrineViscosity(), d.GetBrinePermeability());
      if (radial && HasValue(LogRD(rD)))
        water = LogRD(rD) * Square(d.GetInnerRadius()) * (Square(rD) - 1.0) * flow * 78.74 * u;
      if (linear) water = Square(d.GetAquiferLength()) * flow * 158.02781289506953 * u;
      break;
    }
    case CAquiferData::kFetkovichSteadyState:
    case CAquiferData::kFetkovichPseudoSteadyState:
      if (radial || linear) water = divide(u, ct);
      break;
    default:
      break;
  }
  water = divide.Result(water);
  if (!HasValue(water)) return kNoValue;
  return LargeUnits() ? water : water * 0.001;
}

double GetAquiferProductivityIndex(const CVornCase& vornCase) {
  const CAquiferData& d = vornCase.GetAquiferData();
  if (!d.IsActive()) return kNoValue;
  const bool radial = d.GetGeometry() == CAquiferData::kRadial;
  const bool linear = d.GetGeometry() == CAquiferData::kLinear;
  if (!radial && !linear) return kNoValue;
  const double u = GetAquiferU(vornCase, 1);
  switch (d.GetFlowModel()) {
    case CAquiferData::kUnsteadyState: {
      const double a = GetAquiferA(vornCase);
      if (AnyNoValue({u, a})) return kNoValue;
      if (linear) return ScaledUp(3.0 * u * a);
      const double lnRD = LogRD(GetAquiferRD(vornCase));
      return !HasValue(lnRD) ? kNoValue : ScaledUp(Quotient(u * a, lnRD - 0.75));
    }
    case CAquiferData::kSchilthuisSteadyState:
      return ScaledUp(u);
    case CAquiferData::kFetkovichSteadyState:
    case CAquiferData::kFetkovichPseudoSteadyState:
      return ScaledUp(GetAquiferJ(vornCase));
    default:
      return kNoValue;
  }
}

double GetAnalysisAquiferU(const CVornCase& vornCase, const IAnalysisAquiferValues* analysis, int kind) {
  using K = EAnalysisKind;
  // The kinds without an aquifer term.
  if (kind < KindId(K::kOGIPPoverZWaterOut) || IsKindBetween(kind, K::kOOIPHO, K::kOHIPTehrani) ||
      kind >= KindId(K::kOOIPSills))
    return 0.0;
  if (IsKindOneOf(kind, {K::kOGIPCaret, K::kOOIPCaret, K::kOOIPGasCapCaret}))
    return analysis ? analysis->GetCaretU() : kNoValue;
  if (IsKindOneOf(kind, {K::kOGIPUHO, K::kOOIPUHO, K::kOOIPUHOMspec}))
    return analysis ? analysis->GetSlope() : kNoValue;
  if (IsKindOneOf(kind, {K::kOGIPUTehrani, K::kOOIPUTehrani, K::kOOIPUTehraniMspec, K::kOHIPUTehrani}))
    return analysis ? analysis->GetFittedU() : kNoValue;
  return GetAquiferU(vornCase, 0);
}

}  // namespace vorn::model
