#include "engine/userdef_curve_records.h"

#include <cstdint>
#include <cstring>

#include "dataobjects/curve_obj.h"
#include "engine/db_library.h"
#include "engine/sql_names.h"
#include "general/status_box.h"

IMPLEMENT_DYNAMIC(CUserDefCrvDataRec, CBaseCurveData)
IMPLEMENT_DYNAMIC(CUserDefCrvRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CDistinctUserCurvesRec, CODBCRecordSet)
IMPLEMENT_DYNAMIC(CDistinctDBKeysUserCurvesRec, CODBCRecordSet)

namespace {

constexpr int kPointBytes = 16;

// Doubles are kept little-endian whatever the machine.
void PutDouble(BYTE* to, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) to[i] = static_cast<BYTE>(bits >> (8 * i));
}

double GetDouble(const BYTE* from) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(from[i]) << (8 * i);
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

char FirstLetter(const CString& text) { return text.IsEmpty() ? ' ' : text[0]; }

// The columns of a curve's header, from its name to the limits of its y values.
void ExchangeCurveHeader(CFieldExchange* pFX, CString& name, CString& xType, CString& xIncrement, double& xMin,
                         double& xMax, CString& yType, CString& yIncrement, double& yMin, double& yMax) {
  RFX_Text(pFX, "curve_name", name);
  RFX_Text(pFX, "X_type", xType);
  RFX_Text(pFX, "X_increment", xIncrement);
  RFX_Double(pFX, "X_min", xMin);
  RFX_Double(pFX, "X_max", xMax);
  RFX_Text(pFX, "Y_type", yType);
  RFX_Text(pFX, "Y_increment", yIncrement);
  RFX_Double(pFX, "Y_min", yMin);
  RFX_Double(pFX, "Y_max", yMax);
}

}  // namespace

CUserDefCrvDataRec::CUserDefCrvDataRec(CDatabase* database, LPCTSTR connect) : CBaseCurveData(database, connect) {
  m_nFields = 12;
  m_nParams = 0;
  m_nIntervalFlag = 0;
}

void CUserDefCrvDataRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strCompletionKey);
  if (m_nIntervalFlag == 1) RFX_Text(pFX, "zone_code", m_strZoneCode);
  ExchangeCurveHeader(pFX, m_strCurveName, m_strXType, m_strXIncrement, m_dXMin, m_dXMax, m_strYType, m_strYIncrement,
                      m_dYMin, m_dYMax);
  RFX_Long(pFX, "num_points", m_lNumPoints);
  RFX_Binary(pFX, "curve_data", m_CurveData, 32000);
  m_Stamp.Exchange(pFX);
  if (m_nParams != 0) {
    pFX->SetFieldType(CFieldExchange::param);
    RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
    if (m_nParams == 3) RFX_Text(pFX, "zone_code_param", m_strZoneCodeParam);
    RFX_Text(pFX, "curve_name_param", m_strCurveNameParam);
  }
}

void CUserDefCrvDataRec::GetRowKey(CStringArray& columns) const {
  columns.Add("completion_key");
  if (m_nIntervalFlag == 1) columns.Add("zone_code");
  columns.Add("curve_name");
}

void CUserDefCrvDataRec::SetFilterColumn(CString column, CString value) { m_Stamp.SetFilterColumn(column, value); }

void CUserDefCrvDataRec::SetUpdateInfo(CString source, CDateTime date) { m_Stamp.SetUpdateInfo(source, date); }

int CUserDefCrvDataRec::PointsOfRow() const {
  const long whole = m_CurveData.GetSize() / kPointBytes;
  return static_cast<int>(m_lNumPoints < whole ? (m_lNumPoints < 0 ? 0 : m_lNumPoints) : whole);
}

void CUserDefCrvDataRec::AddRowPoints(CURVEPOINT** list, int* count, char xType) {
  const int n = PointsOfRow();
  const BYTE* data = m_CurveData.GetData();
  double previousX = -1.0;
  for (int i = 0; i < n; ++i) {
    double x = GetDouble(data + i * kPointBytes);
    double y = GetDouble(data + i * kPointBytes + 8);
    AddPointWithFill(list, &x, &y, count, &previousX, xType, m_strXIncrement);
    previousX = x;
  }
}

BOOL CUserDefCrvDataRec::WriteCurve(CCurveObj* curve, IStatusBox* status) {
  try {
    if (!IsEOF()) Delete();
    AddNew();
    if (status) status->UpdateStatusLine("Saving the " + curve->GetName() + " Curve...", 2);
    m_strCompletionKey = curve->GetCompletionKey();
    m_strZoneCode = curve->GetZoneCode();
    m_strCurveName = curve->GetName();
    m_strXType = CString(curve->GetXType());
    m_strXIncrement = curve->GetXIncrementText();
    m_strYType = CString(curve->GetYType());
    m_strYIncrement = curve->GetYIncrementText();
    m_Stamp.Fill();
    curve->ReCalcCurveLimits();
    double xPositive = 0, yPositive = 0;
    curve->GetMaxMin(&m_dXMin, &m_dYMin, &m_dXMax, &m_dYMax, &xPositive, &yPositive);
    const int n = curve->GetNumPoints();
    m_lNumPoints = n;
    m_CurveData.SetSize(n * kPointBytes);
    for (int i = 0; i < n; ++i) {
      double x = 0, y = 0;
      curve->GetCurveData(i, &x, &y);
      PutDouble(m_CurveData.GetData() + i * kPointBytes, x);
      PutDouble(m_CurveData.GetData() + i * kPointBytes + 8, y);
    }
    SetFieldDirty(&m_CurveData);
    SetFieldNull(&m_CurveData, FALSE);
    Update();
  } catch (CException* e) {
    CancelUpdate();
    ReportDBException(e, "CUSRDFCD", __LINE__);
    e->Delete();
    return FALSE;
  }
  return TRUE;
}

void CUserDefCrvDataRec::DeleteCurves(IStatusBox* status) {
  for (long deleted = 0; !IsEOF(); MoveNext()) {
    if (status) status->UpdateStatusLine(FormatString("Deleted %ld Curve(s) for ", ++deleted) + m_strCurveName, 2);
    Delete();
  }
}

void CUserDefCrvDataRec::ReadCurve(CDBKeyID* id, CCurveObj* curve, char* xType, char* yType) {
  if (IsEOF() || m_lNumPoints <= 0) return;
  CURVEPOINT* list = nullptr;
  int count = 0;
  try {
    AddRowPoints(&list, &count, *xType);
    if (count > 0) BuildCurve(curve, &list, &count, m_strCurveName, id, *xType, *yType, m_strXIncrement, m_strYIncrement);
  } catch (CException* e) {
    delete[] list;
    ReportDBException(e, "CUSRDFCD", __LINE__);
    e->Delete();
    return;
  }
  delete[] list;
}

int CUserDefCrvDataRec::ReadCurves(CDBKeyIDArray& ids, CCurveObjectArray& curves, int* processed, int* total,
                                   IStatusBox* status) {
  CString format;
  if (status) LoadDllString(format, 62);
  BOOL result = FALSE;
  for (int i = 0; i < ids.GetSize();) {
    CURVEPOINT* list = nullptr;
    int count = 0;
    CCurveObj* curve = nullptr;
    try {
      if (!IsEOF()) {
        result = TRUE;
        const char xType = FirstLetter(m_strXType);
        const char yType = FirstLetter(m_strYType);
        AddRowPoints(&list, &count, xType);
        if (count > 0) {
          curve = new CCurveObj;
          BuildCurve(curve, &list, &count, m_strCurveName, ids[i], xType, yType, m_strXIncrement, m_strYIncrement);
          curve->SetCompletionKey(ids[i]->GetCompletionKey());
          curve->SetZoneCode(ids[i]->GetZoneCode());
          curve->SetDBKeyType(ids[i]->GetDBKeyType());
          curves.Add(curve);
          curve = nullptr;
        }
      }
      if (++i < ids.GetSize()) {
        SetCompletionKeyParam(ids[i]->GetCompletionKey());
        if (ids[i]->GetDBKeyType() == 1) SetZoneCodeParam(ids[i]->GetZoneCode());
        Requery();
      }
    } catch (CException*) {
      delete curve;
      delete[] list;
      throw;
    }
    if (status) {
      CString line;
      line.Format(format, processed ? *processed : 0, total ? *total : 0);
      status->UpdateStatusLine(line, 2);
      if (status->IsCanceled(TRUE)) return kReadCancelled;
    }
  }
  return result;
}

CUserDefCrvRec::CUserDefCrvRec(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 10;
  m_nParams = 1;
}

void CUserDefCrvRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "completion_key", m_strCompletionKey);
  ExchangeCurveHeader(pFX, m_strCurveName, m_strXType, m_strXIncrement, m_dXMin, m_dXMax, m_strYType, m_strYIncrement,
                      m_dYMin, m_dYMax);
  pFX->SetFieldType(CFieldExchange::param);
  if (m_nParams != 0) RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
  if (m_nParams == 2) RFX_Text(pFX, "zone_code_param", m_strZoneCodeParam);
}

BOOL CUserDefCrvRec::IsInNameList(const CCurveNameArray& names) const {
  for (int i = 0; i < names.GetSize(); ++i) {
    if (names[i]->GetType() == '*' && names[i]->GetName() == m_strCurveName) return TRUE;
  }
  return FALSE;
}

CDistinctUserCurvesRec::CDistinctUserCurvesRec(CDatabase* database, LPCTSTR connect)
    : CODBCRecordSet(database, connect) {
  m_nFields = 2;
  m_nParams = 1;
}

void CDistinctUserCurvesRec::SetWithCompletionKey(int withKey) {
  RequireSQLName(m_strTableName, "user-defined curve table");
  m_nWithKey = withKey;
  m_nFields = withKey ? 2 : 1;
  LoadDllString(m_strStatement, withKey ? 56 : 55);
  m_strStatement += m_strTableName;
}

void CDistinctUserCurvesRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  if (m_nWithKey) {
    RFX_Text(pFX, "completion_key", m_strCompletionKey);
  } else {
    m_strCompletionKey.Empty();
  }
  RFX_Text(pFX, "curve_name", m_strCurveName);
  pFX->SetFieldType(CFieldExchange::param);
  if (m_nParams != 0) RFX_Text(pFX, "completion_key_param", m_strCompletionKeyParam);
  if (m_nParams == 2) RFX_Text(pFX, "zone_code_param", m_strZoneCodeParam);
}

void CDistinctUserCurvesRec::AddCurveNames(CCurveNameArray& names, int databaseNum) {
  try {
    for (; !IsEOF(); MoveNext()) names.AddNewDistinctCurve(m_strCurveName, '*', m_nIntervalFlag, "User-Defined", databaseNum);
  } catch (CException*) {
    names.Clean();
    throw;
  }
}

void CDistinctUserCurvesRec::AddCurveNamesForKeys(CCurveNameArray& names, CDBKeyIDArray& ids, int databaseNum) {
  for (int i = 0;;) {
    for (; !IsEOF(); MoveNext()) {
      names.AddNewDistinctCurve(m_strCurveName, '*', m_nIntervalFlag, "User-Defined", databaseNum);
    }
    if (++i >= ids.GetSize()) break;
    SetCompletionKeyParam(ids[i]->GetCompletionKey());
    if (m_nIntervalFlag == 1) SetZoneCodeParam(ids[i]->GetZoneCode());
    Requery();
  }
}

CDistinctDBKeysUserCurvesRec::CDistinctDBKeysUserCurvesRec(CDatabase* database, LPCTSTR connect)
    : CODBCRecordSet(database, connect) {
  m_nFields = 1;
  m_nParams = 1;
  m_nIntervalFlag = 0;
}

void CDistinctDBKeysUserCurvesRec::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "DISTINCT completion_key", m_strCompletionKey);
  if (m_nIntervalFlag == 1) RFX_Text(pFX, "zone_code", m_strZoneCode);
  pFX->SetFieldType(CFieldExchange::param);
  RFX_Text(pFX, "curve_name_param", m_strCurveNameParam);
}
