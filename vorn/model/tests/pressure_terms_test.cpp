// The material-balance terms of pressure entries: a three-point oil case with a gas cap worked
// by hand, the terms each reservoir type leaves out, and the apparent OGIP of a dry gas on a
// straight p/Z line.
#include <cmath>

#include "case_fixture.h"
#include "model/history/pressure.h"

namespace vorn::model::testing {
namespace {

// Oil with a gas cap, from tables (RB/Mscf, RB/STB, Mscf/STB) so that every value is exact:
//   p      Bg     Bo     Rs     Bw
//   3000   0.90   1.30   0.60   1.010   (Pi, the bubble point)
//   2900   0.93   1.29   0.58   1.011
//   2700   1.00   1.27   0.54   1.012
//   2500   1.08   1.25   0.50   1.013
// Swo 0.2, Sog 0.1, Swg 0.15, Cw 3e-6, Cf 4e-6, m 0.5; cumulatives at days 100, 200, 300.
class OilWithGasCapTest : public CaseTest {
 protected:
  void SetUp() override {
    CaseTest::SetUp();
    doc_.SetReservoirType(CVornDoc::kBlackOil);
    doc_.SetGasCap(1);
    SetRock(3000.0, 0.2, 0.1, 0.15, 3e-6, 4e-6);
    case_.SetMRatio(0.5);
    UseOilTables(3000.0, {{2500, 1.08}, {2700, 1.00}, {2900, 0.93}, {3000, 0.90}},
                 {{2500, 1.25}, {2700, 1.27}, {2900, 1.29}, {3000, 1.30}},
                 {{2500, 0.50}, {2700, 0.54}, {2900, 0.58}, {3000, 0.60}},
                 {{2500, 1.013}, {2700, 1.012}, {2900, 1.011}, {3000, 1.010}});
    AddProduction(case_, {{0, 0, 0, 0, 0, 0},
                          {100, 1.0, 1.2, 0.05, 0.1, 0.02},
                          {200, 2.0, 2.6, 0.12, 0.2, 0.04},
                          {300, 3.0, 4.2, 0.20, 0.3, 0.06}});
  }
};

struct HandWorked {
  double days, p;
  double eo, eg, efwg, efwo, f;
};

// Eo = (Bo - 1.30) + (0.60 - Rs) Bg
// Eg = (Bg - 0.90) + 0.90 x 0.1 x Eo / (0.75 x 1.30)
// Efwg = (3000 - p) x (0.15 x 3e-6 + 4e-6) / 0.75 x 0.90
// Efwo = (3000 - p) x (0.2 x 3e-6 + 4e-6) / 0.8 x 1.30
// F = Np (Bo - Rs Bg) + Bg (Gp - Gi) + (Wp - Wi) Bw
const HandWorked kOilWithGasCap[] = {
    {100, 2900, 0.0086, 0.03 + 0.000774 / 0.975, 0.000534, 0.0007475, 0.7506 + 1.023 + 0.03033},
    {200, 2700, 0.03, 0.1 + 0.0027 / 0.975, 0.001602, 0.0022425, 1.46 + 2.4 + 0.08096},
    {300, 2500, 0.058, 0.18 + 0.00522 / 0.975, 0.00267, 0.0037375, 2.13 + 4.212 + 0.14182},
};

void ExpectClose(double actual, double expected, const char* what, double p) {
  EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what << " at " << p;
}

TEST_F(OilWithGasCapTest, TermsEqualTheValuesWorkedByHand) {
  for (const HandWorked& row : kOilWithGasCap) {
    const CPressure entry(row.days, row.p);
    ExpectClose(entry.GetEo(case_), row.eo, "Eo", row.p);
    ExpectClose(entry.GetEg(case_), row.eg, "Eg", row.p);
    ExpectClose(entry.GetEfwg(case_), row.efwg, "Efwg", row.p);
    ExpectClose(entry.GetEfwo(case_), row.efwo, "Efwo", row.p);
    ExpectClose(entry.GetF(case_), row.f, "F", row.p);
    // m Boi (Eg + Efwg) / Bgi + Eo + Efwo
    const double total = 0.5 * 1.30 * (row.eg + row.efwg) / 0.90 + row.eo + row.efwo;
    ExpectClose(entry.GetTotalExpansion(case_), total, "total expansion", row.p);
    ExpectClose(entry.GetApparentOGIP(case_), row.f / (row.eg + row.efwg), "apparent OGIP", row.p);
    ExpectClose(entry.GetApparentOOIP(case_), row.f / total, "apparent OOIP", row.p);
  }
}

TEST_F(OilWithGasCapTest, WithoutAGasCapThereIsNoGasTermAndNoApparentOGIP) {
  doc_.SetGasCap(0);
  const HandWorked& row = kOilWithGasCap[1];
  const CPressure entry(row.days, row.p);
  EXPECT_EQ(entry.GetEg(case_), 0.0);
  EXPECT_EQ(entry.GetEfwg(case_), 0.0);
  EXPECT_EQ(entry.GetApparentOGIP(case_), 0.0);
  ExpectClose(entry.GetTotalExpansion(case_), row.eo + row.efwo, "total expansion", row.p);
  ExpectClose(entry.GetApparentOOIP(case_), row.f / (row.eo + row.efwo), "apparent OOIP", row.p);
}

TEST_F(OilWithGasCapTest, AnEntryAtTheInitialPressureHasNoExpansionAndNoApparentInPlace) {
  const CPressure entry(0.0, 3000.0);
  EXPECT_EQ(entry.GetEo(case_), 0.0);
  EXPECT_EQ(entry.GetEg(case_), 0.0);
  EXPECT_EQ(entry.GetTotalExpansion(case_), 0.0);
  EXPECT_EQ(entry.GetApparentOGIP(case_), 0.0);
  EXPECT_EQ(entry.GetApparentOOIP(case_), 0.0);
}

TEST_F(OilWithGasCapTest, SaturationsThatLeaveNoHydrocarbonGiveNoTermRatherThanAbout0) {
  const HandWorked& row = kOilWithGasCap[1];
  const CPressure entry(row.days, row.p);
  CReservoirData& rock = case_.GetReservoirData();
  // Swg + Sog = 1 in floating point: 0.7 + 0.3 leaves 1 - Swg - Sog of about 1e-17.
  rock.SetSwg(0.7);
  rock.SetSog(0.3);
  EXPECT_FALSE(vorn::HasValue(entry.GetEg(case_)));
  EXPECT_FALSE(vorn::HasValue(entry.GetEfwg(case_)));
  EXPECT_FALSE(vorn::HasValue(entry.GetTotalExpansion(case_)));
  ExpectClose(entry.GetEfwo(case_), row.efwo, "Efwo", row.p);
  rock.SetSwg(0.15);
  rock.SetSog(0.1);
  rock.SetSwo(1.0);
  EXPECT_FALSE(vorn::HasValue(entry.GetEfwo(case_)));
  EXPECT_FALSE(vorn::HasValue(entry.GetTotalExpansion(case_)));
  ExpectClose(entry.GetEfwg(case_), row.efwg, "Efwg", row.p);
  // A gas with Swg = 1.
  doc_.SetReservoirType(CVornDoc::kDryGas);
  rock.SetSwg(1.0);
  EXPECT_FALSE(vorn::HasValue(entry.GetEfwg(case_)));
}

TEST_F(OilWithGasCapTest, GasReservoirsHaveNoOilZoneTermsAndUseTheGasZoneWater) {
  const HandWorked& row = kOilWithGasCap[0];
  const CPressure entry(row.days, row.p);
  for (int type : {CVornDoc::kDryGas, CVornDoc::kWetGas, CVornDoc::kRetrogradeGas}) {
    doc_.SetReservoirType(type);
    EXPECT_EQ(entry.GetEfwo(case_), 0.0) << type;
    EXPECT_EQ(entry.GetTotalExpansion(case_), 0.0) << type;
    EXPECT_EQ(entry.GetApparentOOIP(case_), 0.0) << type;
    ExpectClose(entry.GetEg(case_), 0.93 - 0.90, "Eg", type);
    // (3000 - 2900) x (0.15 x 3e-6 + 4e-6) / (1 - 0.15) x 0.90
    ExpectClose(entry.GetEfwg(case_), 100 * 4.45e-6 / 0.85 * 0.90, "Efwg", type);
    // Eo is computed for every reservoir type.
    ExpectClose(entry.GetEo(case_), row.eo, "Eo", type);
  }
}

TEST_F(OilWithGasCapTest, GasWithdrawalCountsTheCondensateOnlyInWetAndRetrogradeGas) {
  const CPressure entry(100.0, 2900.0);
  // (Gp - Gi) Bg + (Wp - Wi) Bw
  const double dry = 1.1 * 0.93 + 0.03 * 1.011;
  doc_.SetReservoirType(CVornDoc::kDryGas);
  ExpectClose(entry.GetF(case_), dry, "dry gas F", 2900);
  Pvt().SetCondensateGravity(50.0);
  for (int type : {CVornDoc::kWetGas, CVornDoc::kRetrogradeGas}) {
    doc_.SetReservoirType(type);
    const double ge = Pvt().GetCondensateGE();
    ASSERT_GT(ge, 0.0);
    ExpectClose(entry.GetF(case_), (ge * 1.0 + 1.2 - 0.1) * 0.93 + 0.03 * 1.011, "wet gas F", type);
  }
}

TEST_F(OilWithGasCapTest, CumulativesAreInterpolatedAtTheEntrysTime) {
  doc_.SetReservoirType(CVornDoc::kDryGas);
  // Halfway between days 100 and 200 at 2900 psia: Gp - Gi = 1.75, Wp - Wi = 0.055.
  const CPressure entry(150.0, 2900.0);
  ExpectClose(entry.GetF(case_), 1.75 * 0.93 + 0.055 * 1.011, "F", 2900);
}

// A dry gas whose p/Z falls on a straight line, p/Z = (pi/Zi)(1 - Gp/G): with no water and no
// rock or water compressibility the apparent OGIP of every entry is G.
TEST_F(CaseTest, TheApparentOGIPOfADryGasOnAStraightPzLineIsItsOGIP) {
  constexpr double kOGIP = 50.0;
  struct Point {
    double days, p, z;
  };
  const Point points[] = {{0, 4000, 0.85}, {100, 3500, 0.84}, {250, 3000, 0.835}, {400, 2500, 0.84}, {600, 2000, 0.855}};
  doc_.SetReservoirType(CVornDoc::kDryGas);
  SetRock(4000.0, 0.2, 0.0, 0.0, 0.0, 0.0);
  CPVTData& pvt = Pvt();
  pvt.SetZFacCor(ZFAC_TABLE);
  pvt.SetCalculateZ(0);
  pvt.SetTempF(200.0);
  pvt.SetWtrFVFCor(WTRFVF_TABLE);
  PutTable(pvt, CALC_WTR_FORM_VOL, {{2000, 1.02}, {4000, 1.01}});
  CTwoDimArray zTable = OneColumnTable({{2000, 0.855}, {2500, 0.84}, {3000, 0.835}, {3500, 0.84}, {4000, 0.85}});
  pvt.DeleteCalcData(CALC_ZFACTOR);
  pvt.SetCalcData(CALC_ZFACTOR, zTable);
  const double initialPz = 4000 / 0.85;
  for (const Point& point : points) {
    const double gp = kOGIP * (1.0 - point.p / point.z / initialPz);
    AddProduction(case_, {{point.days, 0.0, gp, 0.0, 0.0, 0.0}});
  }
  for (const Point& point : points) {
    if (point.days == 0) continue;
    const CPressure entry(point.days, point.p);
    EXPECT_NEAR(entry.GetApparentOGIP(case_), kOGIP, 1e-9) << point.p;
  }
}

}  // namespace
}  // namespace vorn::model::testing
