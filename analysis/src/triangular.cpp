#include "analysis/triangular.h"

#include <cstddef>
#include <string>

#include "analysis/debug_output.h"

namespace Analysis {

namespace {

std::size_t PackedSize(int n) { return static_cast<std::size_t>(n) * static_cast<std::size_t>(n + 1) / 2; }

// One dump line: stored elements as "%10.3g ", the others as blanks of the same width.
std::string DumpLine(int n, int first, int last, const auto& element) {
  std::string line = "[ ";
  for (int j = 0; j < n; ++j) line += (j >= first && j <= last) ? FormatGeneral(element(j), 10, 3) + " " : "           ";
  return line + "]\n";
}

}  // namespace

CTriangularMatrixData::CTriangularMatrixData(int n) : m_nSize(n), m_elements(PackedSize(n), 0.0) {}

CTriangularHandle::CTriangularHandle(int n) : m_pData(new CTriangularMatrixData(n)) { m_pData->m_nRefs = 1; }

CTriangularHandle::CTriangularHandle(CTriangularMatrixData* data) : m_pData(data) {
  if (m_pData) ++m_pData->m_nRefs;
}

CTriangularHandle::CTriangularHandle(const CTriangularHandle& other) : CTriangularHandle(other.m_pData) {}

CTriangularHandle::~CTriangularHandle() { Release(); }

void CTriangularHandle::Assign(const CTriangularHandle& other) { Reset(other.m_pData); }

void CTriangularHandle::Reset(CTriangularMatrixData* data) {
  if (data == m_pData) return;
  if (data) ++data->m_nRefs;
  Release();
  m_pData = data;
}

void CTriangularHandle::Release() {
  if (m_pData && --m_pData->m_nRefs <= 0) delete m_pData;
  m_pData = nullptr;
}

void CTriangularHandle::PrepareChange() {
  if (!m_pData || m_pData->m_nRefs <= 1) return;
  auto* copy = new CTriangularMatrixData(0);
  copy->m_nSize = m_pData->m_nSize;
  copy->m_elements = m_pData->m_elements;
  --m_pData->m_nRefs;
  m_pData = copy;
  m_pData->m_nRefs = 1;
}

int CTriangularHandle::GetSize() const { return m_pData ? m_pData->m_nSize : 0; }

bool CTriangularHandle::SameElements(const CTriangularHandle& other) const {
  if (m_pData == other.m_pData) return true;
  if (!m_pData || !other.m_pData) return false;
  return m_pData->m_elements == other.m_pData->m_elements;
}

double CTriangularHandle::Stored(int i, int j) const {
  if (!m_pData) return 0.0;
  return m_pData->m_elements[static_cast<std::size_t>(CTriangularMatrixData::Index(m_pData->m_nSize, i, j))];
}

double& CTriangularHandle::StoredRef(int i, int j) {
  thread_local double dummy;
  if (!m_pData) return dummy = 0.0;
  PrepareChange();
  return m_pData->m_elements[static_cast<std::size_t>(CTriangularMatrixData::Index(m_pData->m_nSize, i, j))];
}

// ---- CUpperMatrix

CUpperMatrix CUpperMatrix::Identity(int n) {
  CUpperMatrix result(n);
  for (int i = 0; i < n; ++i) result.GetElement(i, i) = 1.0;
  return result;
}

CVector CUpperMatrix::operator*(const CVector& v) const {
  const int n = GetSize();
  if (!GetData() || v.GetRows() != n) return CVector();
  CVector result(n);
  for (int i = 0; i < n; ++i) {
    double sum = 0.0;
    for (int j = i; j < n; ++j) sum += GetElement(i, j) * v[j];
    result[i] = sum;
  }
  return result;
}

CLowerMatrix CUpperMatrix::Transpose() const { return CLowerMatrix(GetData()); }

CMatrix CUpperMatrix::ToMatrix() const {
  const int n = GetSize();
  CMatrix result(n, n);
  for (int i = 0; i < n; ++i) {
    double* row = result[i].WritableData();
    for (int j = i; j < n; ++j) row[j] = GetElement(i, j);
  }
  return result;
}

void CUpperMatrix::FromMatrix(const CMatrix& m) {
  const int n = m.GetRows();
  CUpperMatrix fresh(n);
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n && j < m[i].GetColumns(); ++j) fresh.GetElement(i, j) = m[i][j];
  *this = fresh;
}

void CUpperMatrix::BackSubstitute(CVector& b) const {
  const int n = GetSize();
  if (b.GetRows() != n) {
    b = CVector();
    return;
  }
  if (n == 0) return;
  double* x = b.WritableData();
  x[n - 1] /= GetElement(n - 1, n - 1);
  for (int i = n - 2; i >= 0; --i) {
    double sum = x[i];
    for (int j = i + 1; j < n; ++j) sum -= GetElement(i, j) * x[j];
    x[i] = sum / GetElement(i, i);
  }
}

void CUpperMatrix::Dump() const {
  const int n = GetSize();
  for (int i = 0; i < n; ++i) DebugOutput(DumpLine(n, i, n - 1, [&](int j) { return GetElement(i, j); }).c_str());
}

// ---- CLowerMatrix

CLowerMatrix CLowerMatrix::Identity(int n) { return CUpperMatrix::Identity(n).Transpose(); }

CVector CLowerMatrix::operator*(const CVector& v) const {
  const int n = GetSize();
  if (!GetData() || v.GetRows() != n) return CVector();
  CVector result(n);
  for (int i = 0; i < n; ++i) {
    double sum = 0.0;
    for (int j = 0; j <= i; ++j) sum += GetElement(i, j) * v[j];
    result[i] = sum;
  }
  return result;
}

CMatrix CLowerMatrix::operator*(const CUpperMatrix& u) const {
  const int n = GetSize();
  if (!GetData() || !u.GetData() || u.GetSize() != n) return CMatrix();
  CMatrix result(n, n);
  for (int i = 0; i < n; ++i) {
    double* out = result[i].WritableData();
    for (int j = 0; j <= i; ++j) {
      const double l = GetElement(i, j);
      for (int k = j; k < n; ++k) out[k] += l * u.GetElement(j, k);
    }
  }
  return result;
}

CUpperMatrix CLowerMatrix::Transpose() const { return CUpperMatrix(GetData()); }

void CLowerMatrix::ForwardSubstitute(CVector& b) const {
  const int n = GetSize();
  if (b.GetRows() != n) {
    b = CVector();
    return;
  }
  if (n == 0) return;
  double* x = b.WritableData();
  int firstNonZero = -1;
  for (int i = 0; i < n; ++i) {
    const double diagonal = GetElement(i, i);
    if (firstNonZero >= 0) {
      for (int j = firstNonZero; j < i; ++j) x[i] -= GetElement(i, j) * x[j];
      if (diagonal != 1.0) x[i] /= diagonal;
    } else if (x[i] != 0.0) {
      if (diagonal != 1.0) x[i] /= diagonal;
      firstNonZero = i;
    }
  }
}

void CLowerMatrix::Dump() const {
  const int n = GetSize();
  for (int i = 0; i < n; ++i) DebugOutput(DumpLine(n, 0, i, [&](int j) { return GetElement(i, j); }).c_str());
}

// ---- Products of a full matrix with a triangular one

CMatrix CMatrix::operator*(const CUpperMatrix& u) const {
  const int n = u.GetSize();
  if (!u.GetData() || !IsSquare() || GetRows() != n) return CMatrix();
  CMatrix result(n, n);
  for (int i = 0; i < n; ++i) {
    const double* a = (*this)[i].Data();
    double* out = result[i].WritableData();
    for (int j = 0; j < n; ++j)
      for (int k = j; k < n; ++k) out[k] += a[j] * u.GetElement(j, k);
  }
  return result;
}

CMatrix CMatrix::operator*(const CLowerMatrix& l) const {
  const int n = l.GetSize();
  if (!l.GetData() || !IsSquare() || GetRows() != n) return CMatrix();
  CMatrix result(n, n);
  for (int i = 0; i < n; ++i) {
    const double* a = (*this)[i].Data();
    double* out = result[i].WritableData();
    for (int j = 0; j < n; ++j)
      for (int k = 0; k <= j; ++k) out[k] += a[j] * l.GetElement(j, k);
  }
  return result;
}

}  // namespace Analysis
