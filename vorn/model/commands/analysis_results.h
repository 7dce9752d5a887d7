#pragma once
// What the case reads of, and asks of, an analysis object, and what saving results reads of the
// engine. The analyses implement IAnalysisResults beside ICaseAnalysis; the engine supplies the
// aquifer constant an analysis uses and the case's gas-in-place estimate.
#include "core/wintypes.h"

class CCurveObj;
class CGraphAnnotation;
class CSensitivityData;
class CVornCase;

class IAnalysisResults {
 public:
  virtual ~IAnalysisResults() = default;
  // The analysis' own save (the p/z analysis has one): TRUE when it has done all there is.
  virtual BOOL SaveOwnResults() { return FALSE; }
  // The fitted line.
  virtual double GetSlope() const = 0;
  virtual double GetIntercept() const = 0;
  // The second in-place value of the analyses that fit two (OOIP and OGIP).
  virtual double GetSecondInPlace() const { return 0.0; }
  // The m ratio of the analyses that find one.
  virtual double GetMResult() const { return 0.0; }
  // The formation compressibility of the analyses that find one (1/psi).
  virtual double GetCfResult() const { return 0.0; }
  // The analysis' sensitivity settings, or null.
  virtual const CSensitivityData* GetSensitivity() const { return nullptr; }
  // Runs the analysis again on the case's data (the analyses without a plot of their own).
  virtual void Calculate() {}
  // Writes the points the user (de)selected on the analysis plot back into the pressure entries.
  virtual void StorePointSelection(CCurveObj* curve, CGraphAnnotation* annotation) {
    static_cast<void>(curve);
    static_cast<void>(annotation);
  }
};

class IResultsEngine {
 public:
  virtual ~IResultsEngine() = default;
  // The aquifer constant U the analysis of that kind uses.
  virtual double GetAnalysisAquiferU(const IAnalysisResults& analysis, int kind) = 0;
  // The case's OGIP estimate (the p/z analysis with water out).
  virtual double GetOGIPEstimate() = 0;
};

namespace vorn::model {

// The "Save Results" command of an analysis window: offers the analysis its own save, else
// shows the in-place value (and U, m and Cf as the kind has them) and, when the user confirms,
// stores them in the case. TRUE when something was stored.
BOOL SaveResults(CVornCase& vornCase, int kind, IResultsEngine& engine);
// The same with the case's own engine values.
BOOL SaveResults(CVornCase& vornCase, int kind);

// What a confirmed save stores besides the in-place value: U for the prediction's aquifer
// ("Aquifer Data" on) and, with an active sensitivity study, its a, rD, zD and J; the case is
// marked changed, and its plots and reports are updated when the prediction holds a result
// curve.
void StoreAnalysisAquifer(CVornCase& vornCase, double u, const CSensitivityData* sensitivity);

}  // namespace vorn::model
