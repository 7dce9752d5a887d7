#pragma once
// Weighted least-squares polynomial of a chosen order. When the normal equations fall apart
// (a row of zeros) the highest powers are dropped one by one.
#include "analysis/matrix.h"
#include "analysis/polynomial.h"
#include "analysis/vector.h"

namespace Analysis {

class CCurveFitPolynomial {
 public:
  CCurveFitPolynomial() = default;
  explicit CCurveFitPolynomial(int order);
  CCurveFitPolynomial(const CCurveFitPolynomial& other) = default;
  CCurveFitPolynomial& operator=(const CCurveFitPolynomial& other) = default;
  ~CCurveFitPolynomial() = default;

  bool operator==(const CCurveFitPolynomial& other) const;

  // Forgets every point; the order stays.
  void Reset();
  void AddPoint(double x, double y, double w);
  // The fitted polynomial; empty with no points or zero weights. Never throws.
  CPolynomial GetPolynomial() const;
  int GetOrder() const { return m_normal.GetRows() - 1; }

 private:
  CMatrix m_normal;  // (k, l): sum of w x^(k + l)
  CVector m_rhs;     // k: sum of w y x^k
};

}  // namespace Analysis
