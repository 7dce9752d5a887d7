#pragma once
// Brent's method (bisection with secant steps and inverse quadratic interpolation) for a zero
// of a real function inside a bracket. The caller brackets the root; no bracket is searched.

namespace Analysis {

// A real function of one real variable, implemented by the caller.
class CRealFunction {
 public:
  virtual double Evaluate(double x) = 0;

 protected:
  ~CRealFunction() = default;
};

// Finds a zero of f between x1 and x2 (either order) to within tolerance.
// Returns true and writes the zero to root when one was found. Returns false, and leaves
// root unwritten, when f(x1) and f(x2) have the same sign or 100 iterations do not converge:
// rely on the return value, not on root. A null f answers false. At most 102 evaluations; an exception thrown by
// Evaluate passes to the caller.
bool FindZero_Brent(CRealFunction* f, double x1, double x2, double tolerance, double& root);

}  // namespace Analysis
