// Pseudo-critical properties from gas gravity or composition, gas gravity of a composition,
// the gas formation volume factor both ways and the gas compressibility.
#include <cmath>

#include "dak_terms.h"
#include "fluidprops/pvt_correlations.h"
#include "fluidprops/pvt_math.h"
#include "fluidprops/units.h"

using quarlo::GuardedExp;
using quarlo::GuardedPow;
using quarlo::IsZeroDivisor;
using quarlo::Quotient;
using quarlo::RankineOf;

namespace {

// ft3/scf per degree R and psia: 14.7 / 520.
constexpr double kBgPerRankinePsia = 0.02826923076923077;

bool Outside(double value, double low, double high) { return value < low || value > high; }

// Wichert, E. and Aziz, K.: "Calculate Z's for sour gases", Hydrocarbon Processing (May 1972).
// Wichert-Aziz correction of the mixture's pseudo-criticals for H2S and CO2 (fractions).
void SourGasCorrection(double Tmix, double Pmix, double yH2S, double yCO2, double& Tpc, double& Ppc) {
  const double acid = yCO2 + yH2S;
  const double e =
      120.0 * (GuardedPow(acid, 0.9) - GuardedPow(acid, 1.6)) + 15.0 * (GuardedPow(yH2S, 0.5) - GuardedPow(yH2S, 4));
  Tpc = Tmix - e;
  Ppc = Quotient(Pmix * (Tmix - e), Tmix + yH2S * (1.0 - yH2S) * e);
}

struct HydrocarbonCriticals {
  double t0, t1, t2;  // Tpc,hc = t0 + t1 g + t2 g^2
  double p0, p1, p2;  // Ppc,hc likewise
};

// Gravity types 1 to 3.
constexpr HydrocarbonCriticals kGravityCriticals[3] = {
    {169.2, 349.5, -74.0, 756.8, -131.0, -3.6},
    {187.0, 330.0, -71.5, 706.0, -51.7, -11.1},
    {168.0, 325.0, -12.5, 677.0, 15.0, -37.5},
};

struct Component {
  double Tc, Pc;
};

// Z and Bg once the pseudo-criticals are known (or their failure status).
int ZAndBg(ZFAC_COR method, double T, double P, int criticalsStatus, double Tpc, double Ppc, double& z, double& Bg) {
  int status = criticalsStatus;
  if (status == 0) status = CPVTCorrelations::Zfactor(method, T, P, Tpc, Ppc, z);
  Bg = Quotient(RankineOf(T) * z * kBgPerRankinePsia, P);
  return status;
}

}  // namespace

int CPVTCorrelations::TCPC(double T, double P, double SG, GAS_TYPE type, double H2S, double CO2, double N2, double& Tpc,
                           double& Ppc) {
  if (Outside(T, 0.0, 800.0)) return 2;
  if (Outside(P, 0.0, 20000.0)) return 3;
  if (Outside(SG, 0.55, 1.2)) return 4;
  if (type < GAS_GRAVITY_LINEAR || type > GAS_GRAVITY_NATURAL) return 5;
  if (type == GAS_GRAVITY_LINEAR) {
    Tpc = 169.0 + 314.0 * SG;
    Ppc = 708.75 - 57.5 * SG;
    return 0;
  }
  if (Outside(H2S, 0.0, 54.46)) return 6;
  if (Outside(CO2, 0.0, 73.85)) return 7;
  if (Outside(N2, 0.0, 81.81)) return 8;

  const double yH = H2S / 100.0, yC = CO2 / 100.0, yN = N2 / 100.0;
  const double f = 1.0 - yN - yC - yH;
  // Nothing but contaminants: there is no hydrocarbon gravity to correlate.
  if (f <= 0.0 || IsZeroDivisor(f)) return 9;
  const double g = (SG - 0.9672 * yN - 1.52 * yC - 1.177 * yH) / f;
  const HydrocarbonCriticals& hc = kGravityCriticals[type - 1];
  const double g2 = GuardedPow(g, 2);
  const double Thc = hc.t0 + hc.t1 * g + hc.t2 * g2;
  const double Phc = hc.p0 + hc.p1 * g + hc.p2 * g2;
  const double Tmix = 672.1 * yH + 547.6 * yC + 227.2 * yN + f * Thc;
  const double Pmix = 1306.0 * yH + 1071.0 * yC + 493.1 * yN + f * Phc;
  SourGasCorrection(Tmix, Pmix, yH, yC, Tpc, Ppc);
  return 0;
}

int CPVTCorrelations::CalcTcPcComposition(double N2, double CO2, double H2S, double C1, double C2, double C3,
                                          double iC4, double nC4, double iC5, double nC5, double C6, double C7,
                                          double C8, double C9, double C10plus, double& Tpc, double& Ppc) {
  static constexpr Component kCriticals[15] = {
      {227.27, 493.0}, {547.57, 1071.6}, {672.37, 1306.0}, {343.04, 667.8}, {549.76, 707.8},
      {665.68, 616.3}, {734.65, 529.1},  {765.32, 550.7},  {828.77, 490.4}, {845.37, 488.6},
      {913.37, 436.9}, {972.47, 396.8},  {1023.9, 360.6},  {1070.4, 332.0}, {1111.8, 304.0},
  };
  const double fractions[15] = {N2, CO2, H2S, C1, C2, C3, iC4, nC4, iC5, nC5, C6, C7, C8, C9, C10plus};
  double Tmix = 0.0, Pmix = 0.0;
  for (int i = 0; i < 15; ++i) {
    Tmix += fractions[i] * kCriticals[i].Tc;
    Pmix += fractions[i] * kCriticals[i].Pc;
  }
  SourGasCorrection(Tmix, Pmix, H2S, CO2, Tpc, Ppc);
  return 0;
}

void CPVTCorrelations::SPGG(double& C1, double& C2, double& C3, double& C4a, double& C4b, double& C5a, double& C5b,
                            double& C6, double& C7, double& H2S, double& CO2, double& N2, double& SG) {
  SG = 0.0;
  const double weight = C1 * 16.042 + C2 * 30.068 + C3 * 44.094 + (C4a + C4b) * 58.12 + (C5a + C5b) * 72.146 +
                        C6 * 86.172 + C7 * 100.198 + H2S * 34.08 + CO2 * 44.01 + N2 * 28.02;
  SG = weight / 100.0 / 28.966;
}

int CPVTCorrelations::Calc_Z_Bg(ZFAC_COR method, double gas, double T, double P, double SG, GAS_TYPE type, double H2S,
                                double CO2, double N2, double& z, double& Bg) {
  z = 1.0;
  Bg = 1.0;
  if (gas <= 0.0) return 0;
  double Tpc = 0.0, Ppc = 0.0;
  const int status = TCPC(T, P, SG, type, H2S, CO2, N2, Tpc, Ppc);
  return ZAndBg(method, T, P, status, Tpc, Ppc, z, Bg);
}

int CPVTCorrelations::Calc_Z_Bg(ZFAC_COR method, double gas, double T, double P, double SG, GAS_TYPE type, double CO2,
                                double H2S, double N2, double C1, double C2, double C3, double iC4, double nC4,
                                double iC5, double nC5, double C6, double C7, double C8, double C9, double C10plus,
                                double Tc, double Pc, double& z, double& Bg) {
  z = 1.0;
  Bg = 1.0;
  if (gas <= 0.0) return 0;
  double Tpc = Tc, Ppc = Pc;
  int status = 0;
  if (type == GAS_COMPOSITION) {
    status = CalcTcPcComposition(N2, CO2, H2S, C1, C2, C3, iC4, nC4, iC5, nC5, C6, C7, C8, C9, C10plus, Tpc, Ppc);
  } else if (type != GAS_STORED_TCPC) {
    status = TCPC(T, P, SG, type, H2S, CO2, N2, Tpc, Ppc);
  }
  return ZAndBg(method, T, P, status, Tpc, Ppc, z, Bg);
}

int CPVTCorrelations::Bg_Corr(double T, double P, double Psc, double z, double& Bg) {
  Bg = Quotient(Psc * z * (T + R_MINUS_F) * 1000.0, (60.0 + R_MINUS_F) * P * CF_PER_BBL);
  return 0;
}

int CPVTCorrelations::CalcZforBg(double T, double P, double Psc, double Bg, double& z) {
  z = Quotient(Bg * P * (60.0 + R_MINUS_F) * CF_PER_BBL, (T + R_MINUS_F) * Psc * 1000.0);
  return 0;
}

int CPVTCorrelations::Cg_Corr(double T, double P, double SG, GAS_TYPE type, double H2S, double CO2, double N2,
                              double& Cg) {
  Cg = 0.0;
  double Tpc = 0.0, Ppc = 0.0;
  const int criticalsStatus = TCPC(T, P, SG, type, H2S, CO2, N2, Tpc, Ppc);
  if (criticalsStatus != 0) return criticalsStatus;
  const double Tpr = (T + 459.7) / Tpc;
  const double Ppr = P / Ppc;
  double z = 1.0;
  if (Zfactor(ZFAC_DRANCHUK_ABOU_KASSEM, T, P, Tpc, Ppc, z) != 0) return 1;
  // At zero pressure the compressibility (about 1/P) is unbounded.
  if (IsZeroDivisor(Ppr)) return 1;
  const quarlo::DakTerms k(Tpr);
  const double r = 0.27 * Ppr / (z * Tpr);
  const double a = 0.721 * GuardedPow(r, 2);
  const double dzdr = k.R1 + 2.0 * k.R2 * r - 5.0 * k.R3 * GuardedPow(r, 4) +
                      (1.2268 * r / GuardedPow(Tpr, 3)) * (1.0 + a - GuardedPow(a, 2)) * GuardedExp(-a);
  Cg = (1.0 / Ppr - 0.27 / (GuardedPow(z, 2) * Tpr) * dzdr / (1.0 + (r / z) * dzdr)) / Ppc;
  return 0;
}
