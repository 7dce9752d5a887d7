#pragma once
// Levenberg-Marquardt regression of a caller's model y = m(x; a) on weighted data points,
// with a barrier that keeps every parameter inside its open bounds, numerical derivatives,
// a three-in-a-row convergence test, cancellation through a status callback and confidence
// intervals at the end.
#include <memory>

#include "analysis/exception.h"

namespace Analysis {

// One parameter of a model. The regression reads the start from the value, writes the fit
// back, and keeps every trial strictly inside (min, max).
class CRegressionParameter {
 public:
  CRegressionParameter() = default;

  bool GetRegress() const { return m_bRegress; }
  void SetRegress(bool regress) { m_bRegress = regress; }
  double GetValue() const { return m_dValue; }
  void SetValue(double value) { m_dValue = value; }
  operator double() const { return m_dValue; }
  CRegressionParameter& operator=(double value) {
    m_dValue = value;
    return *this;
  }
  double GetInitial() const { return m_dInitial; }
  // initial = value.
  void SetInitial() { m_dInitial = m_dValue; }
  double GetMin() const { return m_dMin; }
  void SetMin(double min) { m_dMin = min; }
  double GetMax() const { return m_dMax; }
  void SetMax(double max) { m_dMax = max; }
  // The largest absolute step that still counts as converged.
  double GetTolerance() const { return m_dTolerance; }
  void SetTolerance(double tolerance) { m_dTolerance = tolerance; }
  // Twice the standard error after a regression.
  double GetConfidence() const { return m_dConfidence; }
  void SetConfidence(double confidence) { m_dConfidence = confidence; }

 private:
  bool m_bRegress = false;
  double m_dValue = 0.0;
  double m_dInitial = 0.0;
  double m_dMin = 0.0;
  double m_dMax = 0.0;
  double m_dTolerance = 0.001;
  double m_dConfidence = 0.0;
};

class IRegressionParameterVector {
 public:
  virtual void AddParameter(CRegressionParameter& parameter) = 0;

 protected:
  ~IRegressionParameterVector() = default;
};

class CRegressionModel {
 public:
  virtual ~CRegressionModel() = default;
  // Calls AddParameter for each parameter of the model.
  virtual void RegisterParameters(IRegressionParameterVector& parameters) = 0;
  // Called after parameter values change and before a sweep over the data points.
  virtual void PrepareCalculate() {}
  virtual double Evaluate(double x) = 0;
};

class IRegressionStatus {
 public:
  // Progress after each iteration: the chi-squared before it over that of its last trial.
  virtual void UpdateStatus(int iteration, double ratio) = 0;
  // False asks the regression to stop; asked once per data point of every sweep.
  virtual bool Continue() const = 0;

 protected:
  ~IRegressionStatus() = default;
};

// Thrown by pointer inside Regress when the status asks to stop; never leaves Regress.
class CExceptionCancel {};

// Results of CRegression::Regress.
enum : int {
  kRegressConverged = 1,
  kRegressCancelled = 2,
  kRegressNotConverged = 3,  // iteration limit, or no further progress possible
  kRegressFailed = 4,        // text in GetError
  kRegressStartOutsideBounds = 5,  // a regressed parameter does not start strictly inside (min, max); text in GetError
};

class CRegression : public IRegressionParameterVector {
 public:
  explicit CRegression(CRegressionModel* model);
  virtual ~CRegression();
  CRegression(const CRegression&) = delete;
  CRegression& operator=(const CRegression&) = delete;

  // n of 0 or more; negative values are ignored. 10 at first.
  void SetMaxIterations(int n);
  // n points at (0, 0); weights already set are kept, new ones are 1.0.
  void ResizeData(int n);
  int GetDataCount() const;
  // Entry i of the data; an i outside the data gives a scratch value that no fit reads.
  double& X(int i);
  double& Y(int i);
  double& Weight(int i);

  // Fits the model's regressed parameters; returns one of the results above.
  int Regress(IRegressionStatus* status);

  int GetIterations() const { return m_nIterations; }
  const char* GetError() const { return m_szError; }
  double GetChiSquared() const { return m_dChiSquared; }
  double GetSigmaSquared() const { return m_dSigmaSquared; }
  // Correlation of two regressed parameters from the last fit's covariance; 0.0 when either
  // was not regressed or both are the same.
  double GetCorrelation(const CRegressionParameter& a, const CRegressionParameter& b) const;

 private:
  struct SWork;

  void AddParameter(CRegressionParameter& parameter) override;
  int Fit(IRegressionStatus* status);
  void SetError(const char* text);

  CRegressionModel* m_pModel;
  int m_nMaxIterations = 10;
  int m_nIterations = 0;
  char m_szError[CAnalysisException::kBufferSize] = {};
  double m_dChiSquared = 0.0;
  double m_dSigmaSquared = 0.0;
  std::unique_ptr<SWork> m_pWork;
  double m_dLambda = 0.0;
};

}  // namespace Analysis
