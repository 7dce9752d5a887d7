// Field-specific oil methods: viscosity, volume factor and solution gas of the oils of three
// producing areas, from fitted equations and, for the first, laboratory data of three zones.
#include <cmath>

#include "fluidprops/pvt_correlations.h"
#include "fluidprops/pvt_math.h"

using quarlo::GuardedExp;
using quarlo::GuardedPow;

namespace {

struct BrixaRow {
  double A;  // viscosity parameter
  double Rs, Bo, P;
};

// Laboratory data as measured: six blocks, two per zone, pressures falling within a block.
constexpr BrixaRow kBrixa[87] = {
    {2.35, 680, 1.296, 5015},  // 0
    {2.5, 551, 1.252, 4015},   // 1
    {2.92, 429, 1.215, 3015},  // 2
    {3.17, 400, 1.196, 2815},  // 3
    {3.52, 371, 1.186, 2595},  // 4
    {3.72, 333, 1.173, 2315},  // 5
    {4.02, 295, 1.159, 2015},  // 6
    {4.42, 255, 1.146, 1715},  // 7
    {4.93, 216, 1.132, 1415},  // 8
    {5.78, 175, 1.118, 1115},  // 9
    {6.33, 134, 1.104, 815},   // 10
    {7.32, 92, 1.089, 515},    // 11
    {8.75, 48, 1.075, 215},    // 12
    {9.9, 31, 1.069, 115},     // 13
    {13.02, 0, 1.05, 15},      // 14
    {2.06, 698, 1.307, 5015},  // 15
    {2.39, 566, 1.257, 4015},  // 16
    {2.6, 500, 1.232, 3515},   // 17
    {2.81, 462, 1.217, 3215},  // 18
    {2.89, 410, 1.12, 2815},   // 19
    {3.06, 367, 1.184, 2515},  // 20
    {3.27, 329, 1.169, 2215},  // 21
    {3.52, 290, 1.154, 1915},  // 22
    {3.86, 250, 1.138, 1615},  // 23
    {4.33, 210, 1.123, 1315},  // 24
    {4.97, 170, 1.108, 1015},  // 25
    {5.77, 129, 1.093, 715},   // 26
    {6.88, 85, 1.077, 415},    // 27
    {8.51, 43, 1.055, 153},    // 28
    {11.74, 0, 1.033, 15},     // 29
    {0.51, 825, 1.333, 5015},  // 30
    {0.93, 670, 1.276, 4015},  // 31
    {1.79, 513, 1.219, 3015},  // 32
    {2.09, 455, 1.198, 2637},  // 33
    {2.32, 414, 1.182, 2364},  // 34
    {2.56, 376, 1.169, 2115},  // 35
    {2.8, 337, 1.154, 1865},   // 36
    {3.1, 299, 1.14, 1615},    // 37
    {3.38, 259, 1.125, 1365},  // 38
    {3.7, 221, 1.112, 1115},   // 39
    {4.1, 181, 1.097, 865},    // 40
    {4.58, 141, 1.083, 615},   // 41
    {5.3, 99, 1.067, 365},     // 42
    {6.8, 56, 1.049, 168},     // 43
    {9.14, 0, 1.01, 15},       // 44
    {0.68, 945, 1.45, 5015},   // 45
    {0.91, 767, 1.378, 4015},  // 46
    {1.46, 594, 1.308, 3015},  // 47
    {1.48, 585, 1.305, 2965},  // 48
    {1.63, 523, 1.281, 2615},  // 49
    {1.79, 468, 1.259, 2315},  // 50
    {1.95, 416, 1.24, 2015},   // 51
    {2.13, 363, 1.218, 1715},  // 52
    {2.36, 310, 1.199, 1415},  // 53
    {2.66, 257, 1.178, 1115},  // 54
    {2.99, 205, 1.158, 815},   // 55
    {3.62, 148, 1.134, 515},   // 56
    {4.54, 86, 1.107, 215},    // 57
    {5.45, 51, 1.088, 80},     // 58
    {6.76, 0, 1.057, 15},      // 59
    {1.2, 782, 1.341, 5015},   // 60
    {1.25, 640, 1.289, 4015},  // 61
    {2.43, 487, 1.234, 3015},  // 62
    {2.99, 418, 1.207, 2534},  // 63
    {3.31, 379, 1.193, 2265},  // 64
    {3.62, 342, 1.18, 2015},   // 65
    {3.94, 306, 1.167, 1765},  // 66
    {4.29, 269, 1.153, 1515},  // 67
    {4.67, 233, 1.14, 1265},   // 68
    {5.09, 194, 1.126, 1015},  // 69
    {5.63, 156, 1.113, 765},   // 70
    {6.37, 118, 1.099, 515},   // 71
    {7.54, 75, 1.084, 265},    // 72
    {9.92, 43, 1.067, 115},    // 73
    {11.5, 0, 1.036, 15},      // 74
    {1.22, 782, 1.357, 5015},  // 75
    {1.77, 640, 1.302, 4015},  // 76
    {2.27, 487, 1.246, 3004},  // 77
    {2.34, 446, 1.23, 2715},   // 78
    {2.51, 401, 1.214, 2415},  // 79
    {2.69, 356, 1.198, 2115},  // 80
    {3.88, 211, 1.149, 1215},  // 81
    {4.36, 182, 1.132, 915},   // 82
    {4.98, 132, 1.115, 615},   // 83
    {6.04, 108, 1.096, 315},   // 84
    {7.4, 46, 1.08, 123},      // 85
    {10.29, 0, 1.046, 15},     // 86
};

struct BrixaZone {
  int firstBlock, secondBlock, lastRow;  // first rows of the two blocks, last row of the second
  double lowerDepth, upperDepth, span;
};

// Zone 2 spans 6130 to 6238 ft, but its depth weights are taken over 180 ft as fitted.
constexpr BrixaZone kBrixaZones[3] = {
    {0, 15, 29, 6340.0, 6630.0, 290.0},
    {30, 45, 59, 5732.0, 5994.0, 262.0},
    {60, 75, 86, 6130.0, 6238.0, 180.0},
};

struct BrixaValues {
  double A, Rs, Bo;
};

// Linear in pressure between the two rows that bracket P; beyond either end of the block,
// along its two end rows.
BrixaValues BlockAt(int first, int last, double P) {
  int i = first;
  while (i <= last && kBrixa[i].P > P) ++i;
  if (i > last) i = last;
  if (i == first) i = first + 1;
  const BrixaRow& a = kBrixa[i - 1];
  const BrixaRow& b = kBrixa[i];
  const double w = (P - a.P) / (b.P - a.P);
  return {a.A + (b.A - a.A) * w, a.Rs + (b.Rs - a.Rs) * w, a.Bo + (b.Bo - a.Bo) * w};
}

// Temperature correction of a volume factor, shared by the first two areas.
double BoTemperatureFactor(double T, double dP) { return (-2.338e-7 * T + 0.00003341) * dP + 0.00055 * T + 0.914; }

double RsTemperatureFactor(double T) { return 1.0 + 0.002 * (155.0 - T); }

}  // namespace

int CPVTCorrelations::KupPVT_Brixa(double P, double T, N_ZONE zone, double depth, double& visc, double& Bo, double& Rs,
                                   CString* message) {
  if (zone < NZONE_0 || zone > NZONE_2) {
    if (message != nullptr) message->Format("KupPVT_Brixa: there is no zone %d; the zones are 0, 1 and 2.", int(zone));
    return 0;
  }
  const BrixaZone& z = kBrixaZones[zone];
  if (depth < z.lowerDepth || depth > z.upperDepth) {
    if (message != nullptr) {
      message->Format("KupPVT_Brixa: a depth of %g ft lies outside zone %d, which runs from %g to %g ft.", depth,
                      int(zone), z.lowerDepth, z.upperDepth);
    }
    return 0;
  }
  const BrixaValues first = BlockAt(z.firstBlock, z.secondBlock - 1, P);
  const BrixaValues second = BlockAt(z.secondBlock, z.lastRow, P);
  const double w = (depth - z.lowerDepth) / z.span;
  const double A = second.A + (first.A - second.A) * w;
  const double RsTable = second.Rs + (first.Rs - second.Rs) * w;
  const double BoTable = second.Bo + (first.Bo - second.Bo) * w;

  const double dP = P - 14.7;
  const double H = -2.862e-5 * dP - 0.035;
  const double I = 0.0001245 * dP - 1.316;
  const double J = 0.00009724 * dP + 0.136;
  const double K = -0.0004497 * dP + 3.325;
  visc = GuardedPow(10.0, (H * A + I) * std::log10(T) + J * A + K);
  Bo = BoTable * BoTemperatureFactor(T, dP);
  Rs = RsTable * RsTemperatureFactor(T);
  return 1;
}

int CPVTCorrelations::KRUPVT_Velmor(double P, double T, double depth, double& visc, double& Bo, double& Rs,
                                    CString* /*message*/) {
  const double D = depth;
  const double f = 218.44 - 0.029079 * D;
  const double g = 0.4368 - 0.000046708 * D;
  const double Pb = ((1742.0 - 0.2069 * D) - f) / g;
  const double API = 49.539 - 0.0042765 * D;
  Rs = (f + g * P) * RsTemperatureFactor(T);

  const double x = 2.013909274 - 0.03275835 * API;
  const double deadVisc = GuardedPow(10.0, GuardedPow(10.0, x - 0.5644 * std::log10(T))) - 1.0;
  const double saturatedVisc =
      GuardedPow(deadVisc, 1.0 - 0.0006476421 * Rs) * (1.0 + 0.0054734421 * Rs) / (1.0 + 0.0140458302 * Rs);

  const double dP = P - 14.7;
  const double Ft = BoTemperatureFactor(T, dP);
  const double v = 1.1728 - 0.000015999 * D;
  const double d = 0.00019804 - 2.333e-8 * D;
  if (P <= Pb) {
    Bo = (v + d * P) * Ft;
    visc = saturatedVisc;
  } else {
    const double Co = 143.1081e-6 * GuardedPow(P, -0.3607286);
    Bo = GuardedExp((Pb - P) * Co) * (v + d * Pb) * Ft;
    visc = saturatedVisc + 0.000063755 * GuardedPow(saturatedVisc, 1.6087) * (P - Pb);
  }
  return 1;
}

int CPVTCorrelations::PBUPVT_Tarsk(double P, double T, double API, double Pb, double& visc, double& Bo, double& Rs) {
  if (Pb <= 0.0) Pb = 4334.7;
  const double dP = P - 14.7;
  const double dPb = Pb - 14.7;
  Rs = 43.748 + 0.341 * dP - 0.0008842 * dP * T + 5.134e-10 * GuardedPow(dP, 3);
  const auto B = [T](double x) { return 1.1095 + 0.00013156 * x - 3.4351e-7 * x * T + 3.0429e-13 * GuardedPow(x, 3); };
  const auto V = [T, API](double x) { return 58.96 - 0.207 * API - 0.006235 * T - 46.085 * GuardedPow(x, 0.013); };
  if (P <= Pb) {
    Bo = B(dP);
    visc = V(dP);
    return 1;
  }
  const double Q = P - Pb;
  visc = V(dPb) + 0.00007258 * Q;
  const double K = -1.0 / (1.0 - 0.00001521 * GuardedPow(Q, 0.962) + 6.17e-9 * T * Q);
  Bo = B(dPb) * (1.0 - (6.17e-9 * T - 0.00001464 * GuardedPow(Q, -0.038)) * K * Q);
  return 1;
}
