// Generates the bottom-water influx tables WD(tD, zD): dimensionless cumulative influx from an
// aquifer of dimensionless thickness zD that lies below a cylindrical reservoir of radius 1
// and reaches out to rD (or without end), the reservoir contact held at a unit pressure drop.
//
// Dimensionless diffusivity  dp/dt = (1/r) d/dr (r dp/dr) + d2p/dz2  on 0 < r < rD, 0 < z < zD,
// with p the pressure drop (0 at the start). The contact is the top face z = zD, r < 1; every
// other face is sealed. WD = stored volume / (2 pi zD), so a fully drained aquifer gives rD^2/2.
//
// Finite volumes on a graded r-z grid (fine at the contact's rim, logarithmic far out),
// variable-step BDF2 in time, one banded Cholesky factorisation per step. Cumulative influx is
// the stored volume, so mass balance is exact at every step.
//
// Contact formulations (--contact):
//   column    the default: the aquifer right below the reservoir is one column without radial
//             gradient, drained evenly through the base at the unit drop and joined to the
//             surrounding aquifer, layer by layer, by the resistance of an evenly drained disc
//             (a quarter of the radial unit); the published first rows follow it best
//   uniform   the base takes water evenly and its area-mean pressure drop is the unit drop
//   pressure  every point of the base is held at the unit drop
//
// Build and run by hand (see tools/README.md):
//   g++ -std=c++20 -O2 -pthread -o /tmp/bottomwater tools/bottomwater/bottom_water_generator.cpp
//   /tmp/bottomwater --check              first rows against the published ones (largest: 17.1 %)
//   /tmp/bottomwater --refine=1 > coarse  the same tables on a coarser grid, to see convergence
//   /tmp/bottomwater > vorn/model/aquifer/data/bottom_water_tables.inc
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Contact { kColumn, kUniform, kPressure };

struct Options {
  Contact contact = Contact::kColumn;
  double refine = 2.0;  // grid and step refinement; 1 gives a coarser grid for the convergence check
};

// Cell faces from 0 to `outer`, finest (`finest`) on both sides of r = 1.
std::vector<double> RadialFaces(double outer, double finest, double growth, double maxRelative, bool lumpedBase) {
  std::vector<double> inside{1.0};  // from the rim towards the axis
  double dr = finest;
  while (inside.back() - dr > 0.5 * dr) {
    inside.push_back(inside.back() - dr);
    dr = std::min(dr * growth, maxRelative);
  }
  std::vector<double> faces{0.0};
  if (lumpedBase) inside.resize(1);
  for (auto it = inside.rbegin(); it != inside.rend(); ++it) faces.push_back(*it);
  dr = finest;
  while (faces.back() < outer) {
    const double r = faces.back();
    dr = std::min(dr * growth, maxRelative * r);
    faces.push_back(outer - (r + dr) < 0.3 * dr ? outer : r + dr);
  }
  return faces;
}

// Faces from 0 (the sealed base) to zD (the contact), finest at the contact.
std::vector<double> VerticalFaces(double zD, double finest, double growth, double largest) {
  std::vector<double> down{zD};
  double dz = finest;
  while (down.back() - dz > 0.0) {
    down.push_back(down.back() - dz);
    dz = std::min(dz * growth, largest);
  }
  if (down.back() < 0.5 * dz) down.back() = 0.0;
  else down.push_back(0.0);
  std::reverse(down.begin(), down.end());
  return down;
}

// Symmetric positive definite banded matrix (half bandwidth w), factorised in place.
class BandMatrix {
 public:
  BandMatrix(int n, int w) : n_(n), w_(w), a_(static_cast<size_t>(n) * (w + 1), 0.0) {}
  double& At(int row, int offset) { return a_[static_cast<size_t>(row) * (w_ + 1) + offset]; }  // (row, row - offset)
  void Clear() { std::fill(a_.begin(), a_.end(), 0.0); }
  void Factorise() {
    for (int j = 0; j < n_; ++j) {
      for (int d = std::min(w_, j); d >= 0; --d) {
        const int i = j - d;  // element (j, i), i <= j
        double s = At(j, d);
        const int k0 = std::max(0, j - w_);
        for (int k = std::max(k0, i - w_); k < i; ++k) s -= At(j, j - k) * At(i, i - k);
        if (d == 0) At(j, 0) = std::sqrt(s);
        else At(j, d) = s / At(i, 0);
      }
    }
  }
  void Solve(std::vector<double>& b) {
    for (int j = 0; j < n_; ++j) {
      double s = b[j];
      for (int k = std::max(0, j - w_); k < j; ++k) s -= At(j, j - k) * b[k];
      b[j] = s / At(j, 0);
    }
    for (int j = n_ - 1; j >= 0; --j) {
      double s = b[j];
      for (int k = j + 1; k <= std::min(n_ - 1, j + w_); ++k) s -= At(k, k - j) * b[k];
      b[j] = s / At(j, 0);
    }
  }

 private:
  int n_;
  int w_;
  std::vector<double> a_;
};

class BottomWaterModel {
 public:
  BottomWaterModel(double zD, double rD, const Options& options) : zD_(zD), options_(options) {
    const double f = options.refine;
    rf_ = RadialFaces(rD, 2e-3 * std::min(1.0, zD) / f, 1.0 + 0.2 / f, 0.1 / f, options.contact == Contact::kColumn);
    zf_ = VerticalFaces(zD, 2e-3 * std::min(1.0, zD) / f, 1.0 + 0.2 / f, zD / 15.0 / f);
    nr_ = static_cast<int>(rf_.size()) - 1;
    nz_ = static_cast<int>(zf_.size()) - 1;
    Build();
  }

  // WD at each of `times` (ascending, all > 0).
  std::vector<double> Run(const std::vector<double>& times) {
    const int n = cells_;
    std::vector<double> p0(n, 0.0), p1(n, 0.0);
    std::vector<double> stepTimes{0.0}, stepValues{0.0};
    const double growth = 1.0 + 0.04 / options_.refine;
    double t = 0.0, dtPrev = 0.0, dt = 1e-7 * std::min(1.0, zD_ * zD_);
    BandMatrix m(n, nz_);
    while (t < times.back() * 1.05) {
      const bool firstStep = dtPrev == 0.0;
      const double w = firstStep ? 0.0 : dt / dtPrev;
      const double c0 = firstStep ? 1.0 : (1.0 + 2.0 * w) / (1.0 + w);
      const double c1 = firstStep ? 1.0 : 1.0 + w;
      const double c2 = firstStep ? 0.0 : w * w / (1.0 + w);
      // c0 V p2/dt + A p2 = (c1 p1 - c2 p0) V/dt + contact terms
      std::vector<double> rhs(n);
      for (int c = 0; c < n; ++c) rhs[c] = (c1 * p1[c] - c2 * p0[c]) * volume_[c] / dt;
      Assemble(m, c0 / dt);
      std::vector<double> p2;
      if (options_.contact != Contact::kUniform) {  // one base cell per layer: the same as uniform draw
        for (int c = 0; c < n; ++c) rhs[c] += contact_[c];
        m.Factorise();
        m.Solve(rhs);
        p2 = rhs;
      } else {
        // Unknown uniform flux q over the base: A p + V p/dt - q a = rhs, mean face drop = 1.
        std::vector<double> byFlux(n, 0.0);
        for (int c = 0; c < n; ++c) byFlux[c] = baseArea_[c];
        m.Factorise();
        m.Solve(rhs);
        m.Solve(byFlux);
        // face drop = cell drop + q dz/2; area mean over the base equals 1
        double meanRhs = 0.0, meanFlux = 0.0, halfDz = 0.0;
        for (int c = 0; c < n; ++c) {
          meanRhs += baseArea_[c] * rhs[c];
          meanFlux += baseArea_[c] * byFlux[c];
          if (baseArea_[c] > 0.0) halfDz = 0.5 * (zf_[nz_] - zf_[nz_ - 1]);
        }
        const double q = (kPi - meanRhs) / (meanFlux + kPi * halfDz);
        p2.resize(n);
        for (int c = 0; c < n; ++c) p2[c] = rhs[c] + q * byFlux[c];
      }
      p0.swap(p1);
      p1.swap(p2);
      t += dt;
      double stored = 0.0;
      for (int c = 0; c < n; ++c) stored += volume_[c] * p1[c];
      stepTimes.push_back(t);
      stepValues.push_back(stored / (2.0 * kPi * zD_));
      dtPrev = dt;
      dt *= growth;
    }
    std::vector<double> out;
    for (double x : times) out.push_back(InterpolateLog(stepTimes, stepValues, x));
    return out;
  }

  int Cells() const { return cells_; }

 private:
  // Columns that start at or beyond this radius are one cell each: the vertical drop has
  // evened out long before the radial front gets there, and layered cells so wide and thin
  // would swamp the factorisation with their vertical conductances.
  static constexpr double kLayeredRadius = 5.0;

  struct Link {
    int a, b;
    double conductance;
  };

  int Cell(int i, int k) const { return i < layered_ ? i * nz_ + k : layered_ * nz_ + (i - layered_); }

  void Build() {
    layered_ = 0;
    while (layered_ < nr_ && rf_[layered_] < kLayeredRadius) ++layered_;
    cells_ = layered_ * nz_ + (nr_ - layered_);
    volume_.assign(cells_, 0.0);
    contact_.assign(cells_, 0.0);
    baseArea_.assign(cells_, 0.0);
    std::vector<double> rc(nr_);
    for (int i = 0; i < nr_; ++i) rc[i] = rf_[i] > 0.0 ? std::sqrt(rf_[i] * rf_[i + 1]) : 0.0;
    for (int i = 0; i < nr_; ++i) {
      const double a = rf_[i], b = rf_[i + 1];
      const double area = kPi * (b * b - a * a);
      // resistance (per 2 pi of thickness) from centre i through face b to centre i + 1; the
      // axis cell's is its mean drop to the face
      const double radial = i + 1 < nr_ ? (a > 0.0 ? std::log(b / rc[i]) : 0.25) + std::log(rc[i + 1] / b) : 0.0;
      if (i >= layered_) {
        volume_[Cell(i, 0)] = area * zD_;
        if (i + 1 < nr_) links_.push_back({Cell(i, 0), Cell(i + 1, 0), 2.0 * kPi * zD_ / radial});
        continue;
      }
      for (int k = 0; k < nz_; ++k) {
        const double dz = zf_[k + 1] - zf_[k];
        volume_[Cell(i, k)] = area * dz;
        if (i + 1 < nr_) links_.push_back({Cell(i, k), Cell(i + 1, i + 1 < layered_ ? k : 0), 2.0 * kPi * dz / radial});
        if (k + 1 < nz_) links_.push_back({Cell(i, k), Cell(i, k + 1), area / (0.5 * dz + 0.5 * (zf_[k + 2] - zf_[k + 1]))});
        if (k == nz_ - 1 && b <= 1.0 + 1e-12) {
          baseArea_[Cell(i, k)] = area;
          contact_[Cell(i, k)] = area / (0.5 * dz);
        }
      }
    }
  }

  void Assemble(BandMatrix& m, double storage) {
    m.Clear();
    const bool pressure = options_.contact != Contact::kUniform;
    for (int c = 0; c < cells_; ++c) m.At(c, 0) += storage * volume_[c] + (pressure ? contact_[c] : 0.0);
    for (const Link& l : links_) {
      m.At(l.a, 0) += l.conductance;
      m.At(l.b, 0) += l.conductance;
      m.At(std::max(l.a, l.b), std::abs(l.b - l.a)) -= l.conductance;
    }
  }

  // Cubic Lagrange interpolation in ln t between the step results.
  static double InterpolateLog(const std::vector<double>& ts, const std::vector<double>& vs, double x) {
    const auto it = std::lower_bound(ts.begin(), ts.end(), x);
    int j = static_cast<int>(it - ts.begin());
    j = std::clamp(j - 2, 1, static_cast<int>(ts.size()) - 4);
    double sum = 0.0;
    const double lx = std::log(x);
    for (int a = j; a < j + 4; ++a) {
      double w = 1.0;
      for (int b = j; b < j + 4; ++b) {
        if (b != a) w *= (lx - std::log(ts[b])) / (std::log(ts[a]) - std::log(ts[b]));
      }
      sum += w * vs[a];
    }
    return sum;
  }

  double zD_;
  Options options_;
  std::vector<double> rf_, zf_;
  int nr_ = 0, nz_ = 0, layered_ = 0, cells_ = 0;
  std::vector<double> volume_, contact_, baseArea_;
  std::vector<Link> links_;
};

constexpr double kZD[7] = {0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 1.0};

struct TableLayout {
  const char* name;  // C++ identifier stem
  double rD;         // 0: without end
  int rows;          // the published grid; a bounded table goes on beyond it until drained
  double first, last;
  double published[7];  // the published row at the first tD
};

constexpr TableLayout kTables[5] = {
    {"Infinite", 0.0, 524, 0.1, 2e12, {0.700, 0.677, 0.508, 0.349, 0.251, 0.195, 0.176}},
    {"RD4", 4.0, 35, 2.0, 120.0, {2.398, 2.389, 2.284, 2.031, 1.824, 1.620, 1.507}},
    {"RD6", 6.0, 43, 6.0, 500.0, {4.780, 4.762, 4.597, 4.285, 3.953, 3.611, 3.414}},
    {"RD8", 8.0, 44, 9.0, 800.0, {6.301, 6.278, 6.088, 5.756, 5.350, 4.924, 4.675}},
    {"RD10", 10.0, 43, 22.0, 350.0, {12.07, 12.04, 11.74, 11.21, 10.56, 9.865, 9.449}},
};

// A bounded table ends at the first row where every column is within this of the drained
// aquifer's rD^2 / 2; the lookup holds its last row beyond it.
constexpr double kDrainedWithin = 1e-3;
// How far past the published grid a bounded table may go to get there.
constexpr double kLongestExtension = 100.0;

// Rounds to three significant figures.
double Round3(double x) {
  const double scale = std::pow(10.0, std::floor(std::log10(x)) - 2.0);
  return std::round(x / scale) * scale;
}

// A table value as the table file writes it: four significant figures.
double Written(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", x);
  return std::strtod(text, nullptr);
}

// `rows` times from first to last, evenly spaced in ln tD, rounded to three significant figures
// (first and last kept exactly); a bounded table's grid goes on at the same spacing up to
// kLongestExtension times its last time.
std::vector<double> TimeGrid(const TableLayout& layout) {
  std::vector<double> t;
  const double step = std::log(layout.last / layout.first) / (layout.rows - 1);
  const double end = layout.rD > 0.0 ? layout.last * kLongestExtension : layout.last;
  for (int i = 0;; ++i) {
    double x = i == 0 ? layout.first : i == layout.rows - 1 ? layout.last : Round3(layout.first * std::exp(step * i));
    if (x > end) break;
    if (!t.empty() && x <= t.back()) x = t.back() * 1.001;
    t.push_back(x);
  }
  return t;
}

// The rows a table keeps: the published grid, and for a bounded table the rows after it up
// to the first at which the aquifer is drained. 0 when it never gets there.
size_t KeptRows(const TableLayout& layout, const std::vector<std::vector<double>>& columns) {
  if (layout.rD == 0.0) return static_cast<size_t>(layout.rows);
  const double drained = layout.rD * layout.rD / 2.0;
  for (size_t i = static_cast<size_t>(layout.rows) - 1; i < columns[0].size(); ++i) {
    bool all = true;
    for (const std::vector<double>& column : columns) all = all && Written(column[i]) >= drained * (1.0 - kDrainedWithin);
    if (all) return i + 1;
  }
  return 0;
}

// Far enough out that the pressure drop does not reach it by the last time.
double OuterRadius(const TableLayout& layout) { return layout.rD > 0.0 ? layout.rD : 50.0 * std::sqrt(layout.last) + 100.0; }

std::vector<std::vector<double>> ComputeTable(const TableLayout& layout, const std::vector<double>& times,
                                              const Options& options) {
  std::vector<std::vector<double>> columns(7);
  std::vector<std::thread> workers;
  for (int j = 0; j < 7; ++j) {
    workers.emplace_back([&, j] {
      BottomWaterModel model(kZD[j], OuterRadius(layout), options);
      columns[j] = model.Run(times);
    });
  }
  for (auto& w : workers) w.join();
  return columns;
}

int Check(const Options& options) {
  double worst = 0.0;
  std::vector<std::thread> workers;
  std::vector<std::vector<double>> rows(5);
  for (int s = 0; s < 5; ++s) {
    workers.emplace_back([&, s] {
      rows[s].resize(7);
      auto columns = ComputeTable(kTables[s], {kTables[s].first}, options);
      for (int j = 0; j < 7; ++j) rows[s][j] = columns[j][0];
    });
  }
  for (auto& w : workers) w.join();
  for (int s = 0; s < 5; ++s) {
    std::printf("%-9s tD=%-5g", kTables[s].name, kTables[s].first);
    for (int j = 0; j < 7; ++j) {
      const double diff = rows[s][j] / kTables[s].published[j] - 1.0;
      worst = std::max(worst, std::fabs(diff));
      std::printf(" %7.4f(%+5.1f%%)", rows[s][j], 100.0 * diff);
    }
    std::printf("\n");
  }
  std::printf("largest difference %.2f%%\n", 100.0 * worst);
  return 0;
}

int Generate(const Options& options) {
  std::printf("// Bottom-water influx tables WD(tD, zD), written by tools/bottomwater; do not edit.\n");
  std::printf("// Rows: tD; columns: zD 0.05, 0.1, 0.3, 0.5, 0.7, 0.9, 1.0. The bounded tables go on past\n");
  std::printf("// the published grid until the aquifer is drained within 0.1 %%.\n");
  for (const TableLayout& layout : kTables) {
    const std::vector<double> times = TimeGrid(layout);
    const auto columns = ComputeTable(layout, times, options);
    const size_t rows = KeptRows(layout, columns);
    if (rows == 0) {
      std::fprintf(stderr, "%s: not drained by tD %g\n", layout.name, times.back());
      return 1;
    }
    std::printf("inline constexpr double k%sTimes[%zu] = {\n", layout.name, rows);
    for (size_t i = 0; i < rows; ++i) std::printf("%s%.6g,%s", i % 8 == 0 ? "    " : " ", times[i], i % 8 == 7 || i + 1 == rows ? "\n" : "");
    std::printf("};\n");
    std::printf("inline constexpr double k%sValues[%zu][7] = {\n", layout.name, rows);
    for (size_t i = 0; i < rows; ++i) {
      std::printf("    {");
      for (int j = 0; j < 7; ++j) std::printf("%s%.4g", j ? ", " : "", columns[j][i]);
      std::printf("},\n");
    }
    std::printf("};\n");
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--check") == 0) check = true;
    else if (std::strcmp(argv[i], "--contact=pressure") == 0) options.contact = Contact::kPressure;
    else if (std::strcmp(argv[i], "--contact=uniform") == 0) options.contact = Contact::kUniform;
    else if (std::strcmp(argv[i], "--contact=column") == 0) options.contact = Contact::kColumn;
    else if (std::strncmp(argv[i], "--refine=", 9) == 0) options.refine = std::atof(argv[i] + 9);
    else {
      std::fprintf(stderr, "usage: %s [--check] [--contact=column|uniform|pressure] [--refine=F]\n", argv[0]);
      return 2;
    }
  }
  return check ? Check(options) : Generate(options);
}
