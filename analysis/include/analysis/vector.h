#pragma once
// Column and row vectors of doubles. Each object is a handle to a shared, reference-counted
// store: copies cost one count, and a shared store is copied only when it is about to be
// written (copy on write). Operands that do not fit give an empty result, never an error.
// Handles that share a store must stay on one thread.
#include <vector>

namespace Analysis {

class CMatrix;
class CVector;
class CRVector;

// The shared store of CVector and CRVector. A new store has count 0; each handle adds 1.
class CVectorData {
 public:
  CVectorData() = default;
  // n zeros; a negative n throws std::length_error.
  explicit CVectorData(int n);

  int m_nRefs = 0;
  std::vector<double> m_elements;
};

// What CVector and CRVector share: the store handling and the element-wise arithmetic.
class CVectorHandle {
 public:
  // Raw elements for fast loops: null when empty. WritableData copies a shared store first.
  const double* Data() const;
  double* WritableData();
  // The store itself (null when empty), for handing it to the other vector class.
  CVectorData* GetData() const { return m_pData; }

 protected:
  CVectorHandle() = default;
  explicit CVectorHandle(int n);
  explicit CVectorHandle(CVectorData* data);
  CVectorHandle(const CVectorHandle& other);
  ~CVectorHandle();
  void Assign(const CVectorHandle& other);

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
  void MakeEmpty();

 private:
  void PrepareChange();
  void Release();

  CVectorData* m_pData = nullptr;
};

class CVector : public CVectorHandle {
 public:
  CVector() = default;
  explicit CVector(int rows) : CVectorHandle(rows) {}
  explicit CVector(CVectorData* data) : CVectorHandle(data) {}
  CVector(const CVector& other) = default;
  CVector& operator=(const CVector& other) {
    Assign(other);
    return *this;
  }
  ~CVector() = default;

  int GetRows() const { return Size(); }
  double operator[](int i) const { return Get(i); }
  double& operator[](int i) { return Ref(i); }
  bool operator==(const CVector& other) const { return SameElements(other); }

  CRVector Transpose() const;
  void Dump() const;

  CVector operator*(double factor) const { return CVector(Scaled(factor)); }
  CVector& operator*=(double factor);
  CVector operator+(const CVector& other) const { return CVector(Combined(other, 1.0)); }
  CVector operator-(const CVector& other) const { return CVector(Combined(other, -1.0)); }
  CVector& operator+=(const CVector& other);
  CVector& operator-=(const CVector& other);
  CVector operator-() const { return CVector(Scaled(-1.0)); }
  // Outer product: rows of this by columns of r.
  CMatrix operator*(const CRVector& r) const;
};

class CRVector : public CVectorHandle {
 public:
  CRVector() = default;
  explicit CRVector(int columns) : CVectorHandle(columns) {}
  explicit CRVector(CVectorData* data) : CVectorHandle(data) {}
  CRVector(const CRVector& other) = default;
  CRVector& operator=(const CRVector& other) {
    Assign(other);
    return *this;
  }
  ~CRVector() = default;

  int GetColumns() const { return Size(); }
  double operator[](int i) const { return Get(i); }
  double& operator[](int i) { return Ref(i); }
  bool operator==(const CRVector& other) const { return SameElements(other); }

  CVector Transpose() const;
  void Dump() const;

  CRVector operator*(double factor) const { return CRVector(Scaled(factor)); }
  CRVector& operator*=(double factor);
  CRVector operator+(const CRVector& other) const { return CRVector(Combined(other, 1.0)); }
  CRVector operator-(const CRVector& other) const { return CRVector(Combined(other, -1.0)); }
  CRVector& operator+=(const CRVector& other);
  CRVector& operator-=(const CRVector& other);
  CRVector operator-() const { return CRVector(Scaled(-1.0)); }
  // Dot product in index order; 0.0 when this is empty or the sizes differ.
  double operator*(const CVector& v) const;
  // Row vector times matrix; empty unless the columns of this equal the rows of m.
  CRVector operator*(const CMatrix& m) const;
  CRVector& operator*=(const CMatrix& m);
};

}  // namespace Analysis
