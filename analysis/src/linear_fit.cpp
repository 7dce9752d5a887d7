#include "analysis/linear_fit.h"

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/exception.h"

namespace Analysis {

namespace {

// The inverse of the normal matrix A through D^-1 A D^-1, D holding the square roots of its
// diagonal: the basis functions scaled to about unit length, so that the pivots the inversion
// compares do not depend on their units (times in days or in thousands of days, an influx
// sum of 3e8 beside an intercept's 1). The scales are rounded to powers of two, which add no
// rounding of their own. False when a basis function is zero at every point or the scaled
// matrix is singular.
bool ScaledInverse(const CMatrix& a, CMatrix& inverse) {
  const int n = a.GetRows();
  std::vector<double> scale(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double diagonal = a[i][i];
    if (!(diagonal > 0.0) || !std::isfinite(diagonal)) return false;
    scale[static_cast<std::size_t>(i)] = std::exp2(std::round(0.5 * std::log2(diagonal)));
  }
  const auto d = [&scale](int i) { return scale[static_cast<std::size_t>(i)]; };
  CMatrix scaled(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) scaled[i][j] = a[i][j] / (d(i) * d(j));
  try {
    inverse = scaled.Inverse();
  } catch (CAnalysisException* e) {
    delete e;
    return false;
  }
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) inverse[i][j] /= d(i) * d(j);
  return true;
}

}  // namespace

CLinearFitUnknownSigma::CLinearFitUnknownSigma(int n) : m_b(n), m_A(n, n), m_nParameters(n) {}

CLinearFitUnknownSigma::~CLinearFitUnknownSigma() = default;

void CLinearFitUnknownSigma::Accumulate(const CVector& f, double y) {
  m_dSumY += y;
  m_dSumY2 += y * y;
  ++m_nPoints;
  const int n = f.GetRows();
  if (n != m_b.GetRows() || n != m_A.GetRows() || !m_A.IsSquare()) {
    m_b = CVector();
    m_A = CMatrix();
    return;
  }
  // In place, element for element as f * y and the outer product f f' would add them.
  const double* basis = f.Data();
  double* b = m_b.WritableData();
  for (int i = 0; i < n; ++i) {
    b[i] += basis[i] * y;
    double* row = m_A[i].WritableData();
    for (int j = 0; j < n; ++j) row[j] += basis[i] * basis[j];
  }
}

bool CLinearFitUnknownSigma::Calculate() {
  if (m_bCalculated) return true;
  if (m_nPoints < m_nParameters || m_nParameters <= 0) return false;
  // A basis of the wrong size emptied the sums.
  if (m_b.GetRows() != m_nParameters || m_A.GetRows() != m_nParameters || !m_A.IsSquare()) return false;
  CMatrix inverse;
  if (!ScaledInverse(m_A, inverse)) return false;
  const CVector a = inverse * m_b;
  const double bTa = m_b.Transpose() * a;
  const double aTAa = (a.Transpose() * m_A) * a;
  double chiSquare = m_dSumY2 - 2.0 * bTa + aTAa;
  // The three terms cancel: what is left below their rounding error is no scatter at all.
  const double roundingLevel =
      8.0 * m_nParameters * std::numeric_limits<double>::epsilon() * (m_dSumY2 + 2.0 * std::fabs(bTa) + std::fabs(aTAa));
  if (chiSquare <= roundingLevel) chiSquare = 0.0;
  const int degreesOfFreedom = m_nPoints - m_nParameters;
  m_C = inverse;
  m_a = a;
  m_dChiSquare = chiSquare;
  m_dSigma = degreesOfFreedom >= 1 ? std::sqrt(chiSquare / degreesOfFreedom) : 0.0;
  m_bCalculated = true;
  return true;
}

double CLinearFitUnknownSigma::GetYMean() const { return m_dSumY / m_nPoints; }

double CLinearFitUnknownSigma::GetCoefficientOfVariance() const { return GetSigma() / std::fabs(GetYMean()); }

}  // namespace Analysis
