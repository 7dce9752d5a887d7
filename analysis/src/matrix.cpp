#include "analysis/matrix.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "analysis/exception.h"

namespace Analysis {

namespace {

// Above this order the cofactor expansion (factorial cost) gives way to elimination.
constexpr int kLargestExpandedOrder = 6;

// Laplace expansion along the last of the first m rows, over the first m column positions.
// The column list is permuted on the way and restored before returning.
double ExpandMinor(const std::vector<const double*>& rows, std::vector<int>& columns, int m) {
  if (m == 0) return 1.0;
  if (m == 1) return rows[0][columns[0]];
  const double* last = rows[static_cast<std::size_t>(m - 1)];
  const auto back = static_cast<std::size_t>(m - 1);
  double sum = 0.0;
  double sign = 1.0;
  for (int j = m - 1; j >= 0; --j) {
    if (j != m - 1) std::swap(columns[static_cast<std::size_t>(j)], columns[back]);
    sum += sign * last[columns[back]] * ExpandMinor(rows, columns, m - 1);
    sign = -sign;
  }
  const int first = columns[back];
  for (std::size_t k = back; k > 0; --k) columns[k] = columns[k - 1];
  columns[0] = first;
  return sum;
}

// Gaussian elimination with partial pivoting on copies of the rows.
double EliminatedDeterminant(const std::vector<const double*>& rows, const std::vector<int>& columns) {
  const std::size_t n = rows.size();
  std::vector<std::vector<double>> a(n, std::vector<double>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) a[i][j] = rows[i][columns[j]];
  double det = 1.0;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < n; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[pivot][k])) pivot = i;
    if (a[pivot][k] == 0.0) return 0.0;
    if (pivot != k) {
      std::swap(a[pivot], a[k]);
      det = -det;
    }
    det *= a[k][k];
    for (std::size_t i = k + 1; i < n; ++i) {
      const double f = a[i][k] / a[k][k];
      for (std::size_t j = k + 1; j < n; ++j) a[i][j] -= f * a[k][j];
    }
  }
  return det;
}

double DeterminantOf(const std::vector<const double*>& rows, std::vector<int>& columns) {
  const int m = static_cast<int>(rows.size());
  return m <= kLargestExpandedOrder ? ExpandMinor(rows, columns, m) : EliminatedDeterminant(rows, columns);
}

}  // namespace

CMatrixData::CMatrixData(int rows, int columns) {
  m_rows.reserve(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) m_rows.emplace_back(columns);
}

std::vector<CRVector>& CMatrix::WritableRows() {
  m_store.PrepareChange();
  return GetData()->m_rows;
}

CMatrix CMatrix::Identity(int n) {
  CMatrix result(n, n);
  for (int i = 0; i < n; ++i) result[i][i] = 1.0;
  return result;
}

int CMatrix::GetRows() const { return GetData() ? static_cast<int>(GetData()->m_rows.size()) : 0; }

int CMatrix::GetColumns() const { return GetRows() > 0 ? GetData()->m_rows[0].GetColumns() : 0; }

bool CMatrix::HasRegularRows() const {
  const int columns = GetColumns();
  for (int i = 1; i < GetRows(); ++i)
    if (GetData()->m_rows[static_cast<std::size_t>(i)].GetColumns() != columns) return false;
  return true;
}

bool CMatrix::SameShape(const CMatrix& b) const {
  return GetData() && GetRows() == b.GetRows() && GetColumns() == b.GetColumns() && HasRegularRows() &&
         b.HasRegularRows();
}

bool CMatrix::operator==(const CMatrix& other) const {
  if (GetData() == other.GetData()) return true;
  if (!GetData() || !other.GetData()) return false;
  if (GetRows() != other.GetRows() || GetColumns() != other.GetColumns()) return false;
  for (int i = 0; i < GetRows(); ++i)
    if (!((*this)[i] == other[i])) return false;
  return true;
}

const CRVector& CMatrix::operator[](int row) const {
  static const CRVector empty;
  return GetData() ? GetData()->m_rows[static_cast<std::size_t>(row)] : empty;
}

CRVector& CMatrix::operator[](int row) {
  // Whatever a caller assigns to a row of an empty matrix is dropped at the next access.
  thread_local CRVector empty;
  if (!GetData()) return empty = CRVector();
  return WritableRows()[static_cast<std::size_t>(row)];
}

CMatrix CMatrix::operator*(const CMatrix& b) const {
  if (!GetData() || GetColumns() != b.GetRows() || !HasRegularRows() || !b.HasRegularRows()) return CMatrix();
  const int rows = GetRows();
  const int inner = GetColumns();
  const int columns = b.GetColumns();
  CMatrix result(rows, columns);
  for (int i = 0; i < rows; ++i) {
    double* out = result[i].WritableData();
    const double* a = (*this)[i].Data();
    for (int j = 0; j < inner; ++j) {
      const double* brow = b[j].Data();
      for (int k = 0; k < columns; ++k) out[k] += a[j] * brow[k];
    }
  }
  return result;
}

CVector CMatrix::operator*(const CVector& v) const {
  if (!GetData() || GetColumns() != v.GetRows() || !HasRegularRows()) return CVector();
  CVector result(GetRows());
  double* out = result.WritableData();
  for (int i = 0; i < GetRows(); ++i) out[i] = (*this)[i] * v;
  return result;
}

CMatrix CMatrix::operator*(double factor) const {
  if (!GetData()) return CMatrix();
  auto* data = new CMatrixData;
  data->m_rows.reserve(GetData()->m_rows.size());
  for (const CRVector& row : GetData()->m_rows) data->m_rows.push_back(row * factor);
  return CMatrix(data);
}

CMatrix& CMatrix::operator*=(double factor) {
  if (!GetData()) return *this;
  for (CRVector& row : WritableRows()) row *= factor;
  return *this;
}

CMatrix& CMatrix::operator*=(const CMatrix& b) { return *this = *this * b; }

CMatrixData* CMatrix::Combined(const CMatrix& b, double sign) const {
  if (!SameShape(b)) return nullptr;
  auto* data = new CMatrixData;
  data->m_rows.reserve(GetData()->m_rows.size());
  for (int i = 0; i < GetRows(); ++i) data->m_rows.push_back(sign > 0.0 ? (*this)[i] + b[i] : (*this)[i] - b[i]);
  return data;
}

CMatrix CMatrix::operator+(const CMatrix& b) const { return CMatrix(Combined(b, 1.0)); }

CMatrix CMatrix::operator-(const CMatrix& b) const { return CMatrix(Combined(b, -1.0)); }

CMatrix& CMatrix::CombineInPlace(const CMatrix& b, double sign) {
  if (!SameShape(b)) {
    m_store.Reset(nullptr);
    return *this;
  }
  const CMatrix keep(b);
  std::vector<CRVector>& rows = WritableRows();
  for (int i = 0; i < GetRows(); ++i) {
    if (sign > 0.0)
      rows[static_cast<std::size_t>(i)] += keep[i];
    else
      rows[static_cast<std::size_t>(i)] -= keep[i];
  }
  return *this;
}

CMatrix& CMatrix::operator+=(const CMatrix& b) { return CombineInPlace(b, 1.0); }

CMatrix& CMatrix::operator-=(const CMatrix& b) { return CombineInPlace(b, -1.0); }

CMatrix CMatrix::operator-() const { return *this * -1.0; }

CMatrix CMatrix::Inverse() const {
  if (!IsSquare()) return CMatrix();
  const int n = GetRows();
  CMatrix a(*this);
  std::vector<CRVector>& rows = a.WritableRows();
  std::vector<int> used(static_cast<std::size_t>(n), 0);
  std::vector<int> pivotRow(static_cast<std::size_t>(n), 0);
  std::vector<int> pivotColumn(static_cast<std::size_t>(n), 0);
  double threshold = 0.0;
  for (int s = 0; s < n; ++s) {
    double largest = 0.0;
    int r = -1;
    int c = -1;
    for (int j = 0; j < n; ++j) {
      if (used[static_cast<std::size_t>(j)] == 1) continue;
      const double* row = rows[static_cast<std::size_t>(j)].Data();
      for (int k = 0; k < n; ++k) {
        const int count = used[static_cast<std::size_t>(k)];
        if (count == 0) {
          if (std::fabs(row[k]) >= largest) {
            largest = std::fabs(row[k]);
            r = j;
            c = k;
          }
        } else if (count > 1) {
          AnalysisThrowException(kErrorSingularMatrix);
        }
      }
    }
    if (c < 0) AnalysisThrowException(kErrorSingularMatrix);  // nothing but not-a-number left
    ++used[static_cast<std::size_t>(c)];
    if (r != c) std::swap(rows[static_cast<std::size_t>(r)], rows[static_cast<std::size_t>(c)]);
    pivotRow[static_cast<std::size_t>(s)] = r;
    pivotColumn[static_cast<std::size_t>(s)] = c;
    double* pivot = rows[static_cast<std::size_t>(c)].WritableData();
    if (threshold >= std::fabs(pivot[c])) AnalysisThrowException(kErrorSingularMatrix);
    threshold = std::fabs(pivot[c]) * 1e-15;
    const double p = 1.0 / pivot[c];
    pivot[c] = 1.0;
    for (int k = 0; k < n; ++k) pivot[k] *= p;
    for (int l = 0; l < n; ++l) {
      if (l == c) continue;
      double* row = rows[static_cast<std::size_t>(l)].WritableData();
      const double d = row[c];
      row[c] = 0.0;
      for (int k = 0; k < n; ++k) row[k] -= d * pivot[k];
    }
  }
  for (int s = n - 1; s >= 0; --s) {
    const int r = pivotRow[static_cast<std::size_t>(s)];
    const int c = pivotColumn[static_cast<std::size_t>(s)];
    if (r == c) continue;
    for (CRVector& row : rows) {
      double* e = row.WritableData();
      std::swap(e[r], e[c]);
    }
  }
  return a;
}

CMatrix& CMatrix::InverseEq() {
  if (!IsSquare()) {
    m_store.Reset(nullptr);
    return *this;
  }
  return *this = Inverse();
}

CMatrix CMatrix::Transpose() const {
  if (!GetData() || !HasRegularRows()) return CMatrix();
  const int rows = GetRows();
  const int columns = GetColumns();
  CMatrix result(columns, rows);
  std::vector<CRVector>& out = result.WritableRows();
  for (int i = 0; i < rows; ++i) {
    const double* row = (*this)[i].Data();
    for (int j = 0; j < columns; ++j) out[static_cast<std::size_t>(j)].WritableData()[i] = row[j];
  }
  return result;
}

CMatrix& CMatrix::TransposeEq() { return *this = Transpose(); }

double CMatrix::Determinant() const {
  if (!IsSquare()) return 0.0;
  std::vector<const double*> rows;
  std::vector<int> columns;
  for (int i = 0; i < GetRows(); ++i) {
    rows.push_back((*this)[i].Data());
    columns.push_back(i);
  }
  return DeterminantOf(rows, columns);
}

double CMatrix::Minor(int i, int j) const {
  const int n = GetRows();
  if (!IsSquare() || i < 0 || i >= n || j < 0 || j >= n) return 0.0;
  std::vector<const double*> rows;
  std::vector<int> columns;
  for (int k = 0; k < n; ++k) {
    if (k != i) rows.push_back((*this)[k].Data());
    if (k != j) columns.push_back(k);
  }
  return DeterminantOf(rows, columns);
}

double CMatrix::Cofactor(int i, int j) const {
  const double minor = Minor(i, j);
  return (i + j) % 2 != 0 ? -minor : minor;
}

void CMatrix::Dump() const {
  for (int i = 0; i < GetRows(); ++i) (*this)[i].Dump();
}

}  // namespace Analysis
