#pragma once
// The production/injection cross-reference tables: one row per identifier with one integer flag
// column per periodic curve ("<curve>_flag", 1 when the identifier has data of the curve).
// A flag column belongs to a record when its curve is not calculated and its key kind is the
// record's interval flag.
#include <vector>

#include "engine/curve_name.h"
#include "engine/db_key_id.h"
#include "engine/odbc_record_set.h"
#include "engine/periodic_table_info.h"

// The flags of one identifier's row. In an interval table the zone code is a column of the row
// as well, exchanged after the completion key.
class CPIDataXRefRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CPIDataXRefRec)
 public:
  // The flag column names run parallel to the descriptions; each must be an SQL name.
  CPIDataXRefRec(CStringArray* flagColumns, CPeriodicTableInfoArray* infos, int intervalFlag, CDatabase* database,
                 LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  void GetRowKey(CStringArray& columns) const override;

  // The curves whose flags are set in the current row (a null flag counts as set).
  void AddFlaggedCurves(CCurveNameArray& names, int databaseNum);
  // The same over identifiers from `first` to `last` (-1: the last of the first one's database),
  // requerying for each; the record set is open for the first.
  void AddFlaggedCurvesForKeys(CCurveNameArray& names, CDBKeyIDArray& ids, int first, int last);
  void SetCurveFlag(const CString& curveName, int value);
  void ClearFlags();

  CStringArray m_FlagColumns;
  std::vector<int> m_nFlags;
  int m_nFlagCount = 0;
  CPeriodicTableInfoArray* m_pInfos;
};

class CPIDataXRefOneCurveRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CPIDataXRefOneCurveRec)
 public:
  // The curve name must make an SQL name with "_flag".
  CPIDataXRefOneCurveRec(const CString& curveName, CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  void GetRowKey(CStringArray& columns) const override;
  void SetFlagValue(int value) { m_nFlag = value; }

  CString m_strFlagColumn;
  int m_nFlag = 0;
};

// The maximum of every flag over the whole table.
class CSumXRefRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CSumXRefRec)
 public:
  CSumXRefRec(CStringArray* flagColumns, CPeriodicTableInfoArray* infos, int intervalFlag, CDatabase* database,
              LPCTSTR connect);
  // Without a flag column the statement reads nothing of use: no curve is listed.
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;
  void AddFlaggedCurves(CCurveNameArray& names, int databaseNum);

  CStringArray m_FlagColumns;
  std::vector<int> m_nFlags;
  CPeriodicTableInfoArray* m_pInfos;
  CString m_strStatement;
};

// The distinct identifiers whose flag for one curve is 1.
class CPIXRefDBKeyRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CPIXRefDBKeyRec)
 public:
  CPIXRefDBKeyRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

  // An SQL name.
  void SetFlagColumn(const CString& column);

  CString m_strFlagColumn;
  // Further condition, in this record set's terms (an IN clause made by BuildInClause).
  CString m_strExtraCondition;
  CString m_strStatement;
};
