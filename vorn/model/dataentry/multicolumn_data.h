#pragma once
// Tables that a grid shows straight from the case's data: a table answers the grid's row
// count, titles and cell texts from its data object and writes an edited cell straight back;
// each column formats, parses and checks one kind of value. The tables of the well data (well
// count, FBHP, relative permeability, viscosity) and the gas-cap schedule, and the change sink
// that marks the page modified. Grid row 0 holds the titles, column 0 the row numbers.
#include <functional>
#include <memory>
#include <vector>

#include "core/cstring.h"

class CGCPSeries;
class CProductionArray;
class CWellData;

namespace vorn::model {

class IDataEvent {
 public:
  virtual ~IDataEvent() = default;
  virtual void OnDataChanged() = 0;
};

class CMulticolumnData;

// How the project shows times: dates from the start date, or elapsed days.
struct CTimeAxis {
  bool dates = true;
  double startJulian = 0.0;
};

class CColumnData {
 public:
  virtual ~CColumnData() = default;
  virtual CString Title() const = 0;
  virtual CString Text(int row) const = 0;
  // Read-only cells; the ones shown stand out in bold blue.
  virtual bool IsReadOnly(int row) const;
  virtual bool IsShown(int) const { return false; }
  virtual bool IsRightAligned() const { return false; }
  // Parses the text into the data; a column that does not override it is read-only (FALSE).
  virtual bool Store(int row, const CString& text);
  CMulticolumnData* Owner() const { return m_pOwner; }
  void SetOwner(CMulticolumnData* owner) { m_pOwner = owner; }

 protected:
  CMulticolumnData* m_pOwner = nullptr;
};

class CMulticolumnData {
 public:
  virtual ~CMulticolumnData() = default;
  void AddColumn(std::unique_ptr<CColumnData> column);
  int ColumnCount() const { return static_cast<int>(m_columns.size()); }
  // Grid column c (from 1); null outside.
  CColumnData* Column(int c) const;
  virtual int RowCount() const = 0;
  // k rows before grid row r; rows r1 to r2 removed. FALSE when refused.
  virtual bool InsertRows(int row, int count) = 0;
  virtual bool RemoveRows(int firstRow, int lastRow) = 0;
  // Row 0 and column 0 are refused; an empty column slot accepts and keeps nothing.
  bool StoreCell(int row, int column, const CString& text);
  // The title (row 0), the row number (column 0: the row less one) or the cell's text.
  CString CellText(int row, int column) const;
  // The grid draws itself again from the table.
  void Invalidate() const;
  void SetRepaint(std::function<void()> repaint) { m_repaint = std::move(repaint); }

 private:
  std::vector<std::unique_ptr<CColumnData>> m_columns;
  std::function<void()> m_repaint;
};

// The tables. The four well-data tables start with max(20, entries (+ 1 for the initial row))
// rows and keep their own count as rows come and go; the gas-cap table has one row per point.
std::unique_ptr<CMulticolumnData> WellCountTable(CWellData& data, const CTimeAxis& axis, IDataEvent* sink);
std::unique_ptr<CMulticolumnData> FBHPTable(CWellData& data, const CTimeAxis& axis, IDataEvent* sink);
std::unique_ptr<CMulticolumnData> RelPermTable(CWellData& data, IDataEvent* sink);
std::unique_ptr<CMulticolumnData> ViscosityTable(CWellData& data, IDataEvent* sink);
// gasUnit: the project's gas volume unit in parentheses.
std::unique_ptr<CMulticolumnData> GasCapTable(CGCPSeries& series, const CProductionArray& history,
                                              const CTimeAxis& axis, const CString& gasUnit, IDataEvent* sink);

// "--" for a Kro too small to divide by (Kro + 10^6 equals 10^6), else Krg / Kro.
CString KgKoText(double kro, double krg);

}  // namespace vorn::model
