#pragma once
// The PVT table grids: pressure and the property columns of one table of the sheet's working
// fluid description. They check their cells as every grid does (empties, numbers, limits, the
// sort orders of the typed pressure order), then store through model/dataentry/
// pvt_table_model.h, whose refusal they show. The oil and water grids are window classes of
// their own for the templates; the gas and flash/differential grids take over a placeholder.
#include <vector>

#include "controls/zeb_grid.h"
#include "model/dataentry/pvt_table_model.h"

class CPVTData;

class CPVTTableGrid : public CZebGrid {
 public:
  using CGXGridCore::Initialize;
  // Columns (once) and rows from the working copy.
  virtual void Initialize(CPVTData* work, vorn::model::EPVTGrid kind, bool retrogradeGas);
  // Checks and writes the table; FALSE after the message of the first failed check.
  BOOL Store();
  // The rows as typed (no value for an empty or invalid cell).
  std::vector<vorn::model::CPVTTableRow> TypedRows();

 protected:
  void Load();
  void WriteRow(int row, const vorn::model::CPVTTableRow& values);
  double CellValue(int row, int column);

  CPVTData* m_pWork = nullptr;
  vorn::model::EPVTGrid m_kind = vorn::model::EPVTGrid::kOil;
};

class CPVTOilGrid : public CPVTTableGrid {
 public:
  static const char* RegisterClass();
};

class CPVTWaterGrid : public CPVTTableGrid {
 public:
  static const char* RegisterClass();
};

// Bg and Z: the entered one (Bg with Calculate Z, else Z) is typed, the other follows.
class CPVTGasGrid : public CPVTTableGrid {
 public:
  void Initialize(CPVTData* work, vorn::model::EPVTGrid kind, bool retrogradeGas) override;
  void RecalculateAll();
  void ApplyInputStyles();
  BOOL OnEndEditing(ROWCOL row, ROWCOL column) override;
  BOOL Paste() override;

 private:
  void RecalculateRow(int row);
};
