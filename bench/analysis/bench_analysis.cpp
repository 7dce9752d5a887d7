// Speed of the analysis library on the work the analyses give it: a straight-line fit of
// a million points, and the Brent solves of a gas material balance.
#include <benchmark/benchmark.h>

#include <cmath>

#include "analysis/brent.h"
#include "analysis/linear_fit.h"

namespace {

class CLineFit : public Analysis::TLinearFitUnknownSigma<double> {
 public:
  CLineFit() : Analysis::TLinearFitUnknownSigma<double>(2) {}
  Analysis::CVector GetBasis(double x) override {
    Analysis::CVector f(2);
    f[0] = 1.0;
    f[1] = x;
    return f;
  }
};

// Seconds per item in the report, from items counted per iteration.
benchmark::Counter PerItem(double items) {
  return benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LinearFitMillionPoints(benchmark::State& state) {
  constexpr int kPoints = 1000000;
  for (auto _ : state) {
    CLineFit fit;
    for (int i = 0; i < kPoints; ++i) {
      const double x = i * 1e-3;
      fit.AddPoint(x, 2.0 + 0.5 * x + ((i % 1000) * 7919 % 1000 - 500) * 1e-4);
    }
    benchmark::DoNotOptimize(fit.Calculate());
    benchmark::DoNotOptimize(fit.GetSigma());
  }
  state.counters["per_point"] = PerItem(kPoints);
  state.counters["per_fit"] = PerItem(1);
}
BENCHMARK(BM_LinearFitMillionPoints)->Unit(benchmark::kMillisecond);

// p/z of a dry gas reservoir against the produced fraction, with Papay's z factor: the
// residual the pressure solvers hand to Brent.
class CGasBalance : public Analysis::CRealFunction {
 public:
  double Evaluate(double p) override { return p / Z(p) - m_dInitialPOverZ * (1.0 - m_dProducedFraction); }
  void SetProducedFraction(double fraction) { m_dProducedFraction = fraction; }

  static constexpr double kInitialPressure = 5000.0;

 private:
  static double Z(double p) {
    const double ppr = p / 670.0;
    const double tpr = 1.6;
    return 1.0 - 3.52 * ppr / std::pow(10.0, 0.9813 * tpr) + 0.274 * ppr * ppr / std::pow(10.0, 0.8157 * tpr);
  }

  double m_dInitialPOverZ = kInitialPressure / Z(kInitialPressure);
  double m_dProducedFraction = 0.0;
};

void BM_BrentMaterialBalanceSolves(benchmark::State& state) {
  constexpr int kSolves = 100000;
  CGasBalance balance;
  for (auto _ : state) {
    int found = 0;
    double sum = 0.0;
    for (int i = 0; i < kSolves; ++i) {
      balance.SetProducedFraction(0.9 * i / kSolves);
      double p = 0.0;
      if (Analysis::FindZero_Brent(&balance, 14.7, CGasBalance::kInitialPressure, 1e-8, p)) {
        ++found;
        sum += p;
      }
    }
    benchmark::DoNotOptimize(sum);
    if (found != kSolves) state.SkipWithError("a solve found no root");
  }
  state.counters["per_solve"] = PerItem(kSolves);
}
BENCHMARK(BM_BrentMaterialBalanceSolves)->Unit(benchmark::kMillisecond);

}  // namespace
