// The correlation sheets' rules without windows: Cw by Dodson-Standing and the brine viscosity
// from typed values, the exact refusals, the inputs a sheet's OK hands back (the case is not
// written: the saved project stays byte for byte as it was), and what the opening page's
// commit then writes.
#include <gtest/gtest.h>

#include <functional>

#include "model/case/vorn_case.h"
#include "model/dataentry/aquifer_page_model.h"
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
  OpenExample();
  doc_.SetModifiedFlag(FALSE);
  const std::string before = Saved(doc_);
  double value = 1.0;
  CCorrelationInputs inputs;
  struct Row {
    const char* what;
    std::function<CPageCommit()> check;
    const char* message;
    int focus;
  };
  const Row rows[] = {
      {"no porosity", [&] { return CheckCfCorrelation(kNone, 1, value, inputs); }, "Must enter a valid porosity.",
       kCfCorrelationPorosityEdit},
      {"zero porosity", [&] { return CheckCfCorrelation(0.0, 2, value, inputs); }, "Must enter a valid porosity.",
       kCfCorrelationPorosityEdit},
      {"porosity above 1", [&] { return CheckCfCorrelation(1.5, 3, value, inputs); }, "Must enter a valid porosity.",
       kCfCorrelationPorosityEdit},
      {"Cw without temperature", [&] { return CheckCwCorrelation({4.0, kNone, 1}, 3200.0, value, inputs); },
       "Must enter a valid temperature.", kCorrelationTemperatureEdit},
      {"Cw at 0 F", [&] { return CheckCwCorrelation({4.0, 0.0, 1}, 3200.0, value, inputs); },
       "Must enter a valid temperature.", kCorrelationTemperatureEdit},
      {"Cw without salinity", [&] { return CheckCwCorrelation({kNone, 190.0, 1}, 3200.0, value, inputs); },
       "Must enter a valid salinity.", kCwSalinityEdit},
      {"brine without salinity", [&] { return CheckBrineCorrelation(kNone, kNone, inputs); },
       "Must enter a valid salinity.", kBrineSalinityEdit},
      {"brine without temperature", [&] { return CheckBrineCorrelation(3.0, kNone, inputs); },
       "Must enter a valid temperature.", kCorrelationTemperatureEdit},
  };
  for (const Row& row : rows) {
    const CPageCommit result = row.check();
    EXPECT_FALSE(result.committed) << row.what;
    EXPECT_EQ(result.message, row.message) << row.what;
    EXPECT_EQ(result.focusId, row.focus) << row.what;
  }
  // A refusal hands nothing back.
  EXPECT_EQ(value, 1.0);
  EXPECT_EQ(inputs.porosity, kNone);
  EXPECT_EQ(inputs.salinity, kNone);
  EXPECT_EQ(inputs.gasSaturated, -1);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(Saved(doc_), before);
}

TEST_F(CorrelationPagesTest, ASheetsOkWritesNothingUntilTheOpeningPageCommits) {
  CVornCase& vornCase = OpenExample();
  doc_.SetModifiedFlag(FALSE);
  const std::string before = Saved(doc_);
  CCorrelationInputs inputs;
  double cf = kNone;
  ASSERT_TRUE(CheckCfCorrelation(0.2, 1, cf, inputs).committed);
  EXPECT_NEAR(cf, CorrelatedCf(0.2, 1), 1e-12);
  double cw = kNone;
  ASSERT_TRUE(CheckCwCorrelation({4.0, 190.0, 1}, 3000.0, cw, inputs).committed);
  EXPECT_NEAR(cw, CorrelatedCw(4.0, 190.0, 3000.0, 1), 1e-12);
  // The pending inputs show over the case's, which are untouched.
  EXPECT_EQ(PorosityWith(vornCase, inputs), 0.2);
  EXPECT_EQ(BrineDataWith(vornCase, inputs).GetTempF(), 190.0);
  EXPECT_NE(vornCase.GetAquiferData().GetPorosity(), 0.2);
  EXPECT_NE(vornCase.GetPVTData().GetTempF(), 190.0);
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_EQ(Saved(doc_), before);

  CCompressibilities compress = CompressibilitiesOf(vornCase.GetReservoirData());
  compress.cf = cf;
  compress.cw = cw;
  compress.inputs = inputs;
  ASSERT_TRUE(CommitCompressibilities(vornCase, compress).committed);
  EXPECT_EQ(vornCase.GetAquiferData().GetPorosity(), 0.2);
  EXPECT_NEAR(vornCase.GetReservoirData().GetConstantCf(), CorrelatedCf(0.2, 1) / 1e6, 1e-15);
  const CPVTData& pvt = vornCase.GetPVTData();
  EXPECT_EQ(pvt.GetNaCl(), 4.0);
  EXPECT_EQ(pvt.GetTempF(), 190.0);
  EXPECT_EQ(pvt.GetRSWCalc(), 1);
  EXPECT_NEAR(vornCase.GetReservoirData().GetCw(), CorrelatedCw(4.0, 190.0, 3000.0, 1) / 1e6, 1e-15);
  EXPECT_TRUE(doc_.IsModified());

  // The brine's inputs go with the aquifer's commit.
  CCorrelationInputs brine;
  ASSERT_TRUE(CheckBrineCorrelation(5.0, 210.0, brine).committed);
  EXPECT_NEAR(CorrelatedBrineViscosity(vornCase, brine), CorrelatedBrineViscosity(5.0, 210.0, 3200.0), 1e-12);
  EXPECT_EQ(pvt.GetNaCl(), 4.0);
  ASSERT_TRUE(CommitAquifer(vornCase, vornCase.GetAquiferData(), 0, -1, brine).committed);
  EXPECT_EQ(pvt.GetNaCl(), 5.0);
  EXPECT_EQ(pvt.GetTempF(), 210.0);

  CVornDoc reread;
  SetProjectDoc(&reread);
  ASSERT_TRUE(Open(reread, Saved(doc_)));
  EXPECT_EQ(reread.GetCase(0)->GetPVTData().GetNaCl(), 5.0);
  EXPECT_EQ(reread.GetCase(0)->GetAquiferData().GetPorosity(), 0.2);
  SetProjectDoc(&doc_);
}

}  // namespace
}  // namespace vorn::model::testing
