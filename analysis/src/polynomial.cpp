#include "analysis/polynomial.h"

#include <algorithm>
#include <cmath>

#include "analysis/exception.h"

namespace Analysis {

namespace {

bool InBracket(double x, double a, double b) { return a <= x && x <= b; }

}  // namespace

CPolynomial::CPolynomial(double c) : m_coefficients(1) { m_coefficients[0] = c; }

double CPolynomial::operator()(double x) const {
  double value = 0.0;
  for (int i = GetOrder(); i >= 0; --i) value = value * x + m_coefficients[i];
  return value;
}

CPolynomial CPolynomial::Derivative() const {
  const int order = GetOrder();
  if (order <= 0) return CPolynomial();
  CPolynomial result(order - 1);
  for (int i = 1; i <= order; ++i) result.m_coefficients[i - 1] = i * m_coefficients[i];
  return result;
}

CPolynomial& CPolynomial::DerivativeEq() { return *this = Derivative(); }

CPolynomial CPolynomial::Integral(double c) const {
  const int order = GetOrder();
  if (order < 0) return CPolynomial();
  CPolynomial result(order + 1);
  result.m_coefficients[0] = c;
  for (int i = 0; i <= order; ++i) result.m_coefficients[i + 1] = m_coefficients[i] / (i + 1);
  return result;
}

CPolynomial& CPolynomial::IntegralEq(double c) { return *this = Integral(c); }

CPolynomial CPolynomial::Compose(const CPolynomial& q) const {
  const int order = GetOrder();
  if (order < 0) return CPolynomial();
  CPolynomial result(m_coefficients[order]);
  for (int i = order - 1; i >= 0; --i) result = result * q + CPolynomial(m_coefficients[i]);
  return result;
}

CPolynomial& CPolynomial::ComposeEq(const CPolynomial& q) { return *this = Compose(q); }

CPolynomial CPolynomial::Pow(int n) const {
  if (n < 0) return CPolynomial();
  if (n == 0) return CPolynomial(1.0);
  int m = 2;
  while (m <= n) m *= 2;
  m /= 4;
  CPolynomial result(*this);
  for (; m > 0; m /= 2) {
    result = result * result;
    if (n & m) result *= *this;
  }
  return result;
}

CPolynomial& CPolynomial::PowEq(int n) { return *this = Pow(n); }

CPolynomial CPolynomial::operator*(const CPolynomial& q) const {
  const int a = GetOrder();
  const int b = q.GetOrder();
  if (a < 0 || b < 0) return CPolynomial();
  CPolynomial result(a + b);
  for (int i = 0; i <= a + b; ++i) {
    double sum = 0.0;
    for (int j = std::max(0, i - b); j <= std::min(a, i); ++j) sum += m_coefficients[j] * q.m_coefficients[i - j];
    result.m_coefficients[i] = sum;
  }
  return result;
}

CPolynomial& CPolynomial::operator*=(const CPolynomial& q) { return *this = *this * q; }

CPolynomial CPolynomial::Combined(const CPolynomial& q, double sign) const {
  const int order = std::max(GetOrder(), q.GetOrder());
  if (order < 0) return CPolynomial();
  CPolynomial result(order);
  for (int i = 0; i <= order; ++i) result.m_coefficients[i] = GetCoefficient(i) + sign * q.GetCoefficient(i);
  return result;
}

CPolynomial CPolynomial::operator+(const CPolynomial& q) const { return Combined(q, 1.0); }

CPolynomial& CPolynomial::operator+=(const CPolynomial& q) { return *this = Combined(q, 1.0); }

CPolynomial CPolynomial::operator-(const CPolynomial& q) const { return Combined(q, -1.0); }

CPolynomial& CPolynomial::operator-=(const CPolynomial& q) { return *this = Combined(q, -1.0); }

CPolynomial CPolynomial::operator-() const { return CPolynomial(-m_coefficients); }

double CPolynomial::Root(double a, double b) const {
  const double c0 = GetCoefficient(0);
  const double c1 = GetCoefficient(1);
  if (GetOrder() == 1) {
    if (c1 == 0.0) AnalysisThrowException(kErrorNoPolynomialRoot);
    const double x = -c0 / c1;
    if (InBracket(x, a, b)) return x;
    AnalysisThrowException(kErrorNoPolynomialRoot);
  }
  if (GetOrder() == 2) {
    const double c2 = GetCoefficient(2);
    const double disc = c1 * c1 - 4.0 * c0 * c2;
    if (!(disc >= 0.0) || c2 == 0.0) AnalysisThrowException(kErrorNoPolynomialRoot);
    const double s = std::sqrt(disc);
    // The root away from zero first, the other from the product of the roots: no cancellation.
    const double q = c1 >= 0.0 ? -0.5 * (c1 + s) : 0.5 * (s - c1);
    const double far = q / c2;
    const double near = q != 0.0 ? c0 / q : 0.0;
    const double plusRoot = c1 >= 0.0 ? near : far;   // (s - c1) / (2 c2)
    const double minusRoot = c1 >= 0.0 ? far : near;  // (-c1 - s) / (2 c2)
    if (InBracket(plusRoot, a, b)) return plusRoot;
    if (InBracket(minusRoot, a, b)) return minusRoot;
  }
  AnalysisThrowException(kErrorNoPolynomialRoot);
}

}  // namespace Analysis
