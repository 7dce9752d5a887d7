#pragma once
// Eight doubles worked as one value, as four pairs in the width every 64-bit target holds in
// one register (SSE2 on plain x86-64), so that each operation is four single instructions
// side by side. A solver that runs eight independent Newton iterations this way keeps the
// floating-point units busy where one iteration waits on each of its own results.
//
// The guarded functions come in a plain and a lane form, so that one template of a formula
// serves both and every lane computes exactly what the plain form computes (no operation
// differs: SeriesExp, not the library's exp, on both).
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "fluidprops/pvt_math.h"

namespace quarlo {

using LanePair = double __attribute__((vector_size(2 * sizeof(double))));
using LanePairMask = std::int64_t __attribute__((vector_size(2 * sizeof(double))));

inline constexpr int kPairCount = 4;
inline constexpr int kLaneCount = 2 * kPairCount;

struct Lanes {
  LanePair pair[kPairCount];
  double operator[](int lane) const { return pair[lane / 2][lane % 2]; }
  void Set(int lane, double value) { pair[lane / 2][lane % 2] = value; }
};
// A comparison of lanes: all bits set in a lane where it holds, none where not.
struct LaneMask {
  LanePairMask pair[kPairCount];
  bool operator[](int lane) const { return pair[lane / 2][lane % 2] != 0; }
};

template <class Out, class In, class Op>
Out EachPair(const In& a, const In& b, Op op) {
  Out out;
  for (int i = 0; i < kPairCount; ++i) out.pair[i] = op(a.pair[i], b.pair[i]);
  return out;
}

inline Lanes Broadcast(double value) {
  Lanes out;
  for (LanePair& pair : out.pair) pair = LanePair{value, value};
  return out;
}

inline Lanes operator+(const Lanes& a, const Lanes& b) { return EachPair<Lanes>(a, b, std::plus<>{}); }
inline Lanes operator-(const Lanes& a, const Lanes& b) { return EachPair<Lanes>(a, b, std::minus<>{}); }
inline Lanes operator*(const Lanes& a, const Lanes& b) { return EachPair<Lanes>(a, b, std::multiplies<>{}); }
inline Lanes operator/(const Lanes& a, const Lanes& b) { return EachPair<Lanes>(a, b, std::divides<>{}); }
inline Lanes operator+(const Lanes& a, double b) { return a + Broadcast(b); }
inline Lanes operator-(const Lanes& a, double b) { return a - Broadcast(b); }
inline Lanes operator*(const Lanes& a, double b) { return a * Broadcast(b); }
inline Lanes operator/(const Lanes& a, double b) { return a / Broadcast(b); }
inline Lanes operator+(double a, const Lanes& b) { return Broadcast(a) + b; }
inline Lanes operator-(double a, const Lanes& b) { return Broadcast(a) - b; }
inline Lanes operator*(double a, const Lanes& b) { return Broadcast(a) * b; }
inline Lanes operator/(double a, const Lanes& b) { return Broadcast(a) / b; }
inline Lanes operator-(const Lanes& a) { return Broadcast(-0.0) - a; }

inline LaneMask operator<(const Lanes& a, double b) {
  return EachPair<LaneMask>(a, Broadcast(b), [](LanePair x, LanePair y) { return x < y; });
}
inline LaneMask operator>(const Lanes& a, double b) {
  return EachPair<LaneMask>(a, Broadcast(b), [](LanePair x, LanePair y) { return x > y; });
}
inline LaneMask operator<=(const Lanes& a, double b) {
  return EachPair<LaneMask>(a, Broadcast(b), [](LanePair x, LanePair y) { return x <= y; });
}
inline LaneMask operator>=(const Lanes& a, double b) {
  return EachPair<LaneMask>(a, Broadcast(b), [](LanePair x, LanePair y) { return x >= y; });
}
inline LaneMask operator&(const LaneMask& a, const LaneMask& b) { return EachPair<LaneMask>(a, b, std::bit_and<>{}); }
inline LaneMask operator|(const LaneMask& a, const LaneMask& b) { return EachPair<LaneMask>(a, b, std::bit_or<>{}); }
inline LaneMask operator~(const LaneMask& a) { return EachPair<LaneMask>(a, a, [](auto x, auto) { return ~x; }); }

inline bool AllSet(const LaneMask& mask) {
  LanePairMask all = mask.pair[0];
  for (int i = 1; i < kPairCount; ++i) all &= mask.pair[i];
  return (all[0] & all[1]) != 0;
}

inline bool AllSet(bool mask) { return mask; }
// Set where a holds and b does not.
inline LaneMask AndNot(const LaneMask& a, const LaneMask& b) { return a & ~b; }
inline bool AndNot(bool a, bool b) { return a && !b; }

// a where the mask holds, b elsewhere.
inline Lanes Choose(const LaneMask& mask, const Lanes& a, const Lanes& b) {
  Lanes out;
  for (int i = 0; i < kPairCount; ++i) {
    const LanePairMask bits = (reinterpret_cast<LanePairMask>(a.pair[i]) & mask.pair[i]) |
                              (reinterpret_cast<LanePairMask>(b.pair[i]) & ~mask.pair[i]);
    out.pair[i] = reinterpret_cast<LanePair>(bits);
  }
  return out;
}

// x where the mask holds, 0 elsewhere.
inline Lanes Where(const LaneMask& mask, const Lanes& x) { return Choose(mask, x, Broadcast(0.0)); }

// The plain forms of the lane operations, so that one template of a formula computes the
// same operations, in the same order, on one double as on each lane.
inline double Choose(bool mask, double a, double b) { return mask ? a : b; }
template <class V>
V Filled(double value) {
  if constexpr (std::is_same_v<V, double>) {
    return value;
  } else {
    return Broadcast(value);
  }
}
inline double Where(bool mask, double x) { return mask ? x : 0.0; }

// x squared; 0 for a base at or below 1e-200, like GuardedPow(x, 2).
inline double GuardedSquare(double x) { return x > 1e-200 ? x * x : 0.0; }
inline Lanes GuardedSquare(const Lanes& x) { return Where(x > 1e-200, x * x); }

inline constexpr double kRoundToWhole = 0x1.8p52;  // adding it rounds to a whole number kept in the low bits

// 2 to the whole number n that `shifted` (n + kRoundToWhole) holds, put into the exponent bits.
inline double PowerOfTwo(double shifted) {
  std::int64_t bits = 0, roundBits = 0;
  std::memcpy(&bits, &shifted, sizeof bits);
  std::memcpy(&roundBits, &kRoundToWhole, sizeof roundBits);
  const std::int64_t exponent = (bits - roundBits + 1023) << 52;
  double power = 0.0;
  std::memcpy(&power, &exponent, sizeof power);
  return power;
}
inline Lanes PowerOfTwo(const Lanes& shifted) {
  std::int64_t roundBits = 0;
  std::memcpy(&roundBits, &kRoundToWhole, sizeof roundBits);
  Lanes power;
  for (int i = 0; i < kPairCount; ++i) {
    const LanePairMask exponent = (reinterpret_cast<LanePairMask>(shifted.pair[i]) - roundBits + 1023) << 52;
    power.pair[i] = reinterpret_cast<LanePair>(exponent);
  }
  return power;
}

// e to the x, for x up to 700: 0 at or below -300 (and for NaN), like the plain GuardedExp, and
// within an ulp or two of it elsewhere; on one double exactly what each lane gives. x = n ln 2
// + f with |f| <= ln 2 / 2 (ln 2 in two parts, the first exact in n times it), e^f by its
// Taylor series to f^13 (truncation below 1e-17 relative), and the power of two put into the
// exponent bits.
template <class V>
V SeriesExp(const V& x) {
  const auto inRange = x > -300.0;
  const V bounded = Choose(x < 700.0, Where(inRange, x), Filled<V>(700.0));
  const V shifted = bounded * 1.4426950408889634 + kRoundToWhole;
  const V n = shifted - kRoundToWhole;
  const V f = (bounded - n * 0x1.62e42fee00000p-1) - n * 0x1.a39ef35793c76p-33;
  const V f2 = f * f, f4 = f2 * f2, f8 = f4 * f4;
  const V t01 = 1.0 + f, t23 = 1.0 / 2 + f * (1.0 / 6), t45 = 1.0 / 24 + f * (1.0 / 120);
  const V t67 = 1.0 / 720 + f * (1.0 / 5040), t89 = 1.0 / 40320 + f * (1.0 / 362880);
  const V t1011 = 1.0 / 3628800 + f * (1.0 / 39916800), t1213 = 1.0 / 479001600 + f * (1.0 / 6227020800);
  const V t0to3 = t01 + f2 * t23, t4to7 = t45 + f2 * t67, t8to11 = t89 + f2 * t1011;
  const V series = (t0to3 + f4 * t4to7) + f8 * (t8to11 + f4 * t1213);
  return Where(inRange, series * PowerOfTwo(shifted));
}

}  // namespace quarlo
