#pragma once
// What a record set keeps between its calls.
#include <memory>
#include <utility>
#include <vector>

#include "driver_api.h"
#include "odbc/field_exchange.h"
#include "odbc/recordset.h"

namespace vorn::odbc {

struct Row {
  // The output columns in exchange order, then the key columns read along with them.
  std::vector<api::Value> values;
  bool deleted = false;
};

// A row key column: where its value is in a row, and the type it is bound with.
struct KeyColumn {
  CString name;
  int index;
  api::CType type;
};

// Text values are bound only when they are UTF-8 without NULs.
void RequireValidText(const CString& where, const std::string& text);

}  // namespace vorn::odbc

struct CRecordset::Impl {
  enum class Mode { None, Add, Edit };

  // The fields of the last Open or Requery: outputs and parameters in exchange order.
  std::vector<vorn::odbc::FieldBinding> fields;
  std::vector<int> outputs;
  std::vector<CString> hiddenKeys;
  std::vector<vorn::odbc::api::CType> hiddenTypes;

  CString source;  // the statement or table name the record set was opened with
  CString table;   // the source when it names one table
  bool whole = false;  // the source is a whole statement
  CString sql;     // the last statement that read the rows
  UINT openType = CRecordset::snapshot;
  DWORD options = CRecordset::none;
  bool open = false;

  std::unique_ptr<vorn::odbc::api::Statement> stream;
  std::vector<vorn::odbc::Row> rows;
  std::size_t current = 0;
  bool eof = true;

  // Per output column, by position in `outputs`.
  std::vector<bool> nulls;
  std::vector<bool> dirty;

  Mode mode = Mode::None;
  std::vector<vorn::odbc::api::Value> saved;  // the members before AddNew, the values at Edit
  std::vector<bool> savedNulls;

  // The IN clauses made for this record set and their values.
  std::vector<std::pair<CString, std::vector<CString>>> inLists;

  bool Updatable() const { return !table.IsEmpty() && !(options & CRecordset::readOnly); }
  const vorn::odbc::FieldBinding& Output(std::size_t i) const { return fields[outputs[i]]; }
  vorn::odbc::Row* CurrentRow() { return eof || current >= rows.size() ? nullptr : &rows[current]; }
  // The output position of a member, or -1.
  int OutputOf(const void* member) const;
  // Whether output i is null now: marked null and still at its pseudo-null (a timestamp at
  // its pseudo-null is null whatever the mark: no date reads all 99).
  bool IsNullNow(std::size_t i) const;
  // Puts the values of the current row into the members.
  void Fixup();
  void SaveMembers();
  void RestoreMembers();
  std::vector<vorn::odbc::KeyColumn> RowKey(const CRecordset& owner) const;
  // The statement that reads the rows (hidden key columns noted on the way).
  CString BuildStatement(const CRecordset& owner);
  // Reads the rows of a snapshot, or the first row of a forward-only record set.
  void Fetch();
  // The statement's parameters: IN clause values at their markers, the class's parameters at the others.
  std::vector<vorn::odbc::api::Param> Parameters(const CString& statement) const;
};
