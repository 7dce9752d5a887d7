#include "analysis/lu_decomposition.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "analysis/exception.h"

namespace Analysis {

void CLUDecomposition::Decompose(CMatrix matrix) {
  const int n = matrix.GetRows();
  m_pivots.assign(static_cast<std::size_t>(n), 0);
  m_dParity = 1.0;
  if (n > 0 && !matrix.IsSquare()) AnalysisThrowException(kErrorSingularMatrix);

  std::vector<std::vector<double>> a(static_cast<std::size_t>(n));
  std::vector<double> scale(static_cast<std::size_t>(n));
  for (std::size_t i = 0; i < a.size(); ++i) {
    const double* row = matrix[static_cast<int>(i)].Data();
    a[i].assign(row, row + n);
    double largest = 0.0;
    for (double e : a[i])
      if (std::fabs(e) > largest) largest = std::fabs(e);
    if (largest == 0.0) AnalysisThrowException(kErrorSingularMatrix);
    scale[i] = 1.0 / largest;
  }

  for (int j = 0; j < n; ++j) {
    const auto uj = static_cast<std::size_t>(j);
    for (std::size_t i = 0; i < uj; ++i) {
      double sum = a[i][uj];
      for (std::size_t k = 0; k < i; ++k) sum -= a[i][k] * a[k][uj];
      a[i][uj] = sum;
    }
    double largest = 0.0;
    std::size_t pivot = uj;
    for (std::size_t i = uj; i < a.size(); ++i) {
      double sum = a[i][uj];
      for (std::size_t k = 0; k < uj; ++k) sum -= a[i][k] * a[k][uj];
      a[i][uj] = sum;
      const double weight = scale[i] * std::fabs(sum);
      if (weight >= largest) {
        largest = weight;
        pivot = i;
      }
    }
    if (pivot != uj) {
      std::swap(a[pivot], a[uj]);
      m_dParity = -m_dParity;
      scale[pivot] = scale[uj];
    }
    m_pivots[uj] = static_cast<int>(pivot);
    // A zero pivot is a singular matrix: a stand-in pivot would give a solution of 1e20s.
    if (a[uj][uj] == 0.0) AnalysisThrowException(kErrorSingularMatrix);
    if (j != n - 1) {
      const double factor = 1.0 / a[uj][uj];
      for (std::size_t i = uj + 1; i < a.size(); ++i) a[i][uj] *= factor;
    }
  }

  CLowerMatrix lower(n);
  CUpperMatrix upper(n);
  for (int i = 0; i < n; ++i) {
    const auto ui = static_cast<std::size_t>(i);
    for (int j = 0; j < i; ++j) lower.GetElement(i, j) = a[ui][static_cast<std::size_t>(j)];
    lower.GetElement(i, i) = 1.0;
    for (int j = i; j < n; ++j) upper.GetElement(i, j) = a[ui][static_cast<std::size_t>(j)];
  }
  m_L = lower;
  m_U = upper;
}

void CLUDecomposition::Solve(CVector& b) const {
  const int n = static_cast<int>(m_pivots.size());
  if (b.GetRows() != n || m_L.GetSize() != n) {
    b = CVector();
    return;
  }
  double* x = b.WritableData();
  for (int i = 0; i < n; ++i) {
    const int p = m_pivots[static_cast<std::size_t>(i)];
    if (p != i) std::swap(x[i], x[p]);
  }
  m_L.ForwardSubstitute(b);
  m_U.BackSubstitute(b);
}

}  // namespace Analysis
