// Files of older versions: each part a version did not write keeps its default, "Pi Option"
// is derived from the first pressure entry before 2.13 and "FBHPInit" taken from "FBHP" before
// 2.14. The fixtures are the two-case fixture as each version would have written it.
#include <gtest/gtest.h>

#include <string>

#include "model/prediction/gcp_series.h"
#include "model/case/vorn_case.h"
#include "project_fixture.h"

namespace vorn::model::testing {
namespace {

struct OldVersion {
  const char* version;
  bool descriptionLines;     // above 1.0: a count and lines, else one line
  bool sensitivity;          // above 1.0: "Sensitivity" and "Production History Options"
  bool prediction;           // 2.0 on
  bool showUncorrectedPZ;    // 2.01 on
  bool lastSensitivityKeys;  // above 2.01
  bool sorg;                 // above 2.04
  bool flagWord30;           // 2.1 on
  bool gasCapSchedule;       // 2.11 on
  bool wellData;             // 2.12 on
  bool piOption;             // 2.13 on, else derived
  bool fbhpHistory;          // 2.14 on, with "FBHPInit" and the maximum rates
};

const OldVersion kVersions[] = {
    {"1.0", false, false, false, false, false, false, false, false, false, false, false},
    {"2.00", true, true, true, false, false, false, false, false, false, false, false},
    {"2.01", true, true, true, true, false, false, false, false, false, false, false},
    {"2.04", true, true, true, true, true, false, false, false, false, false, false},
    {"2.05", true, true, true, true, true, true, false, false, false, false, false},
    {"2.12", true, true, true, true, true, true, true, true, true, false, false},
    {"2.13", true, true, true, true, true, true, true, true, true, true, false},
    {"2.14", true, true, true, true, true, true, true, true, true, true, true},
};

class OldVersions : public ProjectTest, public ::testing::WithParamInterface<OldVersion> {
 protected:
  std::string FixturePath() const { return DataFile((std::string("two_cases_") + GetParam().version + ".vrn").c_str()); }
};

TEST_P(OldVersions, LoadWithTheDefaultsOfWhatTheyDidNotWrite) {
  const OldVersion& v = GetParam();
  ASSERT_TRUE(doc_.OnOpenDocument(FixturePath().c_str())) << sink_.LastText().GetString();
  EXPECT_TRUE(sink_.Messages().empty()) << sink_.LastText().GetString();
  ASSERT_EQ(doc_.GetCaseCount(), 2);
  const CVornCase& upper = *doc_.GetCase(0);
  const CVornCase& lower = *doc_.GetCase(1);
  const CVornCase fresh;

  EXPECT_EQ(upper.GetDescription(), v.descriptionLines ? "Upper sand lobe.\r\nWet gas, condensate of 52 API.\r\n"
                                                       : "Upper sand lobe. Wet gas, condensate of 52 API. ");
  EXPECT_EQ(upper.GetStoredOGIPEstimate(), 88000.0) << "the keys after the description";

  EXPECT_EQ(upper.GetAnalysis(7) != nullptr, v.sensitivity);
  EXPECT_EQ(upper.GetHistorySource(), v.sensitivity ? 1 : fresh.GetHistorySource());
  EXPECT_EQ(upper.GetSelectionMethod(), v.sensitivity ? 1 : fresh.GetSelectionMethod());
  if (const auto* stored = dynamic_cast<const CStoredSensitivity*>(upper.GetAnalysis(7))) {
    CSensitivityData& s = const_cast<CStoredSensitivity*>(stored)->GetSensitivityData();
    EXPECT_EQ(s.GetCurves(), 3);
    EXPECT_EQ(s.GetActiveCurve(), v.lastSensitivityKeys ? 2 : 0);
    EXPECT_EQ(s.GetParameter1Value(), v.lastSensitivityKeys ? 4.0 : CSensitivityData().GetParameter1Value());
  }

  const CPredictionData& prediction = upper.GetPredictionData();
  EXPECT_EQ(prediction.GetHistory(), v.prediction ? 1 : 0);
  EXPECT_EQ(prediction.GetEndDate(), v.prediction ? 3650.0 : CPredictionData().GetEndDate());
  EXPECT_EQ(prediction.GetSorg(), v.sorg ? 0.18 : CPredictionData().GetSorg());
  CGCPSeries schedule;
  prediction.GetGasCapProduction(schedule);
  EXPECT_EQ(schedule.GetCount(), v.gasCapSchedule ? 2 : 0);

  EXPECT_EQ(upper.GetShowUncorrectedPZ(), v.showUncorrectedPZ ? 0 : 1);

  const CPressureArray& history = upper.GetPressureArray();
  ASSERT_EQ(history.GetCount(), 6);
  EXPECT_EQ(history.GetAt(3)->IsPointSelected(30), v.flagWord30 ? 0 : 1);
  EXPECT_EQ(history.GetAt(3)->IsEligible(30), 1);
  EXPECT_EQ(history.GetAt(3)->IsPointSelected(2), 0) << "the words before the 31st are read in every version";
  EXPECT_EQ(history.GetAt(2)->IsEligible(1), 0);

  const CWellData& wells = upper.GetWellData();
  EXPECT_EQ(wells.GetFBHP(), v.wellData ? 1500.0 : CWellData().GetFBHP());
  EXPECT_EQ(wells.GetWellCountHistorySize(), v.wellData ? 1 : 0);
  EXPECT_EQ(wells.GetFBHPHistorySize(), v.fbhpHistory ? 1 : 0);
  EXPECT_EQ(wells.GetInitialFBHP(), v.fbhpHistory ? 1450.0 : wells.GetFBHP()) << "FBHPInit, else FBHP";
  EXPECT_EQ(upper.GetMaximumRates().GetCount(), v.fbhpHistory ? 2 : 0);

  // The file says 1; the first entry's p/z point is not selected, which derives 2.
  EXPECT_EQ(upper.GetPiOption(), v.piOption ? CVornCase::kPiThroughInitial : CVornCase::kPiFromRegression);
  EXPECT_EQ(lower.GetPiOption(), CVornCase::kPiThroughInitial) << "no pressure history derives 1";
}

TEST_P(OldVersions, SaveInTheCurrentFormat) {
  ASSERT_TRUE(doc_.OnOpenDocument(FixturePath().c_str()));
  const std::string saved = Saved(doc_);
  EXPECT_NE(saved.find("Application Version Number=2.16\r\n"), std::string::npos);
  const std::string current = FileBytes(DataFile(kTwoCaseFixtureFile));
  if (GetParam().fbhpHistory) {
    EXPECT_EQ(saved, current) << "a 2.14 file holds all of the current one";
  }
  // Every entry has its 31 flag lines again, and the project opens as a current file.
  CVornDoc reopened;
  ASSERT_TRUE(Open(reopened, saved)) << sink_.LastText().GetString();
  EXPECT_EQ(Saved(reopened), saved);
}

INSTANTIATE_TEST_SUITE_P(Files, OldVersions, ::testing::ValuesIn(kVersions), [](const auto& info) {
  std::string name = std::string("Version") + info.param.version;
  for (char& ch : name) {
    if (ch == '.') ch = '_';
  }
  return name;
});

TEST_F(ProjectTest, AFileOfALaterVersionIsReadWithEveryGateOpen) {
  const std::string later = Replaced(FileBytes(DataFile(kTwoCaseFixtureFile)), "Application Version Number=2.16",
                                     "Application Version Number=3.5");
  ASSERT_TRUE(Open(doc_, later)) << sink_.LastText().GetString();
  EXPECT_EQ(doc_.GetCase(0)->GetMaximumRates().GetCount(), 2);
  EXPECT_EQ(doc_.GetCase(0)->GetPiOption(), CVornCase::kPiThroughInitial);
}

}  // namespace
}  // namespace vorn::model::testing
