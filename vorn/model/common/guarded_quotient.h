#pragma once
// A formula with several divisions gives no value as a whole when any of its divisors counts
// as zero, rather than carrying a near-zero marker through the rest of its arithmetic.
#include "model/common/numerics.h"

namespace vorn::model {

class CGuardedQuotient {
 public:
  double operator()(double numerator, double divisor) {
    if (IsZeroDivisor(divisor)) {
      m_bOk = false;
      return 0.0;
    }
    return numerator / divisor;
  }
  // The formula's value, or no value when a divisor was zero.
  double Result(double value) const { return m_bOk ? value : kNoValue; }

 private:
  bool m_bOk = true;
};

}  // namespace vorn::model
