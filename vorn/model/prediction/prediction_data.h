#pragma once
// CPredictionData: the review and prediction settings of a case (switches, period and step,
// aquifer constants, abandonment limits, saturation end points, display choices), with the
// gas-cap production schedule and the results that belong to a run (fit results, a result
// curve, the point selections of the review plots). Only the settings and the schedule are
// saved. The step table of the last run, with its calculated pressures, is kept here too.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "archive/object_ex.h"
#include "core/cstring.h"
#include "model/prediction/gcp_series.h"
#include "model/common/keyed_fields.h"
#include "model/engine/step_table.h"

class CArchiveEx;
class CCurveObj;
class CVornCase;

class CPredictionData : public CObjectEx {
  DECLARE_DYNCREATE(CPredictionData)
 public:
  static constexpr int kFitResults = 5;

  CPredictionData();
  CPredictionData(const CPredictionData& other);
  CPredictionData& operator=(const CPredictionData& other);
  ~CPredictionData() override;
  void Copy(const CPredictionData& src) { *this = src; }

  int GetHistory() const { return m_nHistory; }
  void SetHistory(int v) { m_nHistory = v; }
  int GetPredictions() const { return m_nPredictions; }
  void SetPredictions(int v) { m_nPredictions = v; }
  double GetStartDate() const { return m_dStartDate; }
  void SetStartDate(double days) { m_dStartDate = days; }
  double GetEndDate() const { return m_dEndDate; }
  void SetEndDate(double days) { m_dEndDate = days; }
  double GetIncrement() const { return m_dIncrement; }
  void SetIncrement(double days) { m_dIncrement = days; }
  int GetAquiferData() const { return m_nAquiferData; }
  void SetAquiferData(int v) { m_nAquiferData = v; }
  double GetUAnalysis() const { return m_dUAnalysis; }
  void SetUAnalysis(double v) { m_dUAnalysis = v; }
  double GetAAnalysis() const { return m_dAAnalysis; }
  void SetAAnalysis(double v) { m_dAAnalysis = v; }
  double GetRDAnalysis() const { return m_dRDAnalysis; }
  void SetRDAnalysis(double v) { m_dRDAnalysis = v; }
  double GetZDAnalysis() const { return m_dZDAnalysis; }
  void SetZDAnalysis(double v) { m_dZDAnalysis = v; }
  double GetJAnalysis() const { return m_dJAnalysis; }
  void SetJAnalysis(double v) { m_dJAnalysis = v; }
  double GetWORLimit() const { return m_dWORLimit; }
  void SetWORLimit(double v) { m_dWORLimit = v; }
  double GetAbandonmentPressure() const { return m_dAbandonmentPressure; }
  void SetAbandonmentPressure(double v) { m_dAbandonmentPressure = v; }
  int GetRegressionResult() const { return m_nRegressionResult; }
  void SetRegressionResult(int v) { m_nRegressionResult = v; }
  int GetXAxis() const { return m_nXAxis; }
  void SetXAxis(int v) { m_nXAxis = v; }
  double GetSorw() const { return m_dSorw; }
  void SetSorw(double v) { m_dSorw = v; }
  double GetSgAbandonment() const { return m_dSgAbandonment; }
  void SetSgAbandonment(double v) { m_dSgAbandonment = v; }
  int GetWaterInflux() const { return m_nWaterInflux; }
  void SetWaterInflux(int v) { m_nWaterInflux = v; }
  double GetSgows() const { return m_dSgows; }
  void SetSgows(double v) { m_dSgows = v; }
  double GetSorg() const { return m_dSorg; }
  void SetSorg(double v) { m_dSorg = v; }
  double GetSgt() const { return m_dSgt; }
  void SetSgt(double v) { m_dSgt = v; }

  double GetFitResult(int i) const;
  void SetFitResult(int i, double value);
  // Owned; the setter deletes the curve held before.
  CCurveObj* GetResultCurve() const { return m_pResultCurve.get(); }
  void SetResultCurve(CCurveObj* curve);
  std::vector<UINT>& GetPointSelection(int plot) { return m_PointSelections[plot != 0 ? 1 : 0]; }
  // The steps of the last build or run; neither saved nor copied.
  CStepTable& GetStepTable() { return m_StepTable; }
  const CStepTable& GetStepTable() const { return m_StepTable; }

  void GetGasCapProduction(CGCPSeries& out) const { out.Assign(m_GasCapProduction); }
  // Copies the schedule and sorts it by time.
  void SetGasCapProduction(const CGCPSeries& schedule);
  BOOL GasCapProductionEquals(const CGCPSeries& schedule) const { return m_GasCapProduction.IsEqual(schedule); }
  double GetGasCapGpAt(double t) const { return m_GasCapProduction.Interpolate(t); }

  // Days as a time value: a Julian date in a project of dates, else the days.
  double ToTimeValue(double days) const;
  // With predictions off, the prediction starts and ends at the last production record.
  void SetDefaultDates(CVornCase& c);
  // FALSE with the message id and its text when the prediction start is not valid for a
  // production history ending at historyEnd days.
  BOOL CheckStartDate(double historyEnd, UINT& messageId, CString& text) const;

  // Section "Prediction", read from files of version 2.0 on ("Sorg" above 2.04, the gas-cap
  // schedule from 2.11); a damaged section changes nothing.
  void Serialize(CArchiveEx& archive) override;

  // The text of a start or end in days, as the project shows times.
  static CString TimeText(double days);

 private:
  static std::span<const vorn::model::CKeyedField<CPredictionData>> FileFields();

  int m_nHistory = 0;
  int m_nPredictions = 0;
  double m_dStartDate = 0.0;
  double m_dEndDate = 0.0;
  double m_dIncrement = 30.0;
  int m_nAquiferData = 0;
  double m_dUAnalysis;
  double m_dAAnalysis;
  double m_dRDAnalysis;
  double m_dZDAnalysis;
  double m_dJAnalysis;
  double m_dWORLimit = 20.0;
  double m_dAbandonmentPressure = 500.0;
  int m_nRegressionResult = 0;
  int m_nXAxis = 0;
  double m_dSorw = 0.35;
  double m_dSgAbandonment = 0.0;
  int m_nWaterInflux = 1;
  double m_dSgows = 0.0;
  double m_dSorg = 0.0;
  double m_dSgt = 0.0;
  std::array<double, kFitResults> m_FitResults;
  std::unique_ptr<CCurveObj> m_pResultCurve;
  CGCPSeries m_GasCapProduction;
  std::array<std::vector<UINT>, 2> m_PointSelections;
  CStepTable m_StepTable;
};
