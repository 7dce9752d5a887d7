#pragma once
// Square triangular matrices in packed storage. Both classes share one store layout, the
// packed upper triangle row after row; a lower matrix is stored as the upper triangle of its
// transpose, so Transpose hands the same store to the other class without copying. Copies
// share the store until one is written (copy on write), as for CVector.
#include <vector>

#include "analysis/matrix.h"
#include "analysis/shared_store.h"
#include "analysis/vector.h"

namespace Analysis {

class CTriangularMatrixData {
 public:
  // Size n, all n (n + 1) / 2 elements 0.0.
  explicit CTriangularMatrixData(int n);

  // Position of the upper element (i, j), j not below i.
  static int Index(int n, int i, int j) { return i * n - i * (i - 1) / 2 + (j - i); }

  int m_nRefs = 0;
  int m_nSize = 0;
  std::vector<double> m_elements;
};

// The store handling both triangular classes share.
class CTriangularHandle {
 public:
  int GetSize() const;
  CTriangularMatrixData* GetData() const { return m_store.Get(); }

 protected:
  CTriangularHandle() = default;
  explicit CTriangularHandle(int n) : m_store(new CTriangularMatrixData(n)) {}
  explicit CTriangularHandle(CTriangularMatrixData* data) : m_store(data) {}
  bool SameElements(const CTriangularHandle& other) const;

  // Element (i, j) of the packed upper triangle, j not below i.
  double Stored(int i, int j) const;
  double& StoredRef(int i, int j);

 private:
  TSharedStore<CTriangularMatrixData> m_store;
};

// Row i of a triangular matrix: m[i][j] is m.GetElement(i, j), by reference or by value.
template <class TMatrix, class TElement>
class TTriangularRow {
 public:
  TTriangularRow(TMatrix* matrix, int row) : m_pMatrix(matrix), m_nRow(row) {}
  TElement operator[](int j) const { return m_pMatrix->GetElement(m_nRow, j); }

 private:
  TMatrix* m_pMatrix;
  int m_nRow;
};

class CLowerMatrix;

class CUpperMatrix : public CTriangularHandle {
 public:
  using Row = TTriangularRow<CUpperMatrix, double&>;
  using ConstRow = TTriangularRow<const CUpperMatrix, double>;

  CUpperMatrix() = default;
  explicit CUpperMatrix(int n) : CTriangularHandle(n) {}
  explicit CUpperMatrix(CTriangularMatrixData* data) : CTriangularHandle(data) {}

  static CUpperMatrix Identity(int n);
  bool operator==(const CUpperMatrix& other) const { return SameElements(other); }

  // Element (i, j) for j at or right of the diagonal.
  double GetElement(int i, int j) const { return Stored(i, j); }
  double& GetElement(int i, int j) { return StoredRef(i, j); }
  ConstRow operator[](int i) const { return ConstRow(this, i); }
  Row operator[](int i) { return Row(this, i); }

  // Empty when the matrix is empty or v's rows differ from the size.
  CVector operator*(const CVector& v) const;
  CLowerMatrix Transpose() const;
  CMatrix ToMatrix() const;
  // Takes the upper triangle of the square matrix m.
  void FromMatrix(const CMatrix& m);
  // Solves U x = b in place; a b of another size than the matrix becomes empty.
  void BackSubstitute(CVector& b) const;
  void Dump() const;
};

class CLowerMatrix : public CTriangularHandle {
 public:
  using Row = TTriangularRow<CLowerMatrix, double&>;
  using ConstRow = TTriangularRow<const CLowerMatrix, double>;

  CLowerMatrix() = default;
  explicit CLowerMatrix(int n) : CTriangularHandle(n) {}
  explicit CLowerMatrix(CTriangularMatrixData* data) : CTriangularHandle(data) {}

  static CLowerMatrix Identity(int n);
  bool operator==(const CLowerMatrix& other) const { return SameElements(other); }

  // Element (i, j) for j at or left of the diagonal.
  double GetElement(int i, int j) const { return Stored(j, i); }
  double& GetElement(int i, int j) { return StoredRef(j, i); }
  ConstRow operator[](int i) const { return ConstRow(this, i); }
  Row operator[](int i) { return Row(this, i); }

  CVector operator*(const CVector& v) const;
  // L times U; empty unless both hold stores of equal size.
  CMatrix operator*(const CUpperMatrix& u) const;
  CUpperMatrix Transpose() const;
  // Solves L x = b in place, skipping leading zeros of b; a b of another size becomes empty.
  void ForwardSubstitute(CVector& b) const;
  void Dump() const;
};

}  // namespace Analysis
