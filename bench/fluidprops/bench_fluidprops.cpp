// Speed of the fluid-property library: the Z factor by each method over a million reduced
// conditions one at a time, Dranchuk-Abou-Kassem over the same conditions a temperature's
// pressures at a time, and a full property evaluation of a fluid description at 100,000 pressures.
#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "fluidprops/pvt_correlations.h"
#include "fluidprops/pvt_obj.h"

namespace {

constexpr double kTpc = 400.0;
constexpr double kPpc = 670.0;

// A million (T, P) pairs over Tpr 1.2 to 3.0 and Ppr 0.2 to 15, on a 1000 x 1000 grid.
struct Conditions {
  std::vector<double> T, P;
  Conditions() {
    T.reserve(1000000);
    P.reserve(1000000);
    for (int i = 0; i < 1000; ++i) {
      for (int j = 0; j < 1000; ++j) {
        T.push_back((1.2 + 1.8 * i / 999.0) * kTpc - 460.0);
        P.push_back((0.2 + 14.8 * j / 999.0) * kPpc);
      }
    }
  }
};

const Conditions& Grid() {
  static const Conditions grid;
  return grid;
}

// Evaluations per second.
benchmark::Counter PerSecond(double items) {
  return benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ZFactorMillionPoints(benchmark::State& state) {
  const ZFAC_COR method = ZFAC_COR(state.range(0));
  const Conditions& grid = Grid();
  const size_t n = grid.T.size();
  for (auto _ : state) {
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) {
      double z = 1.0;
      CPVTCorrelations::Zfactor(method, grid.T[i], grid.P[i], kTpc, kPpc, z);
      sum += z;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["evaluations_per_second"] = PerSecond(double(n));
}
BENCHMARK(BM_ZFactorMillionPoints)
    ->ArgName("method")
    ->DenseRange(ZFAC_HALL_YARBOROUGH, ZFAC_DRANCHUK_ABOU_KASSEM)
    ->Unit(benchmark::kMillisecond);

// Dranchuk-Abou-Kassem over the same grid, each temperature's thousand pressures in one call
// (the goal is at most 50 ns a value on one core).
void BM_ZFactorAtPressures(benchmark::State& state) {
  const Conditions& grid = Grid();
  const std::size_t n = grid.T.size();
  constexpr std::size_t kPerTemperature = 1000;
  std::vector<double> z(n);
  for (auto _ : state) {
    for (std::size_t first = 0; first < n; first += kPerTemperature) {
      CPVTCorrelations::Zfactors(ZFAC_DRANCHUK_ABOU_KASSEM, grid.T[first],
                                 std::span(grid.P).subspan(first, kPerTemperature), kTpc, kPpc,
                                 std::span(z).subspan(first, kPerTemperature));
    }
    benchmark::DoNotOptimize(z.data());
    benchmark::ClobberMemory();
  }
  state.counters["evaluations_per_second"] = PerSecond(double(n));
  state.counters["ns_per_value"] = benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_ZFactorAtPressures)->Unit(benchmark::kMillisecond);

// A black oil with water and free gas, all by correlations.
CPVTObj BlackOil() {
  CPVTObj pvt;
  pvt.SetAPI(35.0);
  pvt.SetSGg(0.75);
  pvt.SetSGw(1.05);
  pvt.SetNaCl(3.0);
  pvt.SetRsPbCor(RSPB_VASQUEZ_BEGGS);
  pvt.SetOilFVFCor(OILFVF_VASQUEZ_BEGGS);
  pvt.SetOilVisCor(OILVIS_BEGGS_ROBINSON);
  pvt.SetRswCor(RSW_MCCAIN);
  pvt.SetWtrFVFCor(WTRFVF_DODSON_STANDING);
  pvt.SetWtrVisCor(WTRVIS_HP);
  pvt.SetGasVisCor(GASVIS_LEE);
  pvt.SetZFacCor(ZFAC_DRANCHUK_ABOU_KASSEM);
  pvt.SetGasType(GAS_GRAVITY_SUTTON);
  return pvt;
}

// Bg, Bo, Rs, Co and the three viscosities at each of 100,000 pressures from 14.7 to 8000 psia.
void BM_FluidPropertiesAtPressures(benchmark::State& state) {
  constexpr int kPressures = 100000;
  CPVTObj pvt = BlackOil();
  const double T = 190.0, GOR = 800.0;
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < kPressures; ++i) {
      const double P = 14.7 + (8000.0 - 14.7) * i / (kPressures - 1);
      pvt.TwoPhase_Calc(T, P, GOR, 1.0, 1.0, 1.0, nullptr);
      sum += pvt.GetBg() + pvt.GetBo() + pvt.GetRs() + pvt.GetCo() + pvt.GetViso() + pvt.GetVisw() + pvt.GetVisg();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["evaluations_per_second"] = PerSecond(kPressures);
}
BENCHMARK(BM_FluidPropertiesAtPressures)->Unit(benchmark::kMillisecond);

}  // namespace
