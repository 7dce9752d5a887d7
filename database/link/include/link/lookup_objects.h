#pragma once
// The lookup data the link keeps of its databases: zone codes offered for intervals, filters
// (fields) with their load dates, the interval list with its zone descriptions and the map
// coordinate systems. Texts compare exactly, case counting.
#include "core/collections.h"
#include "core/cstring.h"
#include "core/object.h"
#include "engine/date_time.h"
#include "engine/owned_array.h"

class CDBKeyID;
class CFilterInfoRec;

class CZoneCodeObj : public CObject {
 public:
  CZoneCodeObj() = default;
  CZoneCodeObj(const CString& zoneCode, const CString& identifier) : m_strZoneCode(zoneCode), m_strIdentifier(identifier) {}
  explicit CZoneCodeObj(const CZoneCodeObj* other) : CZoneCodeObj(*other) {}
  CZoneCodeObj(const CZoneCodeObj&) = default;
  CZoneCodeObj& operator=(const CZoneCodeObj&) = default;

  const CString& GetZoneCode() const { return m_strZoneCode; }
  const CString& GetIdentifier() const { return m_strIdentifier; }
  void SetZoneCode(const CString& zoneCode) { m_strZoneCode = zoneCode; }
  void SetIdentifier(const CString& identifier) { m_strIdentifier = identifier; }

 private:
  CString m_strZoneCode;
  CString m_strIdentifier;
};

class CZoneCodeObjArray : public COwnedArray<CZoneCodeObj> {
 public:
  CZoneCodeObjArray& operator=(const CZoneCodeObjArray& other);
  // The first position of the zone code, or -1.
  int Find(const CString& zoneCode) const;
  // Adds the identifier's zone code, shown as itself, unless it is listed.
  void AddDistinctZoneCode(const CDBKeyID* key);
};

// One filter (a field or area) of a database: its code, name, number of wells and the first
// and last load dates of its production, injection and well tests.
class CFilterInfoObj : public CObject {
  DECLARE_DYNAMIC(CFilterInfoObj)
 public:
  CFilterInfoObj() = default;
  // From the current row: the name is the local one when the row has one.
  explicit CFilterInfoObj(const CFilterInfoRec& row);

  enum Dates { kInitProd, kUpdateProd, kInitInj, kUpdateInj, kInitTest, kUpdateTest, kDates };
  const CString& GetFilterCode() const { return m_strFilterCode; }
  const CString& GetFilterName() const { return m_strFilterName; }
  long GetWellCount() const { return m_lWellCount; }
  const CDateTime& GetDate(Dates which) const { return m_Dates[which]; }
  const CDateTime& GetInitLoadDateProd() const { return m_Dates[kInitProd]; }
  const CDateTime& GetUpdateDateProd() const { return m_Dates[kUpdateProd]; }
  const CDateTime& GetInitLoadDateInj() const { return m_Dates[kInitInj]; }
  const CDateTime& GetUpdateDateInj() const { return m_Dates[kUpdateInj]; }
  const CDateTime& GetInitLoadDateWtest() const { return m_Dates[kInitTest]; }
  const CDateTime& GetUpdateDateWtest() const { return m_Dates[kUpdateTest]; }

 private:
  CString m_strFilterCode;
  CString m_strFilterName;
  long m_lWellCount = 0;
  CDateTime m_Dates[kDates];
};

class CFilterInfoObjArray : public COwnedArray<CFilterInfoObj> {};

// The zone codes of the interval tables, each once, with their descriptions.
class CIntervalList {
 public:
  void CleanList();
  // Adds the pair unless the zone code is listed (its first description stays).
  void AddZoneCode(const CString& zoneCode, const CString& description);
  // Makes the copy hold this list's pairs; the number of pairs.
  int GetIntervalList(CIntervalList& copy) const;
  // The description of the zone code, empty when it is not listed.
  CString GetZoneCodeDesc(const CString& zoneCode) const;
  // Orders the pairs by description, byte by byte; equal descriptions keep their order.
  void SortByDesc();

  int GetSize() const { return m_ZoneCodes.GetSize(); }
  const CString& GetZoneCode(int index) const { return m_ZoneCodes.GetAt(index); }
  const CString& GetDescription(int index) const { return m_Descriptions.GetAt(index); }

 private:
  CStringArray m_ZoneCodes;
  CStringArray m_Descriptions;
};

// A map coordinate system: its origin references and the labels of the system and its axes.
class CMapCoordinateType : public CObject {
 public:
  CMapCoordinateType() = default;
  CMapCoordinateType(int xOriginReference, int yOriginReference, const CString& description,
                     const CString& xDescription, const CString& yDescription);
  CMapCoordinateType(const CMapCoordinateType&) = default;
  CMapCoordinateType& operator=(const CMapCoordinateType&) = default;

  int GetXOriginReference() const { return m_nXOriginReference; }
  int GetYOriginReference() const { return m_nYOriginReference; }
  CString GetDescription() const { return m_strDescription; }
  CString GetXDescription() const { return m_strXDescription; }
  CString GetYDescription() const { return m_strYDescription; }

 private:
  int m_nXOriginReference = 0;
  int m_nYOriginReference = 0;
  CString m_strDescription;
  CString m_strXDescription;
  CString m_strYDescription;
};

class CMapCoordinateTypeArray : public COwnedArray<CMapCoordinateType> {
 public:
  CMapCoordinateTypeArray& operator=(const CMapCoordinateTypeArray& other);
};
