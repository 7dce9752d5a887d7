#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/debug_output.h"
#include "analysis/lu_decomposition.h"
#include "analysis/matrix.h"
#include "analysis/qr_decomposition.h"
#include "analysis/triangular.h"
#include "caught_error.h"
#include "matrix_builders.h"

using namespace Analysis;
using AnalysisTest::CaughtAnalysisError;
using AnalysisTest::Column;
using AnalysisTest::Rows;

namespace {

double LargestDifference(const CMatrix& a, const CMatrix& b) {
  double largest = 0.0;
  for (int i = 0; i < a.GetRows(); ++i)
    for (int j = 0; j < a.GetColumns(); ++j) largest = std::fmax(largest, std::fabs(a[i][j] - b[i][j]));
  return largest;
}

// A fixed, well-mixed test matrix of order n (no structure a decomposition could exploit).
CMatrix Mixed(int n) {
  CMatrix m(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) m[i][j] = std::sin(1.0 + 3.0 * i + 7.0 * j * j) * (1.0 + i) + (i == j ? 0.5 : 0.0);
  return m;
}

// The rows of m in the order the pivots of an LU decomposition left them.
CMatrix Permuted(CMatrix m, const std::vector<int>& pivots) {
  for (std::size_t j = 0; j < pivots.size(); ++j) {
    const CRVector row = m[static_cast<int>(j)];
    m[static_cast<int>(j)] = m[pivots[j]];
    m[pivots[j]] = row;
  }
  return m;
}

bool IsOrthogonal(const CMatrix& q) {
  return LargestDifference(q * q.Transpose(), CMatrix::Identity(q.GetRows())) < 1e-13;
}

}  // namespace

TEST(TriangularMatrix, PackedStorageRowAfterRow) {
  EXPECT_EQ(CTriangularMatrixData::Index(3, 1, 1), 3);
  EXPECT_EQ(CTriangularMatrixData::Index(3, 2, 2), 5);
  EXPECT_EQ(CTriangularMatrixData::Index(3, 0, 2), 2);
  CUpperMatrix u(3);
  u[0][2] = 4.0;
  u[1][1] = 5.0;
  EXPECT_EQ(u.GetData()->m_elements, (std::vector<double>{0, 0, 4, 5, 0, 0}));
  EXPECT_EQ(u.GetSize(), 3);
  EXPECT_EQ(CUpperMatrix().GetSize(), 0);
}

TEST(TriangularMatrix, TransposeSharesTheStoreAndCopiesOnWrite) {
  CLowerMatrix l(3);
  l[2][0] = 5.0;
  CUpperMatrix u = l.Transpose();
  EXPECT_EQ(u.GetData(), l.GetData());
  EXPECT_EQ(u[0][2], 5.0);
  u[0][2] = 6.0;
  EXPECT_NE(u.GetData(), l.GetData());
  EXPECT_EQ(l[2][0], 5.0);
  const CUpperMatrix copy = u;
  EXPECT_TRUE(copy == u);
  EXPECT_FALSE(copy == CUpperMatrix(3));
}

TEST(TriangularMatrix, ProductsUseOnlyTheStoredTriangle) {
  CUpperMatrix u(2);
  u[0][0] = 1;
  u[0][1] = 2;
  u[1][1] = 3;
  CLowerMatrix l(2);
  l[0][0] = 4;
  l[1][0] = 5;
  l[1][1] = 6;
  EXPECT_EQ(u * Column({1, 1}), Column({3, 3}));
  EXPECT_EQ(l * Column({1, 1}), Column({4, 11}));
  EXPECT_EQ(LargestDifference(l * u, Rows({{4, 8}, {5, 28}})), 0.0);
  EXPECT_EQ(LargestDifference(Rows({{1, 1}, {1, 1}}) * u, Rows({{1, 5}, {1, 5}})), 0.0);
  EXPECT_EQ(LargestDifference(Rows({{1, 1}, {1, 1}}) * l, Rows({{9, 6}, {9, 6}})), 0.0);
  EXPECT_EQ(LargestDifference(u.ToMatrix(), Rows({{1, 2}, {0, 3}})), 0.0);
  EXPECT_EQ((u * Column({1, 1, 1})).GetRows(), 0);
  EXPECT_EQ((l * CUpperMatrix(3)).GetRows(), 0);
  EXPECT_EQ((CMatrix(2, 3) * u).GetRows(), 0);
  CUpperMatrix fromFull;
  fromFull.FromMatrix(Rows({{1, 2}, {9, 3}}));
  EXPECT_TRUE(fromFull == u);
  EXPECT_TRUE(CUpperMatrix::Identity(2).ToMatrix() == CMatrix::Identity(2));
  EXPECT_EQ(CLowerMatrix::Identity(3)[2][2], 1.0);
}

TEST(TriangularMatrix, SubstitutionsSolveInPlace) {
  CUpperMatrix u(2);
  u[0][0] = 2;
  u[0][1] = 1;
  u[1][1] = 4;
  CVector b = Column({5, 8});
  u.BackSubstitute(b);
  EXPECT_EQ(b, Column({1.5, 2}));
  CLowerMatrix l = CLowerMatrix::Identity(3);
  l[1][0] = 3;
  l[2][1] = 4;
  CVector leadingZeros = Column({0, 0, 2});
  l.ForwardSubstitute(leadingZeros);
  EXPECT_EQ(leadingZeros, Column({0, 0, 2}));
  CVector full = Column({1, 5, 10});
  l.ForwardSubstitute(full);
  EXPECT_EQ(full, Column({1, 2, 2}));
  CVector wrongSize = Column({1, 2});
  l.ForwardSubstitute(wrongSize);
  EXPECT_EQ(wrongSize.GetRows(), 0);
}

TEST(TriangularMatrix, DumpLeavesBlanksOutsideTheTriangle) {
  CScopedDebugCapture capture;
  CUpperMatrix::Identity(2).Dump();
  CLowerMatrix::Identity(2).Dump();
  EXPECT_EQ(capture.Text(),
            "[          1          0 ]\n"
            "[                     1 ]\n"
            "[          1            ]\n"
            "[          0          1 ]\n");
}

TEST(LUDecomposition, PivotsParityAndSolve) {
  CLUDecomposition lu;
  lu.Decompose(Rows({{2, 1}, {4, 3}}));
  EXPECT_EQ(lu.GetPivots(), (std::vector<int>{1, 1}));
  EXPECT_EQ(lu.GetParity(), -1.0);
  CVector b = Column({3, 7});
  lu.Solve(b);
  EXPECT_EQ(b, Column({1, 1}));
}

TEST(LUDecomposition, ReconstructsThePermutedMatrix) {
  for (int n : {1, 3, 7, 12}) {
    const CMatrix a = Mixed(n);
    CLUDecomposition lu;
    lu.Decompose(a);
    EXPECT_LT(LargestDifference(lu.GetL() * lu.GetU(), Permuted(a, lu.GetPivots())), 1e-12) << n;
    CVector x = Column(std::vector<double>(static_cast<std::size_t>(n), 1.0));
    const CVector b = a * x;
    lu.Solve(x = b);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], 1.0, 1e-10) << n;
    // The copy keeps its own pivots and shares the factors.
    const CLUDecomposition copy = lu;
    EXPECT_EQ(copy.GetPivots(), lu.GetPivots());
    EXPECT_EQ(copy.GetU().GetData(), lu.GetU().GetData());
  }
}

TEST(LUDecomposition, AZeroRowOrAZeroPivotThrowsAndKeepsTheDecomposition) {
  CLUDecomposition lu;
  lu.Decompose(Rows({{1, 2}, {3, 4}}));
  const CUpperMatrix before = lu.GetU();
  EXPECT_EQ(CaughtAnalysisError([&] { lu.Decompose(Rows({{1, 2}, {0, 0}})); }), "Singular Matrix.");
  EXPECT_EQ(lu.GetU().GetData(), before.GetData());
  EXPECT_EQ(CaughtAnalysisError([&] { lu.Decompose(CMatrix(2, 3)); }), "Singular Matrix.");
  // Dependent rows: the zero pivot once became 1e-20, and the solution of [[1,2],[2,4]] x =
  // (1, 1) was (1e20, -5e19) with no error.
  for (const CMatrix& singular : {Rows({{1, 2}, {2, 4}}), Rows({{2, 1, 3}, {4, 2, 6}, {1, 5, 2}}),
                                  Rows({{1, 1, 0}, {0, 1, 1}, {1, 2, 1}})}) {
    EXPECT_EQ(CaughtAnalysisError([&] { lu.Decompose(singular); }), "Singular Matrix.");
    EXPECT_EQ(lu.GetU().GetData(), before.GetData());
  }
}

TEST(QRDecomposition, SmallCaseAndReconstruction) {
  CQRDecomposition qr;
  EXPECT_TRUE(qr.IsSingular());
  const CMatrix a = Rows({{3, 0}, {4, 5}});
  qr.Decompose(a);
  EXPECT_FALSE(qr.IsSingular());
  EXPECT_DOUBLE_EQ(qr.GetR()[0][0], -5.0);
  EXPECT_LT(LargestDifference(qr.GetQt() * a, qr.GetR().ToMatrix()), 1e-14);
  for (int n : {3, 6, 10}) {
    const CMatrix m = Mixed(n);
    qr.Decompose(m);
    EXPECT_TRUE(IsOrthogonal(qr.GetQt())) << n;
    EXPECT_LT(LargestDifference(qr.GetQt().Transpose() * qr.GetR().ToMatrix(), m), 1e-12) << n;
    CVector x = m * Column(std::vector<double>(static_cast<std::size_t>(n), 2.0));
    qr.SolveA(x);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], 2.0, 1e-10) << n;
  }
}

TEST(QRDecomposition, ZeroColumnsOrRowsAreSingularNotThrown) {
  CQRDecomposition qr;
  qr.Decompose(Rows({{1, 2}, {0, 0}}));
  EXPECT_TRUE(qr.IsSingular());
  qr.Decompose(Rows({{0, 1, 2}, {0, 3, 4}, {0, 5, 6}}));
  EXPECT_TRUE(qr.IsSingular());
  qr.Decompose(CMatrix(2, 3));
  EXPECT_TRUE(qr.IsSingular());
  EXPECT_EQ(qr.GetR().GetSize(), 0);
}

TEST(QRDecomposition, RankOneUpdateMatchesAFreshDecomposition) {
  const int n = 6;
  const CMatrix a = Mixed(n);
  CVector u(n);
  CVector v(n);
  for (int i = 0; i < n; ++i) {
    u[i] = std::cos(2.0 * i) * 3.0;
    v[i] = 1.0 - 0.3 * i;
  }
  CQRDecomposition updated;
  updated.Decompose(a);
  updated.Update(u, v);
  const CMatrix changed = a + u * v.Transpose();
  CQRDecomposition fresh;
  fresh.Decompose(changed);

  EXPECT_FALSE(updated.IsSingular());
  EXPECT_TRUE(IsOrthogonal(updated.GetQt()));
  EXPECT_LT(LargestDifference(updated.GetQt().Transpose() * updated.GetR().ToMatrix(), changed), 1e-12);
  // R is unique up to the sign of each row.
  for (int i = 0; i < n; ++i) {
    const double sign = (updated.GetR()[i][i] > 0.0) == (fresh.GetR()[i][i] > 0.0) ? 1.0 : -1.0;
    for (int j = i; j < n; ++j) EXPECT_NEAR(updated.GetR()[i][j], sign * fresh.GetR()[i][j], 1e-11) << i << "," << j;
  }
  CVector x = changed * Column({1, 2, 3, 4, 5, 6});
  updated.SolveA(x);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], i + 1.0, 1e-9);
}

TEST(QRDecomposition, UpdateAlongTheFirstColumnOfQChangesRowZeroOnly) {
  const CMatrix a = Mixed(4);
  CQRDecomposition qr;
  qr.Decompose(a);
  const CMatrix r = qr.GetR().ToMatrix();
  // u = Q e0 times 2: seen from R it is 2 in row 0 and nothing below, so no rotation.
  CVector u(4);
  for (int i = 0; i < 4; ++i) u[i] = 2.0 * qr.GetQt()[0][i];
  const CVector v = Column({1, -1, 0.5, 3});
  qr.Update(u, v);
  for (int j = 0; j < 4; ++j) EXPECT_NEAR(qr.GetR()[0][j], r[0][j] + 2.0 * v[j], 1e-14);
  for (int i = 1; i < 4; ++i)
    for (int j = i; j < 4; ++j) EXPECT_NEAR(qr.GetR()[i][j], r[i][j], 1e-14);
}
