#pragma once
// Column and row vectors of doubles. Each object is a handle to a shared, reference-counted
// store: copies cost one count, and a shared store is copied only when it is about to be
// written (copy on write). Operands that do not fit give an empty result, never an error.
// Handles that share a store must stay on one thread.
#include <vector>

#include "analysis/shared_store.h"

namespace Analysis {

class CMatrix;
class CVector;
class CRVector;

// The shared store of CVector and CRVector.
class CVectorData {
 public:
  CVectorData() = default;
  // n zeros; a negative n throws std::length_error.
  explicit CVectorData(int n);

  int m_nRefs = 0;
  std::vector<double> m_elements;
};

// What CVector and CRVector share: the store and the element-wise arithmetic.
class CVectorHandle {
 public:
  // Raw elements for fast loops: null when empty. WritableData copies a shared store first.
  const double* Data() const;
  double* WritableData();
  // The store itself (null when empty), for handing it to the other vector class.
  CVectorData* GetData() const { return m_store.Get(); }

 protected:
  CVectorHandle() = default;
  explicit CVectorHandle(int n) : m_store(new CVectorData(n)) {}
  explicit CVectorHandle(CVectorData* data) : m_store(data) {}

  int Size() const;
  double Get(int i) const;
  double& Ref(int i);
  bool SameElements(const CVectorHandle& other) const;

  // New stores (null for an empty result).
  CVectorData* Scaled(double factor) const;
  CVectorData* Combined(const CVectorHandle& other, double sign) const;
  // In place; a mismatch empties this object.
  void ScaleInPlace(double factor);
  void CombineInPlace(const CVectorHandle& other, double sign);

 private:
  TSharedStore<CVectorData> m_store;
};

// The operators both vector classes have, returning their own class.
template <class TVector>
class TVectorArithmetic : public CVectorHandle {
 public:
  double operator[](int i) const { return Get(i); }
  // An empty vector hands out a scratch element whose writes are lost.
  double& operator[](int i) { return Ref(i); }
  bool operator==(const TVector& other) const { return SameElements(other); }

  TVector operator*(double factor) const { return TVector(Scaled(factor)); }
  TVector operator+(const TVector& other) const { return TVector(Combined(other, 1.0)); }
  TVector operator-(const TVector& other) const { return TVector(Combined(other, -1.0)); }
  TVector operator-() const { return TVector(Scaled(-1.0)); }
  TVector& operator*=(double factor) {
    ScaleInPlace(factor);
    return Self();
  }
  // A mismatch leaves this vector empty.
  TVector& operator+=(const TVector& other) {
    CombineInPlace(other, 1.0);
    return Self();
  }
  TVector& operator-=(const TVector& other) {
    CombineInPlace(other, -1.0);
    return Self();
  }

 protected:
  using CVectorHandle::CVectorHandle;

 private:
  TVector& Self() { return static_cast<TVector&>(*this); }
};

class CVector : public TVectorArithmetic<CVector> {
 public:
  CVector() = default;
  explicit CVector(int rows) : TVectorArithmetic(rows) {}
  explicit CVector(CVectorData* data) : TVectorArithmetic(data) {}

  int GetRows() const { return Size(); }
  CRVector Transpose() const;
  // One line "[ %10.3g ]" per element to the debug output.
  void Dump() const;

  using TVectorArithmetic::operator*;
  // Outer product: rows of this by columns of r; empty when either is.
  CMatrix operator*(const CRVector& r) const;
};

class CRVector : public TVectorArithmetic<CRVector> {
 public:
  CRVector() = default;
  explicit CRVector(int columns) : TVectorArithmetic(columns) {}
  explicit CRVector(CVectorData* data) : TVectorArithmetic(data) {}

  int GetColumns() const { return Size(); }
  CVector Transpose() const;
  // One line "[ %10.3g %10.3g ... ]" to the debug output.
  void Dump() const;

  using TVectorArithmetic::operator*;
  using TVectorArithmetic::operator*=;
  // Dot product in index order; 0.0 when this is empty or the sizes differ.
  double operator*(const CVector& v) const;
  // Row vector times matrix; empty unless the columns of this equal the rows of m.
  CRVector operator*(const CMatrix& m) const;
  CRVector& operator*=(const CMatrix& m);
};

}  // namespace Analysis
