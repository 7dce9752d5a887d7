#pragma once
// Dense matrices of doubles, made of CRVector rows, with the same shared-store handles and
// copy on write as the vectors: writing one element of a shared matrix copies the list of
// rows and that one row. Operands that do not fit give an empty result; only the inversion
// throws (CAnalysisException "Singular Matrix.").
#include <vector>

#include "analysis/shared_store.h"
#include "analysis/vector.h"

namespace Analysis {

class CUpperMatrix;
class CLowerMatrix;

// The shared store of CMatrix: one row object per row, owned here.
class CMatrixData {
 public:
  CMatrixData() = default;
  CMatrixData(int rows, int columns);

  int m_nRefs = 0;
  std::vector<CRVector> m_rows;
};

class CMatrix {
 public:
  CMatrix() = default;
  CMatrix(int rows, int columns) : m_store(new CMatrixData(rows, columns)) {}
  explicit CMatrix(CMatrixData* data) : m_store(data) {}

  static CMatrix Identity(int n);

  bool operator==(const CMatrix& other) const;
  int GetRows() const;
  // The column count of row 0; 0 without rows.
  int GetColumns() const;
  // True when every row has GetColumns elements (a caller may have assigned a row of
  // another length); the arithmetic treats a ragged matrix as not fitting.
  bool HasRegularRows() const;

  const CRVector& operator[](int row) const;
  CRVector& operator[](int row);

  CMatrix operator*(const CMatrix& b) const;
  CVector operator*(const CVector& v) const;
  CMatrix operator*(double factor) const;
  CMatrix operator*(const CUpperMatrix& u) const;
  CMatrix operator*(const CLowerMatrix& l) const;
  CMatrix& operator*=(double factor);
  CMatrix& operator*=(const CMatrix& b);
  CMatrix operator+(const CMatrix& b) const;
  CMatrix operator-(const CMatrix& b) const;
  CMatrix& operator+=(const CMatrix& b);
  CMatrix& operator-=(const CMatrix& b);
  CMatrix operator-() const;

  // Gauss-Jordan elimination with full pivoting; this matrix is not changed. Empty when the
  // matrix has no rows or is not square; throws "Singular Matrix." on a vanishing pivot.
  CMatrix Inverse() const;
  // this = the inverse; on a throw this object is unchanged.
  CMatrix& InverseEq();
  CMatrix Transpose() const;
  CMatrix& TransposeEq();

  // 0.0 when the matrix has no rows or is not square.
  double Determinant() const;
  // Determinant without row i and column j; the minor of a 1 by 1 matrix is 1.0.
  double Minor(int i, int j) const;
  double Cofactor(int i, int j) const;

  void Dump() const;

  // Has rows, as many columns as rows, and every row of that length.
  bool IsSquare() const { return GetRows() > 0 && GetRows() == GetColumns() && HasRegularRows(); }
  CMatrixData* GetData() const { return m_store.Get(); }

 private:
  CMatrixData* Combined(const CMatrix& b, double sign) const;
  CMatrix& CombineInPlace(const CMatrix& b, double sign);
  bool SameShape(const CMatrix& b) const;
  std::vector<CRVector>& WritableRows();

  TSharedStore<CMatrixData> m_store;
};

}  // namespace Analysis
