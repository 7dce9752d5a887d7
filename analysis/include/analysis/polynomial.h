#pragma once
// Polynomials with arithmetic, calculus, composition, powers and a root search for orders 1
// and 2. Coefficient i belongs to x to the power i; the empty polynomial has order -1 and is
// 0.0 everywhere. Copies share the coefficient store.
#include "analysis/vector.h"

namespace Analysis {

class CPolynomial {
 public:
  CPolynomial() = default;
  // Order n, all coefficients 0.0.
  explicit CPolynomial(int n) : m_coefficients(n + 1) {}
  // The constant c.
  explicit CPolynomial(double c);
  explicit CPolynomial(const CVector& coefficients) : m_coefficients(coefficients) {}
  CPolynomial(const CPolynomial& other) = default;
  CPolynomial& operator=(const CPolynomial& other) = default;
  ~CPolynomial() = default;

  bool operator==(const CPolynomial& other) const { return m_coefficients == other.m_coefficients; }
  operator const CVector&() const { return m_coefficients; }
  operator CVector&() { return m_coefficients; }

  // 0.0 outside 0 to the order; a write there is ignored (the order does not grow).
  double GetCoefficient(int i) const { return InRange(i) ? m_coefficients[i] : 0.0; }
  void SetCoefficient(int i, double value) {
    if (InRange(i)) m_coefficients[i] = value;
  }
  int GetOrder() const { return m_coefficients.GetRows() - 1; }

  // Horner's rule; 0.0 for the empty polynomial.
  double operator()(double x) const;

  // Order 0 or less gives the empty polynomial.
  CPolynomial Derivative() const;
  CPolynomial& DerivativeEq();
  // The integral whose value at 0 is c; the empty polynomial stays empty.
  CPolynomial Integral(double c) const;
  CPolynomial& IntegralEq(double c);
  // This polynomial of q.
  CPolynomial Compose(const CPolynomial& q) const;
  CPolynomial& ComposeEq(const CPolynomial& q);
  // The n-th power: the constant 1 for n = 0, the empty polynomial for n below 0.
  CPolynomial Pow(int n) const;
  CPolynomial& PowEq(int n);

  CPolynomial operator*(const CPolynomial& q) const;
  CPolynomial& operator*=(const CPolynomial& q);
  CPolynomial operator+(const CPolynomial& q) const;
  CPolynomial& operator+=(const CPolynomial& q);
  CPolynomial operator-(const CPolynomial& q) const;
  CPolynomial& operator-=(const CPolynomial& q);
  CPolynomial operator-() const;

  // The root of an order 1 or 2 polynomial inside [a, b] (ends included; for two roots inside,
  // the one of (-c1 + sqrt(disc)) / (2 c2)). Throws "No root found for the polynomial." when
  // there is none there, and for every other order, which this search does not solve.
  double Root(double a, double b) const;

 private:
  CPolynomial Combined(const CPolynomial& q, double sign) const;
  bool InRange(int i) const { return i >= 0 && i <= GetOrder(); }

  CVector m_coefficients;
};

}  // namespace Analysis
