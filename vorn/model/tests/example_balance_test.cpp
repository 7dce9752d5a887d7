// The sample projects hold what examples/README.md says: read back from their files, the
// material-balance terms of every pressure entry give the in-place volumes they were built
// from.
#include <gtest/gtest.h>

#include <cmath>

#include "model/aquifer/aquifer_influx.h"
#include "model/common/analysis_kind.h"
#include "model/history/pressure.h"
#include "model/case/vorn_case.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

constexpr double kTolerance = 1e-9;

class ExampleBalanceTest : public ProjectTest {
 protected:
  // Opens the example; its one case, whose history has 10 to 40 entries.
  CVornCase& OpenExample(const char* file) {
    EXPECT_TRUE(doc_.OnOpenDocument(ExampleFile(file).c_str())) << file;
    EXPECT_EQ(doc_.GetCaseCount(), 1);
    CVornCase& c = *doc_.GetCase(0);
    EXPECT_GE(c.GetPressureArray().GetCount(), 10);
    EXPECT_LE(c.GetPressureArray().GetCount(), 40);
    return c;
  }
};

TEST_F(ExampleBalanceTest, TheDryGasLiesOnItsStraightPOverZLine) {
  CVornCase& c = OpenExample(kDryGasExampleFile);
  const CPressureArray& history = c.GetPressureArray();
  CPVTData& pvt = c.GetPVTData();
  const double pi = c.GetReservoirData().GetInitialPressure();
  const double piOverZi = pi / pvt.GetZ(pi);
  for (int i = 1; i < history.GetCount(); ++i) {
    const CPressure& entry = *history.GetAt(i);
    const double gp = c.GetProductionArray().GetAt(i)->GetGp();
    const double p = entry.GetPressure();
    EXPECT_NEAR(p / pvt.GetZ(p), piOverZi * (1.0 - gp / kDryGasOGIP), kTolerance * piOverZi) << i;
    EXPECT_NEAR(entry.GetApparentOGIP(c), kDryGasOGIP, kTolerance * kDryGasOGIP) << i;
  }
}

TEST_F(ExampleBalanceTest, TheAquiferGasBalancesWithItsPotAquifer) {
  CVornCase& c = OpenExample(kAquiferGasExampleFile);
  const CPressureArray& history = c.GetPressureArray();
  const double pi = c.GetReservoirData().GetInitialPressure();
  const double u = c.GetAquiferData().GetU();
  for (int i = 1; i < history.GetCount(); ++i) {
    const CPressure& entry = *history.GetAt(i);
    const double f = entry.GetF(c);
    const double influx = u * (pi - entry.GetPressure());
    EXPECT_NEAR(kAquiferGasOGIP * (entry.GetEg(c) + entry.GetEfwg(c)) + influx, f, kTolerance * f) << i;
    // Water drive keeps the apparent OGIP above the true one, more so as the influx grows.
    EXPECT_GT(entry.GetApparentOGIP(c), kAquiferGasOGIP) << i;
  }
}

TEST_F(ExampleBalanceTest, TheGasCapOilGivesItsOOIP) {
  CVornCase& c = OpenExample(kGasCapOilExampleFile);
  EXPECT_EQ(c.GetMRatio(), kGasCapOilMRatio);
  EXPECT_TRUE(c.GetPVTData().HasBoData()) << "from the tables";
  const CPressureArray& history = c.GetPressureArray();
  for (int i = 1; i < history.GetCount(); ++i) {
    EXPECT_NEAR(history.GetAt(i)->GetApparentOOIP(c), kGasCapOilOOIP, kTolerance * kGasCapOilOOIP) << i;
  }
}

// The condensate counts by its gas equivalent: the apparent OGIP is the total gas at every
// entry, and leaving the condensate out would find less gas than there is.
TEST_F(ExampleBalanceTest, TheWetGasGivesItsTotalOGIP) {
  CVornCase& c = OpenExample(kWetGasExampleFile);
  const double ge = c.GetPVTData().GetCondensateGE();
  EXPECT_GT(ge, 0.5);
  EXPECT_LT(ge, 1.0);
  const CPressureArray& history = c.GetPressureArray();
  for (int i = 1; i < history.GetCount(); ++i) {
    const CPressure& entry = *history.GetAt(i);
    const CProduction& record = *c.GetProductionArray().GetAt(i);
    EXPECT_GT(record.GetNp(), 0.0) << i;
    EXPECT_NEAR(entry.GetApparentOGIP(c), kWetGasOGIP, kTolerance * kWetGasOGIP) << i;
    const double gasOnly = record.GetGp() * c.GetPVTData().GetBg(entry.GetPressure()) / (entry.GetEg(c) + entry.GetEfwg(c));
    EXPECT_LT(gasOnly, 0.99 * kWetGasOGIP) << i;
  }
}

// p/Z on the two-phase Z of the table against the total gas Gt = Gp + GE Np is a straight
// line through Pi/Zi and 0 at G; the pressures cross the dew point.
TEST_F(ExampleBalanceTest, TheRetrogradeGasLiesOnItsTwoPhasePOverZLine) {
  CVornCase& c = OpenExample(kRetrogradeGasExampleFile);
  CPVTData& pvt = c.GetPVTData();
  EXPECT_EQ(pvt.GetZFacCor(), ZFAC_TABLE);
  const double ge = pvt.GetCondensateGE();
  const double pi = c.GetReservoirData().GetInitialPressure();
  const double piOverZi = pi / pvt.GetZ(pi);
  const CPressureArray& history = c.GetPressureArray();
  for (int i = 1; i < history.GetCount(); ++i) {
    const CPressure& entry = *history.GetAt(i);
    const CProduction& record = *c.GetProductionArray().GetAt(i);
    const double gt = record.GetGp() + ge * record.GetNp();
    const double p = entry.GetPressure();
    EXPECT_NEAR(p / pvt.GetZ(p), piOverZi * (1.0 - gt / kRetrogradeGasOGIP), kTolerance * piOverZi) << i;
    EXPECT_NEAR(entry.GetApparentOGIP(c), kRetrogradeGasOGIP, kTolerance * kRetrogradeGasOGIP) << i;
  }
  EXPECT_LT(history.GetAt(history.GetCount() - 1)->GetPressure(), 5100.0) << "below the dew point";
}

// The unsteady influx superposed over the measured pressures closes the balance at every
// entry; without it the apparent OOIP lies far above the oil there is.
TEST_F(ExampleBalanceTest, TheAquiferOilBalancesWithItsUnsteadyInflux) {
  CVornCase& c = OpenExample(kAquiferOilExampleFile);
  EXPECT_EQ(doc_.GetGasCap(), 0);
  const CAquiferData& aquifer = c.GetAquiferData();
  EXPECT_EQ(aquifer.GetFlowModel(), CAquiferData::kUnsteadyState);
  const double u = GetAquiferU(c, 0);
  EXPECT_NEAR(u, aquifer.GetU(), 1e-12);
  const double pi = c.GetReservoirData().GetInitialPressure();
  const double pb = c.GetPVTData().GetPb();
  const int kind = KindId(EAnalysisKind::kOOIPUHO);
  const CPressureArray& history = c.GetPressureArray();
  for (int i = 1; i < history.GetCount(); ++i) {
    const CPressure& entry = *history.GetAt(i);
    EXPECT_GT(entry.GetPressure(), pb) << i;
    EXPECT_LT(entry.GetPressure(), pi) << i;
    const double f = entry.GetF(c);
    const double influx = u * CalcWaterInflux(c, kind, i);
    EXPECT_GT(influx, 0.0) << i;
    EXPECT_NEAR(kAquiferOilOOIP * (entry.GetEo(c) + entry.GetEfwo(c)) + influx, f, kTolerance * f) << i;
    EXPECT_GT(entry.GetApparentOOIP(c), kAquiferOilOOIP) << i;
  }
}

}  // namespace
}  // namespace vorn::model::testing
