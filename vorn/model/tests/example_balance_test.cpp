// The sample projects hold what examples/README.md says: read back from their files, the
// material-balance terms of every pressure entry give the in-place volumes they were built
// from.
#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace vorn::model::testing
