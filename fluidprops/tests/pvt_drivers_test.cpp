// The property drivers: a negative choice reads the matching user table, a correlation choice
// gives what the correlation gives for the object's inputs, and every failure returns 1 and
// leaves the result field as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "fluidprops/pvt_obj.h"
#include "table_builder.h"

namespace vorn::fluidprops::testing {
namespace {

constexpr double kP = 2500.0;
constexpr double kT = 180.0;
constexpr double kUntouched = 123.0;

// Pressures 1000 to 3000 down one column: 10, 20, 40.
CTwoDimArray PressureTable() { return MakeTable({{1000, 2000, 3000}, {kT}, {10, 20, 40}}); }

// A fluid with inputs every correlation accepts.
CPVTObj Fluid() {
  CPVTObj pvt;
  pvt.SetAPI(35.0);
  pvt.SetTempF(kT);
  pvt.SetSGg(0.75);
  pvt.SetSgfg(0.75);
  pvt.SetNaCl(3.0);
  pvt.SetSepTemp(80.0);
  pvt.SetPb(3000.0);
  pvt.SetRs(500.0);
  return pvt;
}

struct SingleDriver {
  const char* name;
  CALC_DATA slot;
  std::function<void(CPVTObj&, int)> choose;
  std::function<int(CPVTObj&)> run;
  std::function<double(const CPVTObj&)> result;
  std::function<void(CPVTObj&, double)> set;
  // The correlation of choice 0 for the fluid, called directly.
  std::function<double(const CPVTObj&)> correlation;
  int unknownChoice;  // a choice that names no correlation, or -1
};

const SingleDriver kDrivers[] = {
    {"Bw", CALC_WTR_FORM_VOL, [](CPVTObj& o, int c) { o.SetWtrFVFCor(static_cast<WTR_FVF_COR>(c)); },
     [](CPVTObj& o) { return o.Calc_Bw(kP, kT); }, [](const CPVTObj& o) { return o.GetBw(); },
     [](CPVTObj& o, double v) { o.SetBw(v); },
     [](const CPVTObj&) {
       double bw = 0;
       CPVTObj::Bw_Gould(kT, kP, bw);
       return bw;
     },
     2},
    {"Rsw", CALC_GWR, [](CPVTObj& o, int c) { o.SetRswCor(static_cast<RSW_COR>(c)); },
     [](CPVTObj& o) { return o.Calc_Rsw(kP, kT, nullptr); }, [](const CPVTObj& o) { return o.GetRsw(); },
     [](CPVTObj& o, double v) { o.SetRsw(v); },
     [](const CPVTObj&) {
       double rsw = 0;
       CPVTObj::Rsw_Gould(kP, kT, rsw, nullptr);
       return rsw;
     },
     3},
    {"Uw", CALC_WTR_VISC, [](CPVTObj& o, int c) { o.SetWtrVisCor(static_cast<WTR_VIS_COR>(c)); },
     [](CPVTObj& o) { return o.Calc_Uw(kP, kT); }, [](const CPVTObj& o) { return o.GetVisw(); },
     [](CPVTObj& o, double v) { o.SetVisw(v); },
     [](const CPVTObj&) {
       double visc = 0;
       CPVTObj::Uw_Wingen(kT, visc);
       return visc;
     },
     2},
    {"Uo", CALC_OIL_VISC, [](CPVTObj& o, int c) { o.SetOilVisCor(static_cast<OIL_VIS_COR>(c)); },
     [](CPVTObj& o) { return o.Calc_Uo(kP, kT); }, [](const CPVTObj& o) { return o.GetViso(); },
     [](CPVTObj& o, double v) { o.SetViso(v); },
     [](const CPVTObj& o) {
       double dead = 0, live = 0;
       CPVTObj::Uo_Calc(OILVIS_BEGGS_ROBINSON, kT, o.GetAPI(), o.GetRs(), kP, o.GetPb(), dead, live);
       return live;
     },
     -1},  // none: every non-negative oil choice is a correlation
    {"Ug", CALC_GAS_VISC, [](CPVTObj& o, int c) { o.SetGasVisCor(static_cast<GAS_VIS_COR>(c)); },
     [](CPVTObj& o) { return o.Calc_Ug(kP, kT); }, [](const CPVTObj& o) { return o.GetVisg(); },
     [](CPVTObj& o, double v) { o.SetVisg(v); },
     [](const CPVTObj& o) {
       double visc = 0;
       CPVTObj::Ug_Lee(ZFAC_HALL_YARBOROUGH, GAS_GRAVITY_LINEAR, kT, o.GetSgfg(), kP, 1.0, visc);
       return visc;
     },
     1},
    {"Z", CALC_ZFACTOR, [](CPVTObj& o, int c) { o.SetZFacCor(static_cast<ZFAC_COR>(c)); },
     [](CPVTObj& o) { return o.Calc_Z_Bg(kP, kT); }, [](const CPVTObj& o) { return o.Getzfactor(); },
     [](CPVTObj& o, double v) { o.Setzfactor(v); },
     [](const CPVTObj& o) {
       double z = 0;
       CPVTObj::Zfactor(ZFAC_HALL_YARBOROUGH, kT, kP, o.GetSgfg(), GAS_GRAVITY_LINEAR, 0, 0, 0, z);
       return z;
     },
     9},
};

void PrintTo(const SingleDriver& d, std::ostream* os) { *os << d.name; }

class Drivers : public ::testing::TestWithParam<SingleDriver> {
 protected:
  // The fluid with the driver's table choice, its result field set to a marker.
  CPVTObj WithTableChoice() const {
    CPVTObj pvt = Fluid();
    GetParam().choose(pvt, -1);
    GetParam().set(pvt, kUntouched);
    return pvt;
  }
};

TEST_P(Drivers, NegativeChoiceReadsTheTable) {
  const SingleDriver& d = GetParam();
  CPVTObj pvt = WithTableChoice();
  pvt.SetCalcData(d.slot, PressureTable());
  EXPECT_EQ(d.run(pvt), 0);
  EXPECT_DOUBLE_EQ(d.result(pvt), 30.0);
}

TEST_P(Drivers, ValueBeyondTheTableIsAccepted) {
  const SingleDriver& d = GetParam();
  CPVTObj pvt = WithTableChoice();
  CTwoDimArray table = PressureTable();
  table.SetRowHdrValue(2, 2400);  // kP lies past the last pressure
  pvt.SetCalcData(d.slot, table);
  EXPECT_EQ(d.run(pvt), 0);
  EXPECT_DOUBLE_EQ(d.result(pvt), 20.0 + 20.0 * 500.0 / 400.0);
}

TEST_P(Drivers, MissingEmptyOrFailingTableFails) {
  const SingleDriver& d = GetParam();
  CPVTObj missing = WithTableChoice();
  EXPECT_EQ(d.run(missing), 1);
  EXPECT_EQ(d.result(missing), kUntouched);

  CPVTObj empty = WithTableChoice();
  empty.CreateCalcData(d.slot);
  EXPECT_EQ(d.run(empty), 1);
  EXPECT_EQ(d.result(empty), kUntouched);

  CPVTObj failing = WithTableChoice();
  failing.SetCalcData(d.slot, MakeTable({{1000, kP, kP}, {kT}, {10, 20, 40}}));
  EXPECT_EQ(d.run(failing), 1);
  EXPECT_EQ(d.result(failing), kUntouched);
}

TEST_P(Drivers, CorrelationChoiceGivesTheCorrelation) {
  const SingleDriver& d = GetParam();
  CPVTObj pvt = Fluid();
  d.choose(pvt, 0);
  // A table in the slot does not count for a correlation choice.
  pvt.SetCalcData(d.slot, PressureTable());
  EXPECT_EQ(d.run(pvt), 0);
  EXPECT_DOUBLE_EQ(d.result(pvt), d.correlation(pvt));
}

// Every driver but the oil viscosity, whose every non-negative choice is a correlation.
class DriversWithUnknownChoice : public Drivers {};

TEST_P(DriversWithUnknownChoice, Fail) {
  const SingleDriver& d = GetParam();
  CPVTObj pvt = Fluid();
  d.choose(pvt, d.unknownChoice);
  d.set(pvt, kUntouched);
  EXPECT_EQ(d.run(pvt), 1);
  EXPECT_EQ(d.result(pvt), kUntouched);
}

std::string DriverName(const ::testing::TestParamInfo<SingleDriver>& info) { return info.param.name; }

std::vector<SingleDriver> WithUnknownChoice() {
  std::vector<SingleDriver> drivers;
  for (const SingleDriver& d : kDrivers) {
    if (d.unknownChoice >= 0) drivers.push_back(d);
  }
  return drivers;
}

INSTANTIATE_TEST_SUITE_P(Each, Drivers, ::testing::ValuesIn(kDrivers), DriverName);
INSTANTIATE_TEST_SUITE_P(Each, DriversWithUnknownChoice, ::testing::ValuesIn(WithUnknownChoice()), DriverName);

// Solution gas in rising steps of 200 scf/STB per 1000 psia.
CTwoDimArray GorTable() { return MakeTable({{1000, 2000, 3000}, {kT}, {200, 400, 600}}); }

TEST(RsPbDriver, GorTableGivesRsAndTheBubblePoint) {
  CPVTObj pvt = Fluid();
  pvt.SetRsPbCor(RSPB_TABLE);
  pvt.SetGORData(GorTable());
  // Saturated: all of Rs at P is in solution and Pb is P.
  EXPECT_EQ(pvt.Calc_Rs_Pb(kP, kT, 700, nullptr), 0);
  EXPECT_DOUBLE_EQ(pvt.GetRs(), 500);
  EXPECT_DOUBLE_EQ(pvt.GetPb(), kP);
  // Undersaturated: the bubble point is where the table reaches the GOR, below P.
  EXPECT_EQ(pvt.Calc_Rs_Pb(kP, kT, 300, nullptr), 0);
  EXPECT_DOUBLE_EQ(pvt.GetRs(), 500);
  EXPECT_DOUBLE_EQ(pvt.GetPb(), 1500);
}

TEST(RsPbDriver, FlashDifferentialTableIsTurnedIntoFlashValues) {
  CPVTObj pvt = Fluid();
  pvt.SetRsPbCor(RSPB_FLASH_DIFF_TABLE);
  pvt.SetFlashBob(1.3);
  pvt.SetFlashRsb(600);
  pvt.SetDiffBob(1.4);
  pvt.SetDiffRsb(650);
  pvt.SetGORFlashDiffData(GorTable());
  EXPECT_EQ(pvt.Calc_Rs_Pb(kP, kT, 1000, nullptr), 0);
  EXPECT_DOUBLE_EQ(pvt.GetRs(), CPVTObj::CalcRsFromRsb(500, 1.3, 600, 1.4, 650));
  EXPECT_DOUBLE_EQ(pvt.GetRs(), pvt.CalcRsFromRsb(500));
  EXPECT_DOUBLE_EQ(pvt.GetPb(), kP);
}

TEST(RsPbDriver, CorrelationAndFailures) {
  CPVTObj pvt = Fluid();
  pvt.SetRsPbCor(RSPB_STANDING);
  double rs = 0, sg100 = 0, pb = 0;
  ASSERT_EQ(CPVTObj::Rs_Pb_Calc(RSPB_STANDING, kP, kT, 0.75, 114.7, 80, 35, 600, rs, sg100, pb, nullptr), 0);
  EXPECT_EQ(pvt.Calc_Rs_Pb(kP, kT, 600, nullptr), 0);
  EXPECT_DOUBLE_EQ(pvt.GetRs(), rs);
  EXPECT_DOUBLE_EQ(pvt.GetPb(), pb);
  EXPECT_DOUBLE_EQ(pvt.Getsg100(), sg100);

  // No table, or a GOR the table never reaches: 1 and nothing written.
  CPVTObj noTable = Fluid();
  noTable.SetRsPbCor(RSPB_TABLE);
  EXPECT_EQ(noTable.Calc_Rs_Pb(kP, kT, 300, nullptr), 1);
  EXPECT_EQ(noTable.GetRs(), 500);
  EXPECT_EQ(noTable.GetPb(), 3000);
  CPVTObj unreachable = Fluid();
  unreachable.SetRsPbCor(RSPB_TABLE);
  unreachable.SetGORData(MakeTable({{1000, 2000, 3000}, {kT}, {600, 500, 400}}));
  EXPECT_EQ(unreachable.Calc_Rs_Pb(kP, kT, 100, nullptr), 1);
  EXPECT_EQ(unreachable.GetPb(), 3000);
}

// Bo from 1.2 at 1000 psia to 1.4 at 3000 psia.
CTwoDimArray BoTable() { return MakeTable({{1000, 2000, 3000}, {kT}, {1.2, 1.3, 1.4}}); }

TEST(BoCoDriver, OilTableBelowAndAboveTheBubblePoint) {
  CPVTObj pvt = Fluid();
  pvt.SetOilFVFCor(OILFVF_TABLE);
  pvt.SetOilFormVolData(BoTable());
  pvt.SetCo(kUntouched);
  EXPECT_EQ(pvt.Calc_Bo_Co(kP, kT, 600), 0);
  EXPECT_DOUBLE_EQ(pvt.GetBo(), 1.35);
  EXPECT_EQ(pvt.GetCo(), 0.0);

  // Above Pb the bubble-point Bo shrinks with the oil's compressibility.
  pvt.SetPb(2000);
  const double P = 4000;
  EXPECT_EQ(pvt.Calc_Bo_Co(P, kT, 600), 0);
  const double co = 6.8257e-5 * std::pow(500.0, 0.5002) * std::pow(35.0, 0.3613) * std::pow(kT, 0.76606) / P;
  EXPECT_DOUBLE_EQ(pvt.GetCo(), co);
  EXPECT_DOUBLE_EQ(pvt.GetBo(), 1.3 * std::exp((2000 - P) * co));
}

TEST(BoCoDriver, MissingOilTableFailsWithCoZero) {
  CPVTObj pvt = Fluid();
  pvt.SetOilFVFCor(OILFVF_TABLE);
  pvt.SetBo(kUntouched);
  pvt.SetCo(kUntouched);
  EXPECT_EQ(pvt.Calc_Bo_Co(kP, kT, 600), 1);
  EXPECT_EQ(pvt.GetCo(), 0.0);
  EXPECT_EQ(pvt.GetBo(), kUntouched);
}

TEST(BoCoDriver, FlashDifferentialTableAndCorrelation) {
  CPVTObj diff = Fluid();
  diff.SetOilFVFCor(OILFVF_FLASH_DIFF_TABLE);
  diff.SetFlashBob(1.3);
  diff.SetDiffBob(1.4);
  diff.SetCo(kUntouched);
  diff.SetOilFlashDiffData(BoTable());
  EXPECT_EQ(diff.Calc_Bo_Co(kP, kT, 600), 0);
  EXPECT_DOUBLE_EQ(diff.GetBo(), 1.35 * 1.3 / 1.4);
  EXPECT_EQ(diff.GetCo(), kUntouched);

  // Vasquez-Beggs first corrects the separator gravity to 100 psig.
  CPVTObj pvt = Fluid();
  pvt.SetOilFVFCor(OILFVF_VASQUEZ_BEGGS);
  pvt.SetSepPres(300);
  double sg100 = 0, co = 0, bo = 0;
  CPVTObj::Calc_SG_100(0, 0.75, 300, 80, 35, sg100);
  ASSERT_EQ(CPVTObj::Bo_Co_Calc(OILFVF_VASQUEZ_BEGGS, kT, kP, 35, 0.75, sg100, 3000, 600, 500, 0, 0, co, bo), 0);
  EXPECT_EQ(pvt.Calc_Bo_Co(kP, kT, 600), 0);
  EXPECT_DOUBLE_EQ(pvt.Getsg100(), sg100);
  EXPECT_DOUBLE_EQ(pvt.GetBo(), bo);
  EXPECT_DOUBLE_EQ(pvt.GetCo(), co);
}

TEST(ZBgDriver, ZTableGivesBgInCubicFeetPerScf) {
  CPVTObj pvt = Fluid();
  pvt.SetZFacCor(ZFAC_TABLE);
  pvt.SetZFactorData(MakeTable({{1000, 3000}, {kT}, {0.9, 0.8}}));
  EXPECT_EQ(pvt.Calc_Z_Bg(kP, kT), 0);
  EXPECT_DOUBLE_EQ(pvt.Getzfactor(), 0.825);
  double bg = 0;
  CPVTObj::Bg_Corr(kT, kP, 14.65, 0.825, bg);
  EXPECT_DOUBLE_EQ(pvt.GetBg(), bg * 0.00561459);
}

TEST(UgDriver, ZTableZGoesIntoLee) {
  CPVTObj pvt = Fluid();
  pvt.SetZFacCor(ZFAC_TABLE);
  pvt.SetGasVisCor(GASVIS_LEE);
  pvt.SetZFactorData(MakeTable({{1000, 3000}, {kT}, {0.9, 0.8}}));
  double visc = 0;
  ASSERT_EQ(CPVTObj::Ug_Lee(ZFAC_TABLE, GAS_GRAVITY_LINEAR, kT, 0.75, kP, 0.825, visc), 0);
  EXPECT_EQ(pvt.Calc_Ug(kP, kT), 0);
  EXPECT_DOUBLE_EQ(pvt.GetVisg(), visc);
  // Without the Z table the Z factor, and so the viscosity, cannot be had.
  pvt.DeleteZFactorData();
  pvt.SetVisg(kUntouched);
  EXPECT_EQ(pvt.Calc_Ug(kP, kT), 1);
  EXPECT_EQ(pvt.GetVisg(), kUntouched);
}

TEST(SurfTenDriver, GivesTheThreeTensions) {
  CPVTObj pvt = Fluid();
  double oil = 0, water = 0, liquid = 0;
  CPVTObj::Surf_T(35, kT, kP, 1, 1, 0, 0, oil, water, liquid, nullptr);
  EXPECT_EQ(pvt.Calc_SurfTen(kP, kT, 1, 1, nullptr), 0);
  EXPECT_DOUBLE_EQ(pvt.GetSuro(), oil);
  EXPECT_DOUBLE_EQ(pvt.GetSurw(), water);
  EXPECT_DOUBLE_EQ(pvt.GetSurl(), liquid);
}

}  // namespace
}  // namespace vorn::fluidprops::testing
