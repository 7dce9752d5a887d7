// The two-phase calculation: which properties are computed for which phases, the split of the
// producing gas between oil, water and free gas, and the failures of its steps.
#include <gtest/gtest.h>

#include "fluidprops/pvt_obj.h"
#include "table_builder.h"

namespace vorn::fluidprops::testing {
namespace {

constexpr double kP = 2500.0;
constexpr double kT = 180.0;
constexpr double kUntouched = 0.5;

// An oil whose table gives 500 scf/STB of solution gas at kP.
CPVTObj TabledOil() {
  CPVTObj pvt;
  pvt.SetAPI(35.0);
  pvt.SetSGg(0.75);
  pvt.SetNaCl(3.0);
  pvt.SetRsPbCor(RSPB_TABLE);
  pvt.SetGORData(MakeTable({{1000, 2000, 3000}, {kT}, {200, 400, 600}}));
  pvt.Setzfactor(kUntouched);
  pvt.SetBg(kUntouched);
  return pvt;
}

TEST(TwoPhase, WithoutGasOnlyTheLiquidsAreComputed) {
  CPVTObj pvt = TabledOil();
  EXPECT_EQ(pvt.TwoPhase_Calc(kT, kP, 0.0, 1.0, 1.0, 0.0, nullptr), 0);
  EXPECT_EQ(pvt.Getzfactor(), kUntouched);
  EXPECT_EQ(pvt.GetBg(), kUntouched);
  EXPECT_EQ(pvt.GetRs(), 0.0);
  EXPECT_EQ(pvt.GetPb(), 14.7);
  EXPECT_EQ(pvt.GetBo(), 1.0);  // no gas-oil ratio: no volume factor of live oil
  EXPECT_EQ(pvt.GetSgfg(), 0.75);
  double dead = 0, live = 0, bw = 0, visw = 0;
  CPVTObj::Uo_Calc(OILVIS_BEGGS_ROBINSON, kT, 35.0, 0.0, kP, 14.7, dead, live);
  CPVTObj::Bw_Gould(kT, kP, bw);
  CPVTObj::Uw_Wingen(kT, visw);
  EXPECT_DOUBLE_EQ(pvt.GetViso(), live);
  EXPECT_DOUBLE_EQ(pvt.GetBw(), bw);
  EXPECT_DOUBLE_EQ(pvt.GetVisw(), visw);
}

TEST(TwoPhase, FreeGasIsComputedEvenWithoutAGasAmount) {
  CPVTObj pvt = TabledOil();
  EXPECT_EQ(pvt.TwoPhase_Calc(kT, kP, 1000.0, 1.0, 0.0, 0.0, nullptr), 0);
  EXPECT_DOUBLE_EQ(pvt.GetRs(), 500.0);
  EXPECT_DOUBLE_EQ(pvt.GetPb(), kP);
  // The dissolved gas is heavier than the separator gas, the free gas lighter.
  const double dissolved = (35.0 + 12.5) / 50.0 - 3.5715e-6 * 35.0 * 500.0;
  EXPECT_DOUBLE_EQ(pvt.GetSgdg(), dissolved);
  EXPECT_DOUBLE_EQ(pvt.GetSgfg(), (1000.0 * 0.75 - dissolved * 500.0) / 500.0);
  double z = 0, bg = 0;
  CPVTObj::Calc_Z_Bg(ZFAC_HALL_YARBOROUGH, 1.0, kT, kP, pvt.GetSgfg(), GAS_GRAVITY_LINEAR, 0, 0, 0, z, bg);
  EXPECT_DOUBLE_EQ(pvt.Getzfactor(), z);
  EXPECT_DOUBLE_EQ(pvt.GetBg(), bg);
}

TEST(TwoPhase, GasBelowTheSolutionGasIsAllDissolved) {
  CPVTObj pvt = TabledOil();
  EXPECT_EQ(pvt.TwoPhase_Calc(kT, kP, 300.0, 1.0, 0.0, 0.0, nullptr), 0);
  EXPECT_DOUBLE_EQ(pvt.GetRs(), 300.0);
  EXPECT_DOUBLE_EQ(pvt.GetPb(), 1500.0);
  EXPECT_EQ(pvt.GetSgfg(), 0.75);
  EXPECT_EQ(pvt.GetSgdg(), 0.75);
  EXPECT_EQ(pvt.Getzfactor(), kUntouched);
}

TEST(TwoPhase, WaterTakesTheGasTheOilLeaves) {
  CPVTObj pvt = TabledOil();
  pvt.SetRswCor(RSW_TABLE);
  pvt.SetGWRData(MakeTable({{1000, 3000}, {kT}, {30, 30}}));
  EXPECT_EQ(pvt.TwoPhase_Calc(kT, kP, 510.0, 1.0, 2.0, 0.0, nullptr), 0);
  EXPECT_DOUBLE_EQ(pvt.GetRsw(), 5.0);
  EXPECT_EQ(pvt.GetSgfg(), 0.75);
  EXPECT_NE(pvt.Getzfactor(), kUntouched);  // the gas amount is GOR x oil
}

TEST(TwoPhase, WaterViscosityByThePressureMethod) {
  CPVTObj pvt = TabledOil();
  pvt.SetWtrVisCor(WTRVIS_HP);
  EXPECT_EQ(pvt.TwoPhase_Calc(kT, kP, 0.0, 0.0, 1.0, 0.0, nullptr), 0);
  double visc = 0;
  CPVTObj::Uw_HP(3.0, kT, kP, visc);
  EXPECT_DOUBLE_EQ(pvt.GetVisw(), visc);
}

TEST(TwoPhase, FieldMethodsAndTheirFailures) {
  CPVTObj outside = TabledOil();
  outside.SetPVTOption(PVT_KUP_BRIXA);
  outside.SetKRU_Depth(1.0e6);
  EXPECT_EQ(outside.TwoPhase_Calc(kT, kP, 500.0, 1.0, 0.0, 0.0, nullptr), 1);

  CPVTObj unknown = TabledOil();
  unknown.SetPVTOption(static_cast<PVT_OPTION>(7));
  EXPECT_EQ(unknown.TwoPhase_Calc(kT, kP, 500.0, 1.0, 0.0, 0.0, nullptr), 1);

  // A field method gives the oil's Bo, Rs and viscosity itself.
  CPVTObj field = TabledOil();
  field.SetPVTOption(PVT_PBU_TARSK);
  field.SetAPI(30.0);
  double visc = 0, bo = 0, rs = 0;
  ASSERT_EQ(CPVTObj::PBUPVT_Tarsk(kP, kT, 30.0, -1.0, visc, bo, rs), 1);
  EXPECT_EQ(field.TwoPhase_Calc(kT, kP, 0.0, 1.0, 0.0, 0.0, nullptr), 0);
  EXPECT_DOUBLE_EQ(field.GetBo(), bo);
  EXPECT_DOUBLE_EQ(field.GetViso(), visc);
  EXPECT_DOUBLE_EQ(field.GetRs(), rs);
}

TEST(TwoPhase, FirstFailingStepFails) {
  CPVTObj pvt = TabledOil();
  pvt.DeleteGORData();
  EXPECT_EQ(pvt.TwoPhase_Calc(kT, kP, 500.0, 1.0, 1.0, 1.0, nullptr), 1);
  EXPECT_EQ(pvt.Getzfactor(), kUntouched);

  CPVTObj noWaterTable = TabledOil();
  noWaterTable.SetWtrFVFCor(WTRFVF_TABLE);
  EXPECT_EQ(noWaterTable.TwoPhase_Calc(kT, kP, 0.0, 0.0, 1.0, 1.0, nullptr), 1);
  EXPECT_EQ(noWaterTable.Getzfactor(), kUntouched);
}

}  // namespace
}  // namespace vorn::fluidprops::testing
