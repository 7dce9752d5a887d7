// The case's fluid description: properties at a pressure, the bubble-point rules, p/Z, the
// condensate values, the completeness checks, the curves, copying and the file keys.
#include "model/pvt/pvt_data.h"

#include <cfloat>
#include <cmath>
#include <memory>
#include <string>

#include "case_fixture.h"
#include "dataobjects/curve_obj.h"
#include "model/history/pressure.h"

namespace vorn::model::testing {
namespace {

using Curve = std::unique_ptr<CCurveObj>;

double PointX(const CCurveObj& curve, int i) {
  double x = 0.0;
  curve.GetCurveData(i, &x, nullptr);
  return x;
}

double PointY(const CCurveObj& curve, int i) {
  double y = 0.0;
  curve.GetCurveData(i, nullptr, &y);
  return y;
}

// An oil with a bubble point at 2500 psia, its Bo and Rs in tables.
class PvtDataTest : public CaseTest {
 protected:
  void UseOilTables() {
    CPVTData& pvt = Pvt();
    pvt.SetOilFVFCor(OILFVF_TABLE);
    pvt.SetRsPbCor(RSPB_TABLE);
    pvt.SetPb(2500.0);
    PutTable(pvt, CALC_OIL_FORM_VOL, {{1500, 1.20}, {2000, 1.25}, {2500, 1.30}});
    PutTable(pvt, CALC_GOR, {{1500, 0.40}, {2000, 0.50}, {2500, 0.60}});
  }
  // A black oil by correlations.
  void UseOilCorrelations() {
    CPVTData& pvt = Pvt();
    pvt.SetOilFVFCor(OILFVF_STANDING);
    pvt.SetRsPbCor(RSPB_STANDING);
    pvt.SetAPI(35.0);
    pvt.SetSGg(0.75);
    pvt.SetTempF(180.0);
    pvt.SetGOR(0.6);
    pvt.SetPb(2500.0);
  }
  void UseGas(double tc, double pc) {
    CPVTData& pvt = Pvt();
    pvt.SetZFacCor(ZFAC_DRANCHUK_ABOU_KASSEM);
    pvt.SetTempF(200.0);
    pvt.SetTc(tc);
    pvt.SetPc(pc);
  }
};

TEST_F(PvtDataTest, ANewFluidDescriptionHasTheCaseSettingsDefaults) {
  const CPVTData pvt;
  EXPECT_EQ(pvt.GetCalculateZ(), 1);
  EXPECT_EQ(pvt.GetCondensateGravity(), -1.0);
  EXPECT_EQ(pvt.GetSpecOilCond(), 0);
  EXPECT_EQ(pvt.GetCalcBo(), 0);
  EXPECT_EQ(pvt.GetSpecifiedCo(), 1.5e-5);
  EXPECT_EQ(pvt.GetCase(), nullptr);
  EXPECT_EQ(case_.GetPVTData().GetCase(), &case_);
}

TEST_F(PvtDataTest, RsStaysAtItsBubblePointValueAbovePb) {
  UseOilTables();
  EXPECT_EQ(Pvt().GetRs(3500.0), 0.60);
  EXPECT_EQ(Pvt().GetRs(2000.0), 0.50);
  UseOilCorrelations();
  const double storedGravity = Pvt().Getsg100();
  const double atPb = Pvt().GetRs(2500.0);
  EXPECT_GT(atPb, 0.0);
  EXPECT_EQ(Pvt().GetRs(4000.0), atPb);
  EXPECT_LT(Pvt().GetRs(1500.0), atPb);
  // The correlation's gas gravity is its own: the stored one is left as it was.
  EXPECT_EQ(Pvt().Getsg100(), storedGravity);
}

TEST_F(PvtDataTest, WithSpecOilCondRsRisesAbovePbButNotAboveTheGOR) {
  UseOilCorrelations();
  Pvt().SetSpecOilCond(1);
  Pvt().SetGOR(100.0);
  const double atPb = Pvt().GetRs(2500.0);
  EXPECT_GT(Pvt().GetRs(3500.0), atPb);
  Pvt().SetGOR(0.3);
  EXPECT_EQ(Pvt().GetRs(3500.0), 0.3);
}

TEST_F(PvtDataTest, ABubblePointNeverComputedCapsNothing) {
  UseOilTables();
  Pvt().SetPb(-1.0);
  EXPECT_EQ(Pvt().GetRs(2000.0), 0.50);
  Pvt().SetCalcBo(1);
  EXPECT_EQ(Pvt().GetBo(2000.0), 1.25);
}

TEST_F(PvtDataTest, TableBoAbovePbIsExtendedWithTheSpecifiedCompressibility) {
  UseOilTables();
  Pvt().SetCalcBo(1);
  const double storedBo = Pvt().GetBo();
  EXPECT_DOUBLE_EQ(Pvt().GetBo(3500.0), 1.30 * std::exp(-0.015));
  // Reading Bo at a pressure leaves the stored Bo as it was.
  EXPECT_EQ(Pvt().GetBo(), storedBo);
  EXPECT_EQ(Pvt().GetBo(2000.0), 1.25);
  // Without CalcBo the table's end value holds (or its line goes on) as the table says.
  Pvt().SetCalcBo(0);
  EXPECT_EQ(Pvt().GetBo(2500.0), 1.30);
}

TEST_F(PvtDataTest, ACorrelationBoTakesTheGORAndRsInScfPerStb) {
  UseOilCorrelations();
  const double rs = Pvt().GetRs(2000.0);
  const double bo = Pvt().GetBo(2000.0);
  double co = 0.0;
  double expected = 0.0;
  ASSERT_EQ(CPVTObj::Bo_Co_Calc(OILFVF_STANDING, 180.0, 2000.0, 35.0, 0.75, Pvt().Getsg100(), 2500.0, 600.0,
                                rs * 1000.0, 0, 0, co, expected),
            0);
  EXPECT_EQ(bo, expected);
  EXPECT_GT(bo, 1.1);
}

TEST_F(PvtDataTest, MissingTablesGiveNoValue) {
  Pvt().SetOilFVFCor(OILFVF_TABLE);
  Pvt().SetRsPbCor(RSPB_FLASH_DIFF_TABLE);
  EXPECT_EQ(Pvt().GetBo(2000.0), DBL_MIN);
  EXPECT_EQ(Pvt().GetRs(2000.0), DBL_MIN);
  Pvt().SetOilFVFCor(OILFVF_FLASH_DIFF_TABLE);
  EXPECT_EQ(Pvt().GetBo(2000.0), DBL_MIN);
  Pvt().SetZFacCor(ZFAC_TABLE);
  EXPECT_EQ(Pvt().GetBg(2000.0), DBL_MIN);
}

TEST_F(PvtDataTest, GasVolumeFactorFromTheZTableOrTheCorrelation) {
  CPVTData& pvt = Pvt();
  pvt.SetTempF(200.0);
  pvt.SetZFacCor(ZFAC_TABLE);
  PutTable(pvt, CALC_ZFACTOR, {{1000, 0.90}, {3000, 0.80}});
  pvt.SetCalculateZ(1);
  EXPECT_EQ(pvt.GetBg(3000.0), 0.80);
  pvt.SetCalculateZ(0);
  double bg = 0.0;
  CPVTObj::Bg_Corr(200.0, 3000.0, 14.65, 0.80, bg);
  const double storedZ = pvt.Getzfactor();
  EXPECT_EQ(pvt.GetBg(3000.0), bg);
  // Reading Bg at a pressure leaves the stored Z (and Bg) as they were.
  EXPECT_EQ(pvt.Getzfactor(), storedZ);
  EXPECT_DOUBLE_EQ(pvt.GetZ(2000.0), 0.85);

  UseGas(400.0, 670.0);
  double z = 0.0;
  ASSERT_EQ(CPVTObj::Zfactor(ZFAC_DRANCHUK_ABOU_KASSEM, 200.0, 3000.0, 400.0, 670.0, z), 0);
  CPVTObj::Bg_Corr(200.0, 3000.0, 14.65, z, bg);
  EXPECT_EQ(pvt.GetBg(3000.0), bg);
  EXPECT_EQ(pvt.GetZ(3000.0), z);
}

TEST_F(PvtDataTest, TheZOfABgTableComesBackFromBg) {
  CPVTData& pvt = Pvt();
  pvt.SetTempF(200.0);
  pvt.SetZFacCor(ZFAC_TABLE);
  pvt.SetCalculateZ(1);
  double bg = 0.0;
  CPVTObj::Bg_Corr(200.0, 3000.0, 14.65, 0.82, bg);
  PutTable(pvt, CALC_ZFACTOR, {{3000, bg}});
  EXPECT_NEAR(pvt.GetZ(3000.0), 0.82, 1e-12);
}

TEST_F(PvtDataTest, AGopalZWithoutTcGivesBgZero) {
  UseGas(0.0, 670.0);
  Pvt().SetZFacCor(ZFAC_GOPAL);
  EXPECT_EQ(Pvt().GetBg(2000.0), 0.0);
}

TEST_F(PvtDataTest, WaterIsLargerAtHigherTemperature) {
  CPVTData& pvt = Pvt();
  pvt.SetWtrFVFCor(WTRFVF_GOULD);
  pvt.SetTempF(60.0);
  const double cold = pvt.GetBw(3000.0);
  pvt.SetTempF(200.0);
  EXPECT_GT(pvt.GetBw(3000.0), cold);
  // Outside the correlation's temperatures there is no value.
  pvt.SetTempF(500.0);
  EXPECT_EQ(pvt.GetBw(3000.0), DBL_MIN);
}

TEST_F(PvtDataTest, CondensateGasEquivalentOnlyForWetAndRetrogradeGas) {
  Pvt().SetCondensateGravity(50.0);
  double ge = 0.0;
  CPVTObj::CondGE(50.0, 14.65, ge);
  for (int type : {CVornDoc::kWetGas, CVornDoc::kRetrogradeGas}) {
    doc_.SetReservoirType(type);
    EXPECT_EQ(Pvt().GetCondensateGE(), ge) << type;
  }
  for (int type : {CVornDoc::kDryGas, CVornDoc::kBlackOil}) {
    doc_.SetReservoirType(type);
    EXPECT_EQ(Pvt().GetCondensateGE(), DBL_MIN) << type;
  }
  doc_.SetReservoirType(CVornDoc::kWetGas);
  SetProjectDoc(nullptr);
  EXPECT_EQ(Pvt().GetCondensateGE(), DBL_MIN);
}

TEST_F(PvtDataTest, CondensateSplits) {
  CPVTData& pvt = Pvt();
  pvt.SetCondensateGravity(50.0);
  pvt.SetGOR(10.0);
  const double sg = 141.5 / 181.5;
  const double mw = 5954.0 / (50.0 - 8.811);
  const double a = 10000.0 / 379.4;
  const double fraction = a / (a + 350.0 * sg / mw);
  EXPECT_DOUBLE_EQ(pvt.GetCondensateSG(), sg);
  EXPECT_DOUBLE_EQ(pvt.GetCondensateMW(), mw);
  EXPECT_DOUBLE_EQ(pvt.GetGasMoleFraction(), fraction);
  EXPECT_DOUBLE_EQ(pvt.GetDryGas(2.0), 2.0 * fraction);
  EXPECT_DOUBLE_EQ(pvt.GetCondensate(2.0), 2.0 * fraction / 10.0);
  pvt.SetGOR(0.0);
  EXPECT_EQ(pvt.GetCondensate(2.0), 0.0);
}

TEST_F(PvtDataTest, ThePressureForAPzFromTheZTable) {
  CPVTData& pvt = Pvt();
  pvt.SetZFacCor(ZFAC_TABLE);
  pvt.SetCalculateZ(0);
  EXPECT_EQ(pvt.GetPressureForPoverZ(3000.0), 0.0);
  PutTable(pvt, CALC_ZFACTOR, {{1000, 0.95}, {2000, 0.88}, {3000, 0.84}});
  EXPECT_DOUBLE_EQ(pvt.GetPressureForPoverZ(2000.0 / 0.88), 2000.0);
  const double between = pvt.GetPressureForPoverZ(0.5 * (2000.0 / 0.88 + 3000.0 / 0.84));
  EXPECT_DOUBLE_EQ(between, 2500.0);
}

TEST_F(PvtDataTest, ThePressureForAPzByTheCorrelation) {
  UseGas(400.0, 670.0);
  for (double pz : {500.0, 3000.0, 6000.0}) {
    const double p = Pvt().GetPressureForPoverZ(pz);
    double z = 0.0;
    ASSERT_EQ(CPVTObj::Zfactor(ZFAC_DRANCHUK_ABOU_KASSEM, 200.0, p, 400.0, 670.0, z), 0) << pz;
    EXPECT_NEAR(p / z, pz, 1e-6 * pz) << pz;
  }
  // Without pseudo-criticals there is no Z and so no pressure, and the search ends.
  UseGas(-1.0, -1.0);
  EXPECT_EQ(Pvt().GetPressureForPoverZ(3000.0), DBL_MIN);
}

TEST_F(PvtDataTest, BubblePointForAGOR) {
  UseOilTables();
  EXPECT_DOUBLE_EQ(Pvt().GetPbForGOR(RSPB_TABLE, 0.55), 2250.0);
  PutTable(Pvt(), CALC_GOR_FLASH_DIFF, {{1500, 0.40}, {2500, 0.60}});
  EXPECT_DOUBLE_EQ(Pvt().GetPbForGOR(RSPB_FLASH_DIFF_TABLE, 0.45), 1750.0);
  UseOilCorrelations();
  const double pb = Pvt().GetPbForGOR(RSPB_STANDING, 0.6);
  ASSERT_GT(pb, 0.0);
  // The two directions of the correlation agree to its rounded constants.
  EXPECT_NEAR(Pvt().GetRsByCorrelation(RSPB_STANDING, RSPB_STANDING, pb), 0.6, 1e-3);
  EXPECT_EQ(CPVTData().GetPbForGOR(RSPB_TABLE, 0.5), DBL_MIN);
}

TEST_F(PvtDataTest, RsByCorrelationComparesChoicesWithoutTheBubblePointCap) {
  UseOilTables();
  EXPECT_EQ(Pvt().GetRsByCorrelation(RSPB_TABLE, 0, 2000.0), 0.50);
  UseOilCorrelations();
  EXPECT_GT(Pvt().GetRsByCorrelation(RSPB_LASATER, RSPB_STANDING, 4000.0), Pvt().GetRs(4000.0));
}

struct Completeness {
  const char* what;
  void (*set)(CPVTData&);
  BOOL bo, bg, bw;
};

void NoTables(CPVTData& pvt) {
  pvt.SetOilFVFCor(OILFVF_TABLE);
  pvt.SetZFacCor(ZFAC_TABLE);
  pvt.SetWtrFVFCor(WTRFVF_TABLE);
}

const Completeness kCompleteness[] = {
    {"NoTablesAtAll", NoTables, FALSE, FALSE, FALSE},
    {"OneRowTables",
     [](CPVTData& pvt) {
       NoTables(pvt);
       PutTable(pvt, CALC_OIL_FORM_VOL, {{2000, 1.2}});
       PutTable(pvt, CALC_ZFACTOR, {{2000, 0.9}});
       PutTable(pvt, CALC_WTR_FORM_VOL, {{2000, 1.01}});
     },
     FALSE, TRUE, TRUE},
    {"TwoRowTables",
     [](CPVTData& pvt) {
       NoTables(pvt);
       PutTable(pvt, CALC_OIL_FORM_VOL, {{2000, 1.2}, {3000, 1.3}});
       PutTable(pvt, CALC_ZFACTOR, {{2000, 0.9}, {3000, 0.85}});
       PutTable(pvt, CALC_WTR_FORM_VOL, {{2000, 1.01}, {3000, 1.0}});
     },
     TRUE, TRUE, TRUE},
    {"TablesWithoutColumns",
     [](CPVTData& pvt) {
       NoTables(pvt);
       pvt.SetCalcData(CALC_ZFACTOR, CTwoDimArray(2, 0));
       pvt.SetCalcData(CALC_WTR_FORM_VOL, CTwoDimArray(2, 0));
     },
     FALSE, FALSE, FALSE},
    {"FlashDifferentialOilTable",
     [](CPVTData& pvt) {
       pvt.SetOilFVFCor(OILFVF_FLASH_DIFF_TABLE);
       PutTable(pvt, CALC_OIL_FLASH_DIFF, {{2000, 1.2}, {3000, 1.3}});
     },
     TRUE, FALSE, FALSE},
    {"CorrelationsWithEveryInput",
     [](CPVTData& pvt) {
       pvt.SetPb(2500.0);
       pvt.SetTempF(180.0);
       pvt.SetAPI(35.0);
       pvt.SetSGg(0.7);
       pvt.SetGOR(0.6);
       pvt.SetTc(400.0);
       pvt.SetPc(670.0);
     },
     TRUE, TRUE, TRUE},
    {"CorrelationsWithAGORTooSmallToCount",
     [](CPVTData& pvt) {
       pvt.SetPb(2500.0);
       pvt.SetTempF(180.0);
       pvt.SetAPI(35.0);
       pvt.SetSGg(0.7);
       pvt.SetGOR(1e-11);
       pvt.SetTc(400.0);
       pvt.SetPc(0.0);
     },
     FALSE, FALSE, TRUE},
    {"CorrelationsWithoutTemperature", [](CPVTData&) {}, FALSE, FALSE, FALSE},
};

class PvtCompletenessTest : public PvtDataTest, public ::testing::WithParamInterface<Completeness> {};

TEST_P(PvtCompletenessTest, ChecksEachProperty) {
  CPVTData pvt;
  GetParam().set(pvt);
  EXPECT_EQ(pvt.HasBoData(), GetParam().bo);
  EXPECT_EQ(pvt.HasBgData(), GetParam().bg);
  EXPECT_EQ(pvt.HasBwData(), GetParam().bw);
}

void PrintTo(const Completeness& c, std::ostream* out) { *out << c.what; }

INSTANTIATE_TEST_SUITE_P(Inputs, PvtCompletenessTest, ::testing::ValuesIn(kCompleteness),
                         [](const ::testing::TestParamInfo<Completeness>& info) { return std::string(info.param.what); });

TEST_F(PvtDataTest, OneRowTablesThatPassTheChecksAreConstantInPressure) {
  CPVTData& pvt = Pvt();
  NoTables(pvt);
  pvt.SetTempF(200.0);
  PutTable(pvt, CALC_ZFACTOR, {{2000, 0.9}});
  PutTable(pvt, CALC_WTR_FORM_VOL, {{2000, 1.01}});
  ASSERT_TRUE(pvt.HasBgData());
  ASSERT_TRUE(pvt.HasBwData());
  for (double p : {1000.0, 2000.0, 5000.0}) {
    EXPECT_EQ(pvt.GetBg(p), 0.9) << p;
    EXPECT_EQ(pvt.GetBw(p), 1.01) << p;
  }
}

TEST_F(PvtDataTest, ASweepRunsFrom500TowardsTheHighestPressure) {
  UseGas(400.0, 670.0);
  case_.GetReservoirData().SetInitialPressure(5000.0);
  case_.GetPressureArray().Add(new CPressure(0.0, 5500.0));
  const Curve bg(Pvt().CreateBgCurve());
  ASSERT_NE(bg, nullptr);
  ASSERT_EQ(bg->GetNumPoints(), 25);
  EXPECT_EQ(PointX(*bg, 0), 500.0);
  EXPECT_EQ(PointX(*bg, 24), 5300.0);
  EXPECT_EQ(PointY(*bg, 24), Pvt().GetBg(5300.0));
  EXPECT_EQ(bg->GetName(), CString("Bg"));
  EXPECT_EQ(bg->GetXTitle(), CString("Pressure"));
  EXPECT_EQ(bg->GetYTitle(), CString("Bg"));
  EXPECT_EQ(bg->GetLineColor(), RGB(255, 0, 0));
  EXPECT_EQ(bg->GetSymbolType(), 4);
  EXPECT_EQ(bg->GetLineOn(), 1);
  // Pi counts when it is the higher one.
  case_.GetReservoirData().SetInitialPressure(6000.0);
  const Curve z(Pvt().CreateZCurve());
  EXPECT_EQ(PointX(*z, 24), 500.0 + 24 * 5500.0 / 25);
  EXPECT_EQ(z->GetLineColor(), RGB(0, 255, 0));
  EXPECT_EQ(z->GetSymbolType(), 9);
}

TEST_F(PvtDataTest, ZSweepPointsWithoutAZHoldNoValue) {
  UseGas(0.0, 670.0);
  case_.GetReservoirData().SetInitialPressure(3000.0);
  const Curve z(Pvt().CreateZCurve());
  ASSERT_NE(z, nullptr);
  EXPECT_EQ(PointY(*z, 3), DBL_MIN);
}

TEST_F(PvtDataTest, TableCurvesHaveOnePointPerRow) {
  CPVTData& pvt = Pvt();
  pvt.SetTempF(200.0);
  pvt.SetZFacCor(ZFAC_TABLE);
  pvt.SetCalculateZ(0);
  EXPECT_EQ(Curve(pvt.CreateBgCurve()), nullptr);
  EXPECT_EQ(Curve(pvt.CreateZCurve()), nullptr);
  PutTable(pvt, CALC_ZFACTOR, {{1000, 0.95}, {3000, 0.84}});
  const Curve z(pvt.CreateZCurve());
  ASSERT_EQ(z->GetNumPoints(), 2);
  EXPECT_EQ(PointX(*z, 1), 3000.0);
  EXPECT_EQ(PointY(*z, 1), 0.84);
  const Curve bg(pvt.CreateBgCurve());
  double expected = 0.0;
  CPVTObj::Bg_Corr(200.0, 3000.0, 14.65, 0.84, expected);
  EXPECT_EQ(PointY(*bg, 1), expected);

  pvt.SetWtrFVFCor(WTRFVF_TABLE);
  PutTable(pvt, CALC_WTR_FORM_VOL, {{1000, 1.02}, {2000, 1.015}, {3000, 1.01}});
  const Curve bw(pvt.CreateBwCurve());
  ASSERT_EQ(bw->GetNumPoints(), 3);
  EXPECT_EQ(PointY(*bw, 2), 1.01);
  EXPECT_EQ(bw->GetName(), CString("Bw"));
}

TEST_F(PvtDataTest, CurvesThatNeedTheCaseAreNoneWithoutIt) {
  UseOilTables();
  UseGas(400.0, 670.0);
  CPVTData unlinked(Pvt());
  EXPECT_EQ(Curve(unlinked.CreateBgCurve()), nullptr);
  EXPECT_EQ(Curve(unlinked.CreateZCurve()), nullptr);
  EXPECT_EQ(Curve(unlinked.CreateBwCurve()), nullptr);
  EXPECT_EQ(Curve(unlinked.CreateBoCurve()), nullptr);
  EXPECT_EQ(Curve(unlinked.CreateRsCurve()), nullptr);
}

TEST_F(PvtDataTest, ACorrelationOilCurveHasAPointAtTheBubblePoint) {
  UseOilCorrelations();
  Pvt().SetPb(2650.0);
  case_.GetReservoirData().SetInitialPressure(5500.0);
  const Curve bo(Pvt().CreateBoCurve());
  ASSERT_EQ(bo->GetNumPoints(), 25);
  // 2500 lies below Pb and 2700 above it: 2500 becomes Pb.
  EXPECT_EQ(PointX(*bo, 9), 2300.0);
  EXPECT_EQ(PointX(*bo, 10), 2650.0);
  EXPECT_EQ(PointX(*bo, 11), 2700.0);
  EXPECT_EQ(PointY(*bo, 10), Pvt().GetBo(2650.0));
  const Curve rs(Pvt().CreateRsCurve());
  EXPECT_EQ(PointX(*rs, 10), 2650.0);
  EXPECT_EQ(rs->GetLineColor(), RGB(0, 0, 255));
}

TEST_F(PvtDataTest, ATableOilCurveWithCalcBoRunsUpToTheInitialPressure) {
  UseOilTables();
  Pvt().SetCalcBo(1);
  case_.GetReservoirData().SetInitialPressure(3000.0);
  const Curve bo(Pvt().CreateBoCurve());
  // Rows below Pb (1500, 2000), then int(500 / 100) + 2 = 7 points from 2500 to 3000.
  ASSERT_EQ(bo->GetNumPoints(), 9);
  EXPECT_EQ(PointX(*bo, 0), 1500.0);
  EXPECT_EQ(PointX(*bo, 1), 2000.0);
  EXPECT_EQ(PointX(*bo, 2), 2500.0);
  EXPECT_EQ(PointX(*bo, 8), 3000.0);
  EXPECT_DOUBLE_EQ(PointY(*bo, 8), 1.30 * std::exp(-500 * 1.5e-5));
  // Without CalcBo the table itself.
  Pvt().SetCalcBo(0);
  const Curve table(Pvt().CreateRsCurve());
  ASSERT_EQ(table->GetNumPoints(), 3);
  EXPECT_EQ(PointY(*table, 2), 0.60);
  // Pi at or below Pb: the rows below Pb and Pb itself.
  Pvt().SetCalcBo(1);
  case_.GetReservoirData().SetInitialPressure(2200.0);
  EXPECT_EQ(Curve(Pvt().CreateBoCurve())->GetNumPoints(), 3);
}

TEST_F(PvtDataTest, FlashDifferentialCurvesAreTurnedToFlashConditions) {
  CPVTData& pvt = Pvt();
  pvt.SetOilFVFCor(OILFVF_FLASH_DIFF_TABLE);
  pvt.SetFlashBob(1.25);
  pvt.SetDiffBob(1.30);
  pvt.SetFlashRsb(0.55);
  pvt.SetDiffRsb(0.60);
  PutTable(pvt, CALC_OIL_FLASH_DIFF, {{1500, 1.20}, {2500, 1.30}});
  PutTable(pvt, CALC_GOR_FLASH_DIFF, {{1500, 0.40}, {2500, 0.60}});
  const Curve bo(pvt.CreateBoCurve());
  const Curve rs(pvt.CreateRsCurve());
  ASSERT_EQ(bo->GetNumPoints(), 2);
  EXPECT_EQ(PointY(*bo, 0), pvt.CalcBoFromBob(1.20));
  EXPECT_EQ(PointY(*rs, 0), pvt.CalcRsFromRsb(0.40));
}

TEST_F(PvtDataTest, CopiesTakeTheSettingsAndKeepTheirOwnCase) {
  CPVTData& pvt = Pvt();
  pvt.SetCalculateZ(0);
  pvt.SetCondensateGravity(48.0);
  pvt.SetSpecOilCond(1);
  pvt.SetCalcBo(1);
  pvt.SetSpecifiedCo(2e-5);
  pvt.SetAPI(33.0);
  PutTable(pvt, CALC_GOR, {{2000, 0.5}});
  const CPVTData copy(pvt);
  EXPECT_EQ(copy.GetCase(), nullptr);
  CVornCase other;
  other.GetPVTData() = copy;
  const CPVTData& assigned = other.GetPVTData();
  EXPECT_EQ(assigned.GetCase(), &other);
  EXPECT_EQ(assigned.GetCalculateZ(), 0);
  EXPECT_EQ(assigned.GetCondensateGravity(), 48.0);
  EXPECT_EQ(assigned.GetSpecOilCond(), 1);
  EXPECT_EQ(assigned.GetCalcBo(), 1);
  EXPECT_EQ(assigned.GetSpecifiedCo(), 2e-5);
  EXPECT_EQ(assigned.GetAPI(), 33.0);
  ASSERT_NE(assigned.GetRsCalcTable(), nullptr);
  EXPECT_NE(assigned.GetRsCalcTable(), pvt.GetRsCalcTable());
}

class PvtDataArchiveTest : public PvtDataTest {
 protected:
  void SetUp() override {
    PvtDataTest::SetUp();
    CPVTData& pvt = Pvt();
    pvt.SetAPI(42.0);
    pvt.SetCalculateZ(0);
    pvt.SetCondensateGravity(55.5);
    pvt.SetSpecOilCond(1);
    pvt.SetSpecifiedCo(2.5e-5);
    pvt.SetCalcBo(1);
    PutTable(pvt, CALC_ZFACTOR, {{1000, 0.95}, {3000, 0.84}});
  }
};

TEST_F(PvtDataArchiveTest, TheFiveKeysFollowTheTablesAndReadBack) {
  const std::string text = Written([&](CArchiveEx& ar) { Pvt().Serialize(ar); });
  const std::string keys =
      "Calculate Z=0\r\nCondensate Gravity=55.5\r\nSpec Oil Cond=1\r\nSpecified Co=0.000025\r\nCalc Bo=1\r\n";
  ASSERT_GE(text.size(), keys.size());
  EXPECT_EQ(text.substr(text.size() - keys.size()), keys);

  CVornCase other;
  Reading(text, [&](CArchiveEx& ar) { other.GetPVTData().Serialize(ar); });
  const CPVTData& read = other.GetPVTData();
  EXPECT_TRUE(read == Pvt());
  EXPECT_EQ(read.GetCalculateZ(), 0);
  EXPECT_EQ(read.GetCondensateGravity(), 55.5);
  EXPECT_EQ(read.GetSpecOilCond(), 1);
  EXPECT_EQ(read.GetSpecifiedCo(), 2.5e-5);
  EXPECT_EQ(read.GetCalcBo(), 1);
  EXPECT_EQ(read.GetCase(), &other);
  EXPECT_EQ(Written([&](CArchiveEx& ar) { other.GetPVTData().Serialize(ar); }), text);
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(PvtDataArchiveTest, ADamagedKeyFailsWithFileErrorAndChangesNothing) {
  const std::string text = Written([&](CArchiveEx& ar) { Pvt().Serialize(ar); });
  for (const char* key : {"Spec Oil Cond=1", "Calculate Z=0", "Calc Bo=1"}) {
    sink_.Clear();
    CPVTData read;
    const std::string damaged = Replaced(text, key, "Other=1");
    EXPECT_TRUE(ThrowsArchiveError([&] { Reading(damaged, [&](CArchiveEx& ar) { read.Serialize(ar); }); })) << key;
    EXPECT_TRUE(ShowedFileError()) << key;
    EXPECT_EQ(read.GetAPI(), 0.0) << key;
    EXPECT_EQ(read.GetCalculateZ(), 1) << key;
    EXPECT_EQ(read.GetGasCalcTable(), nullptr) << key;
  }
}

struct Compressibility {
  int rockType;
  double porosity;
  double expected;
};

TEST(FormationCompressibilityTest, ByRockType) {
  const Compressibility cases[] = {
      {1, 0.2, 9.732e-5 / std::pow(1.0 + 55.8721 * 0.2, 1.42859)},
      {2, 0.1, 0.853531 / std::pow(1.0 + 2476640.0 * 0.1, 0.9299)},
      {3, 0.15, 1.87e-6 * std::pow(0.15, -0.415)},
      {3, 0.0, 0.0},
      {0, 0.2, DBL_MIN},
      {4, 0.2, DBL_MIN},
  };
  for (const Compressibility& c : cases) {
    EXPECT_DOUBLE_EQ(CalcFormationCompressibility(c.porosity, c.rockType), c.expected) << c.rockType;
  }
}

}  // namespace
}  // namespace vorn::model::testing
