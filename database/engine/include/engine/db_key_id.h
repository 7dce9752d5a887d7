#pragma once
// Identifiers: one completion, or one interval of it, in one database.
#include "core/collections.h"
#include "core/cstring.h"
#include "core/object.h"
#include "dataobjects/general_array.h"

class CDBKeyID : public CObject {
  DECLARE_DYNAMIC(CDBKeyID)
 public:
  CDBKeyID() = default;
  // An empty zone code becomes "N/A", the zone code of a completion; so do the copies.
  CDBKeyID(const CString& completionKey, const CString& zoneCode, const CString& identifier, int keyType,
           int databaseNum);
  explicit CDBKeyID(const CDBKeyID* other) : CDBKeyID(*other) {}
  CDBKeyID(const CDBKeyID& other);
  CDBKeyID& operator=(const CDBKeyID& other);

  const CString& GetCompletionKey() const { return m_strCompletionKey; }
  const CString& GetZoneCode() const { return m_strZoneCode; }
  const CString& GetIdentifier() const { return m_strIdentifier; }
  // 0 a completion, 1 an interval.
  int GetDBKeyType() const { return m_nKeyType; }
  // 0 the Data Pool, 1 and up the permanent databases.
  int GetDatabaseNum() const { return m_nDatabaseNum; }
  // The database number as decimal text.
  void GetDatabaseNumString(CString& text) const;
  // Store the value as given (an empty zone code stays empty).
  void SetCompletionKey(const CString& key) { m_strCompletionKey = key; }
  void SetZoneCode(const CString& zone) { m_strZoneCode = zone; }
  void SetIdentifier(const CString& identifier) { m_strIdentifier = identifier; }
  void SetDBKeyType(int type) { m_nKeyType = type; }
  void SetDatabaseNum(int number) { m_nDatabaseNum = number; }

 private:
  CString m_strCompletionKey;
  CString m_strZoneCode{"N/A"};
  CString m_strIdentifier;
  int m_nKeyType = 0;
  int m_nDatabaseNum = 0;
};

// Owns its identifiers. An index outside the array raises CInvalidArgException.
class CDBKeyIDArray : public CGeneralObArray {
  DECLARE_DYNAMIC(CDBKeyIDArray)
 public:
  CDBKeyIDArray() = default;
  // Deletes this array's identifiers, then copies the other's: the arrays never share one.
  CDBKeyIDArray& operator=(const CDBKeyIDArray& other);

  CDBKeyID* GetAt(int index) const { return static_cast<CDBKeyID*>(CObArray::GetAt(index)); }
  CDBKeyID* operator[](int index) const { return GetAt(index); }
  CTypedPtrRef<CDBKeyID*, CObArray, int> ElementAt(int index);
  int Add(CDBKeyID* id) { return CObArray::Add(id); }
  // Replace the pointer; the one replaced is the caller's.
  void SetAt(int index, CDBKeyID* id) { CObArray::SetAt(index, id); }
  void SetAtGrow(int index, CDBKeyID* id) { CObArray::SetAtGrow(index, id); }
  void InsertAt(int index, CDBKeyID* id, int count = 1) { CObArray::InsertAt(index, id, count); }
  // Takes the other array's pointers: one of the two must give them up.
  void InsertAt(int index, CDBKeyIDArray* other) { CObArray::InsertAt(index, other); }
  // Deletes the identifier at the position; the ones after it move down.
  void RemoveAt(int index);

  // The first position from `first` up to, not including, `end` (-1: the end of the array)
  // with that completion key and zone code, or -1. An empty zone code asks for the completion
  // itself (key type 0); otherwise the key type is not looked at. Case counts.
  int Find(const CString& completionKey, const CString& zoneCode, int first = 0, int end = -1) const;
  int Find(const CDBKeyID* key) const { return Find(key->GetCompletionKey(), key->GetZoneCode()); }
  // With fromStart 1 the first position of the database, with 0 the last; -1 when it has none.
  int Find(int databaseNum, int fromStart) const;

  // With byKeyOnly 0: by database number, then completion key; otherwise by completion key
  // alone. Keys compare byte by byte; the order of identifiers with equal keys is not kept
  // (a run of equal keys comes out reversed).
  void SortArray(int byKeyOnly);
};
