#pragma once
// Least-squares planes for the analyses that fix a slope or regress several variables: y
// against a vector x, with or without an intercept. A fit that could not be calculated
// reports FALSE from Calculate and leaves its parameters as they were.
#include "analysis/linear_fit.h"
#include "analysis/vector.h"

// A linear fit whose points are vectors; the deriving class gives the basis vector b(x).
using TLinearFitUnknownSigma = Analysis::TLinearFitUnknownSigma<const Analysis::CVector&>;

// n parameters: b(x) = (1, x1, ..., x(n-1)), so x holds n - 1 values.
class CLinearFitUnknownSigmaPlaneIntercept : public TLinearFitUnknownSigma {
 public:
  explicit CLinearFitUnknownSigmaPlaneIntercept(int n) : TLinearFitUnknownSigma(n) {}

  Analysis::CVector GetBasis(const Analysis::CVector& x) override;
  double GetIntercept() const { return GetParameter(0); }
  // The slope of x(k + 1), k from 0.
  double GetSlope(int k) const { return GetParameter(k + 1); }
};

// n - 1 parameters: b(x) = x, a plane through the origin; x holds n - 1 values.
class CLinearFitUnknownSigmaPlaneNoIntercept : public TLinearFitUnknownSigma {
 public:
  explicit CLinearFitUnknownSigmaPlaneNoIntercept(int n) : TLinearFitUnknownSigma(n - 1) {}

  Analysis::CVector GetBasis(const Analysis::CVector& x) override { return x; }
  double GetSlope(int k) const { return GetParameter(k); }
};
