#pragma once
// Vectors and matrices written out in the tests.
#include <vector>

#include "analysis/matrix.h"
#include "analysis/vector.h"

namespace AnalysisTest {

inline Analysis::CVector Column(const std::vector<double>& values) {
  Analysis::CVector v(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) v[static_cast<int>(i)] = values[i];
  return v;
}

inline Analysis::CMatrix Rows(const std::vector<std::vector<double>>& rows) {
  Analysis::CMatrix m(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) m[static_cast<int>(i)][static_cast<int>(j)] = rows[i][j];
  return m;
}

}  // namespace AnalysisTest
