#pragma once
// The Data Pool's configuration: the rows of its table "zeb_info" (info_id, info_value) and
// what the link takes from them. Table and column names of the configuration go into
// statements, so each must be a plain SQL name.
#include "core/collections.h"
#include "core/cstring.h"
#include "core/object.h"

class CDatabase;

class CZEBInfoTable : public CObject {
 public:
  void Add(const CString& id, const CString& value);
  int GetSize() const { return m_Ids.GetSize(); }
  void GetAt(int index, CString& id, CString& value) const;
  // The value of the first row of that id (case counts); empty when there is none.
  CString GetValue(const CString& id) const;
  void RemoveAll();

  // Replaces the rows by those of the table of that name in the database, in the order the
  // driver gives them. A failure of the database is thrown on (CDBException), the rows then
  // emptied.
  void Load(CDatabase& database, const CString& table);

 private:
  CStringArray m_Ids;
  CStringArray m_Values;
};

// What the configuration says, each field as a link without configuration has it until a load
// succeeds.
struct CZEBConfiguration {
  CString installationName;
  CString filterColumnName;
  CString filterColumnDesc;
  CString intervalInfoTableName;
  CString zebInfoTableName;  // the permanent databases' configuration table
  CString wellInfoTableName;
  CString wellLocationTableName;
  CString completionUserDefTableName;
  CString intervalUserDefTableName;
  CString annotationTableName;
  CString completionPIXRefTableName;
  CString intervalPIXRefTableName;
  BOOL intervalTables = FALSE;
  BOOL piXRefTables = FALSE;
  BOOL userDefTables = TRUE;
  BOOL annotationTables = FALSE;
  BOOL updateDates = TRUE;
  BOOL localNamesInWellInfo = TRUE;
  BOOL annotationTablesUpdatable = TRUE;

  // The configuration the rows give, every field starting from its default. FALSE, with the
  // reason, when the rows are not a usable configuration: "base_table_names" with one name, or
  // a table or column name that is not a plain SQL name.
  static BOOL FromTable(const CZEBInfoTable& table, CZEBConfiguration& config, CString* why = nullptr);
};
