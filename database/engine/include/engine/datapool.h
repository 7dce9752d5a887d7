#pragma once
// The Data Pool: the user's own database beside the permanent ones, number 0 of the link.
#include "engine/zeb_db.h"

class CConnectionInfoArray;
class CIdentifierDescription;

class CDatapool : public CZebDb {
  DECLARE_DYNAMIC(CDatapool)
 public:
  CDatapool() = default;

  // The rows of the connection table (the filters connected to the Data Pool), in the order
  // stored: 0; none when the table cannot be read.
  int LoadConnectionInfo(CConnectionInfoArray& rows);
  // Replaces the rows of the connection table by these, in one transaction: 0. A failure is
  // thrown on (CDBException) and leaves the table as it was.
  int SaveConnectionInfo(const CConnectionInfoArray& rows);
  // The identifier-construction rule of the configuration table, its parts restricted to the
  // descriptions of the link's cross-reference tables: 0; -1, the rule untouched, when there
  // is none.
  int LoadIdentifierDescription(CIdentifierDescription& rule);
  // Replaces the stored rule, in one transaction: 0. A failure is thrown on and keeps the old.
  int SaveIdentifierDescription(const CIdentifierDescription& rule);
};
