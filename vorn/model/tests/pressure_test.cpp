// Pressure entries and the history: flag words, times in both time modes, following an
// edited curve, the pressure curve and the lookups over it.
#include "model/history/pressure.h"

#include <cfloat>
#include <memory>

#include "core/exceptions.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

constexpr double kStart = 2451545.0;  // 01/01/2000

class PressureTest : public ModelTest {
 protected:
  void UseDates() {
    doc_.SetTimeType(CVornDoc::kDates);
    doc_.SetStartDate(CDate(kStart));
  }
  void UseElapsedDays() { doc_.SetTimeType(CVornDoc::kElapsedDays); }

  // A history of (days, pressure) entries.
  static void Fill(CPressureArray& history, std::initializer_list<std::pair<double, double>> entries) {
    for (const auto& [days, pressure] : entries) history.Add(new CPressure(days, pressure));
  }
  static std::unique_ptr<CCurveObj> Curve(std::initializer_list<std::pair<double, double>> points) {
    auto curve = std::make_unique<CCurveObj>(static_cast<int>(points.size()));
    int i = 0;
    for (const auto& [x, y] : points) curve->SetCurveData(i++, x, y);
    return curve;
  }
};

TEST_F(PressureTest, ANewEntryIsEligibleAndSelectedForEveryKind) {
  const CPressure entry;
  EXPECT_EQ(entry.GetPressure(), 0.0);
  EXPECT_EQ(entry.GetDate(), 0.0);
  for (int kind = 0; kind < CPressure::kFlagWords; ++kind) {
    EXPECT_EQ(entry.IsEligible(kind), 1) << kind;
    EXPECT_EQ(entry.IsPointSelected(kind), 1) << kind;
  }
}

TEST_F(PressureTest, SettingOneHalfKeepsTheOtherHalfAndEveryOtherKind) {
  CPressure entry;
  entry.SetSelected(3, 0);
  entry.SetEligible(5, 0);
  EXPECT_EQ(entry.IsEligible(3), 1);
  EXPECT_EQ(entry.IsPointSelected(3), 0);
  EXPECT_EQ(entry.IsEligible(5), 0);
  EXPECT_EQ(entry.IsPointSelected(5), 1);
  for (int kind = 0; kind < CPressure::kFlagWords; ++kind) {
    if (kind == 3 || kind == 5) continue;
    EXPECT_EQ(entry.GetFlagWord(kind), CPressure::kNewFlags) << kind;
  }
  // The selected half keeps only its 16 bits.
  entry.SetSelected(7, 0x12345);
  EXPECT_EQ(entry.IsPointSelected(7), 0x2345);
  EXPECT_EQ(entry.IsEligible(7), 1);
}

TEST_F(PressureTest, KindsOutsideTheFlagWordsReadZeroAndChangeNothing) {
  CPressure entry;
  entry.SetEligible(31, 0);
  entry.SetSelected(-1, 0);
  EXPECT_EQ(entry.IsEligible(31), 0);
  EXPECT_EQ(entry.IsPointSelected(-1), 0);
  for (int kind = 0; kind < CPressure::kFlagWords; ++kind) EXPECT_EQ(entry.GetFlagWord(kind), CPressure::kNewFlags);
}

TEST_F(PressureTest, TimeValuesAreJulianDatesInADatesProjectAndDaysOtherwise) {
  UseDates();
  CPressure entry(10.0, 3000.0);
  EXPECT_EQ(entry.GetTimeValue(), kStart + 10.0);
  entry.SetTimeValue(kStart + 40.0);
  EXPECT_EQ(entry.GetDate(), 40.0);
  const CPressure atStart(0.0, 3000.0);
  EXPECT_EQ(atStart.GetTimeValue(), kStart);

  UseElapsedDays();
  EXPECT_EQ(entry.GetTimeValue(), 40.0);
  entry.SetTimeValue(12.5);
  EXPECT_EQ(entry.GetDate(), 12.5);
}

TEST_F(PressureTest, EntriesMadeFromDatesCountDaysFromTheStartDate) {
  UseDates();
  EXPECT_EQ(CPressure(CDate(2000, 1, 11), 2500.0).GetDate(), 10.0);
  const CPressure fromTexts(CString("02/01/2000"), CString(" 2500.5 psia"));
  EXPECT_EQ(fromTexts.GetDate(), 31.0);
  EXPECT_EQ(fromTexts.GetPressure(), 2500.5);
  EXPECT_EQ(CPressure(CDate(2000, 1, 2), CString("abc")).GetPressure(), 0.0);
  // The start date counts even in an elapsed-days project.
  UseElapsedDays();
  EXPECT_EQ(CPressure(CDate(2000, 1, 3), 1.0).GetDate(), 2.0);
  // A date text that is no date leaves the entry at the start.
  EXPECT_EQ(CPressure(CString("13/45/2000"), CString("1")).GetDate(), 0.0);
}

TEST_F(PressureTest, ACopyTakesPressureTimeAndEveryFlagWord) {
  CPressure entry(7.0, 1234.0);
  entry.SetSelected(30, 0);
  entry.SetEligible(0, 0);
  const CPressure copy(entry);
  EXPECT_EQ(copy.GetDate(), 7.0);
  EXPECT_EQ(copy.GetPressure(), 1234.0);
  for (int kind = 0; kind < CPressure::kFlagWords; ++kind) EXPECT_EQ(copy.GetFlagWord(kind), entry.GetFlagWord(kind));
}

TEST_F(PressureTest, AShorterCurveDeletesTheSurplusEntriesAndSetsTheRest) {
  UseElapsedDays();
  CPressureArray history;
  Fill(history, {{0, 3000}, {100, 2900}, {200, 2800}, {300, 2700}});
  history.SetSizeFromCurve(*Curve({{0, 3100}, {150, 2950}}));
  ASSERT_EQ(history.GetCount(), 2);
  EXPECT_EQ(history.GetAt(0)->GetPressure(), 3100.0);
  EXPECT_EQ(history.GetAt(1)->GetDate(), 150.0);
  EXPECT_EQ(history.GetAt(1)->GetPressure(), 2950.0);
}

TEST_F(PressureTest, AnEmptyPointKeepsItsEntryOrIsLeftOutPastTheEnd) {
  UseElapsedDays();
  CPressureArray history;
  Fill(history, {{0, 3000}, {100, 2900}});
  history.GetAt(1)->SetSelected(4, 0);
  // Point 1 keeps entry 1; point 3 lies past the old end and is left out, so point 4 takes
  // its place and no slot stays empty.
  history.SetSizeFromCurve(*Curve({{0, 3050}, {0, 0}, {200, 2800}, {0, 0}, {400, 2600}}));
  ASSERT_EQ(history.GetCount(), 4);
  for (int i = 0; i < history.GetCount(); ++i) ASSERT_NE(history.GetAt(i), nullptr) << i;
  EXPECT_EQ(history.GetAt(0)->GetPressure(), 3050.0);
  EXPECT_EQ(history.GetAt(1)->GetPressure(), 2900.0);
  EXPECT_EQ(history.GetAt(1)->IsPointSelected(4), 0);
  EXPECT_EQ(history.GetAt(2)->GetDate(), 200.0);
  EXPECT_EQ(history.GetAt(3)->GetDate(), 400.0);
  EXPECT_EQ(history.GetAt(3)->GetPressure(), 2600.0);
  // Every operation over the slots still works.
  EXPECT_EQ(history.GetMaxPressure(), 3050.0);
  EXPECT_EQ(history.GetLastFlaggedIndex(4), 3);
  const std::unique_ptr<CCurveObj> curve(history.CreatePressureCurve(-1.0));
  EXPECT_EQ(curve->GetNumPoints(), 4);
}

TEST_F(PressureTest, CurvePointsOfADatesProjectBecomeDaysFromTheStart) {
  UseDates();
  CPressureArray history;
  history.SetSizeFromCurve(*Curve({{kStart, 3000}, {kStart + 31, 2950}}));
  ASSERT_EQ(history.GetCount(), 2);
  EXPECT_EQ(history.GetAt(0)->GetDate(), 0.0);
  EXPECT_EQ(history.GetAt(1)->GetDate(), 31.0);
}

TEST_F(PressureTest, ThePressureCurveOfAnElapsedDaysProject) {
  UseElapsedDays();
  CPressureArray history;
  Fill(history, {{0, 3000}, {100, -1.0}, {200, 2800}});
  const std::unique_ptr<CCurveObj> curve(history.CreatePressureCurve(-1.0));
  ASSERT_EQ(curve->GetNumPoints(), 3);
  double x = 0.0;
  double y = 0.0;
  curve->GetCurveData(2, &x, &y);
  EXPECT_EQ(x, 200.0);
  EXPECT_EQ(y, 2800.0);
  // The skipped entry keeps the curve's default point.
  curve->GetCurveData(1, &x, &y);
  EXPECT_EQ(y, DBL_MIN);
  EXPECT_EQ(curve->GetXTitle(), CString("Time\n(Days)"));
  EXPECT_EQ(curve->GetYTitle(), CString("Pressure\n(psia)"));
  EXPECT_EQ(curve->GetXType(), 'N');
  EXPECT_EQ(curve->GetYMax(), 3000.0);
}

TEST_F(PressureTest, ThePressureCurveOfADatesProject) {
  UseDates();
  CPressureArray history;
  Fill(history, {{0, 3000}, {31, 2900}});
  const std::unique_ptr<CCurveObj> curve(history.CreatePressureCurve(-1.0));
  double x = 0.0;
  double y = 0.0;
  curve->GetCurveData(1, &x, &y);
  EXPECT_EQ(x, kStart + 31);
  EXPECT_EQ(curve->GetXTitle(), CString("Date\n(mm/dd/yyyy)"));
  EXPECT_EQ(curve->GetXType(), 'J');
  EXPECT_EQ(curve->GetXIncrementText(), CString("DAY"));
  EXPECT_EQ(curve->GetXIncrement(), 1);
}

TEST_F(PressureTest, PressureAtATimeInterpolatesOverTheMeasuredEntries) {
  UseElapsedDays();
  CPressureArray history;
  Fill(history, {{0, 3000}, {100, 2800}, {200, 2700}});
  EXPECT_DOUBLE_EQ(history.GetPressureAt(50.0), 2900.0);
  EXPECT_DOUBLE_EQ(history.GetPressureAt(150.0), 2750.0);
  EXPECT_EQ(history.GetPressureAt(100.0), 2800.0);
}

TEST_F(PressureTest, MaximumPressureStartsFromZero) {
  CPressureArray history;
  EXPECT_EQ(history.GetMaxPressure(), 0.0);
  Fill(history, {{0, -5.0}, {1, -2.0}});
  EXPECT_EQ(history.GetMaxPressure(), 0.0);
  Fill(history, {{2, 2500.0}, {3, 2400.0}});
  EXPECT_EQ(history.GetMaxPressure(), 2500.0);
}

TEST_F(PressureTest, TheLastFlaggedEntryIsTheLastSelectedOneForTheKind) {
  CPressureArray history;
  Fill(history, {{0, 3000}, {1, 2900}, {2, 2800}});
  history.GetAt(2)->SetSelected(8, 0);
  EXPECT_EQ(history.GetLastFlaggedIndex(8), 1);
  EXPECT_EQ(history.GetLastFlagged(8), history.GetAt(1));
  EXPECT_EQ(history.GetLastFlaggedIndex(9), 2);
  for (int i = 0; i < 3; ++i) history.GetAt(i)->SetSelected(8, 0);
  EXPECT_EQ(history.GetLastFlagged(8), nullptr);
  EXPECT_EQ(history.GetLastFlaggedIndex(8), 0);
}

TEST_F(PressureTest, SetAtReplacesTheEntryAndRefusesABadIndex) {
  CPressureArray history;
  Fill(history, {{0, 3000}, {1, 2900}});
  history.SetAt(1, new CPressure(5.0, 2000.0));
  EXPECT_EQ(history.GetAt(1)->GetPressure(), 2000.0);
  for (int bad : {-1, 2}) {
    auto entry = std::make_unique<CPressure>();
    bool threw = false;
    try {
      history.SetAt(bad, entry.get());
    } catch (CInvalidArgException* e) {
      e->Delete();
      threw = true;
    }
    EXPECT_TRUE(threw) << bad;
  }
  EXPECT_EQ(history.GetCount(), 2);
}

TEST_F(PressureTest, CopyRefillsWithIndependentEntries) {
  CPressureArray source;
  Fill(source, {{0, 3000}, {10, 2900}});
  source.GetAt(1)->SetSelected(2, 0);
  CPressureArray target;
  Fill(target, {{5, 1.0}});
  target.Copy(source);
  ASSERT_EQ(target.GetCount(), 2);
  EXPECT_NE(target.GetAt(0), source.GetAt(0));
  EXPECT_EQ(target.GetAt(1)->GetDate(), 10.0);
  EXPECT_EQ(target.GetAt(1)->IsPointSelected(2), 0);
  source.GetAt(0)->SetPressure(1.0);
  EXPECT_EQ(target.GetAt(0)->GetPressure(), 3000.0);
  target.Copy(target);
  EXPECT_EQ(target.GetCount(), 2);
}

}  // namespace
}  // namespace vorn::model::testing
