// No correlation gives NaN or infinity inside the ranges it checks, or, where it checks none,
// inside the published ranges of its data: a property test over random points of each range,
// its corners included.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <vector>

#include "fluidprops/pvt_correlations.h"

namespace vorn::fluidprops::testing {
namespace {

struct Range {
  double low, high;
};

constexpr int kSamples = 4000;

// Calls check(values) with the all-low and the all-high corner, then kSamples random points.
template <class Check>
void OverRanges(std::initializer_list<Range> ranges, Check check) {
  const std::vector<Range> r(ranges);
  std::vector<double> values(r.size());
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int sample = 0; sample < kSamples + 2; ++sample) {
    for (size_t i = 0; i < r.size(); ++i) {
      const double u = sample == 0 ? 0.0 : sample == 1 ? 1.0 : unit(random);
      values[i] = r[i].low + u * (r[i].high - r[i].low);
    }
    check(values);
  }
}

::testing::AssertionResult AllFinite(std::initializer_list<double> outputs, const std::vector<double>& at) {
  for (const double v : outputs) {
    if (!std::isfinite(v)) {
      auto failure = ::testing::AssertionFailure() << "non-finite result " << v << " at";
      for (const double x : at) failure << ' ' << x;
      return failure;
    }
  }
  return ::testing::AssertionSuccess();
}

// The ranges TCPC checks; the gas correlations take them all.
constexpr Range kGasT{0, 800}, kGasP{0, 20000}, kGasSG{0.55, 1.2}, kH2S{0, 54.46}, kCO2{0, 73.85}, kN2{0, 81.81};

TEST(FiniteResults, GasCorrelationsOverTheCheckedRanges) {
  for (int type = 0; type <= 3; ++type) {
    OverRanges({kGasT, kGasP, kGasSG, kH2S, kCO2, kN2}, [&](const std::vector<double>& v) {
      const GAS_TYPE gasType = GAS_TYPE(type);
      double Tpc = 0, Ppc = 0;
      if (CPVTCorrelations::TCPC(v[0], v[1], v[2], gasType, v[3], v[4], v[5], Tpc, Ppc) == 0) {
        ASSERT_TRUE(AllFinite({Tpc, Ppc}, v));
      }
      for (int method = 0; method <= 4; ++method) {
        double z = 1, Bg = 1;
        CPVTCorrelations::Calc_Z_Bg(ZFAC_COR(method), 1.0, v[0], v[1], v[2], gasType, v[3], v[4], v[5], z, Bg);
        ASSERT_TRUE(AllFinite({z, Bg}, v)) << "method " << method << " type " << type;
        double visc = 0;
        CPVTCorrelations::Ug_Lee(ZFAC_COR(method), gasType, v[0], v[2], v[1], 1.0, visc);
        ASSERT_TRUE(AllFinite({visc}, v)) << "method " << method << " type " << type;
      }
      double Cg = 0;
      CPVTCorrelations::Cg_Corr(v[0], v[1], v[2], gasType, v[3], v[4], v[5], Cg);
      ASSERT_TRUE(AllFinite({Cg}, v));
    });
  }
}

TEST(FiniteResults, GasVolumeAndCompositionOverTheirRanges) {
  OverRanges({kGasT, kGasP, {14.65, 15.025}, {0.2, 3.0}}, [](const std::vector<double>& v) {
    double Bg = 0, z = 0;
    CPVTCorrelations::Bg_Corr(v[0], v[1], v[2], v[3], Bg);
    CPVTCorrelations::CalcZforBg(v[0], v[1], v[2], Bg, z);
    ASSERT_TRUE(AllFinite({Bg, z}, v));
  });
  OverRanges({{0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}, {0, 1}}, [](const std::vector<double>& v) {
    double Tpc = 0, Ppc = 0;
    CPVTCorrelations::CalcTcPcComposition(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], 0, 0, 0, 0, 0, 0, 0, Tpc,
                                          Ppc);
    ASSERT_TRUE(AllFinite({Tpc, Ppc}, v));
  });
}

// Oil correlations check nothing: the published ranges of their data, a little widened.
constexpr Range kOilP{14.7, 10000}, kOilT{60, 300}, kAPI{10, 60}, kSepSG{0.5, 1.3}, kGOR{0, 3000}, kPsep{14.7, 1500},
    kTsep{40, 200};

TEST(FiniteResults, OilCorrelationsOverThePublishedRanges) {
  OverRanges({kOilP, kOilT, kSepSG, kPsep, kTsep, kAPI, kGOR, {0, 10}, {0, 30}}, [](const std::vector<double>& v) {
    for (int method = 0; method <= 4; ++method) {
      double Rs = 0, sg100 = 0, Pb = 0;
      ASSERT_EQ(CPVTCorrelations::Rs_Pb_Calc(RS_PB_COR(method), v[0], v[1], v[2], v[3], v[4], v[5], v[6], Rs, sg100, Pb,
                                             nullptr),
                0);
      ASSERT_TRUE(AllFinite({Rs, sg100, Pb}, v)) << "method " << method;
      for (int fvf = 0; fvf <= 3; ++fvf) {
        double Co = 0, Bo = 0;
        CPVTCorrelations::Bo_Co_Calc(OIL_FVF_COR(fvf), v[1], v[0], v[5], v[2], sg100, std::max(Pb, 14.7), v[6], Rs, 0,
                                     0, Co, Bo);
        ASSERT_TRUE(AllFinite({Co, Bo}, v)) << "method " << method << " volume factor " << fvf;
      }
      for (int visc = 0; visc <= 1; ++visc) {
        double dead = 0, live = 0;
        CPVTCorrelations::Uo_Calc(OIL_VIS_COR(visc), v[1], v[5], Rs, v[0], std::max(Pb, 14.7), dead, live);
        ASSERT_TRUE(AllFinite({dead, live}, v)) << "method " << method << " viscosity " << visc;
      }
      for (int water = 0; water <= 2; ++water) {
        double s[6] = {};
        CPVTCorrelations::Calc_Rs_Pb(RS_PB_COR(method), RSW_COR(water), v[0], v[1], v[2], v[3], v[4], v[5], 1.0, v[7],
                                     0, v[6], v[8], s[0], s[1], s[2], s[3], s[4], s[5], nullptr);
        ASSERT_TRUE(AllFinite({s[0], s[1], s[2], s[3], s[4], s[5]}, v)) << "method " << method;
      }
    }
  });
  // Glaso up to its pressure limit of about 19,281 psia.
  OverRanges({{14.7, 19280}, kOilT, kSepSG, kAPI, kGOR}, [](const std::vector<double>& v) {
    double Rs = 0, sg100 = 0, Pb = 0;
    ASSERT_EQ(CPVTCorrelations::Rs_Pb_Calc(RSPB_GLASO, v[0], v[1], v[2], 100, 60, v[3], v[4], Rs, sg100, Pb, nullptr),
              0);
    ASSERT_TRUE(AllFinite({Rs, Pb}, v));
  });
}

TEST(FiniteResults, WaterAndRockOverTheirRanges) {
  // Gould checks 0 to 400 F and a pressure of at least 0; the others share those ranges.
  OverRanges({{0, 400}, {0, 20000}, {0, 30}, kAPI}, [](const std::vector<double>& v) {
    const double T = v[0], P = v[1], S = v[2];
    double r[12] = {};
    CPVTCorrelations::Bw_Gould(T, P, r[0]);
    CPVTCorrelations::Bw_DodsonStanding(S, T, P, 0, r[1]);
    CPVTCorrelations::Bw_DodsonStanding(S, T, P, 1, r[2]);
    CPVTCorrelations::Rsw_Gould(P, T, r[3], nullptr);
    CPVTCorrelations::Rsw_DodsonStanding(S, T, P, r[4]);
    CPVTCorrelations::Rsw_McCain(S, T, P, r[5]);
    CPVTCorrelations::Cw_DodsonStanding(S, T, P, int(S) % 3, r[6]);
    CPVTCorrelations::Uw_Wingen(T, r[7]);
    CPVTCorrelations::Uw_HP(S, T, P, r[8]);
    CPVTCorrelations::Surf_T(v[3], T, P, 0.5, 0.5, 0, 0, r[9], r[10], r[11], nullptr);
    ASSERT_TRUE(AllFinite({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10], r[11]}, v));
  });
  OverRanges({{0, 0.5}, {-1, 5}, {0, 0.9}, {0, 10000}, {0, 1}}, [](const std::vector<double>& v) {
    double Cf = 0, hall = 0, Ct = 0, corrected = 0;
    int failed = 0;
    CPVTCorrelations::Cf_Newman(v[0], int(std::floor(v[1])), Cf);
    CPVTCorrelations::Cf_Hall(v[0], hall);
    CPVTCorrelations::Ct(60, 30, 10, 1e-5, 3e-6, 1e-4, Cf, Ct);
    CPVTCorrelations::GeoPresCorrection(100, 10000, v[3], v[2], 3e-6, Cf, corrected, failed, 0);
    ASSERT_TRUE(AllFinite({Cf, hall, Ct, corrected}, v));
  });
}

TEST(FiniteResults, FieldMethodsOverTheirZonesAndPressures) {
  const Range depths[3] = {{6340, 6630}, {5732, 5994}, {6130, 6238}};
  for (int zone = 0; zone < 3; ++zone) {
    OverRanges({{0, 6000}, kOilT, depths[zone]}, [&](const std::vector<double>& v) {
      double visc = 0, Bo = 0, Rs = 0;
      ASSERT_EQ(CPVTCorrelations::KupPVT_Brixa(v[0], v[1], N_ZONE(zone), v[2], visc, Bo, Rs, nullptr), 1);
      ASSERT_TRUE(AllFinite({visc, Bo, Rs}, v));
    });
  }
  OverRanges({{0, 6000}, kOilT, {4000, 8000}, kAPI, {-1, 6000}}, [](const std::vector<double>& v) {
    double visc = 0, Bo = 0, Rs = 0, tVisc = 0, tBo = 0, tRs = 0;
    CPVTCorrelations::KRUPVT_Velmor(v[0], v[1], v[2], visc, Bo, Rs, nullptr);
    CPVTCorrelations::PBUPVT_Tarsk(v[0], v[1], v[3], v[4], tVisc, tBo, tRs);
    ASSERT_TRUE(AllFinite({visc, Bo, Rs, tVisc, tBo, tRs}, v));
  });
}

TEST(FiniteResults, CondensateAndWaterContentOverTheirRanges) {
  OverRanges({{10, 80}, {14.65, 15.025}, kGasSG, {0, 1e6}, {1.0, 1.2}, {40, 400}, {14.7, 20000}},
             [](const std::vector<double>& v) {
               double GE = 0, factor = 0, SG = 0;
               CPVTCorrelations::CondGE(v[0], v[1], GE);
               CPVTCorrelations::CondToGasFactor(v[0], factor);
               CPVTCorrelations::CorrectSG(v[0], v[2], v[3], SG);
               ASSERT_TRUE(AllFinite({GE, factor, SG, CPVTCorrelations::CalcWaterContent(v[4], v[5], v[6])}, v));
             });
}

}  // namespace
}  // namespace vorn::fluidprops::testing
