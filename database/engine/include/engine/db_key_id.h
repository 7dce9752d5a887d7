#pragma once
// Identifiers: one completion, or one interval of it, in one database.
#include "core/cstring.h"
#include "core/object.h"
#include "dataobjects/general_array.h"

class CDBKeyID : public CObject {
  DECLARE_DYNAMIC(CDBKeyID)
 public:
  CDBKeyID() = default;
  // An empty zone code becomes "N/A", the zone code of a completion.
  CDBKeyID(const CString& completionKey, const CString& zoneCode, const CString& identifier, int keyType,
           int databaseNum);
  explicit CDBKeyID(const CDBKeyID* other) : CDBKeyID(*other) {}
  CDBKeyID(const CDBKeyID&) = default;
  CDBKeyID& operator=(const CDBKeyID&) = default;

  const CString& GetCompletionKey() const { return m_strCompletionKey; }
  const CString& GetZoneCode() const { return m_strZoneCode; }
  const CString& GetIdentifier() const { return m_strIdentifier; }
  // 0 a completion, 1 an interval.
  int GetDBKeyType() const { return m_nKeyType; }
  // 0 the Data Pool, 1 and up the permanent databases.
  int GetDatabaseNum() const { return m_nDatabaseNum; }
  void SetCompletionKey(const CString& key) { m_strCompletionKey = key; }
  void SetZoneCode(const CString& zone) { m_strZoneCode = zone; }
  void SetIdentifier(const CString& identifier) { m_strIdentifier = identifier; }
  void SetDBKeyType(int type) { m_nKeyType = type; }
  void SetDatabaseNum(int number) { m_nDatabaseNum = number; }

 private:
  CString m_strCompletionKey;
  CString m_strZoneCode;
  CString m_strIdentifier;
  int m_nKeyType = 0;
  int m_nDatabaseNum = 0;
};

// Owns its identifiers; kept in database-number order and, within a database, by completion key.
class CDBKeyIDArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CDBKeyIDArray)
 public:
  CDBKeyID* GetAt(int index) const { return static_cast<CDBKeyID*>(CObArray::GetAt(index)); }
  CDBKeyID* operator[](int index) const { return GetAt(index); }
  int Add(CDBKeyID* id) { return CObArray::Add(id); }
  // Deletes the identifier at the position; the ones after it move down.
  void RemoveAt(int index);

  // The first position from `first` to `end` (-1: the end of the array) with that completion
  // key and zone code, or -1.
  int Find(const CString& completionKey, const CString& zoneCode, int first = 0, int end = -1) const;
  // With fromStart 1 the first position of the database, with 0 the last; -1 when it has none.
  int Find(int databaseNum, int fromStart) const;
};
