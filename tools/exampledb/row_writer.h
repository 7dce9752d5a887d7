#pragma once
// Appends rows to one table: the columns and their kinds are given, the values bound.
#include <variant>
#include <vector>

#include "core/cstring.h"
#include "odbc/recordset.h"

class CRowWriter : public CRecordset {
 public:
  enum class Kind { Text, Number, Integer, Date };
  struct Column {
    const char* name;
    Kind kind;
  };
  // A date is a Julian day number; std::monostate is null.
  using Value = std::variant<std::monostate, CString, double, int>;

  CRowWriter(CDatabase* db, const char* table, std::vector<Column> columns);
  CString GetDefaultSQL() override { return table_; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  void Add(const std::vector<Value>& values);

 private:
  CString table_;
  std::vector<Column> columns_;
  std::vector<CString> texts_;
  std::vector<double> numbers_;
  std::vector<int> integers_;
  std::vector<DBTIMESTAMP> dates_;
};
