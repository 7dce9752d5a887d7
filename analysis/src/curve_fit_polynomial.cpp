#include "analysis/curve_fit_polynomial.h"

#include <algorithm>

#include "analysis/exception.h"
#include "analysis/lu_decomposition.h"

namespace Analysis {

CCurveFitPolynomial::CCurveFitPolynomial(int order) : m_normal(order + 1, order + 1), m_rhs(order + 1) {}

bool CCurveFitPolynomial::operator==(const CCurveFitPolynomial& other) const {
  return m_normal == other.m_normal && m_rhs == other.m_rhs;
}

void CCurveFitPolynomial::Reset() {
  const int d = m_normal.GetRows();
  m_normal = CMatrix(d, d);
  m_rhs = CVector(d);
}

void CCurveFitPolynomial::AddPoint(double x, double y, double w) {
  const int d = m_normal.GetRows();
  if (d == 0) return;
  double e = w;
  for (int i = 0; i <= 2 * d - 2; ++i) {
    if (i > 0) e *= x;
    for (int j = std::max(0, i - d + 1); j <= std::min(i, d - 1); ++j) m_normal[i - j][j] += e;
  }
  double f = w * y;
  for (int i = 0; i < d; ++i) {
    if (i > 0) f *= x;
    m_rhs[i] += f;
  }
}

CPolynomial CCurveFitPolynomial::GetPolynomial() const {
  const int d = m_normal.GetRows();
  CMatrix normal = m_normal;
  CVector rhs = m_rhs;
  for (int m = d; m >= 1;) {
    try {
      CLUDecomposition lu;
      lu.Decompose(normal);
      CVector solution = rhs;
      lu.Solve(solution);
      if (m == d) return CPolynomial(solution);
      CPolynomial result(m - 1);
      for (int i = 0; i < m; ++i) result.SetCoefficient(i, solution[i]);
      return result;
    } catch (CAnalysisException* e) {
      delete e;
      // Pin the highest unknown still free to 0 and try one order lower.
      --m;
      for (int k = 0; k < d; ++k) {
        normal[m][k] = 0.0;
        normal[k][m] = 0.0;
      }
      normal[m][m] = 1.0;
      rhs[m] = 0.0;
    }
  }
  return CPolynomial();
}

}  // namespace Analysis
