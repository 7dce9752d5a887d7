#include "analysis/eq_system.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "analysis/debug_output.h"
#include "analysis/exception.h"
#include "analysis/lu_decomposition.h"
#include "analysis/matrix.h"
#include "analysis/vector.h"

namespace Analysis {

namespace {

constexpr int kMaxNewtonRounds = 200;
constexpr double kSolvedAtStart = 1e-4;
constexpr double kConditionSlack = -1e-10;
constexpr char kTooManyEquations[] = "The number of equations exceeds the number of unknowns.\n";
constexpr char kTooManyUnknowns[] = "The number of unknowns exceeds the number of equations.\n";
constexpr char kTooFewConditions[] = "Not enough constraints to solve the system.\n";

double LargestMagnitude(const CVector& v) {
  double largest = 0.0;
  for (int i = 0; i < v.GetRows(); ++i) largest = std::max(largest, std::fabs(v[i]));
  return largest;
}

}  // namespace

struct CEqSystem::SState {
  std::vector<IEqFunction*> equations;
  std::vector<IEqFunction*> conditions;
  std::vector<IEqUnknown*> unknowns;
  IEqFunction* objective = nullptr;
  IEqKick* kick = nullptr;
  IEqTest* test = nullptr;
  CVector x;
  CVector F;
  double stepLimit = 0.0;
  double f = 0.0;

  int Size() const { return static_cast<int>(equations.size()); }
  IEqUnknown* Unknown(int j) const { return unknowns[static_cast<std::size_t>(j)]; }
  IEqFunction* Equation(int i) const { return equations[static_cast<std::size_t>(i)]; }

  void Kick() const {
    if (kick) kick->Kick();
  }

  void Evaluate() {
    Kick();
    double sum = 0.0;
    for (int i = 0; i < Size(); ++i) {
      F[i] = Equation(i)->Evaluate();
      sum += F[i] * F[i];
    }
    f = 0.5 * sum;
  }

  CMatrix Jacobian() {
    const int n = Size();
    CMatrix J(n, n);
    for (int j = 0; j < n; ++j) {
      IEqUnknown* unknown = Unknown(j);
      const double t = unknown->GetValue();
      const double h = std::fabs(t) * 1e-4;
      unknown->SetValue(t + (h == 0.0 ? 1e-4 : h));
      const double step = unknown->GetValue() - t;
      Kick();
      for (int i = 0; i < n; ++i)
        J[i][j] = Equation(i)->DependsOn(unknown) ? (Equation(i)->Evaluate() - F[i]) / step : 0.0;
      unknown->SetValue(t);
    }
    return J;
  }

  void MoveTo(const CVector& point) {
    x = point;
    for (int i = 0; i < Size(); ++i) Unknown(i)->SetValue(x[i]);
  }

  // Backtracks along p from xold until f decreases enough; leaves x, the unknowns, F and f
  // at the last point tried.
  bool LineSearch(const CVector& xold, const CVector& p, const CVector& g, double fold) {
    const int n = Size();
    const double pp = p.Transpose() * p;
    const double scale = stepLimit < pp ? stepLimit / pp : 1.0;
    const double slope = (g.Transpose() * p) * scale;
    if (slope >= 1e-11) AnalysisThrowException(kErrorInternal);
    double test = 0.0;
    for (int i = 0; i < n; ++i) test = std::max(test, std::fabs(p[i]) / std::max(xold[i], 1.0));
    const double alamin = 1e-4 / (scale * test);
    double alam = 1.0;
    double alam2 = 0.0;
    double f2 = 0.0;
    while (alam >= alamin) {
      MoveTo(xold + p * (alam * scale));
      if (this->test && !this->test->Test()) {
        alam2 = alam;
        f2 = fold;
        alam *= 0.5;
        continue;
      }
      Evaluate();
      if (f <= fold + 0.01 * alam * slope) return true;
      double tmp;
      if (alam == 1.0) {
        tmp = -slope / (2.0 * (f - fold - slope));
      } else {
        const double r1 = f - fold - alam * slope;
        const double r2 = f2 - fold - alam2 * slope;
        const double a = (r1 / (alam * alam) - r2 / (alam2 * alam2)) / (alam - alam2);
        const double b = (-alam2 * r1 / (alam * alam) + alam * r2 / (alam2 * alam2)) / (alam - alam2);
        if (a == 0.0) {
          tmp = -slope / (2.0 * b);
        } else {
          const double disc = b * b - 3.0 * a * slope;
          if (disc < 0.0)
            tmp = 0.5 * alam;
          else if (b <= 0.0)
            tmp = (-b + std::sqrt(disc)) / (3.0 * a);
          else
            tmp = -slope / (b + std::sqrt(disc));
        }
        if (tmp > 0.5 * alam) tmp = 0.5 * alam;
      }
      alam2 = alam;
      f2 = f;
      // A step that is not a number falls back to a tenth.
      alam = tmp > 0.1 * alam ? tmp : 0.1 * alam;
    }
    return false;
  }

  bool Newton() {
    const int n = Size();
    if (static_cast<int>(unknowns.size()) != n) return false;
    x = CVector(n);
    F = CVector(n);
    Evaluate();
    if (LargestMagnitude(F) < kSolvedAtStart) return true;
    for (int j = 0; j < n; ++j) x[j] = Unknown(j)->GetValue();
    stepLimit = 100.0 * std::max(std::sqrt(x.Transpose() * x), static_cast<double>(n));
    for (int round = 0; round < kMaxNewtonRounds; ++round) {
      const CMatrix J = Jacobian();
      const CVector g = (F.Transpose() * J).Transpose();
      const CVector xold = x;
      const double fold = f;
      CVector p = -F;
      CLUDecomposition lu;
      lu.Decompose(J);
      lu.Solve(p);
      const bool decreased = LineSearch(xold, p, g, fold);
      // Only a point where every equation is small is a root; a stalled search at a local
      // minimum of f is not.
      if (LargestMagnitude(F) < kTolerance) return true;
      if (!decreased) return false;
    }
    return false;
  }

  bool Feasible() const {
    return std::all_of(conditions.begin(), conditions.end(),
                       [](IEqFunction* c) { return c->Evaluate() >= kConditionSlack; });
  }

  // Appends each choice of count conditions from position start on, solves, and keeps the
  // best feasible corner.
  void SearchCorners(std::size_t start, std::size_t count, bool& found, double& best, CVector& bestX) {
    if (count == 0) {
      try {
        if (!Newton() || !Feasible()) return;
      } catch (CAnalysisException* e) {
        delete e;
        return;
      }
      const double value = objective->Evaluate();
      if (!found || value > best) {
        found = true;
        best = value;
        bestX = x;  // shared; the next solve writes a store of its own
      }
      return;
    }
    for (std::size_t i = start; i + count <= conditions.size(); ++i) {
      equations.push_back(conditions[i]);
      SearchCorners(i + 1, count - 1, found, best, bestX);
      equations.pop_back();
    }
  }
};

CEqSystem::CEqSystem() : m_pState(std::make_unique<SState>()) {}

CEqSystem::~CEqSystem() = default;

void CEqSystem::Reset() { m_pState = std::make_unique<SState>(); }

void CEqSystem::AddEquation(IEqFunction* equation) { m_pState->equations.push_back(equation); }

void CEqSystem::AddCondition(IEqFunction* condition) { m_pState->conditions.push_back(condition); }

void CEqSystem::AddUnknown(IEqUnknown* unknown) { m_pState->unknowns.push_back(unknown); }

void CEqSystem::SetOptimize(IEqFunction* objective) { m_pState->objective = objective; }

void CEqSystem::SetKick(IEqKick* kick) { m_pState->kick = kick; }

void CEqSystem::SetTest(IEqTest* test) { m_pState->test = test; }

bool CEqSystem::SimpleSolve() {
  SState& s = *m_pState;
  if (s.equations.size() > s.unknowns.size()) {
    DebugOutput(kTooManyEquations);
    return false;
  }
  if (s.unknowns.size() > s.equations.size()) {
    DebugOutput(kTooManyUnknowns);
    return false;
  }
  try {
    return s.Newton();
  } catch (CAnalysisException* e) {
    delete e;
    return false;
  }
}

bool CEqSystem::SolveAtCorners() {
  SState& s = *m_pState;
  if (!s.objective) return false;
  if (s.equations.size() > s.unknowns.size()) {
    DebugOutput(kTooManyEquations);
    return false;
  }
  const std::size_t extra = s.unknowns.size() - s.equations.size();
  if (s.conditions.size() < extra) {
    DebugOutput(kTooFewConditions);
    return false;
  }
  bool found = false;
  double best = 0.0;
  CVector bestX;
  s.SearchCorners(0, extra, found, best, bestX);
  if (!found) return false;
  for (int j = 0; j < bestX.GetRows(); ++j) s.Unknown(j)->SetValue(bestX[j]);
  s.Kick();
  return true;
}

}  // namespace Analysis
