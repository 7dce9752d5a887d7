#pragma once
// The common base of the records over well and interval tables.
#include "engine/odbc_record_set.h"

class CBaseWell : public CODBCRecordSet {
  DECLARE_DYNAMIC(CBaseWell)
 public:
  CBaseWell(CDatabase* database, LPCTSTR connect) : CODBCRecordSet(database, connect) {}

  CString m_strWellText;
};
