#include "engine/well_objects.h"

#include "engine/well_records.h"
#include "odbc/field_exchange.h"

IMPLEMENT_DYNAMIC(CWellLocation, CObject)
IMPLEMENT_DYNAMIC(CWellLocationArray, CGeneralObArray)
IMPLEMENT_DYNAMIC(CWellCode, CObject)
IMPLEMENT_DYNAMIC(CWellStatus, CWellCode)
IMPLEMENT_DYNAMIC(CWellType, CWellCode)
IMPLEMENT_DYNAMIC(CWellCodeArray, CGeneralObArray)
IMPLEMENT_DYNAMIC(CWellStatusArray, CWellCodeArray)
IMPLEMENT_DYNAMIC(CWellTypeArray, CWellCodeArray)

CWellLocation::CWellLocation(const CWellLocationRec& row, const CString& zoneCode, const CString& identifier,
                             int localNames)
    : m_strCompletionKey(row.m_strCompletionKey),
      m_strZoneCode(zoneCode),
      m_strIdentifier(identifier),
      m_strWellType(localNames && !row.m_strLocalWellTypeCode.IsEmpty() ? row.m_strLocalWellTypeCode
                                                                          : row.m_strWellTypeCode),
      m_strWellStatus(row.m_strWellStatusCode) {
  for (int i = 0; i < kPositions; ++i) {
    m_dPositions[i] = row.m_dPositions[i] == AFX_RFX_DOUBLE_PSEUDO_NULL ? 0 : row.m_dPositions[i];
  }
}

CWellLocation::CWellLocation(const CString& completionKey, const CString& zoneCode, const CString& identifier)
    : m_strCompletionKey(completionKey),
      m_strZoneCode(zoneCode),
      m_strIdentifier(identifier),
      m_strWellType("??"),
      m_strWellStatus("??") {}

int CWellLocationArray::operator[](const CString& completionKey) const {
  int lo = 0, hi = GetSize();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    const int c = GetAt(mid)->GetCompletionKey().Compare(completionKey);
    if (c == 0) return mid;
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return -1;
}

CWellStatus::CWellStatus(const CWellStatusRec& row) : CWellCode(row.m_strCode, row.m_strName) {}

CWellType::CWellType(const CWellTypeRec& row) : CWellCode(row.m_strCode, row.m_strName) {}

CString CWellCodeArray::NameOf(const CString& code, const char* missing) const {
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i)->GetCode() == code) return GetAt(i)->GetName();
  }
  return missing;
}
