// Gas in place, abandonment and recovery under water drive.
#include "engine_fixture.h"
#include "model/engine/gas_in_place.h"

namespace vorn::model::testing {
namespace {

class EngineGasInPlaceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseDryGas(4000.0, 100.0, 3e-6, 5e-6);
    AddProduction(case_, {{0, 0, 0, 0, 0, 0}, {100, 0, 5.0, 0, 0, 0}, {200, 0, 10.0, 0, 0, 0}});
    case_.GetPressureArray().Add(new CPressure(0.0, 4000.0));
    case_.GetPressureArray().Add(new CPressure(100.0, 3800.0));
    case_.GetPressureArray().Add(new CPressure(200.0, 3600.0));
  }
  double Expansion(double p) { return (4000.0 - p) * (0.2 * 3e-6 + 5e-6) / 0.8; }
};

TEST_F(EngineGasInPlaceTest, GasZoneExpansionAndAbandonment) {
  EXPECT_DOUBLE_EQ(GetGasZoneExpansion(case_, 3000.0), Expansion(3000.0));
  EXPECT_EQ(GetGasZoneExpansion(case_, 4000.0), 0.0);
  case_.SetAbandonmentPressure(800.0);
  EXPECT_DOUBLE_EQ(GetAbandonmentPoverZ(case_), PoverZ(800.0));
  EXPECT_EQ(GetAbandonmentGpFromPoverZ(case_, nullptr), kNoValue);
  const CAnalysisLine line{-40.0, PoverZ(4000.0)};
  EXPECT_DOUBLE_EQ(GetAbandonmentGpFromPoverZ(case_, &line), (PoverZ(800.0) - PoverZ(4000.0)) / -40.0);
  const CAnalysisLine flat{0.0, 1.0};
  EXPECT_EQ(GetAbandonmentGpFromPoverZ(case_, &flat), kNoValue);
}

TEST_F(EngineGasInPlaceTest, WithoutSweepTheRecoveryIsTheCorrectedDepletion) {
  case_.SetEv(0.0);
  const double pzi = PoverZ(4000.0);
  const double pz = PoverZ(3000.0);
  const double recovery = GetWaterDriveRecovery(case_, pz, -1.0);
  EXPECT_NEAR(recovery, 1.0 - (1.0 - Expansion(3000.0)) * pz / pzi, 1e-9);
  EXPECT_NEAR(GetWaterDriveGp(case_, 100.0, pzi, pz), 100.0 * recovery, 1e-7);
}

TEST_F(EngineGasInPlaceTest, SweptGasLeavesItsTrappedSaturationBehind) {
  // Ev 0.8, Sgt 0.35: at the initial p/z nothing is recovered.
  EXPECT_NEAR(GetWaterDriveRecovery(case_, PoverZ(4000.0), -1.0), 1.0 - (1.0 - (1.0 - 0.35 / 0.8) * 0.8), 1e-9);
  case_.SetStoredOGIPEstimate(120.0);
  case_.SetUseOGIPEstimate(0);
  EXPECT_NEAR(GetUltimateGpFullWaterDrive(case_), (1.0 - 0.35 / 0.8) * 0.8 * 120.0, 1e-12);
}

TEST_F(EngineGasInPlaceTest, TheOGIPEstimateFromTheLastWaterDrivePoint) {
  constexpr int kWaterDrive = 6;
  for (int i = 0; i < 3; ++i) case_.GetPressureArray().GetAt(i)->SetSelected(kWaterDrive, 0);
  // No point selected: no estimate, and a stored 0 does not stand in for one.
  EXPECT_EQ(CalcOGIPEstimate(case_), kNoValue);
  EXPECT_EQ(GetOGIPEstimate(case_, 0), kNoValue);
  case_.GetPressureArray().GetAt(1)->SetSelected(kWaterDrive, 1);
  const double p = 3800.0;
  const double recovery = GetWaterDriveRecovery(case_, PoverZ(p) * (1.0 - Expansion(p)), -1.0);
  const double estimate = 5.0 / recovery;
  EXPECT_NEAR(CalcOGIPEstimate(case_), estimate, 1e-9 * estimate);
  // "Use OGIPest" on: the stored value is passed over; off: it stands; flag 1: always it.
  case_.SetStoredOGIPEstimate(90.0);
  EXPECT_NEAR(GetOGIPEstimate(case_, 0), estimate, 1e-9 * estimate);
  case_.SetUseOGIPEstimate(0);
  EXPECT_EQ(GetOGIPEstimate(case_, 0), 90.0);
  EXPECT_EQ(GetOGIPEstimate(case_, 1), 90.0);
}

TEST_F(EngineGasInPlaceTest, GasCapAndTotalGas) {
  EXPECT_EQ(GetTotalGasProduced(case_, nullptr), 0.0);
  EXPECT_EQ(GetTotalGasProduced(case_, case_.GetProductionArray().GetAt(2)), 10.0);
  doc_.SetReservoirType(CVornDoc::kBlackOil);
  case_.SetMRatio(0.5);
  PutTable(Pvt(), CALC_OIL_FORM_VOL, {{3000, 1.25}, {4000, 1.30}});
  Pvt().SetOilFVFCor(OILFVF_TABLE);
  Pvt().SetPb(4000.0);
  EXPECT_NEAR(GetGasCapGasInPlace(case_, 20.0), 0.5 * 20.0 * 1.30 / Pvt().GetBg(4000.0), 1e-12);
}

}  // namespace
}  // namespace vorn::model::testing
