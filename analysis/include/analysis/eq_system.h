#pragma once
// Square systems of nonlinear equations F(x) = 0 by Newton's method with a backtracking line
// search and a forward-difference Jacobian, and underdetermined systems with inequality
// conditions solved at their corners. The unknowns live in the caller's objects; the system
// reads and writes them through the interfaces below and owns none of them.
#include <memory>

namespace Analysis {

class IEqUnknown;

class IEqFunction {
 public:
  // The value at the unknowns' current values.
  virtual double Evaluate() = 0;
  virtual bool DependsOn(IEqUnknown* unknown) = 0;

 protected:
  ~IEqFunction() = default;
};

class IEqUnknown {
 public:
  virtual double GetValue() = 0;
  // The unknown may round or clamp what it is given; GetValue tells what it took.
  virtual void SetValue(double value) = 0;

 protected:
  ~IEqUnknown() = default;
};

class IEqKick {
 public:
  // Called whenever unknowns have changed, before the equations are evaluated.
  virtual void Kick() = 0;

 protected:
  ~IEqKick() = default;
};

class IEqTest {
 public:
  // Whether the current trial values are acceptable.
  virtual bool Test() = 0;

 protected:
  ~IEqTest() = default;
};

class CEqSystem {
 public:
  // A solve succeeds only when every equation's magnitude is below this.
  static constexpr double kTolerance = 0.01;

  CEqSystem();
  ~CEqSystem();
  CEqSystem(const CEqSystem&) = delete;
  CEqSystem& operator=(const CEqSystem&) = delete;

  // Drops every registration and hook.
  void Reset();
  void AddEquation(IEqFunction* equation);
  // A condition is satisfied while its value is not below -1e-10.
  void AddCondition(IEqFunction* condition);
  void AddUnknown(IEqUnknown* unknown);
  void SetOptimize(IEqFunction* objective);
  void SetKick(IEqKick* kick);
  void SetTest(IEqTest* test);

  // Newton's method from the unknowns' current values. True only when every equation ends
  // below kTolerance in magnitude; the unknowns hold the last point reached either way.
  // Equations and unknowns must be equally many.
  bool SimpleSolve();
  // Makes as many conditions active (equal to 0) as there are more unknowns than equations,
  // tries every such choice, and keeps the feasible solution with the largest objective.
  bool SolveAtCorners();

 private:
  struct SState;
  std::unique_ptr<SState> m_pState;
};

}  // namespace Analysis
