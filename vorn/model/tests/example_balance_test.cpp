// The sample projects hold what examples/README.md says: read back from their files, the
// material-balance terms of every pressure entry give the in-place volumes they were built
// from.
#include <gtest/gtest.h>

#include <cmath>

#include "model/pressure.h"
#include "model/vorn_case.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

using ExampleBalanceTest = ProjectTest;

constexpr double kTolerance = 1e-9;

TEST_F(ExampleBalanceTest, TheDryGasLiesOnItsStraightPOverZLine) {
  ASSERT_TRUE(doc_.OnOpenDocument(ExampleFile(kDryGasExampleFile).c_str()));
  CVornCase& c = *doc_.GetCase(0);
  const CPressureArray& history = c.GetPressureArray();
  ASSERT_GE(history.GetCount(), 10);
  ASSERT_LE(history.GetCount(), 40);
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
  ASSERT_TRUE(doc_.OnOpenDocument(ExampleFile(kAquiferGasExampleFile).c_str()));
  CVornCase& c = *doc_.GetCase(0);
  const CPressureArray& history = c.GetPressureArray();
  ASSERT_GE(history.GetCount(), 10);
  ASSERT_LE(history.GetCount(), 40);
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
  ASSERT_TRUE(doc_.OnOpenDocument(ExampleFile(kGasCapOilExampleFile).c_str()));
  CVornCase& c = *doc_.GetCase(0);
  EXPECT_EQ(c.GetMRatio(), kGasCapOilMRatio);
  EXPECT_TRUE(c.GetPVTData().HasBoData()) << "from the tables";
  const CPressureArray& history = c.GetPressureArray();
  ASSERT_GE(history.GetCount(), 10);
  ASSERT_LE(history.GetCount(), 40);
  for (int i = 1; i < history.GetCount(); ++i) {
    EXPECT_NEAR(history.GetAt(i)->GetApparentOOIP(c), kGasCapOilOOIP, kTolerance * kGasCapOilOOIP) << i;
  }
}

}  // namespace
}  // namespace vorn::model::testing
