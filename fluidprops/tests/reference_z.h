#pragma once
// A second transcription of the published Z-factor methods (Hall-Yarborough, Beggs-Brill,
// Dranchuk-Purvis-Robinson, Gopal, Dranchuk-Abou-Kassem), written apart from the library for
// its reference values, at reduced temperature and pressure.
#include <algorithm>
#include <cmath>

#include "correlation_checks.h"
#include "fluidprops/pvt_correlations.h"

namespace vorn::fluidprops::testing {
namespace zref {

struct Gopal4 {
  double a, b, c, d;
};
// Rows by pressure band 1 to 3, each with temperature bands 1 to 4.
inline constexpr Gopal4 kGopalRows[12] = {
    {1.6643, -2.2114, -0.3647, 1.4385}, {0.5222, -0.8511, -0.0364, 1.0490}, {0.1391, -0.2988, 0.0007, 0.9969},
    {0.0295, -0.0825, 0.0009, 0.9967},  {-1.3570, 1.4942, 4.6315, -4.7009}, {0.1717, -0.3232, 0.5869, 0.1229},
    {0.0984, -0.2053, 0.0621, 0.8580},  {0.0211, -0.0527, 0.0127, 0.9549},  {-0.3278, 0.4752, 1.8223, -1.9036},
    {-0.2521, 0.3871, 1.6087, -1.6635}, {-0.0284, 0.0625, 0.4714, -0.0011}, {0.0041, 0.0039, 0.0607, 0.7927},
};

inline double GopalAboveLowPressure(double Tpr, double Ppr) {
  if (Ppr > 5.4) return Ppr * std::pow(0.711 + 3.66 * Tpr, -1.4667) - 1.637 / (0.319 * Tpr + 0.522) + 2.071;
  int p = 3;
  if (Ppr <= 1.2) {
    p = 1;
  } else if (Ppr <= 1.4 && 1.08 <= Tpr && Tpr <= 1.19) {
    p = 1;
  } else if (Ppr <= 2.8) {
    p = 2;
  }
  int t = 4;
  if (Tpr <= 1.2) {
    t = 1;
  } else if (Tpr <= 1.4) {
    t = 2;
  } else if (Tpr <= 2.0) {
    t = 3;
  }
  const Gopal4& g = kGopalRows[(p - 1) * 4 + (t - 1)];
  return Ppr * (g.a * Tpr + g.b) + g.c * Tpr + g.d;
}

inline double Gopal(double Tpr, double Ppr) { return Ppr < 0.199 ? 1.0 : GopalAboveLowPressure(Tpr, Ppr); }

inline double BeggsBrill(double Tpr, double Ppr) {
  if (Tpr < 1.2 || Tpr > 2.4) return GopalAboveLowPressure(Tpr, Ppr);
  const double A = 1.39 * std::sqrt(Tpr - 0.92) - 0.36 * Tpr - 0.101;
  const double B = (0.62 - 0.23 * Tpr) * Ppr + (0.066 / (Tpr - 0.86) - 0.037) * Ppr * Ppr +
                   0.32 * std::pow(Ppr, 6) / std::pow(10.0, 9.0 * (Tpr - 1.0));
  const double C = 0.132 - 0.32 * std::log10(Tpr);
  const double D = std::pow(10.0, 0.3106 - 0.49 * Tpr + 0.1824 * Tpr * Tpr);
  return A + (1.0 - A) * std::exp(-B) + C * std::pow(Ppr, D);
}

// Hall-Yarborough and Dranchuk-Abou-Kassem iterate until they converge, within this many
// evaluations; DPR stops after 25.
inline constexpr int kRootEvaluations = 200;

// Where Newton's method fails, the root of f between lo (f < 0) and hi (f > 0) by bisection.
template <class F>
double BisectedRoot(F&& f, double lo, double hi) {
  for (int n = 0; n < 200; ++n) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    (f(mid) < 0.0 ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// The Hall-Yarborough and DPR residuals are taken against 1e-4 times their pressure term
// when that term is below 1 (the library's mend of the absolute test).
inline double Tolerance(double pressureTerm) { return 1e-4 * std::min(1.0, pressureTerm); }

inline double HyResidual(double y, double A, double B, double C, double D, double Ppr) {
  return -A * Ppr + (y + y * y + y * y * y - y * y * y * y) / std::pow(1.0 - y, 3) - B * y * y + C * std::pow(y, D);
}

struct HyTerms {
  double A, B, C, D;
};
inline HyTerms HallYarboroughTerms(double Tpr) {
  const double t = Tpr <= 1.01 ? 1.0 : 1.0 / Tpr;
  return {0.06125 * t * std::exp(-1.2 * (1.0 - t) * (1.0 - t)), 14.76 * t - 9.76 * t * t + 4.58 * t * t * t,
          90.7 * t - 242.2 * t * t + 42.4 * t * t * t, 2.18 + 2.82 * t};
}

inline int HallYarborough(double Tpr, double Ppr, double& z) {
  if (Ppr == 0.0) {
    z = 1.0;
    return 0;
  }
  const HyTerms k = HallYarboroughTerms(Tpr);
  double y = 0.001;
  for (int n = 1; n <= kRootEvaluations; ++n) {
    if (y > 1.0) y = 0.6;
    if (y <= 0.0) break;
    const double F = HyResidual(y, k.A, k.B, k.C, k.D, Ppr);
    if (std::fabs(F) <= Tolerance(k.A * Ppr)) {
      z = k.A * Ppr / y;
      return 0;
    }
    const double dF = (1.0 + 4.0 * y + 4.0 * y * y - 4.0 * y * y * y + y * y * y * y) / std::pow(1.0 - y, 4) -
                      2.0 * k.B * y + k.C * k.D * std::pow(y, k.D - 1.0);
    y = y - F / dF;
  }
  y = BisectedRoot([&](double v) { return HyResidual(v, k.A, k.B, k.C, k.D, Ppr); }, 0.0, 1.0 - 1e-12);
  z = k.A * Ppr / y;
  return 0;
}

// Powers of a density that Newton's method can take negative are guarded, as in the library.
inline double DprResidual(double r, double Tpr, double Ppr) {
  const double T2 = Tpr * Tpr;
  const double r2 = RefPow(r, 2);
  return 0.06423 * RefPow(r, 6) + (0.5353 * Tpr - 0.6123) * RefPow(r, 3) + (0.3151 * Tpr - 1.0467 - 0.5783 / T2) * r2 +
         Tpr * r + (0.6816 / T2) * RefPow(r, 3) * (1.0 + 0.6845 * r2) * std::exp(-0.6845 * r2) - 0.27 * Ppr;
}

inline int Dpr(double Tpr, double Ppr, double& z) {
  if (Ppr == 0.0) {
    z = 1.0;
    return 0;
  }
  const double T2 = Tpr * Tpr;
  double r = 0.27 * Ppr / Tpr;
  for (int n = 1; n <= 25; ++n) {
    const double F = DprResidual(r, Tpr, Ppr);
    if (std::fabs(F) <= Tolerance(0.27 * Ppr)) {
      z = 0.27 * Ppr / (r * Tpr);
      return 0;
    }
    const double r2 = RefPow(r, 2);
    const double dF = 0.38538 * RefPow(r, 5) + 3.0 * (0.5353 * Tpr - 0.6123) * r2 +
                      2.0 * (0.3151 * Tpr - 1.0467 - 0.5783 / T2) * r + Tpr +
                      (0.6816 / T2) * r2 * (3.0 + 0.6845 * r2 * (3.0 - 1.369 * r2)) * std::exp(-0.6845 * r2);
    r = r - F / dF;
  }
  double hi = 1.0;
  while (DprResidual(hi, Tpr, Ppr) <= 0.0) hi *= 2.0;
  r = BisectedRoot([&](double v) { return DprResidual(v, Tpr, Ppr); }, 0.0, hi);
  z = 0.27 * Ppr / (r * Tpr);
  return 0;
}

struct DakCoefficients {
  double t, R1, R2, R3;
};
inline DakCoefficients Dak(double Tpr) {
  const double t = 1.0 / Tpr;
  return {t, 0.3265 - 1.07 * t - 0.5339 * std::pow(t, 3) + 0.01569 * std::pow(t, 4) - 0.05165 * std::pow(t, 5),
          0.5475 - 0.7361 * t + 0.1844 * t * t, 0.1056 * (-0.7361 * t + 0.1844 * t * t)};
}

// z - (right-hand side of the DAK equation) at density r.
inline double DakResidual(double z, double Tpr, double Ppr) {
  const DakCoefficients c = Dak(Tpr);
  const double r = 0.27 * Ppr / (z * Tpr);
  const double r2 = RefPow(r, 2);
  return z - (1.0 + c.R1 * r + c.R2 * r2 - c.R3 * RefPow(r, 5) +
              0.6134 * std::pow(c.t, 3) * r2 * (1.0 + 0.721 * r2) * std::exp(-0.721 * r2));
}

inline int DranchukAbouKassem(double Tpr, double Ppr, double& z) {
  const DakCoefficients c = Dak(Tpr);
  double zk = 1.0;
  for (int n = 1; n <= kRootEvaluations; ++n) {
    const double r = 0.27 * Ppr / (zk * Tpr);
    const double F = DakResidual(zk, Tpr, Ppr);
    const double r2 = RefPow(r, 2);
    const double dF =
        1.0 + (c.R1 * r + 2.0 * c.R2 * r2 - 5.0 * c.R3 * RefPow(r, 5)) / zk +
        (1.2268 * r2 / (std::pow(Tpr, 3) * zk)) * (1.0 + 0.721 * r2 - RefPow(0.721 * r2, 2)) * std::exp(-0.721 * r2);
    const double next = zk - F / dF;
    if (std::fabs(next - zk) <= 1e-4) {
      zk = next;
      break;
    }
    zk = next;
  }
  // Taken only where it solves the equation; otherwise bisection from a bracket around 1.
  if (zk > 0.0 && std::fabs(DakResidual(zk, Tpr, Ppr)) <= 1e-4) {
    z = zk;
    return 0;
  }
  double hi = 1.0;
  while (DakResidual(hi, Tpr, Ppr) <= 0.0) hi *= 2.0;
  double lo = 0.5 * hi;
  while (DakResidual(lo, Tpr, Ppr) >= 0.0) lo *= 0.5;
  z = BisectedRoot([&](double v) { return DakResidual(v, Tpr, Ppr); }, lo, hi);
  return 0;
}

inline int ByMethod(ZFAC_COR method, double Tpr, double Ppr, double& z) {
  switch (method) {
    case ZFAC_HALL_YARBOROUGH:
      return HallYarborough(Tpr, Ppr, z);
    case ZFAC_BEGGS_BRILL:
      z = BeggsBrill(Tpr, Ppr);
      return 0;
    case ZFAC_DRANCHUK_PURVIS_ROBINSON:
      return Dpr(Tpr, Ppr, z);
    case ZFAC_GOPAL:
      z = Gopal(Tpr, Ppr);
      return 0;
    default:
      return DranchukAbouKassem(Tpr, Ppr, z);
  }
}

}  // namespace zref

}  // namespace vorn::fluidprops::testing
