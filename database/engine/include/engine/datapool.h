#pragma once
// The Data Pool: the user's own database beside the permanent ones, number 0 of the link.
#include "engine/zeb_db.h"

class CConnectionInfoArray;
class CIdentifierDescription;
class CPermDbArray;
class CSingleValue;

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

  // Identifier keys. Every identifier of the installation: the permanent databases' (of
  // perm_dbkeys, database by database, by identifier text) with their numbers, then the Data
  // Pool's own (datapool_dbkeys) with 0. 0; -1 the Data Pool is not open (the list untouched);
  // -10 after a reported exception (the list emptied).
  int GetAllDBKeyIDs(CDBKeyIDArray& ids);
  // The identifier as the installation holds it, new and the caller's: a permanent database's
  // number when perm_dbkeys has the completion key (and zone code, for an interval), else 0,
  // the key row added when datapool_dbkeys lacks it (*added then 1). Failures are thrown on.
  CDBKeyID* AddDBKeyID(const CString& completionKey, const CString& zoneCode, const CString& identifier, int keyType,
                       int* added);

  // Writes. User-defined curves, and the key rows of the new Data Pool identifiers they belong
  // to, in one transaction: 0 written (or nothing to write); -100 refused, nothing written or
  // registered, because a curve of a permanent identifier bears a system curve name; -1 a
  // curve could not be written (nothing of the call kept). Failures are thrown on.
  int WriteCurveDataToDP(CCurveObjectArray& curves, IStatusBox* status);
  // Adds the named value of the identifier or replaces it: 1 written, 0 not (also for a key
  // kind other than 0 and 1).
  int WriteSingleValueToDP(CSingleValue& value);
  // The annotation with its identifier's key row, in one transaction: 0 written; -1 the Data
  // Pool is not open; -101 not written (nothing kept).
  int WriteAnnotationToDP(CAnnotation& annotation);
  // The distinct value names of the completions' (key kind 0) or the intervals' single values.
  void GetAllSingleValueNames(CStringArray& names, int keyKind);
  // Adds, once each, the value names the identifiers have.
  void GetSingleValueNamesSelected(CDBKeyIDArray& ids, CStringArray& names, int keyKind);
  // 1 found (value set), 0 not (value untouched).
  int GetSingleValueData(const CString& completionKey, const CString& zoneCode, const CString& valueName,
                         double& value, int keyKind);
  // Adds the user-defined and flagged periodic curves the Data Pool holds: key kind 0
  // completions, 1 intervals, 2 both.
  void GetAllDataPoolCurveNames(CCurveNameArray& names, int keyKind);

  // Deletes. The curve's data for one identifier, or for every identifier of the key kind,
  // with its cross-reference flags, the available-curve list rebuilt and the key rows of the
  // Data Pool identifiers left without a curve, in one transaction; the link's identifier list
  // is reloaded when a key row went (an identifier of that list the caller holds is gone then).
  // 0 done (also for a curve the list does not have); -1 a database failure, nothing deleted.
  int DeleteCurveDataInDP(CDBKeyID& identifier, CString& curveName, IStatusBox* status);
  int DeleteAllCurvesInDP(CString& curveName, int keyKind, IStatusBox* status);

  // Rebuilds perm_dbkeys and avail_curve_list from the open permanent databases of the array
  // (numbered by position from 1) for the filter codes: everything is read first, then the
  // tables are replaced in one transaction, so a failure leaves them as they were. 0 (or -2
  // when the curve list could not be written, nothing replaced); -1 the Data Pool is not open;
  // -21 no filter code, or perm_dbkeys cannot be emptied; -10 after a reported exception.
  int RefreshDBKeyID(CPermDbArray* databases, CString* filterColumn, CStringArray& filterCodes, IStatusBox* status);
  // The parts of the identifier-construction rule for the identifier texts of a permanent
  // database: the extra select list, the FROM list, the join conditions, each part's kind (2
  // well name, 3 status, 4 type, 1 a column named through a table, 0 a plain column) and
  // local-name flag, and the rule's use of local names. 0.
  int LoadIdentifierConstructionInfo(CString& selectList, CString& fromList, CString& joinConditions,
                                     CWordArray& partKinds, CWordArray& localFlags, int* useLocalNames);

 private:
  // The number of the permanent database whose identifier this is (perm_dbkeys holds the
  // completion key, with the zone code for an interval), or 0.
  int PermanentDatabaseOf(const CString& completionKey, const CString& zoneCode, int keyType);
  // Adds the key row of a Data Pool identifier that datapool_dbkeys lacks: TRUE when added.
  BOOL RegisterKey(const CString& completionKey, const CString& zoneCode, const CString& identifier, int keyType);
  // Replaces avail_curve_list by the permanent databases' entries it holds, the Data Pool's own
  // curves and the calculated curves, inside the caller's transaction.
  void RebuildAvailableCurveList();
  // Replaces avail_curve_list by the names, each name, key kind and index type once, inside the
  // caller's transaction: 0, or -2 when rows could not be written (reported).
  int ReplaceAvailableCurveList(const CCurveNameArray& names);
  // Deletes the key row of a Data Pool identifier that has no curve left: TRUE when it went.
  BOOL DeleteKeyIfNoCurveLeft(const CDBKeyID& identifier);
};
