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

// A right-hand side of another size than the matrix is emptied, not overrun.
bool FitsSize(CVector& b, int n) {
  if (b.GetRows() == n) return true;
  b = CVector();
  return false;
}

}  // namespace

CTriangularMatrixData::CTriangularMatrixData(int n) : m_nSize(n), m_elements(PackedSize(n), 0.0) {}

int CTriangularHandle::GetSize() const { return GetData() ? GetData()->m_nSize : 0; }

bool CTriangularHandle::SameElements(const CTriangularHandle& other) const {
  if (GetData() == other.GetData()) return true;
  if (!GetData() || !other.GetData()) return false;
  return GetData()->m_elements == other.GetData()->m_elements;
}

double CTriangularHandle::Stored(int i, int j) const {
  const CTriangularMatrixData* data = GetData();
  if (!data) return 0.0;
  return data->m_elements[static_cast<std::size_t>(CTriangularMatrixData::Index(data->m_nSize, i, j))];
}

double& CTriangularHandle::StoredRef(int i, int j) {
  thread_local double dummy;
  if (!GetData()) return dummy = 0.0;
  m_store.PrepareChange();
  CTriangularMatrixData* data = GetData();
  return data->m_elements[static_cast<std::size_t>(CTriangularMatrixData::Index(data->m_nSize, i, j))];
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
  if (!FitsSize(b, n) || n == 0) return;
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
  if (!FitsSize(b, n) || n == 0) return;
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

namespace {

// m times the triangular t: element (i, k) sums m(i, j) t(j, k) over the stored part of t.
template <class TTriangular>
CMatrix TimesTriangular(const CMatrix& m, const TTriangular& t, bool upper) {
  const int n = t.GetSize();
  if (!t.GetData() || !m.IsSquare() || m.GetRows() != n) return CMatrix();
  CMatrix result(n, n);
  for (int i = 0; i < n; ++i) {
    const double* a = m[i].Data();
    double* out = result[i].WritableData();
    for (int j = 0; j < n; ++j)
      for (int k = upper ? j : 0; k <= (upper ? n - 1 : j); ++k) out[k] += a[j] * t.GetElement(j, k);
  }
  return result;
}

}  // namespace

CMatrix CMatrix::operator*(const CUpperMatrix& u) const { return TimesTriangular(*this, u, true); }

CMatrix CMatrix::operator*(const CLowerMatrix& l) const { return TimesTriangular(*this, l, false); }

}  // namespace Analysis
