#pragma once
// The analysis pages of the "Review / Predict Performance" sheet without their windows: each
// page's values with its load, its check and its store into the prediction data, the pages'
// enabling rules, and the gas-cap schedule's summary, reset and completion.
#include "core/cstring.h"
#include "model/dataentry/prediction_sheet_model.h"
#include "model/prediction/gcp_series.h"

class CPredictionData;
class CProductionArray;
class CVornCase;

namespace vorn::model {

// "Aquifer Data": 0 the theoretical constants, 1 those found by analysis.
struct CAquiferChoiceEdit : IPredictionPageEdit {
  int choice = -1;
  void Load(const CPredictionData& data);
  CPageCommit Check(const CVornCase&) const override { return CPageCommit::Done(); }
  void Store(CPredictionData& data) const override;
};

struct CWOREdit : IPredictionPageEdit {
  static constexpr double kMinimum = 0.1;
  static constexpr double kMaximum = 100.0;
  double worLimit = 0.0;
  int xAxis = -1;
  void Load(const CPredictionData& data);
  // The page's exchange refuses a limit outside 0.1 to 100 first; this keeps a sheet without
  // windows to the same rule.
  CPageCommit Check(const CVornCase&) const override;
  void Store(CPredictionData& data) const override;
};

struct CRecoveryVsPressureEdit : IPredictionPageEdit {
  double abandonmentPressure = 0.0;
  int regression = -1;
  int xAxis = -1;
  void Load(const CPredictionData& data);
  // "P abandonment" (while asked for) above 0 and at most 30000 psia.
  CPageCommit Check(const CVornCase&) const override;
  void Store(CPredictionData& data) const override;
  // The abandonment pressure is asked for only by "Recovery at P abandonment".
  bool AbandonmentPressureEnabled() const { return regression != 0; }
};

struct CRecoveryVsInfluxEdit : IPredictionPageEdit {
  int waterInflux = 0;
  double abandonmentPressure = 0.0;
  double sgAbandonment = 0.0;
  double sorw = 0.0;
  void Load(const CPredictionData& data);
  // "P abandonment" above 0 and at most 30000 psia, "Sg abandonment" and "Sorw" fractions.
  CPageCommit Check(const CVornCase&) const override;
  void Store(CPredictionData& data) const override;
};

struct CSweepEdit : IPredictionPageEdit {
  double sgows = 0.0;
  double sgt = 0.0;
  double sorw = 0.0;
  double sorg = 0.0;
  void Load(const CPredictionData& data);
  // The saturations the project asks for (SweepEnabling) fractions from 0 to 1.
  CPageCommit Check(const CVornCase& vornCase) const override;
  void Store(CPredictionData& data) const override;
};

// Which saturations the sweep page asks for.
struct CSweepEnabling {
  bool sgows = false;
  bool sgt = false;
  bool sorw = false;
  bool sorg = false;
};
CSweepEnabling SweepEnabling(bool blackOil, bool aquiferActive, bool gasCap);

// The gas-cap page's summary: the last production record against the schedule.
struct CGasCapSummary {
  bool canComplete = false;
  CString lastDate;
  CString lastGp;
  CString lastGpg;
};
CGasCapSummary GasCapSummary(const CGCPSeries& series, const CProductionArray& history, int timeType,
                             double projectStartJulian);
// One point per production record, Gpg 0.
void ResetGasCapSchedule(CGCPSeries& series, const CProductionArray& history);
// A point at the last production record's time with the schedule's last Gpg; false when the
// schedule already reaches it.
bool CompleteGasCapSchedule(CGCPSeries& series, const CProductionArray& history);

// The gas-cap page's working schedule; it is written only when it differs from the stored one.
struct CGasCapEdit : IPredictionPageEdit {
  CGCPSeries series;
  // The stored schedule, or one built from the production history when there is none.
  void Load(const CVornCase& vornCase);
  CPageCommit Check(const CVornCase&) const override;
  void Store(CPredictionData& data) const override;
};

}  // namespace vorn::model
