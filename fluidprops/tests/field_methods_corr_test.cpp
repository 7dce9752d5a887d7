// The field-specific oil methods: the laboratory table of the first, as measured (its quirks
// kept), its zone and depth weights, pressure interpolation and ends, and the fitted equations
// of all three.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "correlation_checks.h"
#include "fluidprops/pvt_correlations.h"

namespace vorn::fluidprops::testing {
namespace {

// ---- Second transcription: the laboratory table by column ---------------------------------
namespace ref {

const double kA[87] = {2.35, 2.5,  2.92, 3.17, 3.52, 3.72, 4.02, 4.42, 4.93, 5.78, 6.33, 7.32, 8.75, 9.9,  13.02,
                       2.06, 2.39, 2.6,  2.81, 2.89, 3.06, 3.27, 3.52, 3.86, 4.33, 4.97, 5.77, 6.88, 8.51, 11.74,
                       0.51, 0.93, 1.79, 2.09, 2.32, 2.56, 2.8,  3.1,  3.38, 3.7,  4.1,  4.58, 5.3,  6.8,  9.14,
                       0.68, 0.91, 1.46, 1.48, 1.63, 1.79, 1.95, 2.13, 2.36, 2.66, 2.99, 3.62, 4.54, 5.45, 6.76,
                       1.2,  1.25, 2.43, 2.99, 3.31, 3.62, 3.94, 4.29, 4.67, 5.09, 5.63, 6.37, 7.54, 9.92, 11.5,
                       1.22, 1.77, 2.27, 2.34, 2.51, 2.69, 3.88, 4.36, 4.98, 6.04, 7.4,  10.29};
const double kRs[87] = {680, 551, 429, 400, 371, 333, 295, 255, 216, 175, 134, 92,  48,  31,  0,   698, 566, 500,
                        462, 410, 367, 329, 290, 250, 210, 170, 129, 85,  43,  0,   825, 670, 513, 455, 414, 376,
                        337, 299, 259, 221, 181, 141, 99,  56,  0,   945, 767, 594, 585, 523, 468, 416, 363, 310,
                        257, 205, 148, 86,  51,  0,   782, 640, 487, 418, 379, 342, 306, 269, 233, 194, 156, 118,
                        75,  43,  0,   782, 640, 487, 446, 401, 356, 211, 182, 132, 108, 46,  0};
const double kBo[87] = {1.296, 1.252, 1.215, 1.196, 1.186, 1.173, 1.159, 1.146, 1.132, 1.118, 1.104, 1.089, 1.075,
                        1.069, 1.05,  1.307, 1.257, 1.232, 1.217, 1.12,  1.184, 1.169, 1.154, 1.138, 1.123, 1.108,
                        1.093, 1.077, 1.055, 1.033, 1.333, 1.276, 1.219, 1.198, 1.182, 1.169, 1.154, 1.14,  1.125,
                        1.112, 1.097, 1.083, 1.067, 1.049, 1.01,  1.45,  1.378, 1.308, 1.305, 1.281, 1.259, 1.24,
                        1.218, 1.199, 1.178, 1.158, 1.134, 1.107, 1.088, 1.057, 1.341, 1.289, 1.234, 1.207, 1.193,
                        1.18,  1.167, 1.153, 1.14,  1.126, 1.113, 1.099, 1.084, 1.067, 1.036, 1.357, 1.302, 1.246,
                        1.23,  1.214, 1.198, 1.149, 1.132, 1.115, 1.096, 1.08,  1.046};
const double kP[87] = {5015, 4015, 3015, 2815, 2595, 2315, 2015, 1715, 1415, 1115, 815,  515, 215, 115, 15,
                       5015, 4015, 3515, 3215, 2815, 2515, 2215, 1915, 1615, 1315, 1015, 715, 415, 153, 15,
                       5015, 4015, 3015, 2637, 2364, 2115, 1865, 1615, 1365, 1115, 865,  615, 365, 168, 15,
                       5015, 4015, 3015, 2965, 2615, 2315, 2015, 1715, 1415, 1115, 815,  515, 215, 80,  15,
                       5015, 4015, 3015, 2534, 2265, 2015, 1765, 1515, 1265, 1015, 765,  515, 265, 115, 15,
                       5015, 4015, 3004, 2715, 2415, 2115, 1215, 915,  615,  315,  123,  15};

struct Zone {
  int first, second, last;
  double lower, upper, span;
};
const Zone kZones[3] = {{0, 15, 29, 6340, 6630, 290}, {30, 45, 59, 5732, 5994, 262}, {60, 75, 86, 6130, 6238, 180}};

// Column value at P within rows [from, to], linear between the rows that bracket P, along the
// end rows beyond them.
double InBlock(const double* column, int from, int to, double P) {
  int i = from + 1;
  while (i < to && kP[i] > P) ++i;
  return column[i - 1] + (column[i] - column[i - 1]) * (P - kP[i - 1]) / (kP[i] - kP[i - 1]);
}

double Mixed(const double* column, const Zone& z, double depth, double P) {
  const double a = InBlock(column, z.first, z.second - 1, P), b = InBlock(column, z.second, z.last, P);
  return b + (a - b) * (depth - z.lower) / z.span;
}

struct Oil {
  double visc, Bo, Rs;
};

Oil Brixa(double P, double T, int zone, double depth) {
  const Zone& z = kZones[zone];
  const double A = Mixed(kA, z, depth, P), dP = P - 14.7;
  const double H = -2.862e-5 * dP - 0.035, I = 0.0001245 * dP - 1.316, J = 0.00009724 * dP + 0.136,
               K = -0.0004497 * dP + 3.325;
  return {std::pow(10.0, (H * A + I) * std::log10(T) + J * A + K),
          Mixed(kBo, z, depth, P) * ((-2.338e-7 * T + 0.00003341) * dP + 0.00055 * T + 0.914),
          Mixed(kRs, z, depth, P) * (1 + 0.002 * (155 - T))};
}

Oil Velmor(double P, double T, double D) {
  const double f = 218.44 - 0.029079 * D, g = 0.4368 - 0.000046708 * D;
  const double Pb = ((1742 - 0.2069 * D) - f) / g, API = 49.539 - 0.0042765 * D;
  const double Rs = (f + g * P) * (1 + 0.002 * (155 - T));
  const double mud = std::pow(10.0, std::pow(10.0, 2.013909274 - 0.03275835 * API - 0.5644 * std::log10(T))) - 1;
  const double mub = std::pow(mud, 1 - 0.0006476421 * Rs) * (1 + 0.0054734421 * Rs) / (1 + 0.0140458302 * Rs);
  const double Ft = (-2.338e-7 * T + 0.00003341) * (P - 14.7) + 0.00055 * T + 0.914;
  const double v = 1.1728 - 0.000015999 * D, d = 0.00019804 - 2.333e-8 * D;
  if (P <= Pb) return {mub, (v + d * P) * Ft, Rs};
  const double Co = 143.1081e-6 * std::pow(P, -0.3607286);
  return {mub + 0.000063755 * std::pow(mub, 1.6087) * (P - Pb), std::exp((Pb - P) * Co) * (v + d * Pb) * Ft, Rs};
}

double VelmorBubblePoint(double D) {
  return ((1742 - 0.2069 * D) - (218.44 - 0.029079 * D)) / (0.4368 - 0.000046708 * D);
}

Oil Tarsk(double P, double T, double API, double Pb) {
  if (Pb <= 0) Pb = 4334.7;
  const double dP = P - 14.7, dPb = Pb - 14.7;
  const double Rs = 43.748 + 0.341 * dP - 0.0008842 * dP * T + 5.134e-10 * RefPow(dP, 3);
  const auto B = [&](double x) { return 1.1095 + 0.00013156 * x - 3.4351e-7 * x * T + 3.0429e-13 * x * x * x; };
  const auto V = [&](double x) { return 58.96 - 0.207 * API - 0.006235 * T - 46.085 * std::pow(x, 0.013); };
  if (P <= Pb) return {V(dP), B(dP), Rs};
  const double Q = P - Pb;
  const double K = -1 / (1 - 0.00001521 * std::pow(Q, 0.962) + 6.17e-9 * T * Q);
  return {V(dPb) + 0.00007258 * Q, B(dPb) * (1 - (6.17e-9 * T - 0.00001464 * std::pow(Q, -0.038)) * K * Q), Rs};
}

}  // namespace ref

ref::Oil Brixa(double P, double T, int zone, double depth, int& status, CString* message = nullptr) {
  ref::Oil out{-1, -1, -1};
  status = CPVTCorrelations::KupPVT_Brixa(P, T, N_ZONE(zone), depth, out.visc, out.Bo, out.Rs, message);
  return out;
}

void ExpectSame(const ref::Oil& actual, const ref::Oil& expected) {
  EXPECT_TRUE(RelativelyNear(actual.visc, expected.visc));
  EXPECT_TRUE(RelativelyNear(actual.Bo, expected.Bo));
  EXPECT_TRUE(RelativelyNear(actual.Rs, expected.Rs));
}

TEST(BrixaTable, EveryRowReachableAloneIsTheMeasuredRow) {
  // At 155 F the Rs correction is 1, so a row's pressure at a block's own depth gives the
  // row's Rs; Bo and viscosity follow through the fitted corrections.
  for (int zone = 0; zone < 3; ++zone) {
    const ref::Zone& z = ref::kZones[zone];
    for (int row = z.second; row <= z.last; ++row) {  // the second block alone at the lower depth
      SCOPED_TRACE(::testing::Message() << "zone " << zone << " row " << row);
      int status = 0;
      const ref::Oil oil = Brixa(ref::kP[row], 155.0, zone, z.lower, status);
      EXPECT_EQ(status, 1);
      EXPECT_TRUE(RelativelyNear(oil.Rs, ref::kRs[row]));
      ExpectSame(oil, ref::Brixa(ref::kP[row], 155.0, zone, z.lower));
    }
    if (zone == 2) continue;                          // zone 2's upper depth weighs its first block 108/180 only
    for (int row = z.first; row < z.second; ++row) {  // the first block alone at the upper depth
      SCOPED_TRACE(::testing::Message() << "zone " << zone << " row " << row);
      int status = 0;
      const ref::Oil oil = Brixa(ref::kP[row], 155.0, zone, z.upper, status);
      EXPECT_TRUE(RelativelyNear(oil.Rs, ref::kRs[row]));
      ExpectSame(oil, ref::Brixa(ref::kP[row], 155.0, zone, z.upper));
    }
  }
}

TEST(BrixaTable, FieldDataQuirksAreKept) {
  int status = 0;
  // Row 19 (zone 0, second block, 2815 psia) has Bo 1.12 between 1.217 and 1.184.
  const ref::Oil row19 = Brixa(2815.0, 155.0, 0, 6340.0, status);
  const double factor = (-2.338e-7 * 155 + 0.00003341) * (2815 - 14.7) + 0.00055 * 155 + 0.914;
  EXPECT_TRUE(RelativelyNear(row19.Bo, 1.12 * factor));
  // Zone 2 accepts 6130 to 6238 ft but weighs its blocks over 180 ft: at 6238 ft 0.6 of the
  // first block and 0.4 of the second. At 4015 psia: rows 61 (640) and 76 (640), Bo 1.289, 1.302.
  const ref::Oil deepest = Brixa(4015.0, 155.0, 2, 6238.0, status);
  EXPECT_EQ(status, 1);
  const double factor4015 = (-2.338e-7 * 155 + 0.00003341) * (4015 - 14.7) + 0.00055 * 155 + 0.914;
  EXPECT_TRUE(RelativelyNear(deepest.Bo, (1.302 + (1.289 - 1.302) * 0.6) * factor4015));
  EXPECT_TRUE(RelativelyNear(deepest.Rs, 640.0));
}

TEST(BrixaTable, InterpolatesInPressureAndDepthAndExtrapolatesAtTheEnds) {
  for (int zone = 0; zone < 3; ++zone) {
    const ref::Zone& z = ref::kZones[zone];
    for (double depth : {z.lower, 0.5 * (z.lower + z.upper), z.upper}) {
      for (double P : {10.0, 15.0, 60.0, 150.0, 900.0, 2700.0, 3100.0, 4500.0, 5015.0, 5300.0}) {
        for (double T : {110.0, 180.0}) {
          SCOPED_TRACE(::testing::Message() << "zone " << zone << " depth " << depth << " P " << P << " T " << T);
          int status = 0;
          const ref::Oil oil = Brixa(P, T, zone, depth, status);
          EXPECT_EQ(status, 1);
          ExpectSame(oil, ref::Brixa(P, T, zone, depth));
        }
      }
    }
  }
}

TEST(BrixaTable, DepthOutsideTheZoneOrAnUnknownZoneFailsWithAMessage) {
  CString message;
  int status = 1;
  const ref::Oil oil = Brixa(2000, 150, 1, 6000.0, status, &message);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(oil.Bo, -1.0);
  const std::string text = static_cast<const char*>(message);
  EXPECT_NE(text.find("KupPVT_Brixa"), std::string::npos) << text;
  EXPECT_NE(text.find("5732"), std::string::npos) << text;
  EXPECT_NE(text.find("5994"), std::string::npos) << text;
  Brixa(2000, 150, 0, 6339.9, status);  // no message wanted
  EXPECT_EQ(status, 0);
  Brixa(2000, 150, 3, 6400, status, &message);
  EXPECT_EQ(status, 0);
  Brixa(2000, 150, -1, 6400, status, &message);
  EXPECT_EQ(status, 0);
}

TEST(VelmorMethod, BelowAndAboveItsBubblePoint) {
  for (double D : {5200.0, 5800.0, 6400.0}) {
    for (double P : {200.0, 1200.0, 2500.0, 4000.0}) {
      for (double T : {120.0, 190.0}) {
        SCOPED_TRACE(::testing::Message() << "D " << D << " P " << P << " T " << T);
        ref::Oil oil{0, 0, 0};
        EXPECT_EQ(CPVTCorrelations::KRUPVT_Velmor(P, T, D, oil.visc, oil.Bo, oil.Rs, nullptr), 1);
        ExpectSame(oil, ref::Velmor(P, T, D));
      }
    }
  }
  // Both branches meet at the bubble point.
  const double Pb = ref::VelmorBubblePoint(5800);
  ref::Oil at{0, 0, 0}, above{0, 0, 0};
  CPVTCorrelations::KRUPVT_Velmor(Pb, 160, 5800, at.visc, at.Bo, at.Rs, nullptr);
  CPVTCorrelations::KRUPVT_Velmor(Pb * (1 + 1e-12), 160, 5800, above.visc, above.Bo, above.Rs, nullptr);
  EXPECT_TRUE(RelativelyNear(above.Bo, at.Bo));
  EXPECT_TRUE(RelativelyNear(above.visc, at.visc));
}

TEST(TarskMethod, BelowAndAboveTheBubblePointAndItsDefault) {
  for (double Pb : {2500.0, 4334.7}) {
    for (double P : {10.0, 14.7, 800.0, 2400.0, 3500.0, 6000.0}) {
      SCOPED_TRACE(::testing::Message() << "Pb " << Pb << " P " << P);
      ref::Oil oil{0, 0, 0};
      EXPECT_EQ(CPVTCorrelations::PBUPVT_Tarsk(P, 180, 32, Pb, oil.visc, oil.Bo, oil.Rs), 1);
      if (P > 14.7) {
        ExpectSame(oil, ref::Tarsk(P, 180, 32, Pb));
      } else {
        EXPECT_TRUE(RelativelyNear(oil.Bo, ref::Tarsk(P, 180, 32, Pb).Bo));
        EXPECT_TRUE(RelativelyNear(oil.Rs, ref::Tarsk(P, 180, 32, Pb).Rs));
      }
    }
  }
  ref::Oil unset{0, 0, 0}, given{0, 0, 0}, zero{0, 0, 0};
  CPVTCorrelations::PBUPVT_Tarsk(5000, 180, 32, -1.0, unset.visc, unset.Bo, unset.Rs);
  CPVTCorrelations::PBUPVT_Tarsk(5000, 180, 32, 4334.7, given.visc, given.Bo, given.Rs);
  CPVTCorrelations::PBUPVT_Tarsk(5000, 180, 32, 0.0, zero.visc, zero.Bo, zero.Rs);
  EXPECT_EQ(unset.Bo, given.Bo);
  EXPECT_EQ(unset.visc, given.visc);
  EXPECT_EQ(zero.Bo, given.Bo);
}

}  // namespace
}  // namespace vorn::fluidprops::testing
