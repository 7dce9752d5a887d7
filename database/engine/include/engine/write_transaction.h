#pragma once
// One transaction around a replace: what was stored stays unless every change is made. A
// transaction already under way on the connection (a caller's larger one) is joined instead:
// its owner commits or rolls back.
#include "odbc/database.h"

class CWriteTransaction {
 public:
  // Throws CDBException when the connection cannot hold a transaction.
  explicit CWriteTransaction(CDatabase& db);
  // Rolls back what was not committed; a failing rollback (a lost connection) is passed over.
  ~CWriteTransaction();
  CWriteTransaction(const CWriteTransaction&) = delete;
  CWriteTransaction& operator=(const CWriteTransaction&) = delete;

  void Commit();

 private:
  CDatabase& db_;
  bool owner_ = false;
  bool done_ = false;
};
