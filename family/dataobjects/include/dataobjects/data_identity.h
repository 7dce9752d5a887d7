#pragma once
// Whose data an object holds: its name, the identifier the user sees, and the keys of the
// completion (and the zone of an interval) in the database.
#include "core/cstring.h"

class CDataIdentity {
 public:
  const CString& GetName() const { return m_csName; }
  void SetName(const CString& name) { m_csName = name; }
  const CString& GetIdentifier() const { return m_csIdentifier; }
  void SetIdentifier(const CString& identifier) { m_csIdentifier = identifier; }
  const CString& GetCompletionKey() const { return m_csCompletionKey; }
  void SetCompletionKey(const CString& key) { m_csCompletionKey = key; }
  void SetPrimaryKey(const CString& key) { m_csCompletionKey = key; }
  // "N/A" for a completion.
  const CString& GetZoneCode() const { return m_csZoneCode; }
  void SetZoneCode(const CString& zone) { m_csZoneCode = zone; }
  void SetSecondaryKey(const CString& key) { m_csZoneCode = key; }
  // 0 a completion, 1 an interval.
  int GetKeyType() const { return m_nKeyType; }
  void SetDBKeyType(int type) { m_nKeyType = type; }

  void CopyIdentity(const CDataIdentity& other) { *this = other; }

 private:
  CString m_csName;
  CString m_csIdentifier;
  CString m_csCompletionKey;
  CString m_csZoneCode{"N/A"};
  int m_nKeyType = 0;
};
