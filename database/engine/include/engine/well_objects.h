#pragma once
// Well locations and the well status and type codes with their names.
#include "core/cstring.h"
#include "core/object.h"
#include "dataobjects/general_array.h"

class CWellLocationRec;
class CWellStatusRec;
class CWellTypeRec;

class CWellLocation : public CObject {
  DECLARE_DYNAMIC(CWellLocation)
 public:
  enum Position { SurfLat, SurfLong, BhLat, BhLong, SurfX, SurfY, BhX, BhY, kPositions };

  // From the current row: the type code is the local one when local names are asked for and
  // the row has one; a null position stays 0.
  CWellLocation(const CWellLocationRec& row, const CString& zoneCode, const CString& identifier, int localNames);
  // A well without a location: codes "??", every position 0.
  CWellLocation(const CString& completionKey, const CString& zoneCode, const CString& identifier);
  // An unknown well of no completion.
  CWellLocation() : CWellLocation(CString(), "N/A", "Unknown") {}
  CWellLocation(const CWellLocation&) = default;
  CWellLocation& operator=(const CWellLocation&) = default;

  const CString& GetCompletionKey() const { return m_strCompletionKey; }
  const CString& GetZoneCode() const { return m_strZoneCode; }
  const CString& GetIdentifier() const { return m_strIdentifier; }
  const CString& GetWellTypeCode() const { return m_strWellType; }
  const CString& GetWellStatusCode() const { return m_strWellStatus; }
  double GetPosition(Position which) const { return m_dPositions[which]; }
  double GetSurfLat() const { return m_dPositions[SurfLat]; }
  double GetSurfLong() const { return m_dPositions[SurfLong]; }
  double GetBhLat() const { return m_dPositions[BhLat]; }
  double GetBhLong() const { return m_dPositions[BhLong]; }
  double GetSurfX() const { return m_dPositions[SurfX]; }
  double GetSurfY() const { return m_dPositions[SurfY]; }
  double GetBhX() const { return m_dPositions[BhX]; }
  double GetBhY() const { return m_dPositions[BhY]; }

 private:
  CString m_strCompletionKey;
  CString m_strZoneCode;
  CString m_strIdentifier;
  CString m_strWellType;
  CString m_strWellStatus;
  double m_dPositions[kPositions] = {};
};

class CWellLocationArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CWellLocationArray)
 public:
  CWellLocation* GetAt(int index) const { return static_cast<CWellLocation*>(CObArray::GetAt(index)); }
  CWellLocation* operator[](int index) const { return GetAt(index); }
  int Add(CWellLocation* location) { return CObArray::Add(location); }
  // The position of the location of that completion key in an array sorted by completion key
  // (byte by byte, as the readers sort), or -1. Case counts.
  int operator[](const CString& completionKey) const;
};

// A code and its name.
class CWellCode : public CObject {
  DECLARE_DYNAMIC(CWellCode)
 public:
  CWellCode(const CString& code, const CString& name) : m_strCode(code), m_strName(name) {}
  const CString& GetCode() const { return m_strCode; }
  const CString& GetName() const { return m_strName; }

 private:
  CString m_strCode;
  CString m_strName;
};

class CWellStatus : public CWellCode {
  DECLARE_DYNAMIC(CWellStatus)
 public:
  using CWellCode::CWellCode;
  explicit CWellStatus(const CWellStatusRec& row);
};

class CWellType : public CWellCode {
  DECLARE_DYNAMIC(CWellType)
 public:
  using CWellCode::CWellCode;
  explicit CWellType(const CWellTypeRec& row);
};

// The codes with their names; a code the list lacks has the name given as `missing`.
class CWellCodeArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CWellCodeArray)
 public:
  CWellCode* GetAt(int index) const { return static_cast<CWellCode*>(CObArray::GetAt(index)); }

 protected:
  CString NameOf(const CString& code, const char* missing) const;
};

class CWellStatusArray : public CWellCodeArray {
  DECLARE_DYNAMIC(CWellStatusArray)
 public:
  int Add(CWellStatus* status) { return CObArray::Add(status); }
  CString GetStatusName(const CString& code) const { return NameOf(code, "Undefined Status Name"); }
};

class CWellTypeArray : public CWellCodeArray {
  DECLARE_DYNAMIC(CWellTypeArray)
 public:
  int Add(CWellType* type) { return CObArray::Add(type); }
  CString GetTypeName(const CString& code) const { return NameOf(code, "Undefined Type Name"); }
};
