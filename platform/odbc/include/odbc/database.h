#pragma once
// A connection to an ODBC data source through unixODBC: a DSN or a DSN-less connect string
// ("DRIVER=SQLite3;Database=<file>", "DRIVER={PostgreSQL Unicode};Server=...;Port=...").
// The driver is never allowed to prompt. Record sets opened on the database each have their
// own statement; several may be open at once.
#include <vector>

#include "core/collections.h"
#include "core/cstring.h"
#include "core/object.h"
#include "odbc/db_exception.h"

class CRecordset;

class CDatabase : public CObject {
  DECLARE_DYNAMIC(CDatabase)
 public:
  enum DbOpenOptions : DWORD {
    openExclusive = 0x0001,
    openReadOnly = 0x0002,
    useCursorLib = 0x0004,
    noOdbcDialog = 0x0008,
    forceOdbcDialog = 0x0010,
  };

  CDatabase() = default;
  CDatabase(const CDatabase&) = delete;
  CDatabase& operator=(const CDatabase&) = delete;
  // Closes the connection when it is open.
  ~CDatabase() override;

  // Connects with the string; "ODBC;" in front of it is dropped. TRUE when connected; a
  // refused connection throws CDBException with the driver's diagnostics. The read-only option
  // makes the connection read-only; the others are accepted and change nothing (no dialog is
  // ever shown, and searched statements need no cursor library).
  virtual BOOL OpenEx(LPCTSTR connect, DWORD options = 0);
  // Closes every record set still open on the database, then the connection.
  virtual void Close();
  BOOL IsOpen() const { return m_hdbc != nullptr; }
  // The connect string as given to OpenEx, with "ODBC;" in front.
  const CString& GetConnect() const { return m_strConnect; }
  // The name of the database product, as the driver gives it ("SQLite", "PostgreSQL").
  CString GetDBMSName() const;

  // Runs a statement that returns no rows. Its text takes no values: values go through record
  // sets, bound as parameters.
  void ExecuteSQL(LPCTSTR sql);

  // Transactions: BeginTrans turns automatic commits off until CommitTrans or Rollback ends the
  // transaction with SQLEndTran. FALSE when the driver cannot transact or one is under way.
  BOOL CanTransact() const;
  BOOL BeginTrans();
  BOOL CommitTrans();
  BOOL Rollback();
  BOOL IsInTransaction() const { return m_bInTransaction; }

  // The connection handle, for the record sets of this layer.
  void* GetConnectionHandle() const { return m_hdbc; }

 private:
  friend class CRecordset;
  void EndTransaction(bool commit);

  void* m_hdbc = nullptr;
  CString m_strConnect;
  bool m_bInTransaction = false;
  std::vector<CRecordset*> m_openSets;
};

// The data source names the driver manager knows, user and system ones, in its order; empty
// when it knows none.
CStringArray OdbcDataSourceNames();
