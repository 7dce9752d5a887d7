// The gas deviation factor at reduced temperature and pressure by Hall-Yarborough,
// Beggs-Brill, Dranchuk-Purvis-Robinson, Gopal and Dranchuk-Abou-Kassem.
#include <algorithm>
#include <cmath>

#include "dak_zfactor.h"
#include "fluidprops/pvt_correlations.h"
#include "fluidprops/pvt_math.h"
#include "fluidprops/units.h"
#include "zfactor_iteration.h"

using quarlo::GuardedExp;
using quarlo::GuardedPow;
using quarlo::IsZeroDivisor;
using quarlo::kMaxEvaluations;
using quarlo::kMaxRootEvaluations;
using quarlo::kTolerance;
using quarlo::RankineOf;

namespace {

struct GopalRow {
  double A, B, C, D;
};

// [pressure band][temperature band]
constexpr GopalRow kGopal[3][4] = {
    {{1.6643, -2.2114, -0.3647, 1.4385},
     {0.5222, -0.8511, -0.0364, 1.0490},
     {0.1391, -0.2988, 0.0007, 0.9969},
     {0.0295, -0.0825, 0.0009, 0.9967}},
    {{-1.3570, 1.4942, 4.6315, -4.7009},
     {0.1717, -0.3232, 0.5869, 0.1229},
     {0.0984, -0.2053, 0.0621, 0.8580},
     {0.0211, -0.0527, 0.0127, 0.9549}},
    {{-0.3278, 0.4752, 1.8223, -1.9036},
     {-0.2521, 0.3871, 1.6087, -1.6635},
     {-0.0284, 0.0625, 0.4714, -0.0011},
     {0.0041, 0.0039, 0.0607, 0.7927}},
};

// Gopal, V.N.: "Gas Z-factor equations developed for computer", Oil & Gas J. (Aug. 8, 1977).
// Gopal's equations above the low-pressure limit (the fallback of Hall-Yarborough and
// Beggs-Brill enters here).
double GopalBands(double Tpr, double Ppr) {
  if (Ppr > 5.4) {
    return Ppr * GuardedPow(0.711 + 3.66 * Tpr, -1.4667) - 1.637 / (0.319 * Tpr + 0.522) + 2.071;
  }
  int pressureBand = 2;
  if (Ppr <= 1.2 || (Ppr <= 1.4 && Tpr >= 1.08 && Tpr <= 1.19)) {
    pressureBand = 0;
  } else if (Ppr <= 2.8) {
    pressureBand = 1;
  }
  const int temperatureBand = Tpr <= 1.2 ? 0 : Tpr <= 1.4 ? 1 : Tpr <= 2.0 ? 2 : 3;
  const GopalRow& row = kGopal[pressureBand][temperatureBand];
  return Ppr * (row.A * Tpr + row.B) + row.C * Tpr + row.D;
}

double Gopal(double Tpr, double Ppr) { return Ppr < 0.199 ? 1.0 : GopalBands(Tpr, Ppr); }

// Hall-Yarborough and Dranchuk-Purvis-Robinson balance a pressure term (A Ppr, 0.27 Ppr)
// against a density polynomial. Their residual is tested against the tolerance scaled by
// that term when it is below 1: at low pressure the whole residual is smaller than 0.0001,
// and an absolute test would take the first iterate, whatever its density.
double ResidualTolerance(double pressureTerm) { return kTolerance * std::min(1.0, std::fabs(pressureTerm)); }

// Where Newton's method leaves its range or does not converge, the root of the residual f
// in the variable from 0 up, at a positive pressure term (f(0) < 0): the upper end widens
// from hi until f turns positive. 1 when there is nothing to bracket (pressure at or below 0).
template <class F>
int BisectFromZero(F&& f, double hi, double limit, double& root) {
  if (!(f(0.0) < 0.0)) return 1;
  for (int step = 0; step < 60 && !(f(hi) > 0.0) && hi < limit; ++step) hi = std::min(2.0 * hi, limit);
  if (!(f(hi) > 0.0)) return 1;
  root = quarlo::BisectRoot(f, 0.0, hi);
  return 0;
}

// Hall, K.R. and Yarborough, L.: "A new equation of state for Z-factor calculations",
// Oil & Gas J. (June 18, 1973).
int HallYarborough(double Tpr, double Ppr, double& z) {
  const double t = Tpr <= 1.01 ? 1.0 : 1.0 / Tpr;
  const double A = 0.06125 * t * GuardedExp(-1.2 * GuardedPow(1.0 - t, 2));
  const double B = t * (14.76 - 9.76 * t + 4.58 * GuardedPow(t, 2));
  const double C = t * (90.7 - 242.2 * t + 42.4 * GuardedPow(t, 2));
  const double D = 2.18 + 2.82 * t;
  if (IsZeroDivisor(Ppr)) {  // no density: the ideal gas (the quotient below would be 0/0)
    z = 1.0;
    return 0;
  }
  const auto residual = [&](double y) {
    const double y2 = GuardedPow(y, 2), y3 = GuardedPow(y, 3), y4 = GuardedPow(y, 4);
    return -A * Ppr + (y + y2 + y3 - y4) / GuardedPow(1.0 - y, 3) - B * y2 + C * GuardedPow(y, D);
  };
  const double tolerance = ResidualTolerance(A * Ppr);
  double y = 0.001;
  for (int evaluation = 0; evaluation < kMaxRootEvaluations; ++evaluation) {
    if (y > 1.0) y = 0.6;
    if (y <= 0.0) break;  // near the critical temperature the step can overshoot below no density
    const double F = residual(y);
    if (std::fabs(F) <= tolerance) {
      z = A * Ppr / y;
      return 0;
    }
    const double y2 = GuardedPow(y, 2), y3 = GuardedPow(y, 3), y4 = GuardedPow(y, 4);
    const double dF = (1.0 + 4.0 * y + 4.0 * y2 - 4.0 * y3 + y4) / GuardedPow(1.0 - y, 4) - 2.0 * B * y +
                      C * D * GuardedPow(y, D - 1.0);
    y -= F / dF;
  }
  // The residual grows without bound towards full packing, y = 1.
  if (BisectFromZero(residual, 1.0 - 1e-12, 1.0 - 1e-12, y) == 0) {
    z = A * Ppr / y;
    return 0;
  }
  z = 1.0;
  return 1;
}

// Beggs, H.D. and Brill, J.P.: "A study of two-phase flow in inclined pipes", JPT (May 1973).
int BeggsBrill(double Tpr, double Ppr, double& z) {
  if (Tpr < 1.2 || Tpr > 2.4) {
    z = GopalBands(Tpr, Ppr);
    return 0;
  }
  const double A = 1.39 * GuardedPow(Tpr - 0.92, 0.5) - 0.36 * Tpr - 0.101;
  const double B = (0.62 - 0.23 * Tpr) * Ppr + (0.066 / (Tpr - 0.86) - 0.037) * GuardedPow(Ppr, 2) +
                   0.32 * GuardedPow(Ppr, 6) / GuardedPow(10.0, 9.0 * (Tpr - 1.0));
  const double C = 0.132 - 0.32 * std::log10(Tpr);
  const double D = GuardedPow(10.0, 0.3106 - 0.49 * Tpr + 0.1824 * GuardedPow(Tpr, 2));
  z = A + (1.0 - A) * GuardedExp(-B) + C * GuardedPow(Ppr, D);
  return 0;
}

// Dranchuk, P.M., Purvis, R.A. and Robinson, D.B.: "Computer calculation of natural gas
// compressibility factors using the Standing and Katz correlation", Inst. of Petroleum, IP 74-008 (1974).
int DranchukPurvisRobinson(double Tpr, double Ppr, double& z) {
  const double Tpr2 = GuardedPow(Tpr, 2);
  const double c3 = 0.5353 * Tpr - 0.6123;
  const double c2 = 0.3151 * Tpr - 1.0467 - 0.5783 / Tpr2;
  const double c7 = 0.6816 / Tpr2;
  if (IsZeroDivisor(Ppr)) {
    z = 1.0;
    return 0;
  }
  const auto residual = [&](double r) {
    const double r2 = GuardedPow(r, 2), r3 = GuardedPow(r, 3);
    return 0.06423 * GuardedPow(r, 6) + c3 * r3 + c2 * r2 + Tpr * r +
           c7 * r3 * (1.0 + 0.6845 * r2) * GuardedExp(-0.6845 * r2) - 0.27 * Ppr;
  };
  const double tolerance = ResidualTolerance(0.27 * Ppr);
  double r = 0.27 * Ppr / Tpr;
  for (int evaluation = 0; evaluation < kMaxEvaluations; ++evaluation) {
    const double F = residual(r);
    if (std::fabs(F) <= tolerance && r > 0.0) {
      z = 0.27 * Ppr / (r * Tpr);
      return 0;
    }
    const double r2 = GuardedPow(r, 2);
    const double dF = 0.38538 * GuardedPow(r, 5) + 3.0 * c3 * r2 + 2.0 * c2 * r + Tpr +
                      c7 * r2 * (3.0 + 0.6845 * r2 * (3.0 - 1.369 * r2)) * GuardedExp(-0.6845 * r2);
    r -= F / dF;
  }
  // Near the critical temperature the iteration can circle its root; the r^6 term makes the
  // residual positive at a high enough density.
  if (BisectFromZero(residual, 1.0, 1e6, r) == 0) {
    z = 0.27 * Ppr / (r * Tpr);
    return 0;
  }
  z = 1.0;
  return 1;
}

}  // namespace

int CPVTCorrelations::Zfactor(ZFAC_COR method, double T, double P, double Tpc, double Ppc, double& z) {
  if (Tpc <= 0.0) return 1;
  const double Tpr = RankineOf(T) / Tpc;
  const double Ppr = P / Ppc;
  switch (method) {
    case ZFAC_HALL_YARBOROUGH:
      return HallYarborough(Tpr, Ppr, z);
    case ZFAC_BEGGS_BRILL:
      return BeggsBrill(Tpr, Ppr, z);
    case ZFAC_DRANCHUK_PURVIS_ROBINSON:
      return DranchukPurvisRobinson(Tpr, Ppr, z);
    case ZFAC_GOPAL:
      z = Gopal(Tpr, Ppr);
      return 0;
    case ZFAC_DRANCHUK_ABOU_KASSEM:
      return quarlo::DakZfactor(Tpr, Ppr, z);
    default:
      return 5;
  }
}

int CPVTCorrelations::Zfactors(ZFAC_COR method, double T, std::span<const double> P, double Tpc, double Ppc,
                               std::span<double> z) {
  if (Tpc <= 0.0) return 1;
  if (method == ZFAC_DRANCHUK_ABOU_KASSEM) return quarlo::DakZfactors(RankineOf(T) / Tpc, P, Ppc, z);
  int status = 0;
  for (std::size_t i = 0; i < std::min(P.size(), z.size()); ++i) {
    const int each = Zfactor(method, T, P[i], Tpc, Ppc, z[i]);
    if (status == 0) status = each;
  }
  return status;
}

int CPVTCorrelations::Zfactor(ZFAC_COR method, double T, double P, double SG, GAS_TYPE type, double H2S, double CO2,
                              double N2, double& z) {
  double Tpc = 0.0, Ppc = 0.0;
  const int status = TCPC(T, P, SG, type, H2S, CO2, N2, Tpc, Ppc);
  if (status != 0) return status;
  return Zfactor(method, T, P, Tpc, Ppc, z);
}
