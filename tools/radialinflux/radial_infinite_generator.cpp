// Writes vorn/model/aquifer/data/radial_infinite_table.inc: ln WD of the radial aquifer without
// end at ln tD = ln 0.01 + k/4 out past tD 2e12, from the Laplace-space solution of van
// Everdingen and Hurst (1949), K1(sqrt s) / (s^1.5 K0(sqrt s)), inverted by the Gaver-Stehfest
// method with 18 terms in 80-bit arithmetic (16, 18 and 20 terms agree within 1e-8).
// `--check` prints the largest error of the cubic interpolation the program does, at the
// midpoints of the rows, against the inversion itself.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Real = long double;

constexpr double kFirstLnTime = -4.605170185988091;  // ln 0.01
constexpr double kStep = 0.25;
constexpr int kTerms = 18;

Real Transform(Real s) {
  const Real a = std::sqrt(s);
  return std::cyl_bessel_kl(1.0L, a) / (s * a * std::cyl_bessel_kl(0.0L, a));
}

std::vector<Real> StehfestWeights() {
  const auto factorial = [](int n) {
    Real f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
  };
  const int half = kTerms / 2;
  std::vector<Real> weights(kTerms + 1, 0.0L);
  for (int i = 1; i <= kTerms; ++i) {
    Real sum = 0;
    for (int k = (i + 1) / 2; k <= std::min(i, half); ++k) {
      sum += std::pow(Real(k), half) * factorial(2 * k) /
             (factorial(half - k) * factorial(k) * factorial(k - 1) * factorial(i - k) * factorial(2 * k - i));
    }
    weights[i] = (i + half) % 2 == 0 ? sum : -sum;
  }
  return weights;
}

Real WD(Real tD) {
  static const std::vector<Real> weights = StehfestWeights();
  const Real step = std::log(2.0L) / tD;
  Real sum = 0;
  for (int i = 1; i <= kTerms; ++i) sum += weights[i] * Transform(i * step);
  return sum * step;
}

}  // namespace

int main(int argc, char** argv) {
  int rows = 0;
  while (kFirstLnTime + kStep * (rows - 2) < std::log(2e12)) ++rows;
  std::vector<double> lnWD(rows);
  for (int i = 0; i < rows; ++i) lnWD[i] = double(std::log(WD(std::exp(Real(kFirstLnTime + kStep * i)))));
  if (argc > 1 && std::strcmp(argv[1], "--check") == 0) {
    double worst = 0.0;
    for (int i = 1; i + 2 < rows; ++i) {
      const double u = 0.5;
      const double cubic = -lnWD[i - 1] * u * (u - 1) * (u - 2) / 6 + lnWD[i] * (u + 1) * (u - 1) * (u - 2) / 2 -
                           lnWD[i + 1] * (u + 1) * u * (u - 2) / 2 + lnWD[i + 2] * (u + 1) * u * (u - 1) / 6;
      const double exact = double(WD(std::exp(Real(kFirstLnTime + kStep * (i + u)))));
      worst = std::max(worst, std::fabs(std::exp(cubic) / exact - 1.0));
    }
    std::printf("largest interpolation error %.3g\n", worst);
    return 0;
  }
  std::printf("// ln WD of the radial aquifer without end, written by tools/radialinflux; do not edit.\n");
  std::printf("// Row k at ln tD = ln 0.01 + k / 4.\n");
  std::printf("inline constexpr double kRadialFirstLnTime = %.17g;\n", kFirstLnTime);
  std::printf("inline constexpr double kRadialLnTimeStep = %.17g;\n", kStep);
  std::printf("inline constexpr double kRadialLnWD[%d] = {\n", rows);
  for (int i = 0; i < rows; ++i) std::printf("%s%.17g,%s", i % 4 == 0 ? "    " : "", lnWD[i], i % 4 == 3 ? "\n" : " ");
  std::printf("%s};\n", rows % 4 == 0 ? "" : "\n");
}
