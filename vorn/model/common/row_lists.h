#pragma once
// Row lists of the case data (schedules, histories, tables): insertion and removal that check
// their indexes instead of trusting the caller, as the grids pass what the user selected.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace vorn::model {

template <class Row>
bool HasRow(const std::vector<Row>& rows, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < rows.size();
}

// n copies of fill before index i (0 to the row count); nothing for another index.
template <class Row>
void InsertRows(std::vector<Row>& rows, int i, int n, const Row& fill) {
  if (i < 0 || static_cast<std::size_t>(i) > rows.size() || n <= 0) return;
  rows.insert(rows.begin() + i, static_cast<std::size_t>(n), fill);
}

// n rows from index i, as many as there are.
template <class Row>
void RemoveRows(std::vector<Row>& rows, int i, int n) {
  if (!HasRow(rows, i) || n <= 0) return;
  const std::size_t last = std::min(rows.size(), static_cast<std::size_t>(i) + static_cast<std::size_t>(n));
  rows.erase(rows.begin() + i, rows.begin() + static_cast<std::ptrdiff_t>(last));
}

}  // namespace vorn::model
