#include "analysis/vector.h"

#include <cstddef>
#include <string>

#include "analysis/debug_output.h"
#include "analysis/matrix.h"

namespace Analysis {

CVectorData::CVectorData(int n) : m_elements(static_cast<std::size_t>(n), 0.0) {}

const double* CVectorHandle::Data() const { return GetData() ? GetData()->m_elements.data() : nullptr; }

double* CVectorHandle::WritableData() {
  m_store.PrepareChange();
  return GetData() ? GetData()->m_elements.data() : nullptr;
}

int CVectorHandle::Size() const { return GetData() ? static_cast<int>(GetData()->m_elements.size()) : 0; }

double CVectorHandle::Get(int i) const { return GetData() ? GetData()->m_elements[static_cast<std::size_t>(i)] : 0.0; }

double& CVectorHandle::Ref(int i) {
  // Writes to an empty vector land here and are lost; one per thread, so they never race.
  thread_local double dummy;
  if (!GetData()) return dummy = 0.0;
  return WritableData()[i];
}

bool CVectorHandle::SameElements(const CVectorHandle& other) const {
  if (GetData() == other.GetData()) return true;
  if (!GetData() || !other.GetData()) return false;
  return GetData()->m_elements == other.GetData()->m_elements;
}

CVectorData* CVectorHandle::Scaled(double factor) const {
  if (!GetData()) return nullptr;
  auto* result = new CVectorData;
  result->m_elements.reserve(GetData()->m_elements.size());
  for (double e : GetData()->m_elements) result->m_elements.push_back(e * factor);
  return result;
}

CVectorData* CVectorHandle::Combined(const CVectorHandle& other, double sign) const {
  if (!GetData() || Size() != other.Size()) return nullptr;
  const int n = Size();
  auto* result = new CVectorData(n);
  const double* a = Data();
  const double* b = other.Data();
  for (int i = 0; i < n; ++i) result->m_elements[static_cast<std::size_t>(i)] = a[i] + sign * b[i];
  return result;
}

void CVectorHandle::ScaleInPlace(double factor) {
  double* a = WritableData();
  for (int i = 0, n = Size(); i < n; ++i) a[i] *= factor;
}

void CVectorHandle::CombineInPlace(const CVectorHandle& other, double sign) {
  if (!GetData() || Size() != other.Size()) {
    m_store.Reset(nullptr);
    return;
  }
  // Keep the operand's store alive and unchanged even if it is this one.
  const TSharedStore<CVectorData> keep(other.GetData());
  double* a = WritableData();
  const double* b = keep.Get()->m_elements.data();
  for (int i = 0, n = Size(); i < n; ++i) a[i] += sign * b[i];
}

// ---- CVector

CRVector CVector::Transpose() const { return CRVector(GetData()); }

void CVector::Dump() const {
  for (int i = 0; i < GetRows(); ++i) DebugOutput(("[ " + FormatGeneral((*this)[i], 10, 3) + " ]\n").c_str());
}

CMatrix CVector::operator*(const CRVector& r) const {
  const int rows = GetRows();
  const int columns = r.GetColumns();
  if (rows == 0 || columns == 0) return CMatrix();
  CMatrix result(rows, columns);
  const double* left = Data();
  const double* right = r.Data();
  for (int i = 0; i < rows; ++i) {
    double* out = result[i].WritableData();
    for (int j = 0; j < columns; ++j) out[j] = left[i] * right[j];
  }
  return result;
}

// ---- CRVector

CVector CRVector::Transpose() const { return CVector(GetData()); }

void CRVector::Dump() const {
  std::string line = "[ ";
  for (int i = 0; i < GetColumns(); ++i) line += FormatGeneral((*this)[i], 10, 3) + " ";
  line += "]\n";
  DebugOutput(line.c_str());
}

double CRVector::operator*(const CVector& v) const {
  const int n = GetColumns();
  if (n == 0 || n != v.GetRows()) return 0.0;
  const double* a = Data();
  const double* b = v.Data();
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += a[i] * b[i];
  return sum;
}

CRVector CRVector::operator*(const CMatrix& m) const {
  if (!GetData() || GetColumns() != m.GetRows() || !m.HasRegularRows()) return CRVector();
  const int columns = m.GetColumns();
  CRVector result(columns);
  double* out = result.WritableData();
  const double* a = Data();
  for (int i = 0; i < GetColumns(); ++i) {
    const double* row = m[i].Data();
    for (int j = 0; j < columns; ++j) out[j] += a[i] * row[j];
  }
  return result;
}

CRVector& CRVector::operator*=(const CMatrix& m) { return *this = *this * m; }

}  // namespace Analysis
