// The well data: productivity index, well counts and FBHP at days, the relative permeability
// checks and lookups, the viscosity table and the "Well Data" section by file version.
#include <cfloat>
#include <cmath>

#include <memory>

#include "controls/stringex.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "model/history/well_data.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

using WellDataTest = ModelTest;

TEST_F(WellDataTest, ProductivityIndexOfTheWellTest) {
  CWellData w;
  w.SetQf(100.0);
  w.SetRESP(2000.0);
  w.SetFBHP(1500.0);
  EXPECT_DOUBLE_EQ(w.GetPI(), 0.2);
  w.SetFBHP(2000.0);
  EXPECT_EQ(w.GetPI(), DBL_MIN);
  w.SetRESP(2100.0);
  EXPECT_DOUBLE_EQ(w.GetPI(), 1.0);
}

// Initial count 2; rows at days 30, 60 and 90 with 3, 5 and 4 wells.
CWellData WellCounts() {
  CWellData w;
  w.SetInitialWellCount(2);
  w.InsertWellCountRows(0, 3);
  const double days[] = {30, 60, 90};
  const int counts[] = {3, 5, 4};
  for (int i = 0; i < 3; ++i) {
    w.SetWellCountDays(i, days[i]);
    w.SetWellCount(i, counts[i]);
  }
  return w;
}

TEST_F(WellDataTest, WellCountAtDays) {
  const CWellData w = WellCounts();
  EXPECT_EQ(w.GetWellCountAt(-1.0), 0);
  EXPECT_EQ(w.GetWellCountAt(0.0), 2);
  // A row counts from after its day on.
  EXPECT_EQ(w.GetWellCountAt(30.0), 2);
  EXPECT_EQ(w.GetWellCountAt(30.5), 3);
  EXPECT_EQ(w.GetWellCountAt(75.0), 5);
  EXPECT_EQ(w.GetWellCountAt(1000.0), 4);
  const CDate start(2000, 1, 1);
  EXPECT_EQ(w.GetWellCountAt(CDate(2000, 3, 15), start), 5);
  EXPECT_EQ(w.GetWellCountDate(0, start), CDate(2000, 1, 31));
}

TEST_F(WellDataTest, WellCountChangesKeepTheLaterChanges) {
  CWellData w = WellCounts();
  EXPECT_EQ(w.GetWellCountChange(0), 1);
  EXPECT_EQ(w.GetWellCountChange(1), 2);
  EXPECT_EQ(w.GetWellCountChange(2), -1);
  w.SetWellCountChange(1, 0);
  EXPECT_EQ(w.GetWellCount(1), 3);
  EXPECT_EQ(w.GetWellCount(2), 2);
  EXPECT_EQ(w.GetWellCountChange(2), -1);
}

TEST_F(WellDataTest, InsertedRowsCopyThePreviousOrTheInitialRow) {
  CWellData w = WellCounts();
  w.InsertWellCountRows(2, 2);
  ASSERT_EQ(w.GetWellCountHistorySize(), 5);
  EXPECT_EQ(w.GetWellCountDays(2), 60.0);
  EXPECT_EQ(w.GetWellCount(3), 5);
  w.InsertWellCountRows(0, 1);
  EXPECT_EQ(w.GetWellCountDays(0), 0.0);
  EXPECT_EQ(w.GetWellCount(0), 2);
  w.InsertWellCountRows(99, 1);  // no such place: nothing happens
  ASSERT_EQ(w.GetWellCountHistorySize(), 6);
  w.DeleteWellCountRows(4, 10);  // as many as there are
  ASSERT_EQ(w.GetWellCountHistorySize(), 4);
  EXPECT_EQ(w.GetWellCountDays(3), 60.0);
  w.SetWellCountDays(0, 45.0);
  w.SortWellCountHistory();
  EXPECT_EQ(w.GetWellCountDays(0), 30.0);
  EXPECT_EQ(w.GetWellCountDays(1), 45.0);
}

struct ValidationCase {
  double firstDays;
  int count;
  double fbhp;
  BOOL wellCountsPass;
  UINT wellCountId;
  BOOL fbhpPass;
  UINT fbhpId;
};

class WellDataValidation : public ModelTest, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(WellDataValidation, HistoriesStartAfterTheStartDateWithSoundValues) {
  const ValidationCase& c = GetParam();
  CWellData w;
  w.InsertWellCountRows(0, 1);
  w.SetWellCountDays(0, c.firstDays);
  w.SetWellCount(0, c.count);
  w.InsertFBHPRows(0, 1);
  w.SetFBHPDays(0, c.firstDays);
  w.SetFBHPValue(0, c.fbhp);
  UINT id = 0;
  CString text;
  EXPECT_EQ(w.ValidateWellCountHistory(id, text), c.wellCountsPass);
  if (!c.wellCountsPass) {
    EXPECT_EQ(id, c.wellCountId);
    EXPECT_EQ(text, CStringEx::LoadStringS(c.wellCountId));
  }
  
  id = 0;
  EXPECT_EQ(w.ValidateFBHPHistory(id, text), c.fbhpPass);
  if (!c.fbhpPass) {
    EXPECT_EQ(id, c.fbhpId);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, WellDataValidation,
                         ::testing::Values(ValidationCase{1, 3, 1000, TRUE, 0, TRUE, 0},
                                           ValidationCase{0, 3, 1000, FALSE, 2480, FALSE, 2480},
                                           ValidationCase{-5, 3, 1000, FALSE, 2480, FALSE, 2480},
                                           ValidationCase{1, -1, 0, FALSE, 2481, FALSE, 2513},
                                           ValidationCase{1, 0, -3, TRUE, 0, FALSE, 2513}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(WellDataTest, FBHPAtDays) {
  CWellData w;
  w.SetInitialFBHP(1500.0);
  w.InsertFBHPRows(0, 2);
  EXPECT_EQ(w.GetFBHPValue(1), 1500.0);  // copies of the initial row
  w.SetFBHPDays(0, 10.0);
  w.SetFBHPValue(0, 1400.0);
  w.SetFBHPDays(1, 20.0);
  w.SetFBHPValue(1, 1300.0);
  EXPECT_EQ(w.GetFBHPAt(5.0), 1500.0);
  EXPECT_EQ(w.GetFBHPAt(15.0), 1400.0);
  EXPECT_EQ(w.GetFBHPAt(25.0), 1300.0);
  const CDate start(2000, 1, 1);
  w.SetFBHPDate(1, CDate(2000, 2, 1), start);
  EXPECT_EQ(w.GetFBHPDays(1), 31.0);
  EXPECT_EQ(w.GetFBHPAt(CDate(2000, 2, 5), start), 1300.0);
}

void SetRelPerm(CWellData& w, std::initializer_list<CWellData::RelPermRow> rows) {
  w.DeleteRelPermRows(0, w.GetRelPermRowCount());
  w.InsertRelPermRows(0, static_cast<int>(rows.size()));
  int i = 0;
  for (const auto& r : rows) {
    w.SetRelPermSo(i, r.so);
    w.SetRelPermKro(i, r.kro);
    w.SetRelPermKrg(i, r.krg);
    ++i;
  }
}

struct RelPermCheck {
  double lastSo;
  double kro;
  double krg;
  double soMin;
  BOOL pass;
  UINT id;
  const char* text;
};

class RelPermValidation : public ModelTest, public ::testing::WithParamInterface<RelPermCheck> {};

TEST_P(RelPermValidation, SaturationsCoverTheRangeAndPermeabilitiesLieBetweenZeroAndOne) {
  const RelPermCheck& c = GetParam();
  CWellData w;
  SetRelPerm(w, {{0.3, 0.0, 0.8}, {0.6, c.kro, c.krg}, {c.lastSo, 1.0, 0.0}});
  UINT id = 0;
  CString text;
  EXPECT_EQ(w.ValidateRelPerm(id, text, c.soMin), c.pass);
  if (!c.pass) {
    EXPECT_EQ(id, c.id);
    EXPECT_EQ(text, c.text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RelPermValidation,
    ::testing::Values(
        RelPermCheck{1.0, 0.2, 0.3, 0.3005, TRUE, 0, ""},
        RelPermCheck{1.0, 0.2, 0.3, 0.2, FALSE, 2497, "The liquid saturations must include the entire range from 0.200 to 1."},
        RelPermCheck{1.0, 0.2, 0.3, 0.35, FALSE, 2482, "Liquid saturation must be between 0.350 and 1."},
        RelPermCheck{1.01, 0.2, 0.3, 0.3, FALSE, 2482, "Liquid saturation must be between 0.300 and 1."},
        RelPermCheck{0.9, 0.2, 0.3, 0.3, FALSE, 2497, "The liquid saturations must include the entire range from 0.300 to 1."},
        RelPermCheck{1.0, 1.2, 0.3, 0.3, FALSE, 2483, "Relative permeability of oil must be between 0 and 1."},
        RelPermCheck{1.0, 0.2, -0.1, 0.3, FALSE, 2484, "Relative permeability of gas must be between 0 and 1."}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(WellDataTest, RelPermNeedsTwoRows) {
  CWellData w;
  SetRelPerm(w, {{1.0, 1.0, 0.0}});
  UINT id = 0;
  CString text;
  EXPECT_FALSE(w.ValidateRelPerm(id, text, 0.3));
  EXPECT_EQ(id, 2495u);
}

struct RatioCase {
  double so;
  BOOL found;
  double ratio;
};

class KrgKroLookup : public ModelTest, public ::testing::WithParamInterface<RatioCase> {};

// Zeros at both ends: Kro 0 at So 0.3, Krg 0 at So 1.0. Between 0.5 and 0.7 ln(Krg/Kro) runs
// from ln 4 to ln 1/4.
TEST_P(KrgKroLookup, LogLinearAwayFromZeroPermeabilities) {
  CWellData w;
  SetRelPerm(w, {{0.3, 0.0, 0.8}, {0.5, 0.1, 0.4}, {0.7, 0.4, 0.1}, {1.0, 1.0, 0.0}});
  double ratio = -7.0;
  EXPECT_EQ(w.GetKrgKroRatio(GetParam().so, ratio), GetParam().found);
  if (GetParam().found) {
    EXPECT_NEAR(ratio, GetParam().ratio, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(Saturations, KrgKroLookup,
                         ::testing::Values(RatioCase{0.6, TRUE, 1.0},          // halfway: the geometric mean
                                           RatioCase{0.5, TRUE, 4.0},          // on a row
                                           RatioCase{0.4, TRUE, 16.0},         // the zero row below: moved up
                                           RatioCase{0.85, TRUE, 1.0 / 32.0},  // the zero row above: moved down
                                           RatioCase{0.3, FALSE, 0.0},         // the first two rows hold a zero
                                           RatioCase{0.2, FALSE, 0.0},         // too far below the table
                                           RatioCase{1.2, FALSE, 0.0}),        // beyond the table
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(WellDataTest, KrgKroShiftsThatFindNoClearIntervalGiveNoRatio) {
  CWellData w;
  double ratio = 0.0;
  // Moving up from a zero at the first interval has nowhere to go.
  SetRelPerm(w, {{0.3, 0.1, 0.5}, {0.5, 0.0, 0.4}, {0.7, 0.4, 0.1}});
  EXPECT_FALSE(w.GetKrgKroRatio(0.4, ratio));
  // Moving down from a zero at the last interval has nowhere to go.
  SetRelPerm(w, {{0.3, 0.0, 0.5}, {0.5, 0.1, 0.4}});
  EXPECT_FALSE(w.GetKrgKroRatio(0.4, ratio));
  // The moved interval holds a zero too.
  SetRelPerm(w, {{0.3, 0.0, 0.5}, {0.5, 0.1, 0.4}, {0.7, 0.0, 0.1}});
  EXPECT_FALSE(w.GetKrgKroRatio(0.4, ratio));
  // Moved onto two rows at one saturation: no slope.
  SetRelPerm(w, {{0.3, 0.0, 0.5}, {0.5, 0.1, 0.4}, {0.5, 0.2, 0.3}});
  EXPECT_FALSE(w.GetKrgKroRatio(0.4, ratio));
}

TEST_F(WellDataTest, NoGasFlowsBetweenTwoRowsWithoutGasPermeability) {
  // Krg 0 from the critical gas saturation on: a liquid saturation above it moves no gas,
  // the undersaturated oil's case.
  CWellData w;
  SetRelPerm(w, {{0.3, 0.0, 0.8}, {0.5, 0.1, 0.4}, {0.7, 0.4, 0.1}, {0.95, 0.9, 0.0}, {1.0, 1.0, 0.0}});
  double ratio = -1.0;
  EXPECT_TRUE(w.GetKrgKroRatio(1.0, ratio));
  EXPECT_EQ(ratio, 0.0);
  ratio = -1.0;
  EXPECT_TRUE(w.GetKrgKroRatio(0.97, ratio));
  EXPECT_EQ(ratio, 0.0);
  // Below the critical saturation the ratio comes from the rows with gas permeability.
  EXPECT_TRUE(w.GetKrgKroRatio(0.6, ratio));
  EXPECT_NEAR(ratio, 1.0, 1e-12);
}

TEST_F(WellDataTest, KrgKroCurveHasNoValueAtZeros) {
  CWellData w;
  SetRelPerm(w, {{0.3, 0.0, 0.8}, {0.5, 0.1, 0.4}, {1.0, 1.0, 0.0}});
  std::unique_ptr<CCurveObj> ratio(w.CreateKrgKroCurve());
  std::unique_ptr<CCurveObj> kro(w.CreateKroCurve());
  ASSERT_EQ(ratio->GetNumPoints(), 3);
  double x = 0, y = 0;
  ratio->GetCurveData(0, &x, &y);
  EXPECT_EQ(y, DBL_MIN);
  ratio->GetCurveData(1, &x, &y);
  EXPECT_DOUBLE_EQ(y, 4.0);
  ratio->GetCurveData(2, &x, &y);
  EXPECT_EQ(y, DBL_MIN);
  kro->GetCurveData(2, &x, &y);
  EXPECT_EQ(x, 1.0);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(kro->GetYMax(), 1.0);
}

struct ViscosityCase {
  double p;
  double uo;
  double ug;
};

class ViscosityLookup : public ModelTest, public ::testing::WithParamInterface<ViscosityCase> {};

TEST_P(ViscosityLookup, LinearWithTheEndIntervalsExtended) {
  CWellData w;
  w.InsertViscosityRows(0, 3);
  const double p[] = {1000, 2000, 3000}, uo[] = {1.0, 0.8, 0.7}, ug[] = {0.01, 0.02, 0.03};
  for (int i = 0; i < 3; ++i) {
    w.SetViscosityP(i, p[i]);
    w.SetViscosityUo(i, uo[i]);
    w.SetViscosityUg(i, ug[i]);
  }
  double o = 0, g = 0;
  ASSERT_TRUE(w.GetViscositiesAt(GetParam().p, o, g));
  EXPECT_NEAR(o, GetParam().uo, 1e-12);
  EXPECT_NEAR(g, GetParam().ug, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Pressures, ViscosityLookup,
                         ::testing::Values(ViscosityCase{1500, 0.9, 0.015}, ViscosityCase{2000, 0.8, 0.02},
                                           ViscosityCase{500, 1.1, 0.005},   // below: the first interval
                                           ViscosityCase{4000, 0.6, 0.04}),  // above: the last interval
                         [](const auto& info) { return "At" + std::to_string(static_cast<int>(info.param.p)); });

TEST_F(WellDataTest, ViscositiesNeedTwoDistinctPressures) {
  CWellData w;
  double o = 0, g = 0;
  w.InsertViscosityRows(0, 1);
  EXPECT_FALSE(w.GetViscositiesAt(100.0, o, g));
  w.InsertViscosityRows(0, 1);  // two rows at pressure 0
  EXPECT_FALSE(w.GetViscositiesAt(100.0, o, g));
}

CWellData GoldenWellData() {
  CWellData w;
  w.SetFBHP(1500.0);
  w.SetRESP(2000.0);
  w.SetQf(0.1);
  w.SetInitialWellCount(2);
  w.SetInitialFBHP(1450.0);
  w.InsertWellCountRows(0, 2);
  w.SetWellCountDays(0, 30.0);
  w.SetWellCount(0, 3);
  w.SetWellCountDays(1, 60.5);
  w.SetWellCount(1, 5);
  SetRelPerm(w, {{0.3, 0.0, 0.8}, {1.0, 1.0, 0.0}});
  w.InsertViscosityRows(0, 1);
  w.SetViscosityP(0, 1000.0);
  w.SetViscosityUo(0, 1.2);
  w.SetViscosityUg(0, 0.015);
  w.InsertFBHPRows(0, 1);
  w.SetFBHPDays(0, 10.0);
  w.SetFBHPValue(0, 1400.0);
  return w;
}

TEST_F(WellDataTest, WritesTheGoldenSectionAndReadsItBack) {
  CWellData w = GoldenWellData();
  EXPECT_EQ(Written([&](CArchiveEx& ar) { w.Serialize(ar); }), Golden("well_data.golden"));
  CWellData read;
  ReadingVersion(Golden("well_data.golden"), 2.14, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_EQ(Written([&](CArchiveEx& ar) { read.Serialize(ar); }), Golden("well_data.golden"));
  EXPECT_DOUBLE_EQ(read.GetPI(), 0.1 / 500.0);
}

TEST_F(WellDataTest, A213FileHasNoFBHPHistoryAndTakesTheInitialFBHPFromFBHP) {
  std::string text = Golden("well_data.golden");
  text = text.substr(0, text.find("[FBHP History]"));
  CWellData read;
  ReadingVersion(text, 2.13, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(read.GetViscosityRowCount(), 1);
  EXPECT_EQ(read.GetFBHPHistorySize(), 0);
  EXPECT_EQ(read.GetInitialFBHP(), 1500.0);
}

TEST_F(WellDataTest, A211FileReadsNoWellData) {
  CWellData read;
  read.SetFBHP(700.0);
  ReadingVersion("", 2.11, [&](CArchiveEx& ar) { read.Serialize(ar); });
  EXPECT_TRUE(sink_.Messages().empty());
  EXPECT_EQ(read.GetWellCountHistorySize(), 0);
  EXPECT_EQ(read.GetInitialFBHP(), 700.0);
}

class WellDataDamage : public ModelTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(WellDataDamage, FailsWithFileErrorAndChangesNothing) {
  const std::string damaged = Replaced(Golden("well_data.golden"), GetParam().first, GetParam().second);
  CWellData read;
  read.SetQf(9.0);
  EXPECT_TRUE(ThrowsArchiveError(
      [&] { ReadingVersion(damaged, 2.16, [&](CArchiveEx& ar) { read.Serialize(ar); }); }));
  EXPECT_TRUE(ShowedFileError());
  EXPECT_EQ(read.GetQf(), 9.0);
  EXPECT_EQ(read.GetWellCountHistorySize(), 0);
  EXPECT_EQ(read.GetRelPermRowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Damages, WellDataDamage,
                         ::testing::Values(std::make_pair("Size=2\r\nDays=30.", "Size=123456789\r\nDays=30."),
                                           std::make_pair("[Viscosity]\r\nSize=1", "[Viscosity]\r\nSize=-1"),
                                           std::make_pair("Krg=0.8", "Krx=0.8"),
                                           std::make_pair("[FBHP History]", "[FBHP Story]"),
                                           std::make_pair("FBHPInit=1450.", "FBHPInit=x")),
                         [](const auto& info) { return "Damage" + std::to_string(info.index); });

}  // namespace
}  // namespace vorn::model::testing
