#include "engine/curve_name.h"
#include "engine/db_key_id.h"

IMPLEMENT_DYNAMIC(CDBKeyID, CObject)
IMPLEMENT_DYNAMIC(CDBKeyIDArray, CGeneralObArray)
IMPLEMENT_DYNAMIC(CCurveName, CObject)
IMPLEMENT_DYNAMIC(CCurveNameArray, CGeneralObArray)

CDBKeyID::CDBKeyID(const CString& completionKey, const CString& zoneCode, const CString& identifier, int keyType,
                   int databaseNum)
    : m_strCompletionKey(completionKey),
      m_strZoneCode(zoneCode.IsEmpty() ? CString("N/A") : zoneCode),
      m_strIdentifier(identifier),
      m_nKeyType(keyType),
      m_nDatabaseNum(databaseNum) {}

void CDBKeyIDArray::RemoveAt(int index) {
  delete GetAt(index);
  CObArray::RemoveAt(index);
}

int CDBKeyIDArray::Find(const CString& completionKey, const CString& zoneCode, int first, int end) const {
  const int last = end < 0 || end >= GetSize() ? GetSize() - 1 : end;
  for (int i = first < 0 ? 0 : first; i <= last; ++i) {
    if (GetAt(i)->GetCompletionKey() == completionKey && GetAt(i)->GetZoneCode() == zoneCode) return i;
  }
  return -1;
}

int CDBKeyIDArray::Find(int databaseNum, int fromStart) const {
  if (fromStart) {
    for (int i = 0; i < GetSize(); ++i) {
      if (GetAt(i)->GetDatabaseNum() == databaseNum) return i;
    }
  } else {
    for (int i = GetSize() - 1; i >= 0; --i) {
      if (GetAt(i)->GetDatabaseNum() == databaseNum) return i;
    }
  }
  return -1;
}

CCurveName::CCurveName(const CString& name, char type, const CString& description, int keyType, int databaseNum)
    : m_strName(name), m_cType(type), m_strDescription(description), m_nKeyType(keyType), m_nDatabaseNum(databaseNum) {}

BOOL CCurveName::GetSystemCurveXYIncType(char& xType, char& yType, CString& xIncrement, CString& yIncrement) const {
  struct Axes {
    char type;
    char x;
    const char* xIncrement;
    char y;
    const char* yIncrement;
  };
  static const Axes kAxes[] = {
      {'D', 'J', "MONTH", 'J', "N/A"}, {'T', 'J', "MONTH", 'T', "N/A"}, {'W', 'J', "N/A", 'N', "N/A"},
      {'X', 'J', "N/A", 'T', "N/A"},   {'Z', 'J', "DAY", 'N', "N/A"},
  };
  xType = 'J', xIncrement = "MONTH", yType = 'N', yIncrement = "N/A";
  for (const Axes& a : kAxes) {
    if (a.type == m_cType) xType = a.x, xIncrement = a.xIncrement, yType = a.y, yIncrement = a.yIncrement;
  }
  return TRUE;
}

void CCurveNameArray::RemoveAt(int index) {
  delete GetAt(index);
  CObArray::RemoveAt(index);
}

int CCurveNameArray::FindCurveName(const CString& name, int keyType) const {
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i)->GetName() == name && (keyType == 2 || GetAt(i)->GetDBKeyType() == keyType)) return i;
  }
  return -1;
}

int CCurveNameArray::FindCurveNameByDBNdxType(const CString& name, int keyType, int databaseNum) const {
  for (int i = 0; i < GetSize(); ++i) {
    const CCurveName* c = GetAt(i);
    if (c->GetName() == name && c->GetDBKeyType() == keyType && c->GetDBNdxType() == databaseNum) return i;
  }
  return -1;
}

void CCurveNameArray::AddNewDistinctCurve(const CString& name, char type, int keyType, const CString& description,
                                          int databaseNum) {
  if (FindCurveNameByDBNdxType(name, keyType, databaseNum) < 0) {
    Add(new CCurveName(name, type, description, keyType, databaseNum));
  }
}
