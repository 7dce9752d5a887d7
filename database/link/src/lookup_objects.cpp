#include "link/lookup_objects.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/config_records.h"
#include "engine/db_key_id.h"

IMPLEMENT_DYNAMIC(CFilterInfoObj, CObject)

CZoneCodeObjArray& CZoneCodeObjArray::operator=(const CZoneCodeObjArray& other) {
  CopyOwnedArray(*this, other);
  return *this;
}

int CZoneCodeObjArray::Find(const CString& zoneCode) const {
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i)->GetZoneCode() == zoneCode) return i;
  }
  return -1;
}

void CZoneCodeObjArray::AddDistinctZoneCode(const CDBKeyID* key) {
  if (Find(key->GetZoneCode()) < 0) Add(new CZoneCodeObj(key->GetZoneCode(), key->GetZoneCode()));
}

CFilterInfoObj::CFilterInfoObj(const CFilterInfoRec& row)
    : m_strFilterCode(row.m_strCode),
      m_strFilterName(row.m_strLocalName.IsEmpty() ? row.m_strName : row.m_strLocalName),
      m_lWellCount(row.m_lWellCount) {
  for (int i = 0; i < kDates; ++i) m_Dates[i] = row.m_Dates[i];
}

void CIntervalList::CleanList() {
  m_ZoneCodes.RemoveAll();
  m_Descriptions.RemoveAll();
}

void CIntervalList::AddZoneCode(const CString& zoneCode, const CString& description) {
  for (int i = 0; i < m_ZoneCodes.GetSize(); ++i) {
    if (m_ZoneCodes[i] == zoneCode) return;
  }
  m_ZoneCodes.Add(zoneCode);
  m_Descriptions.Add(description);
}

int CIntervalList::GetIntervalList(CIntervalList& copy) const {
  if (&copy != this) {
    copy.CleanList();
    for (int i = 0; i < GetSize(); ++i) copy.AddZoneCode(m_ZoneCodes[i], m_Descriptions[i]);
  }
  return GetSize();
}

CString CIntervalList::GetZoneCodeDesc(const CString& zoneCode) const {
  for (int i = 0; i < m_ZoneCodes.GetSize(); ++i) {
    if (m_ZoneCodes[i] == zoneCode) return m_Descriptions[i];
  }
  return CString();
}

void CIntervalList::SortByDesc() {
  std::vector<int> order(static_cast<std::size_t>(GetSize()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return m_Descriptions[a] < m_Descriptions[b]; });
  CStringArray zones, descriptions;
  for (int i : order) {
    zones.Add(m_ZoneCodes[i]);
    descriptions.Add(m_Descriptions[i]);
  }
  m_ZoneCodes.Copy(zones);
  m_Descriptions.Copy(descriptions);
}

CMapCoordinateType::CMapCoordinateType(int xOriginReference, int yOriginReference, const CString& description,
                                       const CString& xDescription, const CString& yDescription)
    : m_nXOriginReference(xOriginReference),
      m_nYOriginReference(yOriginReference),
      m_strDescription(description),
      m_strXDescription(xDescription),
      m_strYDescription(yDescription) {}

CMapCoordinateTypeArray& CMapCoordinateTypeArray::operator=(const CMapCoordinateTypeArray& other) {
  CopyOwnedArray(*this, other);
  return *this;
}
