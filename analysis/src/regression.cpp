#include "analysis/regression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/matrix.h"
#include "analysis/vector.h"

namespace Analysis {

namespace {

constexpr double kStartLambda = 0.001;
// Past this damping a step no longer moves the parameters: the fit has stalled.
constexpr double kLambdaLimit = 1e12;
// The gradient search gives up below this step factor (0.2 to the 43rd).
constexpr double kSmallestGradientStep = 1e-30;
constexpr double kGradientAlignment = 0.87;
constexpr double kGradientAcceptance = 1.01;
constexpr double kStalledChange = 1e-10;
constexpr int kConvergedInARow = 3;

bool StrictlyInside(double value, const CRegressionParameter& p) { return value > p.GetMin() && value < p.GetMax(); }

std::string NumberText(double value) {
  char digits[32];
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

}  // namespace

struct CRegression::SWork {
  std::vector<CRegressionParameter*> parameters;
  std::vector<double> X;
  std::vector<double> Y;
  std::vector<double> W;
  CVector trial;
  CVector beta;
  CVector da;
  CVector a;
  CVector scale;
  CMatrix system;
  CMatrix alpha;
  CMatrix covariance;
  std::vector<double> yfit;
  std::vector<std::vector<double>> dyda;
  double lastTrialChiSquare = 0.0;
  double scratch = 0.0;

  CRegressionModel* model = nullptr;
  IRegressionStatus* status = nullptr;

  int Parameters() const { return static_cast<int>(parameters.size()); }
  int Points() const { return static_cast<int>(X.size()); }
  CRegressionParameter& Parameter(int k) const { return *parameters[static_cast<std::size_t>(k)]; }

  void PollCancel() const {
    if (status && !status->Continue()) throw new CExceptionCancel;
  }

  void Size() {
    const int n = Parameters();
    trial = CVector(n);
    beta = CVector(n);
    da = CVector(n);
    a = CVector(n);
    scale = CVector(n);
    system = CMatrix(n, n);
    alpha = CMatrix(n, n);
    yfit.assign(X.size(), 0.0);
    dyda.assign(parameters.size(), std::vector<double>(X.size(), 0.0));
  }

  void SetParameters(const CVector& t) const {
    for (int k = 0; k < Parameters(); ++k) Parameter(k).SetValue(t[k]);
  }

  double ChiSquare(const CVector& t) {
    SetParameters(t);
    model->PrepareCalculate();
    double sum = 0.0;
    for (std::size_t j = 0; j < X.size(); ++j) {
      yfit[j] = model->Evaluate(X[j]);
      PollCancel();
      if (std::isfinite(yfit[j])) {
        const double r = (Y[j] - yfit[j]) * W[j];
        sum += r * r;
      }
    }
    lastTrialChiSquare = sum;
    return sum;
  }

  // The step of the central difference for parameter k at t: 0.1 % of t (0.1 % of the range
  // at t = 0), shortened so that both t - d and t + d stay strictly inside the bounds.
  static double DerivativeStep(const CRegressionParameter& p, double t) {
    const double range = p.GetMax() - p.GetMin();
    double d = std::fabs(t) * 0.001;
    if (d == 0.0) d = std::isfinite(range) ? range * 0.001 : 0.001;
    return std::fmin(d, std::fmin(t - p.GetMin(), p.GetMax() - t) * 0.5);
  }

  // One sweep of the model over the data with parameter k at value; into row.
  void Sweep(int k, double value, std::vector<double>& row) {
    Parameter(k).SetValue(value);
    model->PrepareCalculate();
    for (std::size_t j = 0; j < X.size(); ++j) {
      row[j] = model->Evaluate(X[j]);
      PollCancel();
    }
  }

  // Needs yfit at t, where c is the chi-square.
  void AlphaBeta(const CVector& t, double c) {
    const int n = Parameters();
    std::vector<double> below(X.size());
    for (int k = 0; k < n; ++k) {
      std::vector<double>& row = dyda[static_cast<std::size_t>(k)];
      const double d = DerivativeStep(Parameter(k), t[k]);
      if (!(d > 0.0)) {
        std::fill(row.begin(), row.end(), 0.0);
        continue;
      }
      Sweep(k, t[k] - d, below);
      Sweep(k, t[k] + d, row);
      for (std::size_t j = 0; j < X.size(); ++j) row[j] = (row[j] - below[j]) / (2.0 * d);
      Parameter(k).SetValue(t[k]);
    }
    alpha = CMatrix(n, n);
    beta = CVector(n);
    for (std::size_t j = 0; j < X.size(); ++j) {
      if (!std::isfinite(yfit[j])) continue;
      const double w = W[j] * W[j];
      const double dy = Y[j] - yfit[j];
      for (int k = 0; k < n; ++k) {
        const double u = dyda[static_cast<std::size_t>(k)][j] * w;
        double* alphaRow = alpha[k].WritableData();
        for (int l = 0; l <= k; ++l) alphaRow[l] += u * dyda[static_cast<std::size_t>(l)][j];
        beta[k] += dy * u;
      }
    }
    for (int k = 0; k < n; ++k)
      for (int l = 0; l < k; ++l) alpha[l][k] = alpha[k][l];
    for (int k = 0; k < n; ++k) {
      const CRegressionParameter& p = Parameter(k);
      const double range = p.GetMax() - p.GetMin();
      // An unbounded range has no barrier (its terms vanish in the limit).
      if (std::isfinite(range)) {
        const double barrier = range * c * 1e-4;
        const double lo = t[k] - p.GetMin();
        const double hi = p.GetMax() - t[k];
        alpha[k][k] += barrier / (hi * hi * hi) + barrier / (lo * lo * lo);
        beta[k] += barrier * 0.5 / (lo * lo) - barrier * 0.5 / (hi * hi);
      }
      if (alpha[k][k] < 0.0) {
        for (int i = 0; i < n; ++i) alpha[i][k] = -alpha[i][k];
        beta[k] = -beta[k];
      }
    }
    for (int k = 0; k < n; ++k) scale[k] = std::sqrt(alpha[k][k]);
  }

  // Replaces m by its inverse and v by the inverse times v.
  static void GaussJordan(CMatrix& m, CVector& v) {
    m.InverseEq();
    v = m * v;
  }

  // D^-1 (D^-1 m D^-1)^-1 D^-1 with D the scale: the inverse of m.
  CMatrix ScaledInverse(const CMatrix& m) const {
    const int n = Parameters();
    CMatrix scaled(n, n);
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) scaled[i][j] = m[i][j] / (scale[i] * scale[j]);
    scaled.InverseEq();
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) scaled[i][j] /= scale[i] * scale[j];
    return scaled;
  }

  bool Inside(const CVector& t) const {
    for (int k = 0; k < Parameters(); ++k)
      if (!StrictlyInside(t[k], Parameter(k))) return false;
    return true;
  }

  void Accept(double chiSquare, double& chiSquared) {
    AlphaBeta(trial, chiSquare);
    a = trial;
    chiSquared = chiSquare;
  }

  // Search along the gradient: 0 when it moved the parameters, 3 when it cannot.
  int GradientSearch(double& chiSquared) {
    const int n = Parameters();
    for (double e = 0.2; e >= kSmallestGradientStep; e *= 0.2) {
      trial = CVector(n);
      for (int i = 0; i < n; ++i) trial[i] = a[i] + e * beta[i] / scale[i];
      if (!Inside(trial)) continue;
      const double c = ChiSquare(trial);
      if (chiSquared * kGradientAcceptance >= c) {
        Accept(c, chiSquared);
        return 0;
      }
      double change = 0.0;
      for (int i = 0; i < n; ++i) change = std::max(change, std::fabs((trial[i] - a[i]) / trial[i]));
      if (change < kStalledChange) return kRegressNotConverged;
    }
    return kRegressNotConverged;
  }

  double GradientAlignment() const {
    double dot = 0.0;
    double daSquares = 0.0;
    double gSquares = 0.0;
    for (int i = 0; i < Parameters(); ++i) {
      const double g = beta[i] / scale[i];
      dot += da[i] * g;
      daSquares += da[i] * da[i];
      gSquares += g * g;
    }
    return dot / std::sqrt(daSquares) / std::sqrt(gSquares);
  }

  // One Marquardt iteration: 0 when it moved the parameters, 3 when it cannot.
  int Iterate(double& lambda, double& chiSquared) {
    const int n = Parameters();
    if (!std::isfinite(lambda) || lambda == 0.0) return kRegressNotConverged;
    for (bool first = true;; first = false) {
      if (lambda > kLambdaLimit) return kRegressNotConverged;
      PollCancel();
      system = CMatrix(n, n);
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) system[i][j] = i == j ? 1.0 + lambda : alpha[i][j] / (scale[i] * scale[j]);
        da[i] = beta[i] / scale[i];
      }
      GaussJordan(system, da);
      if (!first && GradientAlignment() > kGradientAlignment) return GradientSearch(chiSquared);
      trial = CVector(n);
      for (int i = 0; i < n; ++i) trial[i] = a[i] + da[i] / scale[i];
      if (!Inside(trial)) {
        lambda *= 10.0;
        continue;
      }
      const double c = ChiSquare(trial);
      if (c < chiSquared) {
        Accept(c, chiSquared);
        lambda *= 0.1;
        return 0;
      }
      lambda *= 10.0;
    }
  }

  bool Converged() const {
    for (int i = 0; i < Parameters(); ++i)
      if (std::fabs(da[i] / scale[i]) > std::fabs(Parameter(i).GetTolerance())) return false;
    return true;
  }

  // Index of the regressed parameter p, or -1.
  int Find(const CRegressionParameter& p) const {
    const auto found = std::find(parameters.begin(), parameters.end(), &p);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
  }
};

CRegression::CRegression(CRegressionModel* model) : m_pModel(model), m_pWork(std::make_unique<SWork>()) {}

CRegression::~CRegression() = default;

void CRegression::SetMaxIterations(int n) {
  if (n >= 0) m_nMaxIterations = n;
}

void CRegression::ResizeData(int n) {
  const auto size = static_cast<std::size_t>(std::max(n, 0));
  m_pWork->parameters.clear();
  m_pWork->X.assign(size, 0.0);
  m_pWork->Y.assign(size, 0.0);
  m_pWork->W.resize(size, 1.0);
}

int CRegression::GetDataCount() const { return m_pWork->Points(); }

double& CRegression::X(int i) {
  return i >= 0 && i < GetDataCount() ? m_pWork->X[static_cast<std::size_t>(i)] : m_pWork->scratch;
}

double& CRegression::Y(int i) {
  return i >= 0 && i < GetDataCount() ? m_pWork->Y[static_cast<std::size_t>(i)] : m_pWork->scratch;
}

double& CRegression::Weight(int i) {
  return i >= 0 && i < GetDataCount() ? m_pWork->W[static_cast<std::size_t>(i)] : m_pWork->scratch;
}

void CRegression::AddParameter(CRegressionParameter& parameter) {
  if (parameter.GetRegress() && m_pWork->Find(parameter) < 0) m_pWork->parameters.push_back(&parameter);
}

void CRegression::SetError(const char* text) { CopyMessageText(m_szError, CAnalysisException::kBufferSize, text); }

double CRegression::GetCorrelation(const CRegressionParameter& a, const CRegressionParameter& b) const {
  const int i = m_pWork->Find(a);
  const int j = m_pWork->Find(b);
  const CMatrix& c = m_pWork->covariance;
  if (i < 0 || j < 0 || i == j || c.GetRows() != m_pWork->Parameters()) return 0.0;
  return c[i][j] / std::sqrt(c[i][i] * c[j][j]);
}

int CRegression::Regress(IRegressionStatus* status) {
  SWork& w = *m_pWork;
  m_nIterations = 0;
  m_dChiSquared = 0.0;
  w.status = status;
  w.model = m_pModel;
  w.covariance = CMatrix();
  w.a = CVector();
  int result;
  try {
    result = Fit(status);
  } catch (CAnalysisException* e) {
    SetError(e->GetError());
    delete e;
    result = kRegressFailed;
  } catch (CExceptionCancel* e) {
    delete e;
    result = kRegressCancelled;
  }
  // Whatever ended the fit, the parameters hold the last accepted values.
  if (w.a.GetRows() == w.Parameters()) w.SetParameters(w.a);
  w.status = nullptr;
  return result;
}

int CRegression::Fit(IRegressionStatus* status) {
  SWork& w = *m_pWork;
  if (!m_pModel) AnalysisThrowException(kErrorInternal);
  w.parameters.clear();
  m_pModel->RegisterParameters(*this);
  for (CRegressionParameter* p : w.parameters) p->SetInitial();

  const int n = w.Parameters();
  const int points = w.Points();
  if (m_nMaxIterations <= 0) {
    for (CRegressionParameter* p : w.parameters) p->SetConfidence(0.0);
    return kRegressNotConverged;
  }
  if (n == 0) AnalysisThrowException(kErrorNoRegressionParameters);
  if (n >= points) AnalysisThrowException(kErrorNotEnoughDataPoints);
  for (int k = 0; k < n; ++k) {
    const CRegressionParameter& p = w.Parameter(k);
    if (StrictlyInside(p.GetValue(), p)) continue;
    SetError((std::string(AnalysisMessageText(kErrorStartOutsideBounds)) + " Parameter " + std::to_string(k + 1) +
              " starts at " + NumberText(p.GetValue()) + "; its bounds are " + NumberText(p.GetMin()) + " and " +
              NumberText(p.GetMax()) + ".")
                 .c_str());
    return kRegressStartOutsideBounds;
  }

  w.Size();
  CVector start(n);
  for (int k = 0; k < n; ++k) start[k] = w.Parameter(k).GetValue();
  w.a = start;
  m_dChiSquared = w.ChiSquare(start);
  w.AlphaBeta(start, m_dChiSquared);
  m_dLambda = kStartLambda;

  int result = 0;
  int countdown = kConvergedInARow;
  try {
    while (result == 0) {
      const double before = m_dChiSquared;
      if (w.Iterate(m_dLambda, m_dChiSquared) == kRegressNotConverged) {
        result = kRegressNotConverged;
        countdown = kConvergedInARow;
      } else if (w.Converged()) {
        if (countdown-- == 1) result = kRegressConverged;
      } else {
        countdown = kConvergedInARow;
      }
      if (result == 0 && ++m_nIterations >= m_nMaxIterations) result = kRegressNotConverged;
      if (status) status->UpdateStatus(m_nIterations, before / w.lastTrialChiSquare);
    }
  } catch (CExceptionCancel* e) {
    delete e;
    result = kRegressCancelled;
  }

  // Covariance from the curvature at the last accepted point, inverted in the scaled form
  // so that parameters of very different sizes do not look singular.
  w.covariance = w.ScaledInverse(w.alpha);
  w.alpha = w.covariance;
  // The scatter of the residuals at the accepted point, weighted as chi-square weighs them.
  m_dSigmaSquared = m_dChiSquared / (points - n);
  for (int k = 0; k < n; ++k) {
    w.Parameter(k).SetValue(w.a[k]);
    w.Parameter(k).SetConfidence(2.0 * std::sqrt(w.covariance[k][k] * m_dSigmaSquared));
  }
  return result;
}

}  // namespace Analysis
