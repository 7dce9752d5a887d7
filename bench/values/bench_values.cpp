// The system's number texts against the C library on the same million values: CDouble::Format
// against snprintf and CDouble::ValidateAndGet against strtod. The *Ratio benchmarks time both
// in one run and report ours / C library (the goal is 2 or less).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "controls/double.h"

namespace {

constexpr int kValueCount = 1'000'000;

// Values as the system meets them: magnitudes from 1e-4 to 1e8, either sign, some whole.
const std::vector<double>& Values() {
  static const std::vector<double> values = [] {
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> exponent(-4.0, 8.0);
    std::vector<double> v(kValueCount);
    for (int i = 0; i < kValueCount; ++i) {
      double x = std::pow(10.0, exponent(random));
      if (i % 5 == 0) x = std::round(x);
      v[i] = (random() & 1) ? -x : x;
    }
    return v;
  }();
  return values;
}

// The texts both parsers read: six decimals, as the data-entry fields show them.
const std::vector<CString>& Texts() {
  static const std::vector<CString> texts = [] {
    std::vector<CString> t;
    t.reserve(kValueCount);
    for (double v : Values()) t.push_back(CDouble::Format(v, 6, 1, 0));
    return t;
  }();
  return texts;
}

struct FormatStyle {
  const char* printfFormat;
  int scientific;
};
constexpr FormatStyle kFixed{"%.*f", 0};
constexpr FormatStyle kScientific{"%.*e", 1};
constexpr int kDecimals = 6;

double OursFormat(const FormatStyle& style) {
  char buffer[256];
  std::size_t total = 0;
  for (double v : Values()) total += CDouble::Format(v, buffer, kDecimals, 1, style.scientific)[0];
  return static_cast<double>(total);
}

double LibraryFormat(const FormatStyle& style) {
  char buffer[256];
  std::size_t total = 0;
  for (double v : Values())
    total += static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, style.printfFormat, kDecimals, v));
  return static_cast<double>(total);
}

double OursParse() {
  double sum = 0;
  for (const CString& text : Texts()) {
    double value = 0;
    CDouble::ValidateAndGet(text, value, nullptr, -1, 0, 0);
    sum += value;
  }
  return sum;
}

double LibraryParse() {
  double sum = 0;
  for (const CString& text : Texts()) sum += std::strtod(text.GetString(), nullptr);
  return sum;
}

template <class Work>
double SecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(work());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Ours, class Library>
void Compare(benchmark::State& state, Ours ours, Library library) {
  double oursSeconds = 0, librarySeconds = 0;
  for (auto _ : state) {
    oursSeconds += SecondsOf(ours);
    librarySeconds += SecondsOf(library);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["ours_ns_per_value"] = oursSeconds / runs / kValueCount * 1e9;
  state.counters["libc_ns_per_value"] = librarySeconds / runs / kValueCount * 1e9;
  state.counters["ratio"] = oursSeconds / librarySeconds;
}

void BM_FormatFixedRatio(benchmark::State& state) {
  Values();
  Compare(
      state, [] { return OursFormat(kFixed); }, [] { return LibraryFormat(kFixed); });
}

void BM_FormatScientificRatio(benchmark::State& state) {
  Values();
  Compare(
      state, [] { return OursFormat(kScientific); }, [] { return LibraryFormat(kScientific); });
}

void BM_ParseRatio(benchmark::State& state) {
  Texts();
  Compare(state, OursParse, LibraryParse);
}

void BM_FormatAutomatic(benchmark::State& state) {
  char buffer[256];
  for (auto _ : state) {
    for (double v : Values()) benchmark::DoNotOptimize(CDouble::Format(v, buffer, -1, 0, 0));
  }
  state.SetItemsProcessed(state.iterations() * kValueCount);
}

void BM_FormatExact(benchmark::State& state) {
  for (auto _ : state) {
    for (double v : Values()) benchmark::DoNotOptimize(CDouble::FormatExact(v));
  }
  state.SetItemsProcessed(state.iterations() * kValueCount);
}

}  // namespace

BENCHMARK(BM_FormatFixedRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatScientificRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseRatio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatAutomatic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormatExact)->Unit(benchmark::kMillisecond);
