// The cumulative water influx at a pressure point by superposition of the pressure steps of
// the points before it, for the five flow models and three geometries. A point takes part
// when its flag word for the kind is eligible and selected; point 0 always starts the sums.
#include <memory>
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

double RadialInflux(const CInfluxPoints& points, int n, const CInfluxConstants& c) {
  if (c.rD < 2.0) {
    AfxMessageBox("Error - rD less than 2", MB_OK);
    return kNoValue;
  }
  const double rD = c.rD;
  const auto wd = [rD](double tD) { return WD_radial(tD, rD); };
  return UnsteadySum(points, n, c.a, CRememberedInflux(kRadialFunction, rD, 0.0, 0, wd));
}

double LinearInflux(const CInfluxPoints& points, int n, const CInfluxConstants& c, int boundary) {
  const auto wd = [boundary](double x) { return WD_linear(x, boundary); };
  return UnsteadySum(points, n, c.a, CRememberedInflux(kLinearFunction, 0.0, 0.0, boundary, wd));
}

double BottomWaterInflux(const CInfluxPoints& points, int n, const CInfluxConstants& c) {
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
  return UnsteadySum(points, n, c.a, CRememberedInflux(kBottomWaterFunction, rD, zD, 0, wd));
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

double SchilthuisInflux(const CInfluxPoints& points, int n) {
  double sum = 0.0;
  ForEachPair(points, n, [&](int i, int j) {
    sum += SchilthuisTerm(points.Pi(), points.Pressure(i), points.Pressure(j), points.Days(i) - points.Days(j));
  });
  return sum;
}

double FetkovichInflux(CVornCase& vornCase, const CInfluxPoints& points, int n, const CInfluxConstants& c,
                       bool pseudoSteady) {
  if (n == 0) return 0.0;
  const double pi = points.Pi();
  const double u = GetAquiferU(vornCase, 0);
  const double wei = !HasValue(u) ? kNoValue : u * pi;
  if (!HasValue(wei) || !HasValue(c.j) || IsZeroDivisor(wei)) return kNoValue;
  double sum = 0.0;
  bool failed = false;
  ForEachPair(points, n, [&](int i, int j) {
    const double aquiferPressure = pseudoSteady ? FetkovichAquiferPressure(pi, sum, wei) : pi;
    const double term = FetkovichTerm(pi, c.j, points.Days(i) - points.Days(j), wei, aquiferPressure,
                                      points.Pressure(i), points.Pressure(j));
    if (!HasValue(term) || !HasValue(aquiferPressure)) failed = true;
    sum += term;
  });
  return failed ? kNoValue : sum / wei * pi;
}

}  // namespace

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
      switch (aquifer.GetGeometry()) {
        case CAquiferData::kRadial:
          return RadialInflux(points, n, constants);
        case CAquiferData::kLinear:
          return LinearInflux(points, n, constants, aquifer.GetBoundaryCondition());
        case CAquiferData::kBottomwater:
          return BottomWaterInflux(points, n, constants);
        default:
          return 0.0;
      }
    case CAquiferData::kSchilthuisSteadyState:
      return SchilthuisInflux(points, n);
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
