// The cumulative water influx at a pressure point by superposition of the pressure steps of
// the points before it, for the five flow models and three geometries. A point takes part
// when its flag word for the kind is eligible and selected; point 0 always starts the sums.
#include <memory>
#include <optional>
#include <vector>

#include "core/messages.h"
#include "model/aquifer/aquifer_influx.h"
#include "model/aquifer/bottom_water_tables.h"
#include "model/engine/calc_state.h"
#include "model/aquifer/influx_functions.h"
#include "model/common/numerics.h"
#include "model/engine/pressure_functions.h"
#include "model/engine/step_table.h"
#include "model/case/vorn_case.h"

namespace vorn::model {

namespace {

// The points of one kind with their pressure steps.
class CInfluxPoints {
 public:
  CInfluxPoints(CVornCase& vornCase, int kind)
      : m_Points(kind == 0 ? vornCase.GetPredictionData().GetStepTable().GetCalculatedPressures()
                           : vornCase.GetPressureArray()),
        m_nKind(kind),
        m_dPi(vornCase.GetReservoirData().GetInitialPressure()),
        m_bPot(vornCase.GetAquiferData().GetFlowModel() == CAquiferData::kPot) {
    for (int i = 0; i < Count(); ++i) {
      if (TakesPart(i)) m_Taking.push_back(i);
    }
  }

  int Count() const { return m_Points.GetCount(); }
  bool Contains(int i) const { return i >= 0 && i < Count(); }
  bool TakesPart(int i) const {
    const CPressure* e = m_Points.GetAt(i);
    return e && e->IsEligible(m_nKind) && e->IsPointSelected(m_nKind);
  }
  double Pressure(int i) const { return m_Points.GetAt(i)->GetPressure(); }
  double Days(int i) const { return m_Points.GetAt(i)->GetDate(); }
  double Pi() const { return m_dPi; }
  // Indexes of the points that take part, in order.
  const std::vector<int>& Taking() const { return m_Taking; }

  // The step of the first point: half the drop from Pi to the first later point that takes
  // part (the last point when none does).
  double FirstDrop() const {
    if (Count() < 2) return 0.0;
    int later = Count() - 1;
    for (int i : m_Taking) {
      if (i > 0) {
        later = i;
        break;
      }
    }
    return (m_dPi - Pressure(later)) / 2.0;
  }

  double Drop(int i) const {
    if (!Contains(i)) return 0.0;
    if (m_bPot) return m_dPi - Pressure(i);
    if (i == 0) return FirstDrop();
    int previous = -1;
    int next = -1;
    for (int j : m_Taking) {
      if (j < i) previous = j;
      if (j > i) {
        next = j;
        break;
      }
    }
    if (next < 0) return FirstDrop();
    return (EarlierPressure(previous) - Pressure(next)) / 2.0;
  }

  // The drop of every point, as Drop gives it, in one pass.
  std::vector<double> Drops() const {
    std::vector<double> drops(static_cast<std::size_t>(Count()), 0.0);
    const double first = FirstDrop();
    std::size_t next = 0;  // the first point that takes part after i
    for (int i = 0; i < Count(); ++i) {
      double& drop = drops[static_cast<std::size_t>(i)];
      if (m_bPot) {
        drop = m_dPi - Pressure(i);
        continue;
      }
      while (next < m_Taking.size() && m_Taking[next] <= i) ++next;
      if (i == 0 || next == m_Taking.size()) {
        drop = first;
        continue;
      }
      // The last point that takes part before i.
      std::size_t before = next;
      while (before > 0 && m_Taking[before - 1] >= i) --before;
      drop = (EarlierPressure(before > 0 ? m_Taking[before - 1] : -1) - Pressure(m_Taking[next])) / 2.0;
    }
    return drops;
  }

  // The drops of the points that take part, in the order of Taking(), in one pass.
  std::vector<double> TakingDrops() const {
    std::vector<double> drops(m_Taking.size(), 0.0);
    const double first = FirstDrop();
    for (std::size_t k = 0; k < m_Taking.size(); ++k) {
      const int i = m_Taking[k];
      if (m_bPot) {
        drops[k] = m_dPi - Pressure(i);
      } else if (i == 0 || k + 1 == m_Taking.size()) {
        drops[k] = first;
      } else {
        drops[k] = (EarlierPressure(k > 0 ? m_Taking[k - 1] : -1) - Pressure(m_Taking[k + 1])) / 2.0;
      }
    }
    return drops;
  }

 private:
  // Pi stands for a missing earlier point and for one whose pressure is the not-entered -1.
  double EarlierPressure(int i) const {
    if (i < 0) return m_dPi;
    const double p = Pressure(i);
    return p == kNotEntered ? m_dPi : p;
  }

  const CPressureArray& m_Points;
  int m_nKind;
  double m_dPi;
  bool m_bPot;
  std::vector<int> m_Taking;
};

// The constants the unsteady and Fetkovich sums read: the prediction's analysis values for
// kind 0 when its "Aquifer Data" option is on, else the case's.
struct CInfluxConstants {
  double a;
  double rD;
  double zD;
  double j;
};

CInfluxConstants InfluxConstants(const CVornCase& vornCase, int kind) {
  const CPredictionData& prediction = vornCase.GetPredictionData();
  if (kind == 0 && prediction.GetAquiferData()) {
    return {prediction.GetAAnalysis(), prediction.GetRDAnalysis(), prediction.GetZDAnalysis(),
            prediction.GetJAnalysis()};
  }
  return {GetAquiferA(vornCase), GetAquiferRD(vornCase), GetAquiferZD(vornCase), GetAquiferJ(vornCase)};
}

enum InfluxFunction { kRadialFunction, kLinearFunction, kBottomWaterFunction };

// WD through the run's memo while a run holds the calculation state, else directly.
template <typename Influx>
class CRememberedInflux {
 public:
  CRememberedInflux(InfluxFunction function, double rD, double zD, int boundary, Influx wd)
      : m_Wd(wd), m_pMemo(CEngineRun::IsRunning() ? &CalculationState().influxMemo : nullptr) {
    if (!m_pMemo) return;
    CInfluxMemo& memo = *m_pMemo;
    if (memo.function != function || memo.rD != rD || memo.zD != zD || memo.boundary != boundary) {
      memo.values.clear();
      memo.function = function;
      memo.rD = rD;
      memo.zD = zD;
      memo.boundary = boundary;
    }
  }
  double operator()(double tD) const {
    if (!m_pMemo) return m_Wd(tD);
    const auto found = m_pMemo->values.find(tD);
    if (found != m_pMemo->values.end()) return found->second;
    const double wd = m_Wd(tD);
    m_pMemo->values.emplace(tD, wd);
    return wd;
  }

 private:
  Influx m_Wd;
  CInfluxMemo* m_pMemo;
};

// Sum over point 0 and the earlier points that take part of WD(a x (tn - ti)) x their step.
template <typename Influx>
double UnsteadySum(const CInfluxPoints& points, int n, double a, const Influx& wd) {
  if (!points.TakesPart(n)) return 0.0;
  const double tn = points.Days(n);
  double sum = wd(a * (tn - points.Days(0))) * points.Drop(0);
  const std::vector<int>& taking = points.Taking();
  const std::vector<double> drops = points.TakingDrops();
  for (std::size_t k = 0; k < taking.size() && taking[k] < n; ++k) {
    if (taking[k] == 0) continue;
    sum += wd(a * (tn - points.Days(taking[k]))) * drops[k];
  }
  return sum;
}

// Gives sum(wd) for the WD function of the unsteady model of the aquifer's geometry, through
// the run's memo; kNoValue, after the model's message, for constants out of its range, and 0
// for an unknown geometry.
template <typename Sum>
double WithUnsteadyWD(const CAquiferData& aquifer, const CInfluxConstants& c, Sum sum) {
  switch (aquifer.GetGeometry()) {
    case CAquiferData::kRadial: {
      if (c.rD < 2.0) {
        AfxMessageBox("Error - rD less than 2", MB_OK);
        return kNoValue;
      }
      const double rD = c.rD;
      const auto wd = [rD](double tD) { return WD_radial(tD, rD); };
      return sum(CRememberedInflux(kRadialFunction, rD, 0.0, 0, wd));
    }
    case CAquiferData::kLinear: {
      const int boundary = aquifer.GetBoundaryCondition();
      const auto wd = [boundary](double x) { return WD_linear(x, boundary); };
      return sum(CRememberedInflux(kLinearFunction, 0.0, 0.0, boundary, wd));
    }
    case CAquiferData::kBottomwater: {
      if (c.zD < kBottomWaterMinZD) {
        AfxMessageBox("zD less than 0.05\n", MB_OK);
        return kNoValue;
      }
      if (c.zD > kBottomWaterMaxZD) {
        AfxMessageBox("zD greater than 1.0\n", MB_OK);
        return kNoValue;
      }
      if (c.rD < kBottomWaterMinRD) {
        AfxMessageBox("Error - rD less than 4", MB_OK);
        return kNoValue;
      }
      // Outside a calculation bracket the tables are made for this one sum.
      std::unique_ptr<CBottomWaterTables> own;
      const CBottomWaterTables* tables = CalculationInfluxTables();
      if (!tables) {
        own = std::make_unique<CBottomWaterTables>();
        tables = own.get();
      }
      const double rD = c.rD;
      const double zD = c.zD;
      const auto wd = [rD, zD, tables](double tD) { return WD_bottom(tD, zD, rD, *tables); };
      return sum(CRememberedInflux(kBottomWaterFunction, rD, zD, 0, wd));
    }
    default:
      return 0.0;
  }
}

// The pairs of the steady-state and Fetkovich sums: every point i = 1..n that takes part
// with the latest earlier point j that takes part, the first of them with point 0. The sums
// start from the initial state whether or not point 0 is a point of the fit, so an analysis
// that leaves out its first entry keeps the first interval's influx.
template <typename Term>
void ForEachPair(const CInfluxPoints& points, int n, Term term) {
  int j = 0;
  for (int i : points.Taking()) {
    if (i == 0) continue;
    if (i > n) break;
    term(i, j);
    j = i;
  }
}

// The Schilthuis and Fetkovich sums, term by term: each term of a pair (i, j) from the sum
// so far, so that a prediction may go on from the sum through its last step.
struct CSchilthuisSum {
  double pi;
  double sum = 0.0;
  bool failed = false;

  void Add(double elapsed, double pressureI, double pressureJ) {
    sum += SchilthuisTerm(pi, pressureI, pressureJ, elapsed);
  }
  double Influx() const { return sum; }
};

struct CFetkovichSum {
  double pi;
  double j;
  double wei;
  bool pseudoSteady;
  double sum = 0.0;
  bool failed = false;

  void Add(double elapsed, double pressureI, double pressureJ) {
    const double aquiferPressure = pseudoSteady ? FetkovichAquiferPressure(pi, sum, wei) : pi;
    const double term = FetkovichTerm(pi, j, elapsed, wei, aquiferPressure, pressureI, pressureJ);
    if (!HasValue(term) || !HasValue(aquiferPressure)) failed = true;
    sum += term;
  }
  double Influx() const { return failed ? kNoValue : sum / wei * pi; }
};

// The Fetkovich sum of the case's aquifer, empty; none when U, Wei or J has no value.
std::optional<CFetkovichSum> FetkovichStart(CVornCase& vornCase, const CInfluxConstants& c, bool pseudoSteady) {
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  const double u = GetAquiferU(vornCase, 0);
  const double wei = !HasValue(u) ? kNoValue : u * pi;
  if (!HasValue(wei) || !HasValue(c.j) || IsZeroDivisor(wei)) return std::nullopt;
  return CFetkovichSum{pi, c.j, wei, pseudoSteady};
}

template <typename Sum>
double PairSum(const CInfluxPoints& points, int n, Sum sum) {
  ForEachPair(points, n,
              [&](int i, int j) { sum.Add(points.Days(i) - points.Days(j), points.Pressure(i), points.Pressure(j)); });
  return sum.Influx();
}

double FetkovichInflux(CVornCase& vornCase, const CInfluxPoints& points, int n, const CInfluxConstants& c,
                       bool pseudoSteady) {
  if (n == 0) return 0.0;
  const std::optional<CFetkovichSum> start = FetkovichStart(vornCase, c, pseudoSteady);
  return start ? PairSum(points, n, *start) : kNoValue;
}

// ---- A prediction's influx, step by step. The sums of CalcWaterInflux for kind 0, with the
// same terms added in the same order, from what the run keeps of its solved points.

// The run's points before step n, read from the step table as they were solved; read again
// from the start when they are not the table's any more.
void ReadSolvedPoints(CRunInflux& run, const CPressureArray& table, int n) {
  const auto solved = static_cast<int>(run.days.size());
  const bool same = solved <= n && (solved == 0 || (table.GetAt(solved - 1)->GetDate() == run.days.back() &&
                                                    table.GetAt(solved - 1)->GetPressure() == run.pressures.back()));
  if (!same) run = CRunInflux();
  for (int i = static_cast<int>(run.days.size()); i < n; ++i) {
    const CPressure* e = table.GetAt(i);
    run.days.push_back(e->GetDate());
    run.pressures.push_back(e->GetPressure());
    if (e->IsEligible(0) && e->IsPointSelected(0)) run.taking.push_back(i);
  }
}

// The unsteady sum of step n at two trial pressures of the step, as UnsteadySum gives it.
// Every term but the last is the same for both; the WD of a point is the last step's WD of the
// point before it where their dimensionless times are the same number.
template <typename Influx>
void RunUnsteadySums(CRunInflux& run, int n, double tn, double pi, double a, const double (&trial)[2],
                     const Influx& wd, double (&sums)[2]) {
  const std::vector<int>& taking = run.taking;
  const std::size_t count = taking.size();
  std::vector<double> tD(count), wdAt(count);
  for (std::size_t k = 0; k < count; ++k) {
    tD[k] = a * (tn - run.days[static_cast<std::size_t>(taking[k])]);
    wdAt[k] = k > 0 && k - 1 < run.lastTD.size() && run.lastTD[k - 1] == tD[k] ? run.lastWD[k - 1] : wd(tD[k]);
  }
  const auto pressure = [&](int i, int t) { return i == n ? trial[t] : run.pressures[static_cast<std::size_t>(i)]; };
  const auto earlier = [&](std::size_t k) {
    if (k == 0) return pi;
    const double p = run.pressures[static_cast<std::size_t>(taking[k - 1])];
    return p == kNotEntered ? pi : p;
  };
  // Point 0 starts the sum with half the drop to the first later point that takes part.
  int later = n;
  for (int i : taking) {
    if (i > 0) {
      later = i;
      break;
    }
  }
  const double tD0 = a * (tn - run.days[0]);
  const double wd0 = count > 0 && taking[0] == 0 ? wdAt[0] : wd(tD0);
  // The pressure of step n enters the last term only (point 0's when no other point takes part).
  std::size_t last = count;
  while (last > 0 && taking[last - 1] == 0) --last;
  if (last == 0) {
    for (int t = 0; t < 2; ++t) sums[t] = wd0 * ((pi - pressure(later, t)) / 2.0);
  } else {
    double fixed = wd0 * ((pi - pressure(later, 0)) / 2.0);
    for (std::size_t k = 0; k + 1 < last; ++k) {
      if (taking[k] == 0) continue;
      fixed += wdAt[k] * ((earlier(k) - run.pressures[static_cast<std::size_t>(taking[k + 1])]) / 2.0);
    }
    const std::size_t k = last - 1;
    for (int t = 0; t < 2; ++t) sums[t] = fixed + wdAt[k] * ((earlier(k) - trial[t]) / 2.0);
  }
  run.lastTD = std::move(tD);
  run.lastWD = std::move(wdAt);
}

// A pair sum of step n at two trial pressures: the run's sum through its solved points goes on
// by the pairs up to point n - 1, then takes the pair of point n at each trial pressure.
template <typename Sum>
void RunPairSums(CRunInflux& run, double tn, bool nTakesPart, const double (&trial)[2], Sum sum, double (&sums)[2]) {
  sum.sum = run.pairSum;
  sum.failed = run.pairFailed;
  int from = run.pairFrom;
  for (std::size_t t = run.pairsTaken; t < run.taking.size(); ++t) {
    const int i = run.taking[t];
    if (i == 0) continue;
    const auto k = static_cast<std::size_t>(i), j = static_cast<std::size_t>(from);
    sum.Add(run.days[k] - run.days[j], run.pressures[k], run.pressures[j]);
    from = i;
  }
  run.pairsTaken = run.taking.size();
  run.pairFrom = from;
  run.pairSum = sum.sum;
  run.pairFailed = sum.failed;
  for (int t = 0; t < 2; ++t) {
    Sum last = sum;
    const auto j = static_cast<std::size_t>(from);
    if (nTakesPart) last.Add(tn - run.days[j], trial[t], run.pressures[j]);
    sums[t] = last.Influx();
  }
}

}  // namespace

bool CalcRunInflux(CVornCase& vornCase, int n, const double (&trial)[2], double (&sums)[2]) {
  if (!CEngineRun::IsRunning()) return false;
  const CPressureArray& table = vornCase.GetPredictionData().GetStepTable().GetCalculatedPressures();
  if (n < 1 || n >= table.GetCount()) return false;
  CRunInflux& run = CalculationState().runInflux;
  ReadSolvedPoints(run, table, n);
  const CPressure* step = table.GetAt(n);
  const bool takesPart = step->IsEligible(0) && step->IsPointSelected(0);
  const double tn = step->GetDate();
  const double pi = vornCase.GetReservoirData().GetInitialPressure();
  const CAquiferData& aquifer = vornCase.GetAquiferData();
  const CInfluxConstants constants = InfluxConstants(vornCase, 0);
  const auto each = [&](double value) { sums[0] = sums[1] = value; };
  switch (aquifer.GetFlowModel()) {
    case CAquiferData::kUnsteadyState:
      if (!takesPart) {
        each(0.0);
        break;
      }
      // The last step's WD values serve for the same function only.
      if (run.wdGeometry != aquifer.GetGeometry() || run.wdRD != constants.rD || run.wdZD != constants.zD ||
          run.wdBoundary != aquifer.GetBoundaryCondition()) {
        run.lastTD.clear();
        run.lastWD.clear();
        run.wdGeometry = aquifer.GetGeometry();
        run.wdRD = constants.rD;
        run.wdZD = constants.zD;
        run.wdBoundary = aquifer.GetBoundaryCondition();
      }
      {
        bool summed = false;
        const double result = WithUnsteadyWD(aquifer, constants, [&](const auto& wd) {
          RunUnsteadySums(run, n, tn, pi, constants.a, trial, wd, sums);
          summed = true;
          return 0.0;
        });
        if (!summed) each(result);
      }
      break;
    case CAquiferData::kSchilthuisSteadyState:
      RunPairSums(run, tn, takesPart, trial, CSchilthuisSum{pi}, sums);
      break;
    case CAquiferData::kFetkovichSteadyState:
    case CAquiferData::kFetkovichPseudoSteadyState: {
      const bool pseudoSteady = aquifer.GetFlowModel() == CAquiferData::kFetkovichPseudoSteadyState;
      const std::optional<CFetkovichSum> start = FetkovichStart(vornCase, constants, pseudoSteady);
      if (!start) {
        each(kNoValue);
        break;
      }
      // A sum made with other constants starts again.
      if (run.pairJ != start->j || run.pairWei != start->wei) {
        run.pairsTaken = 0;
        run.pairFrom = 0;
        run.pairSum = 0.0;
        run.pairFailed = false;
        run.pairJ = start->j;
        run.pairWei = start->wei;
      }
      RunPairSums(run, tn, takesPart, trial, *start, sums);
      break;
    }
    case CAquiferData::kPot:
      for (int t = 0; t < 2; ++t) sums[t] = pi - trial[t];
      break;
    default:
      each(0.0);
  }
  return true;
}

double GetInfluxPressureDrop(CVornCase& vornCase, int kind, int i) {
  return CInfluxPoints(vornCase, kind).Drop(i);
}

std::vector<double> GetInfluxPressureDrops(CVornCase& vornCase, int kind) { return CInfluxPoints(vornCase, kind).Drops(); }

double CalcWaterInflux(CVornCase& vornCase, int kind, int n) {
  const CInfluxPoints points(vornCase, kind);
  if (!points.Contains(n)) return kNoValue;
  const CAquiferData& aquifer = vornCase.GetAquiferData();
  const CInfluxConstants constants = InfluxConstants(vornCase, kind);
  switch (aquifer.GetFlowModel()) {
    case CAquiferData::kUnsteadyState:
      return WithUnsteadyWD(aquifer, constants,
                            [&](const auto& wd) { return UnsteadySum(points, n, constants.a, wd); });
    case CAquiferData::kSchilthuisSteadyState:
      return PairSum(points, n, CSchilthuisSum{points.Pi()});
    case CAquiferData::kFetkovichSteadyState:
      return FetkovichInflux(vornCase, points, n, constants, false);
    case CAquiferData::kFetkovichPseudoSteadyState:
      return FetkovichInflux(vornCase, points, n, constants, true);
    case CAquiferData::kPot:
      return points.Drop(n);
    default:
      return 0.0;
  }
}

}  // namespace vorn::model
