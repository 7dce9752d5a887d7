// The correlation sheets' rules without windows: Cw by Dodson-Standing and the brine viscosity
// from typed values, the exact refusals (which leave the saved project byte for byte as it
// was), and the values a valid commit writes.
#include <gtest/gtest.h>

#include <functional>

#include "model/case/vorn_case.h"
#include "model/dataentry/correlation_pages_model.h"
#include "model/dataentry/reservoir_page_model.h"
#include "project_fixture.h"
#include "rockdata/reservoir_data.h"

namespace vorn::model::testing {
namespace {

constexpr double kNone = vorn::kNoValue;

TEST(CorrelationValuesTest, CwAndTheBrineViscosityNeedEveryInput) {
  const double cw = CorrelatedCw(2.0, 180.0, 3200.0, 0);
  ASSERT_TRUE(vorn::HasValue(cw));
  // Of the order of a few 1/MMpsi; gas in the brine raises it.
  EXPECT_GT(cw, 1.0);
  EXPECT_LT(cw, 6.0);
  EXPECT_GT(CorrelatedCw(2.0, 180.0, 3200.0, 1), cw);
  const double visc = CorrelatedBrineViscosity(2.0, 180.0, 3200.0);
  ASSERT_TRUE(vorn::HasValue(visc));
  EXPECT_GT(visc, 0.1);
  EXPECT_LT(visc, 1.0);
  for (const double salinity : {kNone, -1.0}) {
    EXPECT_EQ(CorrelatedCw(salinity, 180.0, 3200.0, 0), kNone);
    EXPECT_EQ(CorrelatedBrineViscosity(salinity, 180.0, 3200.0), kNone);
  }
  for (const double temperature : {kNone, -1.0, 0.0}) {
    EXPECT_EQ(CorrelatedCw(2.0, temperature, 3200.0, 0), kNone);
    EXPECT_EQ(CorrelatedBrineViscosity(2.0, temperature, 3200.0), kNone);
  }
  EXPECT_EQ(CorrelatedCw(2.0, 180.0, kNone, 0), kNone);
  // Fresh water is a salinity.
  EXPECT_TRUE(vorn::HasValue(CorrelatedCw(0.0, 180.0, 3200.0, 0)));
}

class CorrelationPagesTest : public ProjectTest {
 protected:
  CVornCase& OpenExample() {
    EXPECT_TRUE(doc_.OnOpenDocument(ExampleFile(kGasCapOilExampleFile).c_str()));
    return *doc_.GetCase(0);
  }
};

TEST_F(CorrelationPagesTest, RefusalsSayWhatIsWrongAndChangeNothing) {
  CVornCase& vornCase = OpenExample();
  doc_.SetModifiedFlag(FALSE);
  const std::string before = Saved(doc_);
  struct Row {
    const char* what;
    std::function<CPageCommit()> commit;
    const char* message;
    int focus;
  };
  const Row rows[] = {
      {"no porosity", [&] { return CommitCfCorrelation(vornCase, kNone, 1); }, "Must enter a valid porosity.",
       kCfCorrelationPorosityEdit},
      {"zero porosity", [&] { return CommitCfCorrelation(vornCase, 0.0, 2); }, "Must enter a valid porosity.",
       kCfCorrelationPorosityEdit},
      {"porosity above 1", [&] { return CommitCfCorrelation(vornCase, 1.5, 3); }, "Must enter a valid porosity.",
       kCfCorrelationPorosityEdit},
      {"Cw without temperature", [&] { return CommitCwCorrelation(vornCase, {4.0, kNone, 1}, 3200.0); },
       "Must enter a valid temperature.", kCorrelationTemperatureEdit},
      {"Cw at 0 F", [&] { return CommitCwCorrelation(vornCase, {4.0, 0.0, 1}, 3200.0); },
       "Must enter a valid temperature.", kCorrelationTemperatureEdit},
      {"Cw without salinity", [&] { return CommitCwCorrelation(vornCase, {kNone, 190.0, 1}, 3200.0); },
       "Must enter a valid salinity.", kCwSalinityEdit},
      {"brine without salinity", [&] { return CommitBrineCorrelation(vornCase, kNone, kNone); },
       "Must enter a valid salinity.", kBrineSalinityEdit},
      {"brine without temperature", [&] { return CommitBrineCorrelation(vornCase, 3.0, kNone); },
       "Must enter a valid temperature.", kCorrelationTemperatureEdit},
  };
  for (const Row& row : rows) {
    const CPageCommit result = row.commit();
    EXPECT_FALSE(result.committed) << row.what;
    EXPECT_EQ(result.message, row.message) << row.what;
    EXPECT_EQ(result.focusId, row.focus) << row.what;
  }
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(Saved(doc_), before);
}

TEST_F(CorrelationPagesTest, ValidCommitsWriteTheirDataAndMarkTheProject) {
  CVornCase& vornCase = OpenExample();
  doc_.SetModifiedFlag(FALSE);
  ASSERT_TRUE(CommitCfCorrelation(vornCase, 0.2, 1).committed);
  EXPECT_EQ(vornCase.GetAquiferData().GetPorosity(), 0.2);
  EXPECT_NEAR(vornCase.GetReservoirData().GetConstantCf(), CorrelatedCf(0.2, 1) / 1e6, 1e-15);
  EXPECT_TRUE(doc_.IsModified());

  ASSERT_TRUE(CommitCwCorrelation(vornCase, {4.0, 190.0, 1}, 3000.0).committed);
  const CPVTData& pvt = vornCase.GetPVTData();
  EXPECT_EQ(pvt.GetNaCl(), 4.0);
  EXPECT_EQ(pvt.GetTempF(), 190.0);
  EXPECT_EQ(pvt.GetRSWCalc(), 1);
  EXPECT_NEAR(vornCase.GetReservoirData().GetCw(), CorrelatedCw(4.0, 190.0, 3000.0, 1) / 1e6, 1e-15);

  ASSERT_TRUE(CommitBrineCorrelation(vornCase, 5.0, 210.0).committed);
  EXPECT_EQ(pvt.GetNaCl(), 5.0);
  EXPECT_EQ(pvt.GetTempF(), 210.0);
  EXPECT_NEAR(CorrelatedBrineViscosity(vornCase), CorrelatedBrineViscosity(5.0, 210.0, 3200.0), 1e-12);

  CVornDoc reread;
  SetProjectDoc(&reread);
  ASSERT_TRUE(Open(reread, Saved(doc_)));
  EXPECT_EQ(reread.GetCase(0)->GetPVTData().GetNaCl(), 5.0);
  EXPECT_EQ(reread.GetCase(0)->GetAquiferData().GetPorosity(), 0.2);
  SetProjectDoc(&doc_);
}

}  // namespace
}  // namespace vorn::model::testing
