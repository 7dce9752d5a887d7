#include "model/dataentry/prediction_sheet_model.h"

#include <string>

#include "controls/double.h"
#include "controls/stringex.h"
#include "dates/date.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/checks/completeness_checks.h"
#include "model/history/production.h"
#include "model/prediction/prediction_data.h"
#include "vorn_data_entry_resources.h"
#include "vorn_reports_resources.h"

namespace vorn::model {

CPredictionPeriod PredictionPeriodOf(const CPredictionData& data) {
  return {data.GetHistory(), data.GetPredictions(), data.GetStartDate(), data.GetEndDate(), data.GetIncrement()};
}

CPredictionPeriod PredictionPeriodShown(const CVornCase& vornCase) {
  CPredictionPeriod period = PredictionPeriodOf(vornCase.GetPredictionData());
  const CProductionArray& history = vornCase.GetProductionArray();
  if (period.predictions || history.GetCount() == 0) return period;
  period.startDate = period.endDate = history.GetAt(history.GetCount() - 1)->GetTime();
  return period;
}

void StorePredictionPeriod(const CPredictionPeriod& period, CPredictionData& data) {
  data.SetHistory(period.history);
  data.SetPredictions(period.predictions);
  data.SetStartDate(period.startDate);
  data.SetEndDate(period.endDate);
  data.SetIncrement(period.increment);
}

double DurationYears(double startDate, double endDate) { return (endDate - startDate) / kDaysPerYear; }
double EndDateAfter(double startDate, double years) { return years * kDaysPerYear + startDate; }
CString DurationText(double years) {
  std::string text = CDouble::Format(years, 2, 1).GetString();
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return CString(text.c_str());
}
double EndDateRead(const CPredictionPeriod& shown, double startDate, double years, bool durationEdited) {
  return durationEdited ? EndDateAfter(startDate, years) : startDate + (shown.endDate - shown.startDate);
}

CString StartDateText(double startDays, int timeType, double projectStartJulian) {
  if (timeType != CVornDoc::kDates) return CDouble::Format(startDays);
  CString text;
  CDate::FmtMMsDDsYYYY(projectStartJulian + startDays, text, '/');
  return text;
}

bool ParseStartDate(const CString& text, int timeType, double projectStartJulian, double& days, CString& message) {
  if (timeType == CVornDoc::kDates) {
    CDate date;
    if (!date.ValidateAndSet(text, &message)) return false;
    days = date.JulianValue() - projectStartJulian;
    return true;
  }
  return CDouble::ValidateAndGet(text, days, &message) != FALSE;
}

CString StartUnitText(int timeType) {
  return CStringEx::LoadStringS(timeType == CVornDoc::kDates ? IDS_START_DATE_UNIT : IDS_DAYS_UNIT);
}

PredictionSheetPages PredictionPagesFor(int kind, const CPredictionPageChoice& c, const PredictionSheetPages& opener) {
  if (!c.aquiferActive) return opener;
  const bool either = c.history || c.predictions;
  const bool gasCap = c.gasCap && c.blackOil;
  PredictionSheetPages pages;
  switch (kind) {
    case 126: case 130: pages.aquiferData = c.predictions; break;
    case 133: pages.aquiferData = either; break;
    case 137: case 140: case 153: pages.aquiferData = true; break;
    case 144: case 147:
      pages.aquiferData = true;
      pages.gasCapProduction = gasCap;
      break;
    case 150:
      pages.aquiferData = true;
      pages.gasCapProduction = gasCap;
      pages.gasCapSaturation = true;
      break;
    case 157:
      pages.aquiferData = either;
      pages.recoveryVsPressure = true;
      break;
    case 160:
      pages.aquiferData = c.predictions;
      pages.wor = true;
      break;
    case 163:
      pages.aquiferData = true;
      pages.recoveryVsInflux = true;
      break;
    default: break;
  }
  return pages;
}

bool CanPredict(const CVornCase& vornCase, CString& message) {
  const CWellData& wells = vornCase.GetWellData();
  UINT id = 0;
  CString countText;
  const bool complete = wells.GetQf() != 0.0 && wells.GetRESP() != 0.0 && wells.GetFBHP() != 0.0;
  if (complete && wells.ValidateWellCountHistory(id, countText)) return true;
  message = CStringEx::LoadStringS(IDS_NEED_WELL_DATA);
  return false;
}

CPageCommit CPredictionPeriodEdit::Check(const CVornCase& vornCase) const {
  CPredictionData trial(vornCase.GetPredictionData());
  Store(trial);
  const CProductionArray& history = vornCase.GetProductionArray();
  const double historyEnd = history.GetCount() > 0 ? history.GetAt(history.GetCount() - 1)->GetTime() : 0.0;
  UINT id = 0;
  CString text;
  if (!trial.CheckStartDate(historyEnd, id, text)) return CPageCommit::Refused(text, 1302);
  return CPageCommit::Done();
}

CPageCommit CommitPredictionSheet(CVornCase& vornCase, int kind, const std::vector<const IPredictionPageEdit*>& pages) {
  for (const IPredictionPageEdit* page : pages) {
    CPageCommit check = page->Check(vornCase);
    if (!check.committed) return check;
  }
  CPredictionData& data = vornCase.GetPredictionData();
  const CPredictionData before(data);
  for (const IPredictionPageEdit* page : pages) page->Store(data);
  // The check reads the case: it sees the pages' values, and the case gets its own back when
  // the check fails (the check has shown why).
  if (!CheckPredictionData(vornCase, kind, 1)) {
    data.Copy(before);
    return CPageCommit::Refused(CString());
  }
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

}  // namespace vorn::model
