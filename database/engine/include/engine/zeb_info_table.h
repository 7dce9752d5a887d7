#pragma once
// The rows of a database's configuration table (info_id, info_value), as the link keeps the
// Data Pool's.
#include "core/collections.h"
#include "core/cstring.h"
#include "core/object.h"

class CDatabase;

class CZEBInfoTable : public CObject {
 public:
  void Add(const CString& id, const CString& value);
  int GetSize() const { return m_Ids.GetSize(); }
  void GetAt(int index, CString& id, CString& value) const;
  // The value of the first row of that id (case counts); empty when there is none.
  CString GetValue(const CString& id) const;
  void RemoveAll();

  // Replaces the rows by those of the table of that name in the database, in the order the
  // driver gives them. A failure of the database is thrown on (CDBException), the rows then
  // emptied.
  void Load(CDatabase& database, const CString& table);

 private:
  CStringArray m_Ids;
  CStringArray m_Values;
};
