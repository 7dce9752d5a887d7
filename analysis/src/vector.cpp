#include "analysis/vector.h"

#include <cstddef>
#include <string>

#include "analysis/debug_output.h"
#include "analysis/matrix.h"

namespace Analysis {

CVectorData::CVectorData(int n) : m_elements(static_cast<std::size_t>(n), 0.0) {}

CVectorHandle::CVectorHandle(int n) : m_pData(new CVectorData(n)) { m_pData->m_nRefs = 1; }

CVectorHandle::CVectorHandle(CVectorData* data) : m_pData(data) {
  if (m_pData) ++m_pData->m_nRefs;
}

CVectorHandle::CVectorHandle(const CVectorHandle& other) : CVectorHandle(other.m_pData) {}

CVectorHandle::~CVectorHandle() { Release(); }

void CVectorHandle::Assign(const CVectorHandle& other) {
  if (other.m_pData == m_pData) return;
  if (other.m_pData) ++other.m_pData->m_nRefs;
  Release();
  m_pData = other.m_pData;
}

void CVectorHandle::Release() {
  if (m_pData && --m_pData->m_nRefs <= 0) delete m_pData;
  m_pData = nullptr;
}

void CVectorHandle::MakeEmpty() { Release(); }

void CVectorHandle::PrepareChange() {
  if (!m_pData || m_pData->m_nRefs <= 1) return;
  auto* copy = new CVectorData;
  copy->m_elements = m_pData->m_elements;
  --m_pData->m_nRefs;
  m_pData = copy;
  m_pData->m_nRefs = 1;
}

const double* CVectorHandle::Data() const { return m_pData ? m_pData->m_elements.data() : nullptr; }

double* CVectorHandle::WritableData() {
  PrepareChange();
  return m_pData ? m_pData->m_elements.data() : nullptr;
}

int CVectorHandle::Size() const { return m_pData ? static_cast<int>(m_pData->m_elements.size()) : 0; }

double CVectorHandle::Get(int i) const { return m_pData ? m_pData->m_elements[static_cast<std::size_t>(i)] : 0.0; }

double& CVectorHandle::Ref(int i) {
  // Writes to an empty vector land here and are lost; one per thread, so they never race.
  thread_local double dummy;
  if (!m_pData) return dummy = 0.0;
  PrepareChange();
  return m_pData->m_elements[static_cast<std::size_t>(i)];
}

bool CVectorHandle::SameElements(const CVectorHandle& other) const {
  if (m_pData == other.m_pData) return true;
  if (!m_pData || !other.m_pData) return false;
  return m_pData->m_elements == other.m_pData->m_elements;
}

CVectorData* CVectorHandle::Scaled(double factor) const {
  if (!m_pData) return nullptr;
  auto* result = new CVectorData;
  result->m_elements.reserve(m_pData->m_elements.size());
  for (double e : m_pData->m_elements) result->m_elements.push_back(e * factor);
  return result;
}

CVectorData* CVectorHandle::Combined(const CVectorHandle& other, double sign) const {
  if (!m_pData || Size() != other.Size()) return nullptr;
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
  if (!m_pData || Size() != other.Size()) {
    Release();
    return;
  }
  // Keep the operand's store alive even if it is this one.
  const CVectorHandle keep(other);
  double* a = WritableData();
  const double* b = keep.Data();
  for (int i = 0, n = Size(); i < n; ++i) a[i] += sign * b[i];
}

// ---- CVector

CRVector CVector::Transpose() const { return CRVector(GetData()); }

void CVector::Dump() const {
  for (int i = 0; i < GetRows(); ++i) DebugOutput(("[ " + FormatGeneral((*this)[i], 10, 3) + " ]\n").c_str());
}

CVector& CVector::operator*=(double factor) {
  ScaleInPlace(factor);
  return *this;
}

CVector& CVector::operator+=(const CVector& other) {
  CombineInPlace(other, 1.0);
  return *this;
}

CVector& CVector::operator-=(const CVector& other) {
  CombineInPlace(other, -1.0);
  return *this;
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

CRVector& CRVector::operator*=(double factor) {
  ScaleInPlace(factor);
  return *this;
}

CRVector& CRVector::operator+=(const CRVector& other) {
  CombineInPlace(other, 1.0);
  return *this;
}

CRVector& CRVector::operator-=(const CRVector& other) {
  CombineInPlace(other, -1.0);
  return *this;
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
