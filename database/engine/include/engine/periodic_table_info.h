#pragma once
// The descriptions of the periodic data columns (table periodic_table_info): for each curve,
// its table and date column in the permanent databases and in the Data Pool, its type letter
// and whether its rows are keyed by completion (0) or by interval (1).
#include "core/cstring.h"
#include "core/object.h"
#include "dataobjects/general_array.h"

class CPeriodicTableInfoRec;

class CPeriodicTableInfo : public CObject {
  DECLARE_DYNAMIC(CPeriodicTableInfo)
 public:
  CPeriodicTableInfo(const CString& dataColumn, const CString& dbDateKeyColumn, const CString& dbTable,
                     const CString& dpDateKeyColumn, const CString& dpTable, char dataType, int tableKey,
                     const CString& calculation, const CString& description);
  // From the current row of the configuration table. Its table and column names go into
  // statements: a name that is not a plain SQL name is refused (CDBException).
  explicit CPeriodicTableInfo(const CPeriodicTableInfoRec& row);

  const CString& GetDataColumnName() const { return m_strDataColumn; }
  const CString& GetPermanentDateKeyColumnName() const { return m_strDbDateKey; }
  const CString& GetPermanentPeriodicTableName() const { return m_strDbTable; }
  const CString& GetDataPoolDateKeyColumnName() const { return m_strDpDateKey; }
  const CString& GetDataPoolPeriodicTableName() const { return m_strDpTable; }
  char GetPeriodicDataType() const { return m_cDataType; }
  int GetPeriodicTableKey() const { return m_nTableKey; }
  const CString& GetCalculationDefinition() const { return m_strCalculation; }
  const CString& GetCurveDescription() const { return m_strDescription; }

 private:
  CString m_strDataColumn, m_strDbDateKey, m_strDbTable, m_strDpDateKey, m_strDpTable;
  char m_cDataType;
  int m_nTableKey;
  CString m_strCalculation, m_strDescription;
};

class CPeriodicTableInfoArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CPeriodicTableInfoArray)
 public:
  CPeriodicTableInfo* GetAt(int index) const { return static_cast<CPeriodicTableInfo*>(CObArray::GetAt(index)); }
  int Add(CPeriodicTableInfo* info) { return CObArray::Add(info); }
  // The first description of that data column (exact comparison), or -1.
  int FindDataColumn(const CString& name) const;
  // The first of that data column and key kind (2 takes either), or -1.
  int FindDataColumnKey(const CString& name, int keyType) const;

  // Of the first description of the name and key kind (2 takes either): the table or date column
  // of the Data Pool (database 0) or of a permanent database (1 and up), empty when none; the
  // type letter, '?' when none; the description, "User Defined" when none; the calculation.
  CString GetPeriodicTableName(const CString& name, int keyType, int databaseNum) const;
  CString GetDateKeyColumnName(const CString& name, int keyType, int databaseNum) const;
  char GetPeriodicDataType(const CString& name, int keyType) const;
  CString GetCurveDescription(const CString& name, int keyType) const;
  CString GetCalculationDefinition(const CString& name, int keyType) const;
  // A description of the name with exactly this key kind (2 is not widened here).
  BOOL HasCurve(const CString& name, int keyType) const;

  // The operations of calculated curves, numbered as the definitions name them.
  enum Calculation {
    kAdd2, kAdd3, kCum, kMCum, kCum4, kAvr1, kAvr2, kAvr3, kDivC, kDiv1, kDiv2, kDiv3, kGor1, kGor2, kTGor1,
    kTGor2, kGlr1, kGlr2, kGlr3, kTGlr1, kTGlr2, kTGlr3, kYld1, kYld2, kDgr3, kDgr2, kNoCalculation
  };
  // The operation of the definition's first comma-separated token from `position` on (leading
  // commas skipped, compared in upper case); `position` moves past the token. kNoCalculation
  // for an empty token or any other text.
  static int GetCalculationOperation(const CString& definition, int& position);
};
