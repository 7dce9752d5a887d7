#include "decimal_digits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kaldor {

namespace {

constexpr std::uint64_t kTenPow16 = 10'000'000'000'000'000ULL;
constexpr std::uint64_t kTenPow17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t kTenPow18 = 1'000'000'000'000'000'000ULL;
// 5^27 is the last power of five that can still give an 18-digit product (see below).
constexpr int kMaxFivePower = 27;

constexpr auto kPowersOfFive = [] {
  struct Table {
    std::uint64_t p[kMaxFivePower + 1];
  } t{};
  t.p[0] = 1;
  for (int i = 1; i <= kMaxFivePower; ++i) t.p[i] = t.p[i - 1] * 5;
  return t;
}();

void StoreDigits(std::uint64_t value, SignificantDigits& out) {
  for (int i = kSignificantDigits - 1; i >= 0; --i) {
    out.d[i] = static_cast<unsigned char>(value % 10);
    value /= 10;
  }
}

// std::to_chars rounds the exact value to 17 digits with ties to even. A tie means the exact
// value has exactly 18 significant digits ending in 5; that is only possible for m * 2^-k
// (m odd) with m * 5^k an 18-digit integer, since an integer double of 18 or more digits
// has too many factors of two to end in 5 followed by zeros. Those ties round up here.
void RoundExactHalvesUp(double magnitude, SignificantDigits& digits) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
  int binaryExponent = biased == 0 ? -1074 : biased - 1075;
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  binaryExponent += zeros;
  if (binaryExponent >= 0 || -binaryExponent > kMaxFivePower) return;
  const int k = -binaryExponent;
  const unsigned __int128 exact = static_cast<unsigned __int128>(m) * kPowersOfFive.p[k];
  if (exact < kTenPow17 || exact >= kTenPow18) return;
  std::uint64_t rounded = static_cast<std::uint64_t>(exact / 10) + 1;
  int exponent = 17 - k;
  if (rounded == kTenPow17) {
    rounded = kTenPow16;
    ++exponent;
  }
  StoreDigits(rounded, digits);
  digits.exponent = exponent;
}

// Adds one at position `last` of digits[0..last], carrying to the left; true when the carry
// ran out of the first digit.
bool IncrementAt(unsigned char* digits, int last) {
  for (int i = last; i >= 0; --i) {
    if (digits[i] < 9) {
      ++digits[i];
      return false;
    }
    digits[i] = 0;
  }
  return true;
}

char* WriteExponent(char* p, int exponent) {
  *p++ = 'e';
  *p++ = exponent < 0 ? '-' : '+';
  const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  char text[8];
  auto [end, ec] = std::to_chars(text, text + sizeof text, magnitude);
  for (auto length = end - text; length < 3; ++length) *p++ = '0';
  for (const char* q = text; q != end; ++q) *p++ = *q;
  return p;
}

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPower = 22;

// Scaled magnitudes below this keep their places within the 17 digits, and a double holds
// them with a fraction to spare.
constexpr double kMaxDirectScaled = 1e15;
// The product that scales a magnitude and the 17 digits each stand within 2e-16 of the exact
// value, relatively; a fraction this far from a half rounds alike from all three.
constexpr double kHalfMargin = 1e-15;

// The printed places of a magnitude scaled by a power of ten, rounded as a whole number,
// when they can be read from the scaled double itself: it is below kMaxDirectScaled and its
// fraction is clear of a half, so the exact value and its 17 digits round to the same places.
// False when only the digits can tell.
bool DirectPlaces(double scaled, std::uint64_t& places) {
  if (!(scaled < kMaxDirectScaled)) return false;
  const auto whole = static_cast<std::uint64_t>(scaled);
  const double fraction = scaled - static_cast<double>(whole);  // exact below 2^52
  if (std::fabs(fraction - 0.5) <= scaled * kHalfMargin) return false;
  places = whole + (fraction > 0.5 ? 1 : 0);
  return true;
}

// The magnitude times 10^power when the power of ten is exact; false otherwise.
bool ScaleByPowerOfTen(double magnitude, int power, double& scaled) {
  if (power > kMaxExactPower || power < -kMaxExactPower) return false;
  scaled = power >= 0 ? magnitude * kPowersOfTen[power] : magnitude / kPowersOfTen[-power];
  return true;
}

// Writes `places` as digits with `decimals` of them after a point: at least one digit before it.
char* WritePlaces(char* p, std::uint64_t places, int decimals) {
  static constexpr auto kPairs = [] {
    struct Pairs {
      char text[200];
    } pairs{};
    for (int i = 0; i < 100; ++i) {
      pairs.text[2 * i] = static_cast<char>('0' + i / 10);
      pairs.text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
  }();
  char digits[24];  // filled from the end
  char* const end = digits + sizeof digits;
  char* first = end;
  while (places >= 100) {
    first -= 2;
    std::memcpy(first, kPairs.text + 2 * (places % 100), 2);
    places /= 100;
  }
  if (places >= 10) {
    first -= 2;
    std::memcpy(first, kPairs.text + 2 * places, 2);
  } else {
    *--first = static_cast<char>('0' + places);
  }
  while (end - first < decimals + 1) *--first = '0';
  const std::size_t whole = static_cast<std::size_t>(end - first - decimals);
  std::memcpy(p, first, whole);
  p += whole;
  if (decimals > 0) {
    *p++ = '.';
    std::memcpy(p, first + whole, static_cast<std::size_t>(decimals));
    p += decimals;
  }
  return p;
}

// The fixed text straight from the scaled magnitude (the texts of a report's numbers, mostly).
bool WriteFixedDirect(double value, int decimals, char* out, std::size_t& length) {
  double scaled = 0;
  std::uint64_t places = 0;
  if (decimals < 0 || !ScaleByPowerOfTen(std::fabs(value), decimals, scaled) || !DirectPlaces(scaled, places)) return false;
  char* p = out;
  if (std::signbit(value)) *p++ = '-';
  p = WritePlaces(p, places, decimals);
  *p = '\0';
  length = static_cast<std::size_t>(p - out);
  return true;
}

// The scientific text straight from the magnitude scaled to decimals + 1 digits before the point.
bool WriteScientificDirect(double value, int decimals, char* out, std::size_t& length) {
  const double magnitude = std::fabs(value);
  if (!(magnitude > 0.0) || decimals < 0 || decimals > 14) return false;
  // floor(log10(2) e) for the binary exponent e of a normal magnitude (78913 / 2^18 is log10(2)
  // near enough for every exponent a double has) is the decimal exponent or one below it.
  const int binaryExponent = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
  int exponent = (binaryExponent * 78913) >> 18;
  double scaled = 0;
  if (!ScaleByPowerOfTen(magnitude, decimals - exponent, scaled)) return false;
  if (scaled >= kPowersOfTen[decimals + 1]) {
    ++exponent;
    if (!ScaleByPowerOfTen(magnitude, decimals - exponent, scaled)) return false;
  }
  std::uint64_t places = 0;
  if (scaled < kPowersOfTen[decimals] || !DirectPlaces(scaled, places)) return false;
  if (places == static_cast<std::uint64_t>(kPowersOfTen[decimals + 1])) {  // 9.995 -> 1.00e+1
    places /= 10;
    ++exponent;
  }
  char* p = out;
  if (std::signbit(value)) *p++ = '-';
  p = WritePlaces(p, places, decimals);
  p = WriteExponent(p, exponent);
  *p = '\0';
  length = static_cast<std::size_t>(p - out);
  return true;
}

}  // namespace

SignificantDigits DigitsOf(double magnitude) {
  SignificantDigits digits{};
  if (magnitude == 0.0) return digits;
  // "d.dddddddddddddddde+dd"
  char text[kScientificTextCapacity];
  auto [end, ec] =
      std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
  digits.d[0] = static_cast<unsigned char>(text[0] - '0');
  for (int i = 1; i < kSignificantDigits; ++i) digits.d[i] = static_cast<unsigned char>(text[i + 1] - '0');
  const char* exponentText = text + kSignificantDigits + 2;  // past the 'e'
  const bool negative = *exponentText == '-';
  int exponent = 0;
  std::from_chars(exponentText + 1, end, exponent);
  digits.exponent = negative ? -exponent : exponent;
  RoundExactHalvesUp(magnitude, digits);
  return digits;
}

std::size_t WriteFixed(double value, int decimals, char* out) {
  std::size_t length = 0;
  if (WriteFixedDirect(value, decimals, out, length)) return length;
  const SignificantDigits g = DigitsOf(std::fabs(value));
  // A leading zero digit takes the carry of a round-up (9.99 -> 10.0).
  unsigned char d[kSignificantDigits + 1];
  d[0] = 0;
  for (int i = 0; i < kSignificantDigits; ++i) d[i + 1] = g.d[i];
  const int lead = g.exponent + 1;       // d[i] stands for 10^(lead - i)
  const int kept = lead + 1 + decimals;  // digits from d[0] with a place of 10^-decimals or more
  if (kept <= 0) {
    for (unsigned char& digit : d) digit = 0;
  } else if (kept <= kSignificantDigits && d[kept] >= 5) {
    IncrementAt(d, kept - 1);
  }
  auto digitAt = [&](int i) -> char {
    return static_cast<char>('0' + (i >= 0 && i < kept && i <= kSignificantDigits ? d[i] : 0));
  };

  char* p = out;
  if (std::signbit(value)) *p++ = '-';
  int first = 0;
  while (first < lead && digitAt(first) == '0') ++first;
  if (lead < 0) {
    *p++ = '0';
  } else {
    for (int i = first; i <= lead; ++i) *p++ = digitAt(i);
  }
  if (decimals > 0) {
    *p++ = '.';
    for (int j = 1; j <= decimals; ++j) *p++ = digitAt(lead + j);
  }
  *p = '\0';
  return static_cast<std::size_t>(p - out);
}

std::size_t WriteScientific(double value, int decimals, char* out) {
  std::size_t length = 0;
  if (WriteScientificDirect(value, decimals, out, length)) return length;
  SignificantDigits g = DigitsOf(std::fabs(value));
  const int kept = decimals + 1;
  if (kept < kSignificantDigits && g.d[kept] >= 5 && IncrementAt(g.d, kept - 1)) {
    g.d[0] = 1;
    ++g.exponent;
  }
  char* p = out;
  if (std::signbit(value)) *p++ = '-';
  *p++ = static_cast<char>('0' + g.d[0]);
  if (decimals > 0) {
    *p++ = '.';
    for (int i = 1; i <= decimals; ++i)
      *p++ = static_cast<char>('0' + (i < kept && i < kSignificantDigits ? g.d[i] : 0));
  }
  p = WriteExponent(p, g.exponent);
  *p = '\0';
  return static_cast<std::size_t>(p - out);
}

}  // namespace kaldor
