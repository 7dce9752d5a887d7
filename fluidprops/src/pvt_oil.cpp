// Oil properties: solution gas-oil ratio and bubble point, the separator-gas gravity
// correction, oil volume factor and compressibility, oil viscosity, flash conversion of
// differential-liberation data and the split of a producing GOR between the phases.
#include <algorithm>
#include <cmath>

#include "correlation_helpers.h"
#include "fluidprops/pvt_correlations.h"
#include "fluidprops/pvt_math.h"
#include "fluidprops/units.h"

using quarlo::GuardedExp;
using quarlo::GuardedPow;
using quarlo::InterpolateTable;
using quarlo::IsZeroDivisor;
using quarlo::kNoValue;
using quarlo::OilSpecificGravity;
using quarlo::RankineOf;

namespace {

// Separator-gas gravities below this are taken for unmeasured and replaced by kDefaultGasGravity.
constexpr double kLowestGasGravity = 0.56;
constexpr double kDefaultGasGravity = 0.7;

// Lasater's gas mole fraction against the bubble-point factor, and oil molecular weight
// against API gravity.
constexpr double kLasaterFactor[17] = {0.17, 0.3, 0.43, 0.58, 0.75, 0.94, 1.19, 1.47, 1.74,
                                       2.1,  2.7, 3.29, 3.8,  4.3,  4.9,  5.7,  6.7};
constexpr double kLasaterGasFraction[17] = {0.05, 0.1,  0.15, 0.2,  0.25, 0.3,  0.35, 0.4, 0.45,
                                            0.5,  0.55, 0.6,  0.65, 0.7,  0.75, 0.8,  0.85};
constexpr double kLasaterAPI[10] = {5, 13, 19, 24, 28, 33, 38, 44, 52, 70};
constexpr double kLasaterMolWeight[10] = {600, 500, 450, 400, 350, 300, 250, 200, 150, 100};

// Lasater, J.A.: "Bubble point pressure correlation", Trans. AIME 213 (1958).
void Lasater(double P, double T, double SG, double API, double GOR, double& Rs, double& Pb) {
  const double go = OilSpecificGravity(API);
  const double pf = SG * P / RankineOf(T);
  double yg = 0.85;
  if (pf < 0.17) {
    yg = 0.2941 * pf;
  } else if (pf <= 6.7) {
    yg = InterpolateTable(kLasaterFactor, kLasaterGasFraction, 17, pf);
  }
  const double Mo = API < 51.1 ? InterpolateTable(kLasaterAPI, kLasaterMolWeight, 10, API) : 6084.0 / (API - 5.9);
  Rs = 132755.0 * go * yg / (Mo * (1.0 - yg));
  const double v = GOR * Mo / (132800.0 * go);
  const double ygb = v / (v + 1.0);
  Pb = InterpolateTable(kLasaterGasFraction, kLasaterFactor, 17, ygb) * RankineOf(T) / SG;
}

// Standing, M.B.: "A pressure-volume-temperature correlation for mixtures of California oils
// and gases", Drill. & Prod. Prac., API (1947).
void Standing(double P, double T, double SG, double API, double GOR, double& Rs, double& Pb) {
  const double C = GuardedPow(10.0, 0.0125 * API - 0.00091 * T);
  Rs = SG * GuardedPow(P * C / 18.0, 1.205);
  Pb = 18.0 * GuardedPow(GOR / SG, 0.83) / C;
}

// Vasquez, M. and Beggs, H.D.: "Correlations for fluid physical property prediction", JPT (June 1980).
void VasquezBeggs(double P, double T, double sg100, double API, double GOR, double& Rs, double& Pb) {
  const bool light = API > 30.0;
  const double C1 = light ? 56.06 : 27.64;
  const double C2 = light ? 1.187 : 1.0937;
  const double C3 = light ? 10.393 : 11.172;
  const double E = GuardedPow(10.0, C3 * API / RankineOf(T));
  Rs = sg100 * GuardedPow(P, C2) * E / C1;
  Pb = GuardedPow(C1 * GOR / (sg100 * E), 1.0 / C2);
}

// Glaso, O.: "Generalized pressure-volume-temperature correlations", JPT (May 1980).
// Fails (false) where the pressure function under the square root is negative, above about
// 19,280 psia.
bool Glaso(double P, double T, double SG, double API, double GOR, double& Rs, double& Pb) {
  const double radicand = 5.17967 - 1.20872 * std::log10(P);
  if (radicand < 0.0) return false;
  const double s = GuardedPow(radicand, 0.5);
  const double pbStar = GuardedPow(10.0, (1.7447 - s) / 0.60436);
  Rs = SG * GuardedPow(pbStar * GuardedPow(API, 0.989) / GuardedPow(T, 0.172), 1.22549);
  const double y = std::log10(GuardedPow(GOR / SG, 0.816) * GuardedPow(T, 0.172) / GuardedPow(API, 0.989));
  const double base = 0.60436 * y - 1.7447;  // negative for nearly every oil: an ordinary square
  Pb = GuardedPow(10.0, (5.17967 - base * base) / 1.20872);
  return true;
}

// Kartoatmodjo, T. and Schmidt, Z.: "Large data bank improves crude physical property
// correlations", Oil & Gas J. (July 4, 1994).
void KartoatmodjoSchmidt(double P, double T, double sg100, double API, double GOR, double& Rs, double& Pb) {
  const bool light = API > 30.0;
  const double C1 = light ? 0.0315 : 0.05958;
  const double C2 = light ? 0.7587 : 0.7972;
  const double C3 = light ? 1.0937 : 1.0014;
  const double C4 = light ? 11.2895 : 13.1405;
  const double E = GuardedPow(10.0, C4 * API / RankineOf(T));
  const double gasTerm = C1 * GuardedPow(sg100, C2) * E;
  Rs = gasTerm * GuardedPow(P, C3);
  Pb = GuardedPow(GOR / gasTerm, 1.0 / C3);
}

// Saturated Bo by Kartoatmodjo-Schmidt (1994), Standing (1947), Glaso (1980) or Vasquez-Beggs (1980).
// Oil volume factor at a solution gas R, per method.
double SaturatedBo(OIL_FVF_COR method, double R, double T, double API, double SG, double sg100) {
  const double go = OilSpecificGravity(API);
  switch (method) {
    case OILFVF_KARTOATMODJO_SCHMIDT: {
      const double F = GuardedPow(R, 0.755) * GuardedPow(sg100, 0.25) * GuardedPow(go, -1.5) + 0.45 * T;
      return 0.98498 + 0.0001 * GuardedPow(F, 1.5);
    }
    case OILFVF_STANDING: {
      const double F = R * GuardedPow(SG / go, 0.5) + 1.25 * T;
      return 0.972 + 0.000147 * GuardedPow(F, 1.175);
    }
    case OILFVF_GLASO: {
      const double logF = std::log10(R * GuardedPow(SG / go, 0.526) + 0.968 * T);
      return 1.0 + GuardedPow(10.0, -6.58511 + 2.91329 * logF - 0.27683 * GuardedPow(logF, 2));
    }
    default: {  // Vasquez-Beggs
      const bool light = API > 30.0;
      const double a = light ? 1.1e-5 : 1.751e-5;
      const double b = light ? 1.337e-9 : -1.8106e-8;
      const double c = API * (T - 60.0) / sg100;
      return 1.0 + 0.000467 * R + c * a + c * R * b;
    }
  }
}

int RswByMethod(RSW_COR method, double salinity, double T, double P, double& Rsw) {
  switch (method) {
    case RSW_GOULD:
      return CPVTCorrelations::Rsw_Gould(P, T, Rsw, nullptr);
    case RSW_DODSON_STANDING:
      return CPVTCorrelations::Rsw_DodsonStanding(salinity, T, P, Rsw);
    case RSW_MCCAIN:
      return CPVTCorrelations::Rsw_McCain(salinity, T, P, Rsw);
    default:
      return 1;
  }
}

}  // namespace

int CPVTCorrelations::Calc_SG_100(int method, double SG, double Psep, double Tsep, double API, double& sg100) {
  if (SG < kLowestGasGravity) SG = kDefaultGasGravity;
  const double pressureTerm = std::log10(Psep / 114.7);
  switch (method) {
    case 0:
      sg100 = SG * (1.0 + 5.912e-5 * API * Tsep * pressureTerm);
      break;
    case 1:
      sg100 = SG * (1.0 + 0.1595 * GuardedPow(API, 0.4078) * GuardedPow(Tsep, -0.2466) * pressureTerm);
      break;
    default:
      sg100 = SG;
      break;
  }
  return 0;
}

int CPVTCorrelations::Rs_Pb_Calc(RS_PB_COR method, double P, double T, double SG, double Psep, double Tsep, double API,
                                 double GOR, double& Rs, double& sg100, double& Pb, CString* /*message*/) {
  if (SG < kLowestGasGravity) SG = kDefaultGasGravity;
  sg100 = SG;
  switch (method) {
    case RSPB_LASATER:
      Lasater(P, T, SG, API, GOR, Rs, Pb);
      return 0;
    case RSPB_STANDING:
      Standing(P, T, SG, API, GOR, Rs, Pb);
      return 0;
    case RSPB_VASQUEZ_BEGGS:
      Calc_SG_100(0, SG, Psep, Tsep, API, sg100);
      VasquezBeggs(P, T, sg100, API, GOR, Rs, Pb);
      return 0;
    case RSPB_GLASO:
      return Glaso(P, T, SG, API, GOR, Rs, Pb) ? 0 : 1;
    case RSPB_KARTOATMODJO_SCHMIDT:
      Calc_SG_100(1, SG, Psep, Tsep, API, sg100);
      KartoatmodjoSchmidt(P, T, sg100, API, GOR, Rs, Pb);
      return 0;
    default:
      return 1;
  }
}

int CPVTCorrelations::Bo_Co_Calc(OIL_FVF_COR method, double T, double P, double API, double SG, double sg100, double Pb,
                                 double Rsb, double Rs, int, int, double& Co, double& Bo) {
  if (P < 14.7) return 1;
  if (method < OILFVF_VASQUEZ_BEGGS || method > OILFVF_KARTOATMODJO_SCHMIDT) return 1;
  const bool saturated = P < Pb;
  if (saturated) {
    Bo = SaturatedBo(method, Rs, T, API, SG, sg100);
    if (method != OILFVF_KARTOATMODJO_SCHMIDT) Co = 0.0;
  } else {
    if (method == OILFVF_KARTOATMODJO_SCHMIDT) {
      Co = 6.8257e-5 * GuardedPow(Rs, 0.5002) * GuardedPow(API, 0.3613) * GuardedPow(T, 0.76606) / P;
    } else {
      Co = (5.0 * Rs - 1433.0 + 17.2 * T - 1180.0 * sg100 + 12.61 * API) / (100000.0 * P);
    }
    Bo = SaturatedBo(method, Rsb, T, API, SG, sg100) * GuardedExp((Pb - P) * Co);
  }
  if (Bo < 1.0) Bo = 1.0;
  return 0;
}

// Dead oil by Glaso (1980) or Beggs, H.D. and Robinson, J.R.: "Estimating the viscosity of crude
// oil systems", JPT (Sept. 1975); live oil by Beggs-Robinson; above Pb by Vasquez-Beggs (1980).
int CPVTCorrelations::Uo_Calc(OIL_VIS_COR method, double T, double API, double Rs, double P, double Pb,
                              double& deadVisc, double& visc) {
  if (method == OILVIS_GLASO) {
    deadVisc = 3.141e10 * GuardedPow(T, -3.444) * GuardedPow(std::log10(API), 10.313 * std::log10(T) - 36.447);
  } else {
    deadVisc = GuardedPow(10.0, GuardedPow(10.0, 3.0324 - 0.02023 * API) / GuardedPow(T, 1.163)) - 1.0;
  }
  visc = 10.715 * GuardedPow(Rs + 100.0, -0.515) * GuardedPow(deadVisc, 5.44 * GuardedPow(Rs + 150.0, -0.338));
  if (P > Pb) {
    const double m = 2.6 * GuardedPow(P, 1.187) * GuardedPow(10.0, -3.9e-5 * P - 5.0);
    visc *= GuardedPow(P / Pb, m);
  }
  return 0;
}

int CPVTCorrelations::LIQVIS(OIL_VIS_COR method, double T, double API, double Rs, double P, double Pb, int, int,
                             double& deadVisc, double& oilVisc, double& waterVisc) {
  const int status = Uo_Calc(method, T, API, Rs, P, Pb, deadVisc, oilVisc);
  if (status != 0) return status;
  return Uw_Wingen(T, waterVisc);
}

int CPVTCorrelations::Liq_Vis(OIL_VIS_COR oilMethod, WTR_VIS_COR waterMethod, double oil, double water, double T,
                              double API, double Rs, double P, double Pb, double salinity, int, int, double& deadVisc,
                              double& oilVisc, double& waterVisc) {
  oilVisc = 1.0;
  waterVisc = 1.0;
  if (oil > 0.0) {
    const int status = Uo_Calc(oilMethod, T, API, Rs, P, Pb, deadVisc, oilVisc);
    if (status != 0) return status;
  }
  if (water <= 0.0) return 0;
  switch (waterMethod) {
    case WTRVIS_VAN_WINGEN:
      return Uw_Wingen(T, waterVisc);
    case WTRVIS_HP:
      return Uw_HP(salinity, T, P, waterVisc);
    default:
      return 1;
  }
}

int CPVTCorrelations::Calc_LiqFVF(OIL_FVF_COR oilMethod, WTR_FVF_COR waterMethod, double oil, double water, double T,
                                  double P, double API, double SG, double sg100, double Pb, double Rsb, double Rs,
                                  double salinity, int saturated, int, int, double& Co, double& Bo, double& Bw) {
  Bo = 1.0;
  Bw = 1.0;
  if (oil > 0.0) {
    const int status = Bo_Co_Calc(oilMethod, T, P, API, SG, sg100, Pb, Rsb, Rs, 0, 0, Co, Bo);
    if (status != 0) return status;
  }
  if (water <= 0.0) return 0;
  switch (waterMethod) {
    case WTRFVF_GOULD:
      return Bw_Gould(T, P, Bw);
    case WTRFVF_DODSON_STANDING:
      return Bw_DodsonStanding(salinity, T, P, saturated, Bw);
    default:
      return 1;
  }
}

double CPVTCorrelations::CalcRsFromRsb(double RsDiff, double FlashBob, double FlashRsb, double DiffBob,
                                       double DiffRsb) {
  if (IsZeroDivisor(DiffBob)) return kNoValue;
  return FlashRsb - (DiffRsb - RsDiff) * FlashBob / DiffBob;
}

double CPVTCorrelations::CalcBoFromBob(double BoDiff, double FlashBob, double DiffBob) {
  if (IsZeroDivisor(DiffBob)) return kNoValue;
  return BoDiff * FlashBob / DiffBob;
}

int CPVTCorrelations::Calc_Rs_Pb(RS_PB_COR method, RSW_COR waterMethod, double P, double T, double SG, double Psep,
                                 double Tsep, double API, double oil, double water, double /*gas*/, double GOR,
                                 double salinity, double& Rs, double& Rsw, double& Sgdg, double& Sgfg, double& sg100,
                                 double& Pb, CString* message) {
  Rs = 0.0;
  Rsw = 0.0;
  Sgdg = Sgfg = sg100 = SG;
  Pb = 14.7;
  if (GOR <= 0.0 || oil <= 0.0) return 0;

  if (Rs_Pb_Calc(method, P, T, SG, Psep, Tsep, API, GOR, Rs, sg100, Pb, message) != 0) return 1;
  if (Rs < 0.0) Rs = 0.0;
  if (GOR <= Rs) {  // all the gas is in solution
    Rs = GOR;
    Sgdg = Sgfg = SG;
    Rsw = 0.0;
    return 0;
  }
  if (water > 0.0 && RswByMethod(waterMethod, salinity, T, P, Rsw) != 0) return 1;
  if (oil * Rs + water * Rsw >= GOR * oil) {  // the water takes the rest
    Rsw = (GOR * oil - oil * Rs) / water;
    Sgdg = Sgfg = SG;
    return 0;
  }
  Sgdg = std::max({(API + 12.5) / 50.0 - 3.5715e-6 * API * Rs, kLowestGasGravity, SG});
  const double freeGravity = (0.0764 * GOR * oil * SG - 0.0764 * Sgdg * (oil * Rs + water * Rsw)) /
                             (0.0764 * (oil * (GOR - Rs) - water * Rsw));
  Sgfg = std::min(std::max(freeGravity, kLowestGasGravity), SG);
  return 0;
}
