#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "analysis/debug_output.h"
#include "analysis/exception.h"
#include "analysis/matrix.h"
#include "analysis/vector.h"
#include "caught_error.h"
#include "matrix_builders.h"

using namespace Analysis;
using AnalysisTest::CaughtAnalysisError;
using AnalysisTest::Column;
using AnalysisTest::Rows;

namespace {

void ExpectMatrixNear(const CMatrix& actual, const std::vector<std::vector<double>>& expected, double tolerance) {
  ASSERT_EQ(actual.GetRows(), static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(actual.GetColumns(), static_cast<int>(expected[i].size()));
    for (std::size_t j = 0; j < expected[i].size(); ++j)
      EXPECT_NEAR(actual[static_cast<int>(i)][static_cast<int>(j)], expected[i][j], tolerance) << i << "," << j;
  }
}

// c on the diagonal plus 1 everywhere: determinant c^(n-1) (c + n).
CMatrix ShiftedOnes(int n, double c) {
  CMatrix m(n, n);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) m[i][j] = (i == j ? c : 0.0) + 1.0;
  return m;
}

}  // namespace

TEST(VectorCopyOnWrite, WritingACopyCopiesTheStoreOnceAndLeavesTheSource) {
  CVector source = Column({1, 2, 3});
  CVector copy = source;
  EXPECT_EQ(copy.GetData(), source.GetData());
  copy[1] = 20;
  EXPECT_EQ(source[1], 2.0);
  EXPECT_EQ(copy[1], 20.0);
  CVectorData* own = copy.GetData();
  EXPECT_NE(own, source.GetData());
  copy[2] = 30;
  EXPECT_EQ(copy.GetData(), own);
}

TEST(VectorCopyOnWrite, TransposeSharesTheStoreUntilEitherIsWritten) {
  CVector column = Column({1, 2});
  CRVector row = column.Transpose();
  EXPECT_EQ(row.GetData(), column.GetData());
  row[0] = 9;
  EXPECT_EQ(column[0], 1.0);
  EXPECT_EQ(row[0], 9.0);
  EXPECT_EQ(row.Transpose()[0], 9.0);
}

TEST(VectorCopyOnWrite, AssignmentAndSelfAssignmentKeepCountsRight) {
  CVector a = Column({1, 2});
  CVector b;
  b = a;
  b = b;
  a = a;
  EXPECT_EQ(a.GetData()->m_nRefs, 2);
  a = CVector();
  EXPECT_EQ(b.GetData()->m_nRefs, 1);
  EXPECT_EQ(b[1], 2.0);
}

TEST(VectorArithmetic, ElementWiseOperatorsAndProducts) {
  const CVector a = Column({1, 2, 3});
  const CVector b = Column({4, 5, 6});
  EXPECT_EQ(a + b, Column({5, 7, 9}));
  EXPECT_EQ(b - a, Column({3, 3, 3}));
  EXPECT_EQ(-a, Column({-1, -2, -3}));
  EXPECT_EQ(a * 2.0, Column({2, 4, 6}));
  EXPECT_EQ(a.Transpose() * b, 32.0);
  EXPECT_EQ((a.Transpose() + b.Transpose()).Transpose(), Column({5, 7, 9}));
  CVector c = a;
  c *= 3.0;
  c -= a;
  c += b;
  EXPECT_EQ(c, Column({6, 9, 12}));
  EXPECT_EQ(a, Column({1, 2, 3}));
  ExpectMatrixNear(a * b.Transpose(), {{4, 5, 6}, {8, 10, 12}, {12, 15, 18}}, 0.0);
}

TEST(VectorArithmetic, OperandsThatDoNotFitGiveEmptyResults) {
  const CVector three(3);
  const CVector four(4);
  EXPECT_EQ((three + four).GetRows(), 0);
  EXPECT_EQ((three - four).GetData(), nullptr);
  CVector left = three;
  left += four;
  EXPECT_EQ(left.GetData(), nullptr);
  EXPECT_EQ(three.Transpose() * four, 0.0);
  EXPECT_EQ((CVector() * 2.0).GetData(), nullptr);
  EXPECT_EQ((CVector(2) * CRVector()).GetRows(), 0);
  EXPECT_EQ((CRVector(2) * CMatrix(3, 3)).GetData(), nullptr);
}

TEST(VectorAccess, EmptyVectorsReadZeroAndSwallowWrites) {
  const CVector empty;
  EXPECT_EQ(empty[5], 0.0);
  EXPECT_EQ(empty.GetRows(), 0);
  CVector writable;
  writable[3] = 7.0;
  EXPECT_EQ(writable.GetData(), nullptr);
  EXPECT_EQ(CVector() == CVector(), true);
  EXPECT_FALSE(CVector() == CVector(0));
  EXPECT_TRUE(CVector(0) == CVector(0));
  EXPECT_FALSE(CVector(2) == CVector(3));
}

TEST(VectorAccess, NegativeSizeFailsWithTheStandardLengthError) {
  EXPECT_THROW(CVector(-1), std::length_error);
  EXPECT_THROW(CMatrix(2, -3), std::length_error);
}

TEST(MatrixCopyOnWrite, WritingOneElementCopiesTheRowListAndThatRowOnly) {
  const CMatrix source = Rows({{1, 2}, {3, 4}, {5, 6}});
  CMatrix copy = source;
  copy[1][0] = 30;
  EXPECT_EQ(source[1][0], 3.0);
  EXPECT_EQ(copy[1][0], 30.0);
  EXPECT_EQ(copy[0].GetData(), source[0].GetData());
  EXPECT_EQ(copy[2].GetData(), source[2].GetData());
  EXPECT_NE(copy[1].GetData(), source[1].GetData());
}

TEST(MatrixArithmetic, ProductsSumsAndTransposes) {
  const CMatrix a = Rows({{1, 2, 3}, {4, 5, 6}});
  const CMatrix b = Rows({{7, 8}, {9, 10}, {11, 12}});
  ExpectMatrixNear(a * b, {{58, 64}, {139, 154}}, 0.0);
  ExpectMatrixNear(a.Transpose(), {{1, 4}, {2, 5}, {3, 6}}, 0.0);
  EXPECT_EQ(a * Column({1, 1, 1}), Column({6, 15}));
  EXPECT_EQ((Column({1, 1}).Transpose() * a).Transpose(), Column({5, 7, 9}));
  ExpectMatrixNear(a + a * 2.0, {{3, 6, 9}, {12, 15, 18}}, 0.0);
  ExpectMatrixNear(a - a, {{0, 0, 0}, {0, 0, 0}}, 0.0);
  ExpectMatrixNear(-a, {{-1, -2, -3}, {-4, -5, -6}}, 0.0);
  CMatrix c = a;
  c *= b;
  ExpectMatrixNear(c, {{58, 64}, {139, 154}}, 0.0);
  c += CMatrix::Identity(2);
  c -= CMatrix::Identity(2) * 2.0;
  c *= 2.0;
  ExpectMatrixNear(c, {{114, 128}, {278, 306}}, 0.0);
  CMatrix t = a;
  t.TransposeEq();
  EXPECT_EQ(t, a.Transpose());
  ExpectMatrixNear(a, {{1, 2, 3}, {4, 5, 6}}, 0.0);
}

TEST(MatrixArithmetic, OperandsThatDoNotFitGiveEmptyResults) {
  const CMatrix a(2, 3);
  EXPECT_EQ((a * a).GetRows(), 0);
  EXPECT_EQ((a + CMatrix(3, 2)).GetRows(), 0);
  EXPECT_EQ((a * CVector(2)).GetRows(), 0);
  CMatrix left = a;
  left += CMatrix(2, 2);
  EXPECT_EQ(left.GetRows(), 0);
  EXPECT_EQ(CMatrix().GetColumns(), 0);
  EXPECT_EQ(CMatrix(0, 4).GetColumns(), 0);
  EXPECT_EQ(CMatrix()[3][2], 0.0);
}

TEST(MatrixArithmetic, ARaggedMatrixFitsNothingInsteadOfOverrunningARow) {
  CMatrix m = Rows({{1, 2}, {3, 4}});
  m[1] = CRVector(1);
  EXPECT_FALSE(m.HasRegularRows());
  EXPECT_EQ((m * CMatrix::Identity(2)).GetRows(), 0);
  EXPECT_EQ((m * Column({1, 1})).GetRows(), 0);
  EXPECT_EQ(m.Inverse().GetRows(), 0);
  EXPECT_EQ(m.Determinant(), 0.0);
}

TEST(MatrixInverse, InvertsAndLeavesTheSourceUnchanged) {
  const CMatrix m = Rows({{4, 7}, {2, 6}});
  ExpectMatrixNear(m.Inverse(), {{0.6, -0.7}, {-0.2, 0.4}}, 1e-15);
  ExpectMatrixNear(m, {{4, 7}, {2, 6}}, 0.0);
  // A permuted, badly scaled 6 by 6: the product with its inverse is the identity.
  CMatrix big(6, 6);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) big[i][j] = 1.0 / (i + j + 1) + (i == (j + 2) % 6 ? 3.0 : 0.0);
  const CMatrix product = big * big.Inverse();
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(product[i][j], i == j ? 1.0 : 0.0, 1e-12);
}

TEST(MatrixInverse, SingularThrowsAndNonSquareIsEmpty) {
  const CMatrix singular = Rows({{1, 2}, {2, 4}});
  CMatrix target = singular;
  EXPECT_EQ(CaughtAnalysisError([&] { target.InverseEq(); }), "Singular Matrix.");
  ExpectMatrixNear(target, {{1, 2}, {2, 4}}, 0.0);
  EXPECT_EQ(CaughtAnalysisError([] { CMatrix(3, 3).Inverse(); }), "Singular Matrix.");
  // Each later pivot must exceed 1e-15 times the one before.
  EXPECT_EQ(CaughtAnalysisError([] { Rows({{1, 0}, {0, 1e-16}}).Inverse(); }), "Singular Matrix.");
  EXPECT_EQ(CMatrix(2, 3).Inverse().GetRows(), 0);
  EXPECT_EQ(CMatrix().Inverse().GetRows(), 0);
}

TEST(MatrixDeterminant, ExpansionMinorsAndCofactors) {
  EXPECT_DOUBLE_EQ(Rows({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}).Determinant(), -3.0);
  EXPECT_EQ(CMatrix().Determinant(), 0.0);
  EXPECT_EQ(CMatrix(2, 3).Determinant(), 0.0);
  EXPECT_EQ(Rows({{1, 2}, {3, 4}}).Cofactor(0, 1), -3.0);
  EXPECT_EQ(Rows({{1, 2}, {3, 4}}).Minor(1, 1), 1.0);
  EXPECT_EQ(Rows({{1, 2}, {3, 4}}).Minor(2, 0), 0.0);
  EXPECT_EQ(Rows({{5}}).Determinant(), 5.0);
  EXPECT_EQ(Rows({{5}}).Minor(0, 0), 1.0);
  // Minor of the 3 by 3 without row 1 and column 2: rows (1, 2) and (7, 8).
  EXPECT_DOUBLE_EQ(Rows({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}).Cofactor(1, 2), 6.0);
}

TEST(MatrixDeterminant, LargeOrdersStayFastAndExact) {
  EXPECT_DOUBLE_EQ(ShiftedOnes(5, 2.0).Determinant(), 16.0 * 7.0);
  EXPECT_DOUBLE_EQ(ShiftedOnes(8, 2.0).Determinant(), 128.0 * 10.0);
  EXPECT_NEAR(ShiftedOnes(30, 1.5).Determinant(), std::pow(1.5, 29) * 31.5, 1e-6 * std::pow(1.5, 29) * 31.5);
}

TEST(MatrixDump, WritesRowsInGeneralNotation) {
  CScopedDebugCapture capture;
  Rows({{1, 2.5}, {-3, 1e7}}).Dump();
  Column({0.5}).Dump();
  EXPECT_EQ(capture.Text(),
            "[          1        2.5 ]\n"
            "[         -3      1e+07 ]\n"
            "[        0.5 ]\n");
}
