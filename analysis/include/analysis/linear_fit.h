#pragma once
// Linear least squares of y against n basis functions of an independent variable, for data
// whose measurement error is not known: the error is estimated from the scatter of the
// points. The class keeps the running sums of the normal equations; TLinearFitUnknownSigma
// adds the points and asks the deriving class for the basis values of each point.
#include "analysis/matrix.h"
#include "analysis/vector.h"

namespace Analysis {

class CLinearFitUnknownSigma {
 public:
  explicit CLinearFitUnknownSigma(int n);
  CLinearFitUnknownSigma(const CLinearFitUnknownSigma& other) = default;
  CLinearFitUnknownSigma& operator=(const CLinearFitUnknownSigma& other) = default;
  virtual ~CLinearFitUnknownSigma();

  // Solves the fit. False, with the earlier results kept, when there are fewer points than
  // parameters, the normal matrix is singular, or a basis of the wrong size was added.
  bool Calculate();

  // Sum of squared residuals; below the rounding level of the sums it is 0.0.
  double GetChiSquare() const { return m_dChiSquare; }
  // Standard error of y, sqrt(chi-square / (points - n)); 0.0 with no degree of freedom.
  double GetSigma() const { return m_dSigma; }
  // Mean of y; not a number without points.
  double GetYMean() const;
  // Sigma divided by the magnitude of the mean of y.
  double GetCoefficientOfVariance() const;
  int GetPointCount() const { return m_nPoints; }
  int GetParameterCount() const { return m_nParameters; }

 protected:
  // Parameter i of the last successful calculation; 0.0 before one.
  double GetParameter(int i) const { return m_a[i]; }
  // Variance of parameter i: C(i, i) times sigma squared.
  double GetVariance(int i) const { return m_C[i][i] * m_dSigma * m_dSigma; }

  double m_dSumY = 0.0;
  double m_dSumY2 = 0.0;
  CVector m_b;
  CMatrix m_A;
  int m_nParameters;
  int m_nPoints = 0;

 private:
  bool m_bCalculated = false;
  CMatrix m_C;
  CVector m_a;
  double m_dChiSquare = 0.0;
  double m_dSigma = 0.0;

  template <class TX>
  friend class TLinearFitUnknownSigma;
  void ClearCalculated() { m_bCalculated = false; }
  // Adds one point with basis values f to the sums: b += f y, A += f f'. A basis of the
  // wrong size empties b and A, so that every later Calculate fails.
  void Accumulate(const CVector& f, double y);
};

// TX is how a point's independent variable is passed (the analyses use const CVector&).
template <class TX>
class TLinearFitUnknownSigma : public CLinearFitUnknownSigma {
 public:
  explicit TLinearFitUnknownSigma(int n) : CLinearFitUnknownSigma(n) {}
  ~TLinearFitUnknownSigma() override = default;

  // The n basis values of one point.
  virtual CVector GetBasis(TX x) = 0;

  void AddPoint(TX x, double y) {
    ClearCalculated();
    Accumulate(GetBasis(x), y);
  }
};

}  // namespace Analysis
