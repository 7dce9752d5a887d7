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

  const CString& GetCompletionKey() const { return m_strCompletionKey; }
  const CString& GetZoneCode() const { return m_strZoneCode; }
  const CString& GetIdentifier() const { return m_strIdentifier; }
  const CString& GetWellTypeCode() const { return m_strWellType; }
  const CString& GetWellStatusCode() const { return m_strWellStatus; }
  double GetPosition(Position which) const { return m_dPositions[which]; }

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
  int Add(CWellLocation* location) { return CObArray::Add(location); }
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
