#pragma once
// CApparentOHIP, the base of every material-balance analysis of a case: its kind, its case,
// the steps built from the case's pressure history, the fitted line (slope, intercept, error)
// and its sensitivity settings. The case keeps one per kind (ICaseAnalysis) and reads its
// results through IAnalysisResults; the water influx reads its aquifer values.
//
// A line that was never fitted, or whose fit failed, has no value (kNoValue) in slope,
// intercept and error, never a number that looks like a result.
#include <functional>
#include <memory>
#include <vector>

#include "core/wintypes.h"
#include "model/commands/analysis_results.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/case/case_analysis.h"
#include "model/common/numerics.h"
#include "model/prediction/sensitivity_data.h"
#include "model/engine/step.h"

class CArchiveEx;
class CCurveObj;
class CGraphAnnotation;
class CVornCase;
struct DPOINT;

class CApparentOHIP : public ICaseAnalysis, public IAnalysisResults, public vorn::model::IAnalysisAquiferValues {
 public:
  // The kind of an analysis whose class has not set one.
  static constexpr int kUnsetKind = 9999;

  explicit CApparentOHIP(CVornCase* vornCase);
  CApparentOHIP(const CApparentOHIP&) = delete;
  CApparentOHIP& operator=(const CApparentOHIP&) = delete;
  ~CApparentOHIP() override;

  int GetAnalysisType() const { return m_nKind; }
  CVornCase* GetCase() const { return m_pCase; }

  // ---- What the kinds answer differently.
  // Stores the result into the case itself; TRUE when the class does that (the p/z analysis).
  virtual BOOL SaveResults() { return FALSE; }
  // Whether the line passes through the origin: by kind (IsThroughOriginKind).
  virtual BOOL IsThroughOrigin() const;
  // The selected flag of step i; 0 outside the steps.
  virtual int IsStepSelected(int i) const;
  virtual int GetXAxisTitleId(int unused) const = 0;
  virtual int GetYAxisTitleId() const = 0;

  // ---- Steps: one per pressure entry, rebuilt by every calculation. Returns 1.
  int CalculateSteps(int kind, BOOL includeFirst, BOOL includeAtPi);
  // Deletes the steps; the line has no value again.
  void ClearSteps();
  int GetStepCount() const { return static_cast<int>(m_Steps.size()); }
  // Null outside the steps.
  const CApparentOHIPStep* GetStep(int i) const;

  // ---- The line.
  // The curve's title from titleId and its axis titles from this analysis' title ids.
  void SetCurveTitles(CCurveObj* curve, int titleId) const;
  // Fits the selected points of the curve (FitCurveLine); FALSE, and no value, on failure.
  BOOL FitLine(CCurveObj* curve, BOOL withIntercept);
  void SetLine(double slope, double intercept, double error);
  double GetSlope() const override { return m_dSlope; }
  double GetIntercept() const override { return m_dIntercept; }
  // The coefficient of variation of the fit, in percent.
  double GetError() const { return m_dError; }

  // ---- Point selection: the labels' texts name the pressure entry of each curve point; each
  // named entry takes its point's selected flag (0 past the curve's points) in the kind's half,
  // then the case's Pi option applies.
  void StorePointSelection(CCurveObj* curve, CGraphAnnotation* labels) override;
  static void StorePointSelection(int kind, CVornCase* vornCase, const CCurveObj* curve,
                                  const CGraphAnnotation* labels);

  // ---- Sensitivity hooks.
  // Whoever may change the study makes it the analysis' own, saved with the case.
  CSensitivityData& GetSensitivityData() {
    m_bOwnSensitivity = true;
    return *m_pSensitivity;
  }
  // Read from a file or given to someone who may change it: the defaults of an analysis only
  // looked at are made again on reading, so saving them would change the project.
  bool HasSensitivityToSave() const override { return m_bOwnSensitivity; }
  const CSensitivityData* GetSensitivity() const override { return m_pSensitivity.get(); }
  // v becomes the value of the first parameter's aquifer slot.
  void SetSensitivityValue(double v);
  // The case's current value of the first parameter; no value for an unknown name.
  double GetSensitivityBaseValue() const;
  // v, or the value of sensitivity curve `curve` when v is no value, goes to the second
  // parameter's slot; without a second parameter the other slots take the case's values.
  void ApplySensitivityCurve(int curve, double v);
  // Prepares the slots for a run from the current values.
  void ApplySensitivity();
  void SerializeSensitivity(CArchiveEx& archive) override;
  void DeactivateSensitivity() override { m_pSensitivity->SetActive(0); }
  // The defaults of the case's aquifer model as it is now.
  void ResetSensitivityDefaults() override;

  // ---- What the case's other readers take.
  BOOL SaveOwnResults() override { return SaveResults(); }
  double GetFittedU() const override { return vorn::model::kNoValue; }
  double GetCaretU() const override { return vorn::model::kNoValue; }

 protected:
  // The kinds whose class is made for several kinds take theirs from their maker.
  void SetAnalysisType(int kind) { m_nKind = kind; }

  // The curve of the built steps: titled from titleId, one point per step that passes (eligible,
  // or eligible and selected) at the point the function gives, carrying the step's selected
  // flag; with labels (emptied first), a text naming the step's pressure entry at every point.
  // Scaled.
  enum class EPlotted { kEligible, kSelected };
  using StepPoint = std::function<DPOINT(const CApparentOHIPStep& step)>;
  void FillCurveFromSteps(CCurveObj* curve, CGraphAnnotation* labels, int titleId, EPlotted plotted,
                          const StepPoint& point) const;
  CApparentOHIPStep* GetWritableStep(int i);
  // The influx sum S of the kind's aquifer at every step that passes; the caller holds the
  // case's calculation bracket.
  void StoreInfluxSums(EPlotted which);

 private:
  std::vector<std::unique_ptr<CApparentOHIPStep>> m_Steps;
  CVornCase* m_pCase;  // not owned
  std::unique_ptr<CSensitivityData> m_pSensitivity;
  bool m_bOwnSensitivity = false;
  double m_dSlope = vorn::model::kNoValue;
  double m_dIntercept = vorn::model::kNoValue;
  double m_dError = vorn::model::kNoValue;
  int m_nKind = kUnsetKind;
};

class CApparentOHIPPlotData;
class CSensitivityPlotData;

namespace vorn::analyses {

// The analysis a plot shows, looked up through its case now; null when it is gone.
CApparentOHIP* GetPlotAnalysis(const CApparentOHIPPlotData& data);
CApparentOHIP* GetPlotAnalysis(const CSensitivityPlotData& data);

}  // namespace vorn::analyses
