#include "model/dataentry/prediction_pages_model.h"

#include <algorithm>
#include <initializer_list>

#include "controls/double.h"
#include "controls/stringex.h"
#include "dates/date.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/checks/project_kind.h"
#include "model/dataentry/value_rules.h"
#include "model/history/production.h"
#include "model/prediction/prediction_data.h"
#include "vorn_data_entry_resources.h"

namespace vorn::model {

namespace {

constexpr int kWORLimitEdit = 1323;
// The edits of the recovery and sweep pages.
constexpr int kAbandonmentPressureEdit = 1326;
constexpr int kSgAbandonmentEdit = 1328;
constexpr int kSorwEdit = 1327;
constexpr int kSgowsEdit = 1328;
constexpr int kSgtEdit = 1090;
constexpr int kSorgEdit = 1331;

// The first of the rows that breaks its rule; done when none does.
struct CRuledValue {
  bool asked;
  CValueRule rule;
  double value;
  int focusId;
};
CPageCommit CheckRows(std::initializer_list<CRuledValue> rows) {
  for (const CRuledValue& row : rows) {
    if (!row.asked) continue;
    if (CPageCommit check = CheckValue(row.rule, row.value, row.focusId); !check.committed) return check;
  }
  return CPageCommit::Done();
}

// The point of the largest time; none in an empty schedule.
int LastPoint(const CGCPSeries& series) {
  int last = -1;
  for (int i = 0; i < series.GetCount(); ++i) {
    if (last < 0 || series.GetTime(i) > series.GetTime(last)) last = i;
  }
  return last;
}

const CProduction* LastRecord(const CProductionArray& history) {
  return history.GetCount() > 0 ? history.GetAt(history.GetCount() - 1) : nullptr;
}

bool CanComplete(const CGCPSeries& series, const CProductionArray& history) {
  const CProduction* record = LastRecord(history);
  if (record == nullptr) return false;
  const int last = LastPoint(series);
  return last < 0 || record->GetTime() > series.GetTime(last);
}

double LastGpg(const CGCPSeries& series) {
  const int last = LastPoint(series);
  return last < 0 ? 0.0 : series.GetGpg(last);
}

}  // namespace

void CAquiferChoiceEdit::Load(const CPredictionData& data) { choice = data.GetAquiferData(); }
void CAquiferChoiceEdit::Store(CPredictionData& data) const { data.SetAquiferData(choice); }

void CWOREdit::Load(const CPredictionData& data) {
  worLimit = data.GetWORLimit();
  xAxis = data.GetXAxis();
}

CPageCommit CWOREdit::Check(const CVornCase&) const {
  if (worLimit >= kMinimum && worLimit <= kMaximum) return CPageCommit::Done();
  return CPageCommit::Refused(CStringEx::FormatS("Please enter a number between %s and %s.",
                                                 CDouble::Format(kMinimum).GetString(),
                                                 CDouble::Format(kMaximum).GetString()),
                              kWORLimitEdit);
}

void CWOREdit::Store(CPredictionData& data) const {
  data.SetWORLimit(worLimit);
  data.SetXAxis(xAxis);
}

void CRecoveryVsPressureEdit::Load(const CPredictionData& data) {
  abandonmentPressure = data.GetAbandonmentPressure();
  regression = data.GetRegressionResult();
  xAxis = data.GetXAxis();
}

CPageCommit CRecoveryVsPressureEdit::Check(const CVornCase&) const {
  return CheckRows({{AbandonmentPressureEnabled(), PressureRule("P abandonment"), abandonmentPressure, kAbandonmentPressureEdit}});
}

void CRecoveryVsPressureEdit::Store(CPredictionData& data) const {
  data.SetAbandonmentPressure(abandonmentPressure);
  data.SetRegressionResult(regression);
  data.SetXAxis(xAxis);
}

void CRecoveryVsInfluxEdit::Load(const CPredictionData& data) {
  waterInflux = data.GetWaterInflux();
  abandonmentPressure = data.GetAbandonmentPressure();
  sgAbandonment = data.GetSgAbandonment();
  sorw = data.GetSorw();
}

CPageCommit CRecoveryVsInfluxEdit::Check(const CVornCase&) const {
  return CheckRows({{true, PressureRule("P abandonment"), abandonmentPressure, kAbandonmentPressureEdit},
                    {true, FractionRule("Sg abandonment"), sgAbandonment, kSgAbandonmentEdit},
                    {true, FractionRule("Sorw"), sorw, kSorwEdit}});
}

void CRecoveryVsInfluxEdit::Store(CPredictionData& data) const {
  data.SetAbandonmentPressure(abandonmentPressure);
  data.SetSgAbandonment(sgAbandonment);
  data.SetSorw(sorw);
  data.SetWaterInflux(waterInflux);
}

void CSweepEdit::Load(const CPredictionData& data) {
  sgows = data.GetSgows();
  sgt = data.GetSgt();
  sorw = data.GetSorw();
  sorg = data.GetSorg();
}

CPageCommit CSweepEdit::Check(const CVornCase& vornCase) const {
  const CSweepEnabling asked = SweepEnabling(IsBlackOilProject(), vornCase.GetAquiferData().GetActive() != 0, HasGasCapProject());
  return CheckRows({{asked.sgows, FractionRule("Sgows"), sgows, kSgowsEdit},
                    {asked.sgt, FractionRule("Sgt"), sgt, kSgtEdit},
                    {asked.sorw, FractionRule("Sorw"), sorw, kSorwEdit},
                    {asked.sorg, FractionRule("Sorg"), sorg, kSorgEdit}});
}

void CSweepEdit::Store(CPredictionData& data) const {
  data.SetSorw(sorw);
  data.SetSgows(sgows);
  data.SetSgt(sgt);
  data.SetSorg(sorg);
}

CSweepEnabling SweepEnabling(bool blackOil, bool aquiferActive, bool gasCap) {
  return {blackOil, !blackOil, blackOil && aquiferActive, blackOil && gasCap};
}

CGasCapSummary GasCapSummary(const CGCPSeries& series, const CProductionArray& history, int timeType,
                             double projectStartJulian) {
  CGasCapSummary summary;
  if (!CanComplete(series, history)) return summary;
  const CProduction* record = LastRecord(history);
  summary.canComplete = true;
  if (timeType == CVornDoc::kDates) {
    CDate::FmtMMsDDsYYYY(projectStartJulian + record->GetTime(), summary.lastDate, '/');
  } else {
    summary.lastDate = CDouble::Format(record->GetTime(), 0, 1);
  }
  summary.lastGp = CDouble::Format(record->GetGp(), 3, 1);
  summary.lastGpg = CDouble::Format(LastGpg(series), 3, 1);
  return summary;
}

void ResetGasCapSchedule(CGCPSeries& series, const CProductionArray& history) { series.SetTimesFrom(history); }

bool CompleteGasCapSchedule(CGCPSeries& series, const CProductionArray& history) {
  if (!CanComplete(series, history)) return false;
  const double gpg = LastGpg(series);
  const int at = series.GetCount();
  series.InsertPoints(at, 1);
  series.SetTime(at, LastRecord(history)->GetTime());
  series.SetGpg(at, gpg);
  return true;
}

void CGasCapEdit::Load(const CVornCase& vornCase) {
  vornCase.GetPredictionData().GetGasCapProduction(series);
  if (series.GetCount() == 0) ResetGasCapSchedule(series, vornCase.GetProductionArray());
}

CPageCommit CGasCapEdit::Check(const CVornCase&) const {
  for (int i = 0; i < series.GetCount(); ++i) {
    // A point before the project start would be no part of any step.
    if (series.GetTime(i) < 0.0) {
      return CPageCommit::Refused(CStringEx::FormatS("Row %d: the date must not be before the project start.", i + 1));
    }
  }
  for (int i = 0; i < series.GetCount(); ++i) {
    if (series.GetDeltaGpg(i) < 0.0) return CPageCommit::Refused(CStringEx::LoadStringS(IDS_GAS_CAP_DECREASES));
  }
  return CPageCommit::Done();
}

void CGasCapEdit::Store(CPredictionData& data) const {
  if (!data.GasCapProductionEquals(series)) data.SetGasCapProduction(series);
}

}  // namespace vorn::model
