#pragma once
// LU decomposition by Crout's method with implicit partial pivoting: P A = L U with a unit
// lower L.
#include <vector>

#include "analysis/matrix.h"
#include "analysis/triangular.h"
#include "analysis/vector.h"

namespace Analysis {

class CLUDecomposition {
 public:
  CLUDecomposition() = default;
  CLUDecomposition(const CLUDecomposition& other) = default;
  CLUDecomposition& operator=(const CLUDecomposition& other) = default;
  ~CLUDecomposition() = default;

  // Decomposes the square matrix a. A row of zeros, a zero pivot (rows that depend on each
  // other), or a matrix that is not square throws "Singular Matrix." and leaves L and U unchanged.
  void Decompose(CMatrix a);
  // Replaces b by the solution of A x = b. A b of another size than the decomposed matrix
  // becomes empty.
  void Solve(CVector& b) const;

  const CLowerMatrix& GetL() const { return m_L; }
  const CUpperMatrix& GetU() const { return m_U; }
  // +1.0 or -1.0: the parity of the row interchanges.
  double GetParity() const { return m_dParity; }
  // Row swapped with row j at step j.
  const std::vector<int>& GetPivots() const { return m_pivots; }

 private:
  CLowerMatrix m_L;
  CUpperMatrix m_U;
  double m_dParity = 1.0;
  std::vector<int> m_pivots;
};

}  // namespace Analysis
