#pragma once
// CProductionGrid: the production history as a table, one row per record (row 1 the project
// start), the time first and the cumulatives of the reservoir type after it. It reads the
// history when given it and hands back the checked rows; the page commits them.
#include <vector>

#include "model/dataentry/production_history_model.h"
#include "shell/sheets/history_grid.h"

class CProductionArray;

class CProductionGrid : public CHistoryGrid {
  DECLARE_DYNCREATE(CProductionGrid)

 public:
  CProductionGrid() = default;

  static const char* RegisterClass();
  static void UnregisterClass();

  // The layout is the project's; then the columns are built and the rows loaded.
  void SetHistory(const CProductionArray* history, int reservoirType, int timeType);
  virtual void Initialize();
  // Trailing empty rows dropped, empty cells filled as the user agrees, the grid checked;
  // FALSE when a check failed (its message was shown). The rows as the history will hold them.
  BOOL SaveToHistory(std::vector<vorn::model::CProductionRow>& rows);
  void FillEmptyCells();
  // The grid column of each quantity (0 where the layout has none).
  int ColumnOf(vorn::model::EProductionQuantity quantity) const;
  // Rows after the start row, replacing what follows it: each quantity into its own column.
  void WriteRowsAfterStart(const std::vector<vorn::model::CProductionRow>& rows);


 protected:
  const CProductionArray* m_pHistory = nullptr;
  int m_nReservoirType = 0;
  int m_nTimeType = 0;
  std::vector<vorn::model::CProductionColumn> m_columns;
};
