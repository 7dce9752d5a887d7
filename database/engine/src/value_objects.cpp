#include <algorithm>
#include <vector>

#include "engine/curve_name.h"
#include "engine/db_key_id.h"

IMPLEMENT_DYNAMIC(CDBKeyID, CObject)
IMPLEMENT_DYNAMIC(CDBKeyIDArray, CGeneralObArray)
IMPLEMENT_DYNAMIC(CCurveName, CObject)
IMPLEMENT_DYNAMIC(CCurveNameArray, CGeneralObArray)

namespace {

const char* const kCompletionZone = "N/A";

CString ZoneOrCompletion(const CString& zoneCode) { return zoneCode.IsEmpty() ? CString(kCompletionZone) : zoneCode; }

// The order of SortArray: by database number (as a number) and completion key, or by
// completion key alone.
int CompareForSort(const CDBKeyID& a, const CDBKeyID& b, int byKeyOnly) {
  if (!byKeyOnly && a.GetDatabaseNum() != b.GetDatabaseNum()) return a.GetDatabaseNum() < b.GetDatabaseNum() ? -1 : 1;
  return a.GetCompletionKey().Compare(b.GetCompletionKey());
}

}  // namespace

CDBKeyID::CDBKeyID(const CString& completionKey, const CString& zoneCode, const CString& identifier, int keyType,
                   int databaseNum)
    : m_strCompletionKey(completionKey),
      m_strZoneCode(ZoneOrCompletion(zoneCode)),
      m_strIdentifier(identifier),
      m_nKeyType(keyType),
      m_nDatabaseNum(databaseNum) {}

CDBKeyID::CDBKeyID(const CDBKeyID& other)
    : CObject(other),
      m_strCompletionKey(other.m_strCompletionKey),
      m_strZoneCode(ZoneOrCompletion(other.m_strZoneCode)),
      m_strIdentifier(other.m_strIdentifier),
      m_nKeyType(other.m_nKeyType),
      m_nDatabaseNum(other.m_nDatabaseNum) {}

CDBKeyID& CDBKeyID::operator=(const CDBKeyID& other) {
  m_nKeyType = other.m_nKeyType;
  m_strCompletionKey = other.m_strCompletionKey;
  m_strZoneCode = ZoneOrCompletion(other.m_strZoneCode);
  m_strIdentifier = other.m_strIdentifier;
  m_nDatabaseNum = other.m_nDatabaseNum;
  return *this;
}

void CDBKeyID::GetDatabaseNumString(CString& text) const { text.Format("%d", m_nDatabaseNum); }

CDBKeyIDArray& CDBKeyIDArray::operator=(const CDBKeyIDArray& other) {
  if (&other == this) return *this;
  Clean();
  for (int i = 0; i < other.GetSize(); ++i) Add(new CDBKeyID(*other.GetAt(i)));
  return *this;
}

CTypedPtrRef<CDBKeyID*, CObArray, int> CDBKeyIDArray::ElementAt(int index) {
  vorn::collections::RequireIndex(index, GetSize());
  return {*this, index};
}

void CDBKeyIDArray::RemoveAt(int index) {
  delete GetAt(index);
  CObArray::RemoveAt(index);
}

int CDBKeyIDArray::Find(const CString& completionKey, const CString& zoneCode, int first, int end) const {
  const int stop = end < 0 || end > GetSize() ? GetSize() : end;
  for (int i = first < 0 ? 0 : first; i < stop; ++i) {
    const CDBKeyID& id = *GetAt(i);
    if (id.GetCompletionKey() != completionKey) continue;
    if (zoneCode.IsEmpty() ? id.GetDBKeyType() == 0 : id.GetZoneCode() == zoneCode) return i;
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

// Binary insertion into the sorted part: a key equal to the first placed goes before it, one
// equal to the last after it, one equal to a probe at the probe.
void CDBKeyIDArray::SortArray(int byKeyOnly) {
  std::vector<CDBKeyID*> sorted;
  sorted.reserve(static_cast<std::size_t>(GetSize()));
  for (int i = 0; i < GetSize(); ++i) {
    CDBKeyID* id = GetAt(i);
    const auto cmp = [&](std::size_t at) { return CompareForSort(*sorted[at], *id, byKeyOnly); };
    std::size_t lo = 0, hi = sorted.size(), at = 0;
    while (hi > 0) {
      if (cmp(lo) >= 0) {
        at = lo;
        break;
      }
      if (cmp(hi - 1) <= 0) {
        at = hi;
        break;
      }
      const std::size_t mid = hi - (hi - lo) / 2;
      const int c = cmp(mid);
      if (c == 0) {
        at = mid;
        break;
      }
      (c < 0 ? lo : hi) = mid;
    }
    sorted.insert(sorted.begin() + static_cast<std::ptrdiff_t>(at), id);
  }
  RemoveAll();
  for (CDBKeyID* id : sorted) Add(id);
}

CCurveName::CCurveName(const CString& name, char type, const CString& description, int keyType, int indexType)
    : m_strName(name), m_cType(type), m_strDescription(description), m_nKeyType(keyType), m_nIndexType(indexType) {}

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

CTypedPtrRef<CCurveName*, CObArray, int> CCurveNameArray::ElementAt(int index) {
  vorn::collections::RequireIndex(index, GetSize());
  return {*this, index};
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

int CCurveNameArray::FindCurveNameByDBNdxType(const CString& name, int keyType, int indexType) const {
  for (int i = 0; i < GetSize(); ++i) {
    const CCurveName* c = GetAt(i);
    if (c->GetName() == name && c->GetDBKeyType() == keyType && c->GetDBNdxType() == indexType) return i;
  }
  return -1;
}

void CCurveNameArray::AddNewDistinctCurve(const CString& name, char type, int keyType, const CString& description,
                                          int indexType) {
  if (FindCurveNameByDBNdxType(name, keyType, indexType) < 0) {
    Add(new CCurveName(name, type, description, keyType, indexType));
  }
}

void CCurveNameArray::SortByName() {
  // A stable sort: equal names are never swapped.
  std::vector<CObject*> entries(GetData(), GetData() + GetSize());
  std::stable_sort(entries.begin(), entries.end(), [](CObject* a, CObject* b) {
    return static_cast<CCurveName*>(a)->GetName() < static_cast<CCurveName*>(b)->GetName();
  });
  std::copy(entries.begin(), entries.end(), GetData());
}
