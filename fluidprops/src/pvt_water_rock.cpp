// Water properties (volume factor, gas solubility, compressibility, viscosity), oil and water
// surface tension, rock compressibility, total compressibility and the geopressure correction.
#include <cmath>

#include "correlation_helpers.h"
#include "fluidprops/pvt_correlations.h"
#include "fluidprops/pvt_math.h"

using quarlo::GuardedExp;
using quarlo::GuardedPow;
using quarlo::InterpolateTable;

namespace {

// a + b T + c T^2 with the guarded square.
double Quadratic(double a, double b, double c, double T) { return a + b * T + c * GuardedPow(T, 2); }

// Gould's gas solubility in water, scf/bbl: rows are pressures, columns temperatures.
constexpr double kGouldPressures[5] = {14.7, 200, 1000, 3000, 10000};
constexpr double kGouldTemperatures[4] = {80, 160, 220, 340};
constexpr double kGouldRsw[5][4] = {
    {0, 0, 0, 0}, {2.2, 1.5, 1.5, 1.0}, {10.3, 7.4, 6.6, 8.9}, {20.7, 15.5, 16.3, 25.1}, {36.9, 31.0, 34.0, 56.9},
};

// Percent of the dead-oil surface tension left at a pressure.
constexpr double kOilTensionPressures[8] = {0, 200, 400, 600, 1000, 1400, 2200, 2800};
constexpr double kOilTensionPercent[8] = {100, 86, 73, 63, 48, 37, 20, 12};
// Water surface tension at 74 and 280 degrees F.
constexpr double kWaterTensionPressures[10] = {0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
constexpr double kWaterTension74[10] = {75, 63, 59, 57, 54, 52, 52, 51, 50, 49};
constexpr double kWaterTension280[10] = {53, 46, 40, 33, 26, 21, 21, 22, 23, 24};

// Newman's rock compressibility: log10(Cf x 1e6) = a + b porosity on [low, high).
struct NewmanLine {
  double low, high, a, b;
};
struct NewmanRock {
  const NewmanLine* lines;
  int count;
  bool closedAbove;  // the last interval includes its upper end
};
constexpr NewmanLine kNewman0[] = {
    {0.02, 0.05, 1.668, -9.558},  {0.05, 0.073, 1.604, -8.275}, {0.073, 0.1, 1.47, -6.442},
    {0.1, 0.128, 1.376, -5.499},  {0.128, 0.15, 1.277, -4.723}, {0.15, 0.175, 1.115, -3.643},
    {0.175, 0.2, 0.9122, -2.486}, {0.2, 0.23, 0.6931, -1.39},
};
constexpr NewmanLine kNewman1[] = {
    {0.22, 0.244, -0.638, 7.927},
    {0.224, 0.283, 0.1794, 4.586},
    {0.283, 0.33, 0.5774, 3.179},
};
constexpr NewmanLine kNewman2[] = {{0.05, 0.35, 1.426, -0.9146}};
constexpr NewmanLine kNewman3[] = {
    {0.02, 0.038, 1.668, -9.558},   {0.038, 0.083, 1.561, -6.759},  {0.083, 0.115, 1.397, -4.781},
    {0.115, 0.158, 1.237, -3.394},  {0.158, 0.214, 0.9762, -1.749}, {0.214, 0.257, 0.7706, -0.7874},
    {0.257, 0.33, 0.6594, -0.3549},
};
constexpr NewmanRock kNewmanRocks[4] = {
    {kNewman0, 8, false}, {kNewman1, 3, false}, {kNewman2, 1, true}, {kNewman3, 7, false}};

}  // namespace

// Gould, T.L.: "Vertical two-phase steam-water flow in geothermal wells", JPT (Aug. 1974).
int CPVTCorrelations::Bw_Gould(double T, double P, double& Bw) {
  if (P < 0.0) return 2;
  if (T < 0.0 || T > 400.0) return 1;
  const double dT = T - 60.0;
  Bw = 1.0 + 0.00012 * dT + 0.000001 * dT * dT - 3.33e-6 * P;  // an ordinary square below 60 F too
  return 0;
}

// Dodson, C.R. and Standing, M.B.: "Pressure-volume-temperature and solubility relations for
// natural-gas-water mixtures", Drill. & Prod. Prac., API (1944).
int CPVTCorrelations::Bw_DodsonStanding(double S, double T, double P, int saturated, double& Bw) {
  Bw = 0.0;
  double A, B, C;
  if (saturated != 0) {
    A = Quadratic(0.9911, 6.35e-5, 8.5e-7, T);
    B = Quadratic(-1.093e-6, -3.497e-9, 4.57e-12, T);
    C = Quadratic(-5e-11, 6.429e-13, -1.43e-15, T);
  } else {
    A = Quadratic(0.9947, 5.8e-6, 1.02e-6, T);
    B = Quadratic(-4.228e-6, 1.8376e-8, -6.77e-11, T);
    C = Quadratic(1.3e-10, -1.3855e-12, 4.285e-15, T);
  }
  double salinityFactor = 1.0;
  if (S > 0.0) {
    const double dT = T - 60.0;
    salinityFactor =
        1.0 + S * (5.1e-8 * P + (5.47e-6 - 1.95e-10 * P) * dT + (-3.23e-8 + 8.5e-13 * P) * GuardedPow(dT, 2));
  }
  Bw = (A + B * P + C * GuardedPow(P, 2)) * salinityFactor;
  return 0;
}

// Gould (1974), as Bw_Gould.
int CPVTCorrelations::Rsw_Gould(double P, double T, double& Rsw, CString* /*message*/) {
  double atTemperature[5];
  for (int row = 0; row < 5; ++row) atTemperature[row] = InterpolateTable(kGouldTemperatures, kGouldRsw[row], 4, T);
  Rsw = InterpolateTable(kGouldPressures, atTemperature, 5, P);
  return 0;
}

// Dodson and Standing (1944), as Bw_DodsonStanding.
int CPVTCorrelations::Rsw_DodsonStanding(double S, double T, double P, double& Rsw) {
  const double A = Quadratic(2.12, 0.00345, -0.0000359, T);
  const double B = Quadratic(0.0107, -0.0000526, 1.48e-7, T);
  const double C = Quadratic(-8.75e-7, 3.9e-9, -1.02e-11, T);
  Rsw = (A + B * P + C * GuardedPow(P, 2)) * (1.0 - (0.0753 - 0.000173 * T) * S);
  return 0;
}

// McCain, W.D.: "The Properties of Petroleum Fluids", 2nd ed., PennWell (1990).
int CPVTCorrelations::Rsw_McCain(double S, double T, double P, double& Rsw) {
  const double T2 = GuardedPow(T, 2), T3 = GuardedPow(T, 3), T4 = GuardedPow(T, 4);
  const double A = 8.15839 - 0.0612265 * T + 0.000191663 * T2 - 2.1654e-7 * T3;
  const double B = 0.0101021 - 0.0000744241 * T + 3.05553e-7 * T2 - 2.94883e-10 * T3;
  const double C = (9.02505 - 0.130237 * T + 0.000853425 * T2 - 2.34122e-6 * T3 + 2.37049e-9 * T4) * 1e-7;
  Rsw = (A + B * P + C * GuardedPow(P, 2)) * GuardedPow(10.0, -0.0840655 * S * GuardedPow(T, -0.285854));
  return 0;
}

// Dodson and Standing (1944), as Bw_DodsonStanding.
int CPVTCorrelations::Cw_DodsonStanding(double S, double T, double P, int gasMethod, double& Cw) {
  Cw = 0.0;
  const double pure =
      (3.8546 - 0.000134 * P + (-0.01052 + 4.77e-7 * P) * T + (3.9267e-5 - 8.8e-10 * P) * GuardedPow(T, 2)) / 1e6;
  double Rsw = 0.0;
  if (gasMethod == 1) {
    Rsw_DodsonStanding(0.0, T, P, Rsw);
  } else if (gasMethod == 2) {
    Rsw_McCain(0.0, T, P, Rsw);
  }
  double salinityFactor = 1.0;
  if (S != 0.0) {
    salinityFactor =
        1.0 + GuardedPow(S, 0.7) * (-0.052 + 0.00027 * T - 1.14e-6 * GuardedPow(T, 2) + 1.121e-9 * GuardedPow(T, 3));
  }
  Cw = pure * (1.0 + 0.0089 * Rsw) * salinityFactor;
  return 0;
}

// Van Wingen, N.: "Viscosity of air, water, natural gas, crude oil and its associated gases at
// oil-field temperatures and pressures", Secondary Recovery of Oil in the United States, API (1950).
int CPVTCorrelations::Uw_Wingen(double T, double& visc) {
  visc = GuardedExp(1.003 - 0.01479 * T + 0.00001982 * GuardedPow(T, 2));
  return 0;
}

// The salinity factor after Numbere, D., Brigham, W.E. and Standing, M.B.: "Correlations for
// physical properties of petroleum reservoir brines", Stanford Univ. (1977).
int CPVTCorrelations::Uw_HP(double S, double T, double P, double& visc) {
  static constexpr double a[8] = {-7.419242,   -0.29721,   -0.1155286,  -0.008685635,
                                  0.001094098, 0.00439993, 0.002520658, 0.0005218684};
  const double Tc = (T - 32.0) / 1.8;
  const double Tk = Tc + 273.15;
  // Saturation pressure: the sum takes ordinary powers, x is negative above 65 degrees C.
  const double x = 0.65 - 0.01 * Tc;
  double sum = 0.0;
  for (int i = 7; i >= 0; --i) sum = sum * x + a[i];
  const double PsBar = 22088.0 * GuardedExp((374.136 - Tc) / Tk * sum) / 100.0;
  const double Pbar = P / 14.50377377;
  const double pure =
      0.02414 * GuardedPow(10.0, 247.8 / (Tk - 140.0)) * (1.0 + (Pbar - PsBar) * 1.0467e-6 * (Tk - 305.0));
  double salinityFactor = 1.0;
  if (S > 0.0) {  // Numbere
    salinityFactor = 1.0 - 0.00187 * GuardedPow(S, 0.5) + 0.000218 * GuardedPow(S, 2.5) +
                     (GuardedPow(Tk, 0.5) - 0.0135 * Tk) * (0.00276 * S - 0.000344 * GuardedPow(S, 1.5));
  }
  visc = pure * salinityFactor;
  return 0;
}

// Oil by Baker, O. and Swerdloff, W.: "Finding surface tension of hydrocarbon liquids",
// Oil & Gas J. (Jan. 2, 1956).
int CPVTCorrelations::Surf_T(double API, double T, double P, double oil, double water, int, int, double& oilTension,
                             double& waterTension, double& liquidTension, CString* /*message*/) {
  oilTension = 0.0;
  waterTension = 0.0;
  if (oil != 0.0) {  // Baker and Swerdloff
    const double s68 = 39.0 - 0.2571 * API;
    const double s100 = 37.5 - 0.2571 * API;
    double dead = s68 - (T - 68.0) * (s68 - s100) / 32.0;
    if (T <= 68.0) dead = s68;
    if (T >= 100.0) dead = s100;
    oilTension = dead * InterpolateTable(kOilTensionPressures, kOilTensionPercent, 8, P) / 100.0;
  }
  if (water != 0.0) {
    const double w74 = InterpolateTable(kWaterTensionPressures, kWaterTension74, 10, P);
    const double w280 = InterpolateTable(kWaterTensionPressures, kWaterTension280, 10, P);
    waterTension = w74 - (w74 - w280) * (T - 74.0) / 206.0;
    if (T < 74.0) waterTension = w74;
    if (T > 280.0) waterTension = w280;
  }
  liquidTension = oil * oilTension + water * waterTension;
  return 0;
}

// Newman, G.H.: "Pore-volume compressibility of consolidated, friable, and unconsolidated
// reservoir rocks under hydrostatic loading", JPT (Feb. 1973).
int CPVTCorrelations::Cf_Newman(double porosity, int rockType, double& Cf) {
  Cf = 0.0;
  if (rockType < 0 || rockType > 3) return 1;
  const NewmanRock& rock = kNewmanRocks[rockType];
  for (int i = 0; i < rock.count; ++i) {
    const NewmanLine& line = rock.lines[i];
    const bool last = i == rock.count - 1;
    const bool below = (rock.closedAbove && last) ? porosity <= line.high : porosity < line.high;
    if (porosity >= line.low && below) {
      Cf = GuardedPow(10.0, line.a + line.b * porosity) / 1e6;
      return 1;
    }
  }
  return 1;  // a porosity outside every interval of the rock type: no compressibility (0)
}

// Hall, H.N.: "Compressibility of reservoir rocks", Trans. AIME 198 (1953).
int CPVTCorrelations::Cf_Hall(double porosity, double& Cf) {
  Cf = 1.87e-6 * GuardedPow(porosity, -0.415);
  return 1;
}

int CPVTCorrelations::Ct(double So, double Sw, double Sg, double Co, double Cw, double Cg, double Cf, double& total) {
  total = So / 100.0 * Co + Sw / 100.0 * Cw + Sg / 100.0 * Cg + Cf;
  return 1;
}

int CPVTCorrelations::GeoPresCorrection(double value, double Pi, double P, double Swi, double Cw, double Cf,
                                        double& corrected, int& failed, int) {
  if (P > Pi) {
    failed = 1;
    return 0;
  }
  failed = 0;
  corrected = value * (1.0 - (Pi - P) * (Cw * Swi + Cf) / (1.0 - Swi));
  return 1;
}
