#pragma once
// The production history page's rules without a window: which cumulative columns a reservoir
// type shows and how they are titled, the empty-cell pass over the grid's cells, and the
// commit that writes checked rows into the case's history.
#include <array>
#include <vector>

#include "core/cstring.h"
#include "model/dataentry/page_commit.h"

class CProductionArray;
class CVornCase;

namespace vorn::model {

// The cumulatives of a record, in the order the rows carry them.
enum class EProductionQuantity { kNp, kGp, kWp, kGi, kWi };
inline constexpr int kProductionQuantities = 5;

struct CProductionColumn {
  EProductionQuantity quantity;
  const char* titleFormat;  // label, then unit
  unsigned labelId;
  int unitKind;             // CVornDoc volume kind
  unsigned descriptionId;
};

// Columns 2, 3, ... of the grid for the reservoir type.
std::vector<CProductionColumn> ProductionColumns(int reservoirType);

// One row of the grid: the time value (a Julian date or elapsed days) and the five
// cumulatives; a quantity the layout lacks is 0.
struct CProductionRow {
  double timeValue = 0.0;
  std::array<double, kProductionQuantities> values{};
  double& operator[](EProductionQuantity q) { return values[static_cast<size_t>(q)]; }
  double operator[](EProductionQuantity q) const { return values[static_cast<size_t>(q)]; }
};

// The records as rows (record i is row i + 1), with the project's time values; an empty
// history gives the project start row alone.
std::vector<CProductionRow> ProductionRowsOf(const CProductionArray& history);

// A text a program writes into a number cell: the shortest that reads back as the same double.
CString ExactCellText(double value);

// A total of a database's barrels or Mscf in the project's volume units (thousands in small
// units, millions in large), to twelve significant digits: the binary noise of summing decimal
// volumes stays out of the history.
double ImportedVolume(double total, int volumeType);

// The cells the empty-cell pass walks: value columns 2 .. ColumnCount(), rows 2 .. RowCount()
// (row 1 is the project start and is never visited).
class IHistoryCells {
 public:
  virtual ~IHistoryCells() = default;
  virtual int RowCount() const = 0;
  virtual int ColumnCount() const = 0;
  virtual bool IsEmpty(int row, int column) const = 0;
  // A filled cell's number.
  virtual double Value(int row, int column) const = 0;
  virtual void SetText(int row, int column, const CString& text) = 0;
  // Makes the cell current and asks the question; true for Yes.
  virtual bool AskToFill(int row, int column, const CString& question) = 0;
};

CString FillQuestion(int row, int column, double previous);
// Under a zero an empty cell becomes 0 silently; under a real value the user is asked, and Yes
// fills the whole run of empty cells below with that value. No leaves the run empty (the
// grid's check rejects it) and the pass goes on past the run with the last real value.
void FillEmptyCells(IHistoryCells& cells);

// Writes the rows (already checked) into the history: row r into record r - 1, records
// created as needed and surplus ones deleted; then the step table is rebuilt and the case's
// windows told. An empty row list is refused and changes nothing.
CPageCommit CommitProductionHistory(CVornCase& vornCase, const std::vector<CProductionRow>& rows);
// The write alone.
void WriteProductionRows(CProductionArray& history, const std::vector<CProductionRow>& rows);

}  // namespace vorn::model
