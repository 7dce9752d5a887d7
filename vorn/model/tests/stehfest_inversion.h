#pragma once
// Numerical inversion of Laplace transforms for the influx functions' exact references.
#include <algorithm>
#include <cmath>

namespace vorn::model::testing {

// Numerical inversion of a Laplace transform F(s) at time t by Stehfest's method with 16
// terms: about six correct digits for the smooth, monotone influx functions.
class CStehfestInversion {
 public:
  CStehfestInversion() {
    const int half = kTerms / 2;
    for (int i = 1; i <= kTerms; ++i) {
      double v = 0.0;
      for (int k = (i + 1) / 2; k <= std::min(i, half); ++k) {
        v += std::pow(k, half) * std::tgamma(2.0 * k + 1.0) /
             (std::tgamma(half - k + 1.0) * std::tgamma(k + 1.0) * std::tgamma(k) * std::tgamma(i - k + 1.0) *
              std::tgamma(2.0 * k - i + 1.0));
      }
      m_V[i - 1] = (i + half) % 2 == 0 ? v : -v;
    }
  }

  template <class Transform>
  double operator()(double t, const Transform& transform) const {
    const double step = std::log(2.0) / t;
    double sum = 0.0;
    for (int i = 1; i <= kTerms; ++i) sum += m_V[i - 1] * transform(i * step);
    return sum * step;
  }

 private:
  static constexpr int kTerms = 16;
  double m_V[kTerms] = {};
};

}  // namespace vorn::model::testing
