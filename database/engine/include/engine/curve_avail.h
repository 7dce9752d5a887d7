#pragma once
// The list of available curves (avail_curve_list): one row per curve name, type, key kind and
// index type.
#include "engine/curve_name.h"
#include "engine/odbc_record_set.h"

class CCurveAvail : public CODBCRecordSet {
  DECLARE_DYNAMIC(CCurveAvail)
 public:
  CCurveAvail(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return "avail_curve_list"; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  void GetRowKey(CStringArray& columns) const override;

  const CString& GetCurveName() const { return m_strCurveName; }
  const CString& GetCurveDescription() const { return m_strDescription; }
  CString GetCurveType() const { return m_strCurveType; }
  int GetDBKeyType() const { return m_nKeyType; }
  int GetDBNdxType() const { return m_nIndexType; }

  // One row per entry: 0, or -2 when rows could not be added (reported).
  int WriteCurveNames(CCurveNameArray& names);
  // The rows from the current one on, of the key type (2: any): not text curves, text curves
  // ("T" or "X" first), or of one index type.
  int GetNumericCurveNames(CCurveNameArray& names, int keyType);
  int GetTextCurveNames(CCurveNameArray& names, int keyType);
  int GetCurveNamesByIndexType(CCurveNameArray& names, int keyType, int indexType);
  // Every row from the current one on.
  int GetCurveNames(CCurveNameArray& names);
  // Opens the record set itself and deletes the first row that matches: 0, or -2 when none did.
  int DeleteCurveName(const CString& name, int keyType, int indexType, char type);

  CString m_strCurveName;
  CString m_strCurveType;
  int m_nKeyType = 0;
  CString m_strDescription;
  int m_nIndexType = 0;

 private:
  template <class Qualifies>
  void AppendRows(CCurveNameArray& names, int keyType, Qualifies qualifies);
};
