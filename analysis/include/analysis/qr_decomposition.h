#pragma once
// QR decomposition by Householder reflections, keeping the transpose of Q explicitly
// (Qt A = R), with a rank-one update by plane rotations. Singularity is reported by
// IsSingular, never thrown.
#include "analysis/matrix.h"
#include "analysis/triangular.h"
#include "analysis/vector.h"

namespace Analysis {

class CQRDecomposition {
 public:
  CQRDecomposition() = default;
  CQRDecomposition(const CQRDecomposition& other) = default;
  CQRDecomposition& operator=(const CQRDecomposition& other) = default;
  ~CQRDecomposition() = default;

  // Decomposes the square matrix a. A matrix that is not square leaves R and Qt empty and
  // the decomposition singular.
  void Decompose(CMatrix a);
  // Replace b by the solution of A x = b, or of R x = b. Test IsSingular first; a b of
  // another size becomes empty.
  void SolveA(CVector& b) const;
  void SolveR(CVector& b) const;
  // Makes this the decomposition of A + u v' (u and v of the matrix's size).
  void Update(CVector u, CVector v);

  const CUpperMatrix& GetR() const { return m_R; }
  const CMatrix& GetQt() const { return m_Qt; }
  bool IsSingular() const { return m_bSingular; }

 private:
  // Plane rotation of rows i and i + 1 of m and of the transposed Q, from a and b.
  void Rotate(CMatrix& m, int i, double a, double b);

  bool m_bSingular = true;
  CUpperMatrix m_R;
  CMatrix m_Qt;
};

}  // namespace Analysis
