#pragma once
// What the rows written to a permanent database carry besides their data: the identifier's
// filter code in the configured filter column, who wrote the row and when. Rows of the Data
// Pool carry none of it.
#include "engine/date_time.h"
#include "odbc/field_exchange.h"

class CRowStamp {
 public:
  // The column must be an SQL name (CDBException otherwise).
  void SetFilterColumn(const CString& column, const CString& value);
  void SetUpdateInfo(const CString& source, const CDateTime& date);
  // The filter column, "update_source" and "update_date", when a filter column is set.
  void Exchange(CFieldExchange* pFX);
  // Gives the exchanged members the values to write (AddNew clears them).
  void Fill();

  CString m_strFilterColumn;
  CString m_strFilterValue;
  CString m_strUpdateSource;
  CDateTime m_UpdateDate;

 private:
  CString m_strFilterValueToWrite;
  CString m_strUpdateSourceToWrite;
  CDateTime m_UpdateDateToWrite;
};
