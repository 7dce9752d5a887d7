#include "analysis/derivative.h"

#include "analysis/matrix.h"

namespace Analysis {

void CDerivative::Reset() {
  for (double& s : m_dSumWX) s = 0.0;
  for (double& s : m_dSumWY) s = 0.0;
}

void CDerivative::AddPoint(double x, double y, double w) {
  double e = w;
  for (int k = 0; k < 7; ++k, e *= x) {
    m_dSumWX[k] += e;
    if (k < 4) m_dSumWY[k] += e * y;
  }
}

bool CDerivative::Slope(double& slope) const {
  slope = 0.0;
  CMatrix normal(4, 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) normal[i][j] = m_dSumWX[i + j];
  const double determinant = normal.Determinant();
  if (determinant != 0.0) {
    for (int i = 0; i < 4; ++i) normal[i][1] = m_dSumWY[i];
    slope = normal.Determinant() / determinant;
    return true;
  }
  const double denominator = m_dSumWX[0] * m_dSumWX[2] - m_dSumWX[1] * m_dSumWX[1];
  if (denominator == 0.0) return false;
  slope = (m_dSumWX[0] * m_dSumWY[1] - m_dSumWX[1] * m_dSumWY[0]) / denominator;
  return true;
}

}  // namespace Analysis
