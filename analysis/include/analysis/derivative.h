#pragma once
// The slope at x = 0 of the weighted least-squares cubic through accumulated points.

namespace Analysis {

class CDerivative {
 public:
  CDerivative() { Reset(); }
  CDerivative(const CDerivative& other) = default;
  CDerivative& operator=(const CDerivative& other) = default;

  void Reset();
  void AddPoint(double x, double y, double w);
  // The coefficient of x of the cubic, or of the weighted straight line when the cubic is
  // not determined. False, with slope 0.0, when neither is.
  bool Slope(double& slope) const;

 private:
  double m_dSumWX[7];  // sums of w x^k, k = 0 to 6
  double m_dSumWY[4];  // sums of w y x^k, k = 0 to 3
};

}  // namespace Analysis

// Callers know the derivative by its plain name.
using Analysis::CDerivative;
