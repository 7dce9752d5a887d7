// Gas viscosity (Lee, Gonzalez and Eakin), the gas equivalent of condensate, the well-stream
// gas gravity and the water content of natural gas.
#include <cmath>

#include "correlation_helpers.h"
#include "fluidprops/pvt_correlations.h"
#include "fluidprops/pvt_math.h"
#include "fluidprops/units.h"

using quarlo::GuardedExp;
using quarlo::GuardedPow;
using quarlo::OilSpecificGravity;
using quarlo::RankineOf;

namespace {

double CondensateMolWeight(double API) { return 5954.0 / (API - 8.811); }

}  // namespace

// Lee, A.L., Gonzalez, M.H. and Eakin, B.E.: "The viscosity of natural gases", JPT (Aug. 1966).
int CPVTCorrelations::Ug_Lee(ZFAC_COR method, GAS_TYPE type, double T, double SG, double P, double z, double& visc) {
  if (method != ZFAC_TABLE && Zfactor(method, T, P, SG, type, 0.0, 0.0, 0.0, z) != 0) return 1;
  const double Ta = RankineOf(T);
  const double M = 29.0 * SG;
  const double K = (9.4 + 0.02 * M) * GuardedPow(Ta, 1.5) / (209.0 + 19.0 * M + Ta);
  const double X = 3.5 + 986.0 / Ta + 0.01 * M;
  const double Y = 2.4 - 0.2 * X;
  const double density = P * M / (10.72 * z * Ta) / 62.4;  // g/cm3
  visc = K * GuardedExp(X * GuardedPow(density, Y)) / 10000.0;
  return 0;
}

int CPVTCorrelations::Gas_Vis(GAS_VIS_COR viscMethod, ZFAC_COR zMethod, double gas, double T, double SG, double P, int,
                              int, double& visc) {
  if (gas <= 0.0) return 0;
  if (viscMethod != GASVIS_LEE) return 1;
  return Ug_Lee(zMethod, GAS_GRAVITY_LINEAR, T, SG, P, 1.0, visc);
}

int CPVTCorrelations::GASVIS(double T, double SG, double P, int, int, double& visc) {
  return Ug_Lee(ZFAC_HALL_YARBOROUGH, GAS_GRAVITY_LINEAR, T, SG, P, 1.0, visc);
}

void CPVTCorrelations::CondGE(double API, double Psc, double& GE) {
  const double molesPerVolume = OilSpecificGravity(API) / CondensateMolWeight(API);
  GE = molesPerVolume * DENS_WATER * CF_PER_BBL * R * (60.0 + R_MINUS_F) / (1000.0 * Psc);
}

void CPVTCorrelations::CondToGasFactor(double API, double& GE) { CondGE(API, 14.65, GE); }

void CPVTCorrelations::CorrectSG(double API, double SG, double ratio, double& wellStreamSG) {
  const double go = OilSpecificGravity(API);
  wellStreamSG = (ratio * SG + 4602.0 * go) / (ratio + 133316.0 * go / CondensateMolWeight(API));
}

double CPVTCorrelations::CalcWaterContent(double SGw, double T, double P) {
  const double logT = std::log10(T);
  const double A = GuardedPow(10.0, 0.9122342 - 3.928744 * logT + 1.733591 * GuardedPow(logT, 2));
  const double B = GuardedPow(10.0, 6.69449 - 3083.87 / (T + 459.6));
  const double salinity = ((SGw - 1.0) / 6.95e-7) / 10000.0;  // weight percent
  return (47459.261443493335 * A / P + B) * (1.0 - 0.00492 * salinity - 0.00017672 * GuardedPow(salinity, 2)) /
         350.20755;
}
