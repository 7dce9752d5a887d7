#pragma once
// The "Review / Predict Performance" sheet's rules without its windows: the options page's
// values and their texts, which analysis pages the options call for, the switch that needs
// well data, and the sheet's commit, which checks every shown page and the case's data
// before the case takes any of it.
#include <vector>

#include "core/cstring.h"
#include "model/commands/prediction_options.h"
#include "model/dataentry/page_commit.h"

class CPredictionData;
class CVornCase;

namespace vorn::model {

inline constexpr double kDaysPerYear = 365.0;

// What the options page edits, and nothing else of the prediction data.
struct CPredictionPeriod {
  int history = 0;
  int predictions = 0;
  double startDate = 0.0;
  double endDate = 0.0;
  double increment = 0.0;
};
CPredictionPeriod PredictionPeriodOf(const CPredictionData& data);
// The period the options page opens with: the case's, but with predictions off the start
// (and the end) where a prediction would start, at the last production record, not at the
// history's start.
CPredictionPeriod PredictionPeriodShown(const CVornCase& vornCase);
void StorePredictionPeriod(const CPredictionPeriod& period, CPredictionData& data);

double DurationYears(double startDate, double endDate);
double EndDateAfter(double startDate, double years);
// The duration as the edit shows it: years to two decimals, without trailing zeros ("5",
// "2.5", "1.25"), not the day fraction of a period of whole days ("5.0027397260").
CString DurationText(double years);
// The end the options page reads back. A duration left as the edit showed it keeps the period's
// own length in days: the edit shows the years rounded, and their product with 365 would move
// the end by a fraction of a day that no one typed. An edited duration ends `years` after start.
double EndDateRead(const CPredictionPeriod& shown, double startDate, double years, bool durationEdited);

// The start as the edit shows it: a date mm/dd/yyyy when the project's times are dates (the
// project start's Julian day plus the days), else the days as a number.
CString StartDateText(double startDays, int timeType, double projectStartJulian);
// Reads the start edit back into days; false with the parser's message.
bool ParseStartDate(const CString& text, int timeType, double projectStartJulian, double& days, CString& message);

// The unit label beside the start edit: "(mm/dd/yyyy)" for dates, else "(Days)".
CString StartUnitText(int timeType);

// The analysis pages for a plot kind as the options page chooses them from its History and
// Predictions; the opener's own choice stands while the aquifer is not active.
struct CPredictionPageChoice {
  bool aquiferActive = false;
  bool history = false;
  bool predictions = false;
  bool gasCap = false;
  bool blackOil = false;
};
PredictionSheetPages PredictionPagesFor(int kind, const CPredictionPageChoice& choice, const PredictionSheetPages& opener);

// Prediction may be switched on only over well data with Qf, RESP and FBHP and a valid well
// count; otherwise the message to show.
bool CanPredict(const CVornCase& vornCase, CString& message);

// One page of the sheet: its own check, then its fields written into prediction data.
class IPredictionPageEdit {
 public:
  virtual ~IPredictionPageEdit() = default;
  virtual CPageCommit Check(const CVornCase& vornCase) const = 0;
  virtual void Store(CPredictionData& data) const = 0;
};

// The options page's part: the period, checked against the production history's end.
class CPredictionPeriodEdit : public IPredictionPageEdit {
 public:
  explicit CPredictionPeriodEdit(const CPredictionPeriod& period) : m_period(period) {}
  CPageCommit Check(const CVornCase& vornCase) const override;
  void Store(CPredictionData& data) const override { StorePredictionPeriod(m_period, data); }

 private:
  CPredictionPeriod m_period;
};

// The sheet's commit: every page is checked, then the case's data for the plot kind with the
// pages' values in place (its message shown); only when all pass does the case keep them,
// marked modified and its windows told. A refusal leaves the case as it was.
CPageCommit CommitPredictionSheet(CVornCase& vornCase, int kind, const std::vector<const IPredictionPageEdit*>& pages);

}  // namespace vorn::model
