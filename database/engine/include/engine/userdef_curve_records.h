#pragma once
// User-defined curves: one row per identifier and curve name, the curve's axes, limits and all
// its points packed into one byte column (x then y of each point, 8-byte little-endian IEEE
// doubles, 16 bytes a point).
#include "engine/base_curve_data.h"
#include "engine/row_stamp.h"

class CUserDefCrvDataRec : public CBaseCurveData {
  DECLARE_DYNAMIC(CUserDefCrvDataRec)
 public:
  CUserDefCrvDataRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;
  void GetRowKey(CStringArray& columns) const override;

  void SetCurveNameParam(CString name) override { m_strCurveNameParam = name; }
  CString GetCurveName() override { return m_strCurveName; }
  // Replaces the current row (if any) by the curve; failures are reported, not thrown, and
  // give FALSE.
  BOOL WriteCurve(CCurveObj* curve, IStatusBox* status) override;
  // The filter column must be an SQL name.
  void SetFilterColumn(CString column, CString value) override;
  void SetUpdateInfo(CString source, CDateTime date) override;
  // Deletes every row from the current one on.
  void DeleteCurves(IStatusBox* status) override;

  // Fills the curve from the current row; failures are reported, not thrown.
  void ReadCurve(CDBKeyID* id, CCurveObj* curve, char* xType, char* yType);
  // One curve per identifier that has a row with points, requerying for each identifier: TRUE
  // when a row was read, -3 when the user cancelled (the reading stops).
  int ReadCurves(CDBKeyIDArray& ids, CCurveObjectArray& curves, int* processed, int* total, IStatusBox* status);

  // The points of the current row: at most num_points, and only whole points of the data.
  int PointsOfRow() const;

  CString m_strCurveName;
  CString m_strXType;
  CString m_strXIncrement;
  double m_dXMin = 0;
  double m_dXMax = 0;
  CString m_strYType;
  CString m_strYIncrement;
  double m_dYMin = 0;
  double m_dYMax = 0;
  LONG m_lNumPoints = 0;
  CByteArray m_CurveData;
  CRowStamp m_Stamp;

  CString m_strCurveNameParam;

 private:
  // Adds the points of the current row to a list, filling date gaps.
  void AddRowPoints(CURVEPOINT** list, int* count, char xType);
};

// The headers of user-defined curves, without their points.
class CUserDefCrvRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CUserDefCrvRec)
 public:
  CUserDefCrvRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  const CString& GetCompletionKey() const { return m_strCompletionKey; }
  const CString& GetCurveName() const { return m_strCurveName; }
  int GetIntervalFlag() const { return m_nIntervalFlag; }
  double GetXMin() const { return m_dXMin; }
  double GetXMax() const { return m_dXMax; }
  char GetCurveType() const { return '*'; }
  CString GetCurveDescription() const { return "User-Defined"; }
  // Whether the curve name is among the entries of type "*".
  BOOL IsInNameList(const CCurveNameArray& names) const;

  CString m_strCurveName, m_strXType, m_strXIncrement;
  double m_dXMin = 0, m_dXMax = 0;
  CString m_strYType, m_strYIncrement;
  double m_dYMin = 0, m_dYMax = 0;
};

// The names of the user-defined curves, with or without the identifier that owns each.
class CDistinctUserCurvesRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CDistinctUserCurvesRec)
 public:
  CDistinctUserCurvesRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strStatement; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  // Sets the statement over the table name (set first).
  void SetWithCompletionKey(int withKey);
  void AddCurveNames(CCurveNameArray& names, int databaseNum);
  void AddCurveNamesForKeys(CCurveNameArray& names, CDBKeyIDArray& ids, int databaseNum);

  CString m_strCurveName;
  CString m_strStatement;
  int m_nWithKey = 0;
};

// The identifiers that own a curve of a name (filter "curve_name = ?").
class CDistinctDBKeysUserCurvesRec : public CODBCRecordSet {
  DECLARE_DYNAMIC(CDistinctDBKeysUserCurvesRec)
 public:
  CDistinctDBKeysUserCurvesRec(CDatabase* database, LPCTSTR connect);
  CString GetDefaultSQL() override { return m_strTableName; }
  void DoFieldExchange(CFieldExchange* pFX) override;

  CString m_strCurveNameParam;
};
