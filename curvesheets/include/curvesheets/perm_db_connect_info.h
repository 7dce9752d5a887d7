#pragma once
// The permanent databases the family INI file names, as the sheet lists them: the data source,
// the user and what identifies the database for the eyes. The sheets never read or keep a
// password.
#include "core/collections.h"
#include "core/cstring.h"
#include "core/object.h"

class CPermDbConnectInfo : public CObject {
 public:
  CPermDbConnectInfo() = default;
  CPermDbConnectInfo(const CString& dataSourceName, const CString& userID)
      : CPermDbConnectInfo(dataSourceName, userID, dataSourceName) {}
  CPermDbConnectInfo(const CString& dataSourceName, const CString& userID, const CString& displayName)
      : m_strDataSourceName(dataSourceName), m_strUserID(userID), m_strDisplayName(displayName) {}
  CPermDbConnectInfo(const CPermDbConnectInfo& other) = default;
  CPermDbConnectInfo& operator=(const CPermDbConnectInfo& other) = default;
  ~CPermDbConnectInfo() override = default;

  const CString& GetDataSourceName() const { return m_strDataSourceName; }
  const CString& GetUserID() const { return m_strUserID; }
  const CString& GetDisplayName() const { return m_strDisplayName; }

 private:
  CString m_strDataSourceName;
  CString m_strUserID;
  CString m_strDisplayName;
};

// Owns its entries; the scans stop at the first null entry.
class CPermDbConnectInfoArray : public CObArray {
 public:
  CPermDbConnectInfoArray() = default;
  CPermDbConnectInfoArray(const CPermDbConnectInfoArray&) = delete;
  ~CPermDbConnectInfoArray() override { Clean(); }
  // Empties this array, then holds copies of the other's entries.
  CPermDbConnectInfoArray& operator=(const CPermDbConnectInfoArray& other);

  int Add(CPermDbConnectInfo* info) { return static_cast<int>(CObArray::Add(info)); }
  // Null outside 0 to size - 1.
  CPermDbConnectInfo* GetAt(int index) const;
  void Clean();
  // The index of that very object, or -1.
  int Find(const CPermDbConnectInfo* info) const;
  BOOL FindAndRemove(const CPermDbConnectInfo* info);
  // Removes the object when it is held, and deletes it in any case.
  void FindAndDelete(CPermDbConnectInfo* info);
};
