#include "analysis/qr_decomposition.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace Analysis {

namespace {

// The update's notion of zero: too small to change 1.0e6.
bool Negligible(double x) { return 1.0e6 + x == 1.0e6; }

double WithSignOf(double magnitude, double sign) { return sign >= 0.0 ? std::fabs(magnitude) : -std::fabs(magnitude); }

}  // namespace

void CQRDecomposition::Decompose(CMatrix matrix) {
  const int n = matrix.GetRows();
  if (n == 0 || !matrix.IsSquare()) {
    m_R = CUpperMatrix();
    m_Qt = CMatrix();
    m_bSingular = true;
    return;
  }
  const auto un = static_cast<std::size_t>(n);
  std::vector<std::vector<double>> a(un);
  for (std::size_t i = 0; i < un; ++i) {
    const double* row = matrix[static_cast<int>(i)].Data();
    a[i].assign(row, row + n);
  }
  CMatrix qt = CMatrix::Identity(n);
  CUpperMatrix r(n);
  m_bSingular = false;

  for (std::size_t k = 0; k + 1 < un; ++k) {
    double scale = 0.0;
    for (std::size_t i = k; i < un; ++i) scale = std::fmax(scale, std::fabs(a[i][k]));
    if (scale == 0.0) {
      m_bSingular = true;
      r.GetElement(static_cast<int>(k), static_cast<int>(k)) = 0.0;
      continue;
    }
    double sum = 0.0;
    for (std::size_t i = k; i < un; ++i) {
      a[i][k] /= scale;
      sum += a[i][k] * a[i][k];
    }
    const double sigma = WithSignOf(std::sqrt(sum), a[k][k]);
    a[k][k] += sigma;
    const double c = sigma * a[k][k];
    r.GetElement(static_cast<int>(k), static_cast<int>(k)) = -scale * sigma;
    for (std::size_t j = k + 1; j < un; ++j) {
      double dot = 0.0;
      for (std::size_t i = k; i < un; ++i) dot += a[i][k] * a[i][j];
      const double tau = dot / c;
      for (std::size_t i = k; i < un; ++i) a[i][j] -= tau * a[i][k];
    }
    for (int j = 0; j < n; ++j) {
      double dot = 0.0;
      for (std::size_t i = k; i < un; ++i) dot += a[i][k] * qt[static_cast<int>(i)][j];
      const double tau = dot / c;
      for (std::size_t i = k; i < un; ++i) qt[static_cast<int>(i)][j] -= tau * a[i][k];
    }
  }
  r.GetElement(n - 1, n - 1) = a[un - 1][un - 1];
  if (a[un - 1][un - 1] == 0.0) m_bSingular = true;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < i; ++j) r.GetElement(j, i) = a[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
  m_R = r;
  m_Qt = qt;
}

void CQRDecomposition::SolveA(CVector& b) const {
  b = m_Qt * b;
  SolveR(b);
}

void CQRDecomposition::SolveR(CVector& b) const { m_R.BackSubstitute(b); }

void CQRDecomposition::Rotate(CMatrix& m, int i, double a, double b) {
  double cosine;
  double sine;
  if (a == 0.0) {
    cosine = 0.0;
    sine = b >= 0.0 ? 1.0 : -1.0;
  } else if (std::fabs(a) > std::fabs(b)) {
    const double f = b / a;
    cosine = WithSignOf(1.0 / std::sqrt(1.0 + f * f), a);
    sine = f * cosine;
  } else {
    const double f = a / b;
    sine = WithSignOf(1.0 / std::sqrt(1.0 + f * f), b);
    cosine = f * sine;
  }
  const auto rotateRows = [&](CMatrix& target, int first) {
    double* upper = target[i].WritableData();
    double* lower = target[i + 1].WritableData();
    for (int j = first; j < target.GetRows(); ++j) {
      const double y = upper[j];
      const double w = lower[j];
      upper[j] = cosine * y - sine * w;
      lower[j] = sine * y + cosine * w;
    }
  };
  rotateRows(m, i);
  rotateRows(m_Qt, 0);
}

void CQRDecomposition::Update(CVector u, CVector v) {
  const int n = m_R.GetSize();
  if (n == 0 || u.GetRows() != n || v.GetRows() != n) return;
  // The rotations work on Qt u, the change seen from the rows of R.
  u = m_Qt * u;
  CMatrix m = m_R.ToMatrix();
  int k = n - 1;
  while (k > 0 && Negligible(u[k])) --k;
  for (int i = k - 1; i >= 0; --i) {
    Rotate(m, i, u[i], -u[i + 1]);
    const double ui = u[i];
    const double next = u[i + 1];
    if (Negligible(ui))
      u[i] = std::fabs(next);
    else if (std::fabs(ui) > std::fabs(next))
      u[i] = std::fabs(ui) * std::sqrt(1.0 + (next / ui) * (next / ui));
    else
      u[i] = std::fabs(next) * std::sqrt(1.0 + (ui / next) * (ui / next));
  }
  for (int j = 0; j < n; ++j) m[0][j] += u[0] * v[j];
  for (int i = 0; i < k; ++i) Rotate(m, i, m[i][i], -m[i + 1][i]);
  m_R.FromMatrix(m);
  m_bSingular = false;
  for (int i = 0; i < n; ++i)
    if (Negligible(m_R.GetElement(i, i))) m_bSingular = true;
}

}  // namespace Analysis
