#include "engine/curve_avail.h"

#include "core/messages.h"
#include "engine/db_library.h"

IMPLEMENT_DYNAMIC(CCurveAvail, CODBCRecordSet)

CCurveAvail::CCurveAvail(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {
  m_nFields = 5;
  m_nParams = 0;
}

void CCurveAvail::DoFieldExchange(CFieldExchange* pFX) {
  pFX->SetFieldType(CFieldExchange::outputColumn);
  RFX_Text(pFX, "curve_name", m_strCurveName);
  RFX_Text(pFX, "curve_type", m_strCurveType);
  RFX_Int(pFX, "dbkey_type", m_nKeyType);
  RFX_Text(pFX, "curve_description", m_strDescription);
  RFX_Int(pFX, "dbndx_type", m_nIndexType);
}

void CCurveAvail::GetRowKey(CStringArray& columns) const {
  columns.Add("curve_name");
  columns.Add("dbkey_type");
  columns.Add("dbndx_type");
}

int CCurveAvail::WriteCurveNames(CCurveNameArray& names) {
  try {
    int failed = 0;
    for (int i = 0; i < names.GetSize(); ++i) {
      const CCurveName* name = names[i];
      AddNew();
      m_strCurveName = name->GetName();
      m_strCurveType = CString(name->GetType());
      m_nKeyType = name->GetDBKeyType();
      m_strDescription = name->GetDescription();
      m_nIndexType = name->GetDBNdxType();
      if (!Update()) ++failed;
    }
    if (failed == 0) return 0;
    CString text;
    LoadDllString(text, 22);
    text.AppendFormat("%d, %s", failed, GetTableName().GetString());
    AfxMessageBox(text, MB_OK);
  } catch (CException* e) {
    CancelUpdate();
    ReportDBException(e, "CCRVAVL", 271);
    e->Delete();
  }
  return -2;
}

template <class Qualifies>
void CCurveAvail::AppendRows(CCurveNameArray& names, int keyType, Qualifies qualifies) {
  for (; !IsEOF(); MoveNext()) {
    if ((keyType == 2 || m_nKeyType == keyType) && qualifies()) {
      names.Add(new CCurveName(m_strCurveName, m_strCurveType.IsEmpty() ? '\0' : m_strCurveType[0], m_strDescription,
                               m_nKeyType, m_nIndexType));
    }
  }
}

static bool IsTextType(const CString& type) { return !type.IsEmpty() && (type[0] == 'T' || type[0] == 'X'); }

int CCurveAvail::GetNumericCurveNames(CCurveNameArray& names, int keyType) {
  AppendRows(names, keyType, [this] { return !IsTextType(m_strCurveType); });
  return 0;
}

int CCurveAvail::GetTextCurveNames(CCurveNameArray& names, int keyType) {
  AppendRows(names, keyType, [this] { return IsTextType(m_strCurveType); });
  return 0;
}

int CCurveAvail::GetCurveNamesByIndexType(CCurveNameArray& names, int keyType, int indexType) {
  AppendRows(names, keyType, [this, indexType] { return m_nIndexType == indexType; });
  return 0;
}

int CCurveAvail::GetCurveNames(CCurveNameArray& names) {
  AppendRows(names, 2, [] { return true; });
  return 0;
}

int CCurveAvail::DeleteCurveName(const CString& name, int keyType, int indexType, char type) {
  if (IsOpen()) Close();
  Open(snapshot, nullptr, none);
  int result = -2;
  for (; !IsEOF(); MoveNext()) {
    if (m_strCurveName == name && m_strCurveType == CString(type) && m_nKeyType == keyType &&
        m_nIndexType == indexType) {
      Delete();
      result = 0;
      break;
    }
  }
  Close();
  return result;
}
