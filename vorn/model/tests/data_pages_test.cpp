// The data pages' rules without windows: what each reservoir type offers, the exact refusals,
// the sheets' preconditions, the correlations, and that a refused commit leaves the saved
// project byte for byte as it was while a valid one reaches the file.
#include <gtest/gtest.h>

#include "model/case/vorn_case.h"
#include "model/checks/completeness_checks.h"
#include "model/dataentry/case_page_model.h"
#include "model/dataentry/fluids_page_model.h"
#include "model/dataentry/missing_value.h"
#include "model/dataentry/reservoir_page_model.h"
#include "model/dataentry/sheet_preconditions.h"
#include "model/pvt/pvt_data.h"
#include "project_fixture.h"
#include "rockdata/reservoir_data.h"

namespace vorn::model::testing {
namespace {

class DataPagesTest : public ProjectTest {
 protected:
  CVornCase& OpenExample(const char* name) {
    EXPECT_TRUE(doc_.OnOpenDocument(ExampleFile(name).c_str()));
    return *doc_.GetCase(0);
  }
};

TEST(MissingValueTest, TheMarkerAndMinusOneAreMissingAndZeroOnlyWhereAsked) {
  EXPECT_TRUE(IsMissing(vorn::kNoValue));
  EXPECT_TRUE(IsMissing(-1.0));
  EXPECT_FALSE(IsMissing(0.0));
  EXPECT_TRUE(IsMissingOrZero(0.0));
  EXPECT_FALSE(IsMissingOrZero(2500.0));
}

TEST(PageLayoutTest, EachReservoirTypeOffersItsOwnValues) {
  struct Row {
    int type;
    int gasCap;
    CSaturationLayout saturations;
    CFluidsLayout fluids;
  };
  const Row rows[] = {
      {CVornDoc::kDryGas, 0, {false, false, true}, {false, false, true}},
      {CVornDoc::kWetGas, 0, {false, false, true}, {false, false, true}},
      {CVornDoc::kRetrogradeGas, 0, {false, false, true}, {false, false, true}},
      {CVornDoc::kBlackOil, 0, {true, false, false}, {true, false, false}},
      {CVornDoc::kBlackOil, 1, {true, true, true}, {true, true, false}},
  };
  for (const Row& row : rows) {
    const CSaturationLayout s = SaturationLayout(row.type, row.gasCap);
    EXPECT_EQ(s.swo, row.saturations.swo) << row.type << row.gasCap;
    EXPECT_EQ(s.sog, row.saturations.sog) << row.type << row.gasCap;
    EXPECT_EQ(s.swg, row.saturations.swg) << row.type << row.gasCap;
    const CFluidsLayout f = FluidsLayout(row.type, row.gasCap);
    EXPECT_EQ(f.ooip, row.fluids.ooip) << row.type << row.gasCap;
    EXPECT_EQ(f.mRatio, row.fluids.mRatio) << row.type << row.gasCap;
    EXPECT_EQ(f.ogip, row.fluids.ogip) << row.type << row.gasCap;
  }
}

TEST(CorrelationTest, CfOfTheThreeCorrelationsAtPorosityPointTwo) {
  EXPECT_NEAR(CorrelatedCf(0.2, 1), 2.738682, 1e-5);
  EXPECT_NEAR(CorrelatedCf(0.2, 2), 4.320536, 1e-5);
  EXPECT_NEAR(CorrelatedCf(0.2, 3), 3.646819, 1e-5);
  // Without a porosity there is nothing to correlate.
  EXPECT_EQ(CorrelatedCf(0.0, 1), vorn::kNoValue);
  EXPECT_EQ(CorrelatedCf(-1.0, 1), vorn::kNoValue);
  EXPECT_EQ(CorrelatedCf(vorn::kNoValue, 3), vorn::kNoValue);
}

TEST_F(DataPagesTest, RefusedCommitsSayWhatIsWrongAndLeaveTheSavedProjectAsItWas) {
  CVornCase& vornCase = OpenExample(kGasCapOilExampleFile);
  const std::string before = Saved(doc_);
  CInitialConditions conditions = InitialConditionsOf(vornCase.GetReservoirData());
  CCompressibilities compress = CompressibilitiesOf(vornCase.GetReservoirData());
  CFluidsInPlace fluids = FluidsInPlaceOf(vornCase);
  struct Row {
    const char* what;
    std::function<CPageCommit()> commit;
    const char* message;
    int focus;
  };
  const Row rows[] = {
      {"no Pi", [&] { auto v = conditions; v.pi = vorn::kNoValue; v.swo = 0.5; return CommitInitialConditions(vornCase, v); },
       "Must enter a valid initial pressure.", kInitialPressureEdit},
      {"zero Pi", [&] { auto v = conditions; v.pi = 0.0; return CommitInitialConditions(vornCase, v); },
       "Must enter a valid initial pressure.", kInitialPressureEdit},
      {"Swo typed as 35", [&] { auto v = conditions; v.swo = 35.0; return CommitInitialConditions(vornCase, v); },
       "Swo must be a fraction of at least 0 and less than 1.", kSwoEdit},
      {"Swo of 1", [&] { auto v = conditions; v.swo = 1.0; return CommitInitialConditions(vornCase, v); },
       "Swo must be a fraction of at least 0 and less than 1.", kSwoEdit},
      {"negative Swg", [&] { auto v = conditions; v.swg = -0.1; return CommitInitialConditions(vornCase, v); },
       "Swg must be a fraction of at least 0 and less than 1.", kSwgEdit},
      {"Sog above 1", [&] { auto v = conditions; v.sog = 1.5; return CommitInitialConditions(vornCase, v); },
       "Sog must be a fraction of at least 0 and less than 1.", kSogEdit},
      {"Swg + Sog = 1", [&] { auto v = conditions; v.swg = 0.7; v.sog = 0.3; return CommitInitialConditions(vornCase, v); },
       "Swg + Sog must be less than 1: the gas cap must hold gas.", kSogEdit},
      {"no Cf", [&] { auto v = compress; v.cf = vorn::kNoValue; v.cfType = 0; v.cfCorrelation = 2; return CommitCompressibilities(vornCase, v); },
       "Invalid Cf value.", kCfEdit},
      {"no Cw", [&] { auto v = compress; v.cw = vorn::kNoValue; v.cfType = 1; return CommitCompressibilities(vornCase, v); },
       "Invalid Cw value.", kCwEdit},
      {"negative OOIP", [&] { auto v = fluids; v.ooip = -5.0; return CommitFluidsInPlace(vornCase, doc_, v, nullptr); },
       "OOIP must be a volume above 0.", kOOIPEdit},
      {"OOIP typed as -1", [&] { auto v = fluids; v.ooip = -1.0; return CommitFluidsInPlace(vornCase, doc_, v, nullptr); },
       "OOIP must be a volume above 0.", kOOIPEdit},
      {"negative m", [&] { auto v = fluids; v.mRatio = -0.5; return CommitFluidsInPlace(vornCase, doc_, v, nullptr); },
       "m Ratio must be a ratio of at least 0.", kMRatioEdit},
      {"no m", [&] { auto v = fluids; v.mRatio = vorn::kNoValue; v.ooip = 123.0; return CommitFluidsInPlace(vornCase, doc_, v, nullptr); },
       "mRatio is invalid. Please enter another value.", kMRatioEdit},
  };
  for (const Row& row : rows) {
    const CPageCommit result = row.commit();
    EXPECT_FALSE(result.committed) << row.what;
    EXPECT_EQ(result.message, row.message) << row.what;
    EXPECT_EQ(result.focusId, row.focus) << row.what;
  }
  doc_.SetModifiedFlag(FALSE);
  EXPECT_EQ(Saved(doc_), before);
}

TEST_F(DataPagesTest, ANewCaseGetsItsStartRecordFromPiAndNoSaturationItsTypeDisables) {
  struct Row {
    const char* file;
    double swo, sog, swg;  // as stored after a commit with every saturation left blank
  };
  const Row rows[] = {
      {kDryGasExampleFile, 0.0, 0.0, CReservoirData::kNotEntered},
      {kGasCapOilExampleFile, CReservoirData::kNotEntered, CReservoirData::kNotEntered, CReservoirData::kNotEntered},
  };
  for (const Row& row : rows) {
    OpenExample(row.file);
    auto* fresh = new CVornCase("New Case");
    doc_.AddCase(fresh);
    ASSERT_EQ(fresh->GetPressureArray().GetCount(), 0) << row.file;
    CInitialConditions blank{2500.0, vorn::kNoValue, vorn::kNoValue, vorn::kNoValue};
    ASSERT_TRUE(CommitInitialConditions(*fresh, blank).committed) << row.file;
    const CReservoirData& rock = fresh->GetReservoirData();
    EXPECT_EQ(rock.GetSwo(), row.swo) << row.file;
    EXPECT_EQ(rock.GetSog(), row.sog) << row.file;
    EXPECT_EQ(rock.GetSwg(), row.swg) << row.file;
    ASSERT_EQ(fresh->GetPressureArray().GetCount(), 1) << row.file;
    EXPECT_EQ(fresh->GetPressureArray().GetAt(0)->GetPressure(), 2500.0);
    EXPECT_EQ(fresh->GetPressureArray().GetAt(0)->GetDate(), 0.0);
    // The start record follows Pi; no second one is made.
    blank.pi = 2650.0;
    ASSERT_TRUE(CommitInitialConditions(*fresh, blank).committed);
    ASSERT_EQ(fresh->GetPressureArray().GetCount(), 1);
    EXPECT_EQ(fresh->GetPressureArray().GetAt(0)->GetPressure(), 2650.0);
  }
  // A dry gas asks only for what its page offers: with Swg, Cf and Cw typed it is complete.
  CVornCase& gas = OpenExample(kDryGasExampleFile);
  auto* fresh = new CVornCase("Typed");
  doc_.AddCase(fresh);
  ASSERT_TRUE(CommitInitialConditions(*fresh, {3000.0, vorn::kNoValue, vorn::kNoValue, 0.25}).committed);
  fresh->GetReservoirData().SetConstantCf(gas.GetReservoirData().GetConstantCf());
  fresh->GetReservoirData().SetCfType(gas.GetReservoirData().GetCfType());
  fresh->GetReservoirData().SetCw(gas.GetReservoirData().GetCw());
  EXPECT_TRUE(CheckReservoirData(*fresh, FALSE));
}

TEST_F(DataPagesTest, APiOutsideThePressureRangeAndAnEmptyCaseNameAreRefused) {
  CVornCase& vornCase = OpenExample(kDryGasExampleFile);
  const std::string before = Saved(doc_);
  const double pis[] = {-100.0, 30000.5, 1e308};
  for (double pi : pis) {
    const CPageCommit result = CommitInitialConditions(vornCase, {pi, 0.0, 0.0, 0.2});
    EXPECT_FALSE(result.committed) << pi;
    EXPECT_EQ(result.message, "Initial pressure is out of range!\n\rPlease enter a value between 0. and 30000.!");
    EXPECT_EQ(result.focusId, kInitialPressureEdit);
  }
  EXPECT_TRUE(CheckInitialPressure(30000.0).committed);
  for (const char* name : {"", "   "}) {
    const CPageCommit result = CheckCaseValues({name, "a description"});
    EXPECT_FALSE(result.committed) << "'" << name << "'";
    EXPECT_EQ(result.message, "Please enter a name for the case.");
    EXPECT_EQ(result.focusId, kCaseNameEdit);
  }
  EXPECT_TRUE(CheckCaseValues({"Ünicode case", ""}).committed);
  doc_.SetModifiedFlag(FALSE);
  EXPECT_EQ(Saved(doc_), before);
}

// Plots, analyses and predictions read the fluid's properties along the pressures; the stored
// values stay the user's, so a project saved after only looking is the project as it was.
TEST_F(DataPagesTest, ReadingPropertiesAtPressuresLeavesTheSavedProjectAsItWas) {
  for (const char* file : {kDryGasExampleFile, kAquiferGasExampleFile, kGasCapOilExampleFile, kWetGasExampleFile,
                           kRetrogradeGasExampleFile, kAquiferOilExampleFile}) {
    CVornCase& vornCase = OpenExample(file);
    doc_.SetModifiedFlag(FALSE);
    const std::string before = Saved(doc_);
    CPVTData& pvt = vornCase.GetPVTData();
    const bool oil = doc_.GetReservoirType() == CVornDoc::kBlackOil;
    for (double p : {500.0, 1234.5, 2800.0}) {
      EXPECT_GT(pvt.GetBw(p), 0.9) << file << " " << p;
      if (oil) {
        EXPECT_GT(pvt.GetBo(p), 1.0) << file << " " << p;
        EXPECT_GT(pvt.GetRs(p), 0.0) << file << " " << p;
      } else {
        EXPECT_GT(pvt.GetBg(p), 0.0) << file << " " << p;
        EXPECT_GT(pvt.GetZ(p), 0.0) << file << " " << p;
      }
    }
    EXPECT_EQ(Saved(doc_), before) << file;
  }
}

TEST_F(DataPagesTest, ValidCommitsReachTheSavedProjectAndMarkIt) {
  CVornCase& vornCase = OpenExample(kGasCapOilExampleFile);
  doc_.SetModifiedFlag(FALSE);
  CInitialConditions conditions = InitialConditionsOf(vornCase.GetReservoirData());
  conditions.pi = 3456.5;
  conditions.swg = vorn::kNoValue;
  EXPECT_TRUE(CommitInitialConditions(vornCase, conditions).committed);
  EXPECT_TRUE(doc_.IsModified());
  CCompressibilities compress = CompressibilitiesOf(vornCase.GetReservoirData());
  compress.cf = 4.5;
  compress.cw = 3.25;
  EXPECT_TRUE(CommitCompressibilities(vornCase, compress).committed);
  CFluidsInPlace fluids = FluidsInPlaceOf(vornCase);
  fluids.ooip = 77.0;
  fluids.mRatio = 0.25;
  fluids.ogip = 999.0;  // not offered for black oil: not written
  const double ogipBefore = vornCase.GetInitialOGIP();
  EXPECT_TRUE(CommitFluidsInPlace(vornCase, doc_, fluids, nullptr).committed);
  EXPECT_TRUE(StoreCaseValues(vornCase, {"Renamed", "Two\r\nlines"}));

  CVornDoc reread;
  SetProjectDoc(&reread);
  ASSERT_TRUE(Open(reread, Saved(doc_)));
  const CVornCase& back = *reread.GetCase(0);
  EXPECT_EQ(back.GetReservoirData().GetInitialPressure(), 3456.5);
  EXPECT_EQ(back.GetReservoirData().GetSwg(), CReservoirData::kNotEntered);
  EXPECT_EQ(back.GetPressureArray().GetAt(0)->GetPressure(), 3456.5);
  EXPECT_DOUBLE_EQ(back.GetReservoirData().GetConstantCf(), 4.5e-6);
  EXPECT_DOUBLE_EQ(back.GetReservoirData().GetCw(), 3.25e-6);
  EXPECT_EQ(back.GetInitialOOIP(), 77.0);
  EXPECT_EQ(back.GetMRatio(), 0.25);
  EXPECT_EQ(back.GetInitialOGIP(), ogipBefore);
  EXPECT_EQ(CString(back.GetName()), "Renamed");
  SetProjectDoc(&doc_);
}

TEST_F(DataPagesTest, SheetPreconditionsNameTheFirstMissingValue) {
  CVornCase& vornCase = OpenExample(kAquiferGasExampleFile);
  CReservoirData& data = vornCase.GetReservoirData();
  data.SetInitialPressure(3000.0);
  data.SetCfType(CReservoirData::kCfConstant);
  data.SetConstantCf(4e-6);
  data.SetCw(3e-6);
  data.RemoveAllCfTableRows();
  struct Row {
    const char* what;
    std::function<void(CReservoirData&)> change;
    unsigned aquifer;
    unsigned pvt;
    unsigned pressureHistory;
  };
  const Row rows[] = {
      {"complete", [](CReservoirData&) {}, 0, 0, 0},
      {"Pi zero", [](CReservoirData& d) { d.SetInitialPressure(0.0); }, kInvalidInitialPressureMessage, kPVTNeedsPiMessage,
       kInvalidInitialPressureMessage},
      {"Pi -1", [](CReservoirData& d) { d.SetInitialPressure(-1.0); }, kInvalidInitialPressureMessage, kPVTNeedsPiMessage,
       kInvalidInitialPressureMessage},
      {"Pi marker", [](CReservoirData& d) { d.SetInitialPressure(vorn::kNoValue); }, kInvalidInitialPressureMessage,
       kPVTNeedsPiMessage, kInvalidInitialPressureMessage},
      {"Cf -1", [](CReservoirData& d) { d.SetConstantCf(-1.0); }, kCfRequiredMessage, 0, 0},
      {"Cf marker", [](CReservoirData& d) { d.SetConstantCf(vorn::kNoValue); }, kCfRequiredMessage, 0, 0},
      {"empty Cf table", [](CReservoirData& d) { d.SetCfType(CReservoirData::kCfVariable); }, kCfTableRequiredMessage, 0, 0},
      {"Cf table without a constant",
       [](CReservoirData& d) {
         d.SetCfType(CReservoirData::kCfVariable);
         d.SetConstantCf(-1.0);
         d.AddCfTableRow(1000.0, 1.0);
       },
       0, 0, 0},
      {"Cw marker", [](CReservoirData& d) { d.SetCw(vorn::kNoValue); }, kCwRequiredMessage, 0, 0},
  };
  for (const Row& row : rows) {
    CReservoirData copy = data;
    row.change(vornCase.GetReservoirData());
    EXPECT_EQ(AquiferSheetPrecondition(vornCase), row.aquifer) << row.what;
    EXPECT_EQ(PVTSheetPrecondition(vornCase), row.pvt) << row.what;
    EXPECT_EQ(PressureHistorySheetPrecondition(vornCase), row.pressureHistory) << row.what;
    vornCase.GetReservoirData() = copy;
  }
  data.SetSwo(-1.0);
  EXPECT_EQ(WellDataSheetPrecondition(vornCase, CVornDoc::kBlackOil), kWellDataNeedsSwoMessage);
  EXPECT_EQ(WellDataSheetPrecondition(vornCase, CVornDoc::kDryGas), 0u);
  data.SetSwo(1.5);
  EXPECT_EQ(WellDataSheetPrecondition(vornCase, CVornDoc::kBlackOil), kSwoRangeMessage);
  data.SetSwo(0.25);
  EXPECT_EQ(WellDataSheetPrecondition(vornCase, CVornDoc::kBlackOil), 0u);
}

}  // namespace
}  // namespace vorn::model::testing
