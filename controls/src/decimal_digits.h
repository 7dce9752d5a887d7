#pragma once
// The number texts the system has always written: a double becomes at most 17 significant
// decimal digits (rounded to the nearest, an exact half away from zero), and those digits are
// then rounded to the places printed, a 5 rounding away from zero; places beyond the 17 digits
// print as 0. Exponents have a sign and at least three digits. Nothing here depends on the
// C library's printf or on the locale.
#include <cstddef>

namespace kaldor {

constexpr int kSignificantDigits = 17;

// |value| = d[0].d[1]...d[16] x 10^exponent; all digits are 0 for zero. Digits are 0 to 9.
struct SignificantDigits {
  unsigned char d[kSignificantDigits];
  int exponent;
};

// The 17 digits of a finite magnitude (value >= 0).
SignificantDigits DigitsOf(double magnitude);

// Room any fixed text of up to kMaxFixedDecimals decimals needs, the zero included.
constexpr int kMaxFixedDecimals = 340;
constexpr std::size_t kFixedTextCapacity = 1 + 309 + 1 + 1 + kMaxFixedDecimals + 1;
constexpr std::size_t kScientificTextCapacity = 64;

// "%.*f" of a finite value, decimals 0 to kMaxFixedDecimals: writes the text and its zero,
// returns the length. `out` holds kFixedTextCapacity. A value with its sign bit set
// gets a '-', as printf gives it (-0.001 with two decimals is -0.00).
std::size_t WriteFixed(double value, int decimals, char* out);
// "%.*e" with an exponent of at least three digits; `out` holds decimals + 16 characters
// (kScientificTextCapacity for up to 40 decimals).
std::size_t WriteScientific(double value, int decimals, char* out);

}  // namespace kaldor
