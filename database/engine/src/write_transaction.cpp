#include "engine/write_transaction.h"

#include "odbc/db_exception.h"

CWriteTransaction::CWriteTransaction(CDatabase& db) : db_(db) {
  if (db.IsInTransaction()) return;
  if (!db.BeginTrans()) {
    AfxThrowDBException(AFX_SQL_ERROR, "25000", "The database cannot hold the changes in one transaction.");
  }
  owner_ = true;
}

CWriteTransaction::~CWriteTransaction() {
  if (!owner_ || done_) return;
  try {
    db_.Rollback();
  } catch (CException* e) {
    e->Delete();
  }
}

void CWriteTransaction::Commit() {
  if (owner_ && !done_) db_.CommitTrans();
  done_ = true;
}
