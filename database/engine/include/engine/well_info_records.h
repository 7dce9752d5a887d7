#pragma once
// The well-information side of a permanent database: well-information columns of a completion,
// the completions of a list of filter codes with the texts their display identifiers are built
// from, the values of a cross-reference column for the selection lists, and the completions a
// selection statement picks.
#include "engine/base_well.h"
#include "engine/well_objects.h"

class CWellInfoRec : public CBaseWell {
  DECLARE_DYNAMIC(CWellInfoRec)
 public:
  CWellInfoRec(CDatabase* database, LPCTSTR connect);
  // The FROM text: the well-information table, maybe with a cross-reference table after ",".
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

  void SetColumnName(const CString& column) { m_strColumns[0] = column; }
  // With a parameter, the caller's filter is "completion_key = ?" (the base's key parameter).
  void GetValue(CString& value) const { value = m_strValues[0]; }

  CString m_strFrom;
  CString m_strWellKey;
  CString m_strColumns[4];
  CString m_strValues[4];
  // Switch the second, third and fourth column on.
  int m_nUseColumn[3] = {0, 0, 0};
};

class CCompletionKeyIdentifierRec : public CBaseWell {
  DECLARE_DYNAMIC(CCompletionKeyIdentifierRec)
 public:
  CCompletionKeyIdentifierRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

  // Splits the extra column list into names and sets the field count for them.
  void PrepareColumns(int localNames);
  // The display identifier of the current row from the parts of the identifier construction
  // (kind 2 well name, 3 status, 4 type, 0 a plain column, others a column with a name column),
  // "|" between parts, at most 80 characters. Returns 0.
  int BuildIdentifierText(CString& text, const CWordArray& partKinds, const CWordArray& localFlags,
                          const int* useLocalNames, const CWellStatusArray& statuses, const CWellTypeArray& types);

  CString m_strStatement;
  CString m_strWellKey;
  CString m_strWellName;
  CString m_strLocalWellName;
  CString m_strExtraColumns;
  CString m_strFrom;
  CString m_strKeyColumn;
  // The key values (filter codes), bound.
  CStringArray m_KeyValues;
  // Join conditions of configured names (the caller checks them).
  CString m_strExtraCondition;
  CStringArray m_ExtraColumnNames;
  CStringArray m_ExtraValues;
  int m_nExtraColumns = 0;
  int m_nLocalNames = 0;
};

class CXRefInfoRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CXRefInfoRec)
 public:
  CXRefInfoRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override;
  void DoFieldExchange(CFieldExchange* pFX) override;

  CString m_strValue;
  CString m_strDisplayName;
  CStringArray m_KeyValues;
  CString m_strValueColumn;
  CString m_strTable;
  CString m_strNameColumn;
  CString m_strKeyColumn;
  CString m_strLocalNameColumn;
  int m_nUseLocalNames = 0;
  int m_nHasKeyList = 0;
  CString m_strStatement;
};

// The completion keys of the rows the caller's filter (the selection criteria) picks. The
// criteria's values are bound, in the order of their markers.
class CWellSelectionCriteriaRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CWellSelectionCriteriaRec)
 public:
  CWellSelectionCriteriaRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  CString m_strSelectedKey;
  CStringArray m_CriteriaValues;
};
