#pragma once
// What the engine asks of the database link: the installation's configuration (table and column
// names, which optional table families exist, the periodic-table and identifier descriptions,
// the active filter codes), its databases (the Data Pool as number 0, the permanent databases
// from 1) and its identifiers. The link owns the databases it holds. Connecting and loading the
// configuration from the installation's tables belong to the link's own operations.
#include "core/collections.h"
#include "core/cstring.h"
#include "engine/curve_name.h"
#include "engine/db_key_id.h"
#include "engine/periodic_table_info.h"
#include "engine/permanent_db.h"
#include "engine/well_objects.h"
#include "engine/xref_table_info.h"
#include "engine/zeb_info_table.h"

class CAnnotation;
class CConnectionInfoArray;
class CCurveObj;
class CCurveObjectArray;
class CDatapool;
class CDateTextObj;
class CFilterInfoObjArray;
class CIdentifierDescription;
class CIntervalList;
class CMapCoordinateTypeArray;
class CODBCRecordSet;
class CPIWellArray;
class CSingleValue;
class CWnd;
class IStatusBox;

// The names and switches of an installation, as its configuration table gives them; each as a
// link has it before any configuration is loaded. Names are those of the permanent databases;
// the Data Pool's own tables have fixed names.
struct CInstallationConfig {
  CString installationName;
  CString annotationTable;
  CString completionUserDefTable;
  CString intervalUserDefTable;
  CString completionPIXRefTable;
  CString intervalPIXRefTable;
  CString zebInfoTable;
  CString wellInfoTable;
  CString wellLocationTable;
  CString intervalInfoTable;
  CString filterColumn;
  CString filterColumnDesc;
  BOOL intervalTables = FALSE;
  BOOL userDefTables = TRUE;
  BOOL piXRefTables = FALSE;
  BOOL localNamesInWellInfo = TRUE;
  BOOL annotationTables = FALSE;
  BOOL annotationTablesUpdatable = TRUE;
  BOOL updateDates = TRUE;
};

class CDatabaseLink {
 public:
  CDatabaseLink();
  virtual ~CDatabaseLink();
  CDatabaseLink(const CDatabaseLink&) = delete;
  CDatabaseLink& operator=(const CDatabaseLink&) = delete;

  // Databases. The link takes them over, sets itself as their link and numbers them: the Data
  // Pool 0, each permanent database its position from 1.
  void SetDatapool(CDatapool* datapool);
  int AddPermanentDB(CPermanentDb* database);
  // Closes and deletes every database; the identifier list is emptied.
  void DeleteDatabases();
  CDatapool* GetDatapool() const { return m_pDatapool; }
  int GetNumberOfPermanentDB() const { return m_PermanentDBs.GetSize(); }
  // Null when not connected or the number is outside 1 to the number of permanent databases.
  CPermanentDb* GetPermanentDB(int number) const;
  // A Connect succeeded and no Disconnect followed: the Data Pool is open. (A failed Connect
  // leaves every database closed.)
  BOOL IsConnected() const;
  // The database of the number: 0 the Data Pool, n the permanent database n; null for none.
  CZebDb* GetDatabase(int number) const;

  // Connecting (the link's own operations). Connect opens the Data Pool of the connect string
  // (null: the family INI file's "DB0Connect", else the data source "ZEB32 DataPool"), checks
  // it, loads its configuration, opens the permanent databases of the family INI file, asking
  // for the password of a refused login, and loads the descriptions and identifiers: 0 when all
  // is open and loaded; -26 no Data Pool configured ("NONE" or empty); -20 the Data Pool cannot
  // be opened or is not one; -1 its configuration cannot be used; -40 a permanent database
  // cannot be opened; -62 its login stays refused; -102 it is not one of this system's
  // databases; -10 after another reported exception. A Data Pool never filled (no permanent
  // identifier, no filter connected) is filled from every filter of the permanent databases
  // (see GetDatapoolFillNote); a fill that fails is said and leaves it as it was, connected.
  int Connect(const CString* dataPoolConnect);
  // What the last Connect's fill of a new Data Pool did; empty when it had none to do.
  const CString& GetDatapoolFillNote() const { return m_strFillNote; }
  // Closes every database; they stay allocated until the next Connect.
  void Disconnect();
  // Offers to reconnect after a lost connection: TRUE when the user agreed and it succeeded.
  BOOL TryReconnectingMsg();
  // Whether each permanent database is of the Data Pool's installation: 0; -64 one is of
  // another; -40 one has no installation row; -1 after an exception (no message then).
  int CheckForDBInstallationType();
  // Whether the data source (a name, or a connect string) is a Data Pool of this system: 0, or
  // -20 after saying why. The link's own connection is not touched.
  int CheckForValidDataPoolDSN(const char* dataSource);
  // Appends every configuration row of the Data Pool, the ids to one array, the values to the
  // other.
  void GetZEBInfoTableInformation(CStringArray& ids, CStringArray& values) const;
  const CString& GetGroupFileName() const { return m_strGroupFileName; }
  const CString& GetGroupFileDescription() const { return m_strGroupFileDescription; }
  void SetGroupFileNameDesc(const CString& name, const CString& description);
  void GetGroupFileNameDesc(CString& name, CString& description) const;
  // Group files, chosen in the group-file dialog. Saving writes the identifiers (refused, with a
  // message, when one cannot be stored); reading replaces the array's content by the file's
  // identifiers that the link's list holds: 1 when a file was read, 0 after Cancel or for a file
  // that is not a group file.
  void SaveGroupFile(CDBKeyIDArray& ids);
  int ReadGroupFile(CDBKeyIDArray& ids);

  // Configuration.
  CInstallationConfig& GetConfig() { return m_Config; }
  const CInstallationConfig& GetConfig() const { return m_Config; }
  // Reads the periodic-table and identifier descriptions from the Data Pool (in the order of
  // their data column and description); names that are not plain SQL names are refused.
  void LoadDescriptions();
  // Appends a description and its cross-reference flag column.
  void AddPeriodicTableInfo(CPeriodicTableInfo* info);

  CString GetAnnotationTableName(int databaseNum) const;
  CString GetUserDefinedTableName(int keyKind, int databaseNum) const;
  CString GetPIDataXRefTableName(int keyKind, int databaseNum) const;
  // One flag column per periodic-table description, in the same order: "<data column>_flag".
  CStringArray& GetPIXRefColumnNames() { return m_PIXRefColumns; }
  CPeriodicTableInfoArray* GetPeriodicTableInfoArray() { return &m_PeriodicInfos; }
  CXRefTableInfoArray* GetXRefTableInfoArray() { return &m_XRefInfos; }
  const CString& GetZEBInfoTableName() const { return m_Config.zebInfoTable; }
  const CString& GetWellInfoTableName() const { return m_Config.wellInfoTable; }
  const CString& GetWellLocationTableName() const { return m_Config.wellLocationTable; }
  const CString& GetIntervalInfoTableName() const { return m_Config.intervalInfoTable; }
  BOOL AreIntervalTablesPresent() const { return m_Config.intervalTables; }
  BOOL AreUserDefTablesPresent() const { return m_Config.userDefTables; }
  BOOL ArePIXRefTablesPresent() const { return m_Config.piXRefTables; }
  BOOL AreLocalNamesInWellInfoPresent() const { return m_Config.localNamesInWellInfo; }
  const CString& GetFilterColumnName() const { return m_Config.filterColumn; }
  const CString& GetFilterColumnDesc() const { return m_Config.filterColumnDesc; }
  const CString& GetInstallationName() const { return m_Config.installationName; }
  BOOL AreAnnotationTablesPresent() const { return m_Config.annotationTables; }
  BOOL AreAnnotationTablesUpdatable() const { return m_Config.annotationTablesUpdatable; }
  BOOL AreUpdateDatesPresent() const { return m_Config.updateDates; }

  // The active filter codes.
  void SetFilterCodeList(const CStringArray& codes);
  const CStringArray& GetFilterCodeList() const { return m_FilterCodes; }
  // The selection of rows of the active filter codes in the record set's terms: the filter
  // column IN the codes, bound at the record set; "1 = 0" (no row) when no code is active.
  CString BuildFilterList(CODBCRecordSet& recordSet) const;
  // The filter code of an identifier of a permanent database, read from that database: that
  // database's result; -40 when not connected; -1 (code unchanged) for the Data Pool or a number
  // past the last permanent database; -10 after a reported exception (a key the database layer
  // refuses).
  int GetFilterCodeForDBKey(const CDBKeyID& id, CString& code);

  // The type letter of a configured curve, '*' for a name the configuration does not know.
  char GetCurveType(const CString& name, int keyKind) const;
  BOOL IsSystemCurveName(const CString& name) const;

  // Identifiers. The link's list is filled from the Data Pool's identifier tables when it is
  // empty; null when not connected or it cannot be read.
  CDBKeyIDArray* GetDBKeyIDArray();
  // Reads the list again: 0; -40 not connected; -10 after a reported exception (the list is
  // then empty).
  int RefreshDBKeyIDList();
  // New copies of every identifier of the Data Pool's identifier tables: the permanent
  // databases' keys with their numbers, then the Data Pool's own with 0. -40 when not connected.
  int GetDBKeyIDsFull(CDBKeyIDArray* ids);

  // The link's answers to the programs (curve, annotation and date-text queries, identifier
  // and well queries, the Data Pool's connection rows, periodic tables, filters and lookups).
  // Curve names. Scope: 0 the Data Pool, 1 the permanent databases, 2 every database. Each
  // gives 0, or -10 after a reported exception, unless it says otherwise.
  // The available-curve list's rows of the key kind (2 either): the curves that are not date
  // texts; the date texts.
  int GetAllCurveNames(CCurveNameArray& names, int keyKind);
  int GetAllDateTextNames(CCurveNameArray& names, int keyKind);
  int GetAllAnnotationNames(CStringArray& names, int keyKind);
  // Sorts the identifiers by database and key first; -30 for none.
  int GetCurveNamesSelected(CCurveNameArray& names, CDBKeyIDArray& ids, int keyKind);
  int GetCurveNamesSelected(CCurveNameArray& names, CDBKeyID& id, int keyKind, int scope);
  int GetDateTextNamesSelected(CCurveNameArray& names, CDBKeyID& id, int keyKind, int scope);
  // Sorts the identifiers by database and key first: the last database's result; -2 for none.
  int GetAnnotationNamesSelected(CStringArray& names, CDBKeyIDArray& ids, int keyKind);
  int GetDBKeyIDsForGivenCurve(CDBKeyIDArray& ids, const CString& curveName, int keyKind, int scope);
  // The calculated curves the selected curves of the key kind make available, added to them.
  int GetCalculatedCurveNamesSelected(CCurveNameArray& names, int keyKind);
  // The configured description, "User Defined" for a name the configuration does not know;
  // empty after a reported exception.
  CString GetAvailableCurveDescription(const CString& curveName, int keyKind);

  // Curve data.
  // One curve of one identifier: 0 read, -1 none.
  int GetCurveData(CDBKeyID& id, const CString& curveName, CCurveObj& curve);
  // One curve of many identifiers: completions before intervals, each database by database
  // from the Data Pool on, one curve per identifier with data. 0 when any had data; -1 for
  // none (the output untouched for an empty array). Cancel stops between databases.
  int GetCurveData(CDBKeyIDArray& ids, const CString& curveName, CCurveObjectArray& curves, IStatusBox* status);
  // Several curves of one identifier: the last database's read; -1 when nothing was read.
  int GetCurveData(CDBKeyID& id, const CStringArray& curveNames, CCurveObjectArray& curves, IStatusBox* status);
  // The axes of a listed curve: 0; -10 when it is not listed (outputs untouched).
  int GetCurveInfo(const CString& curveName, int keyKind, char& xType, char& yType, CString& xIncrement,
                   CString& yIncrement);
  BOOL IsCurveAvailable(const CString& completionKey, const CString& zoneCode, const CString& curveName);
  // Whether the available-curve list has the name for the key kind; its type letter, '?' when
  // not listed.
  BOOL IsCurveAvailable(const CString& curveName, int keyKind, char& type);
  BOOL IsAnnotationAvailable(const CString& completionKey, const CString& zoneCode, const CString& annotationName);
  // 0 found, -1 not.
  int GetAnnotationData(CDBKeyID& id, const CString& annotationName, CAnnotation& annotation);
  int GetDateTextData(CDBKeyID& id, const char* name, CDateTextObj& object, IStatusBox* status);
  // The first and last date of the curve over every database: 0 when any had data, -1 (first
  // the largest double, last 0) when none.
  int GetMinMaxDate(const CString& curveName, double& first, double& last, int keyKind);
  // The same over identifiers, each asked of its own database: 1 when any had data, -1 when
  // none or for no identifiers.
  int GetMinMaxDate(CDBKeyIDArray& ids, char& typeLetter, double& first, double& last, int& keyKind,
                    IStatusBox* status);

  // The Data Pool's own curve names and single values.
  int GetAllDataPoolCurveNames(CCurveNameArray& names, int keyKind);
  int GetAllSingleValueNames(CStringArray& names, int keyKind);
  int GetSingleValueNamesSelected(CDBKeyIDArray& ids, CStringArray& names, int keyKind);
  // 0 found (value set), -1 not.
  int GetSingleValueData(const CString& completionKey, const CString& zoneCode, const CString& valueName,
                         double& value, int keyKind);

  // Writes of the Data Pool: the Data Pool's result; -40 when not connected; -10 after a
  // reported exception. Writing curves reloads the identifier list in any case.
  int WriteCurveDataToDP(CCurveObjectArray& curves, IStatusBox* status);
  int DeleteCurveDataInDP(CDBKeyID& id, CString& curveName, IStatusBox* status);
  // Completions, and intervals where the installation has them: the last delete's result.
  int DeleteAllCurvesInDP(CString& curveName, IStatusBox* status);
  // 0 written, -1 not.
  int WriteSingleValueToDP(CSingleValue& value);
  // An annotation of a permanent identifier goes to its database where annotation tables are
  // present (-2, nothing written, where they are not updatable); any other to the Data Pool.
  int WriteAnnotationToDatabase(CAnnotation& annotation);
  // Connects again with the connect string (null: the default) and rebuilds the Data Pool's copy
  // of the permanent identifiers and curve lists for the filter codes: the rebuild's result, or
  // Connect's failure code.
  int RefreshDatapool(CStringArray& filterCodes, CString* connect, IStatusBox* status);
  // The identifier as the Data Pool holds it, registered there when new. It belongs to the
  // link's identifier list: the caller does not delete it. Null after a reported exception.
  CDBKeyID* AddDBKeyID(const CString& completionKey, const CString& zoneCode, const CString& identifier,
                       int keyType);

  // The Data Pool's connection rows and identifier description: the read's or write's result
  // (writes replace in one transaction); -40 when not connected; -10 after a reported exception.
  int GetConnectionInfo(CConnectionInfoArray& rows);
  int SetConnectionInfo(CConnectionInfoArray& rows);
  // 0 found, -1 missing.
  int GetIdentifierDescription(CIdentifierDescription& description);
  int SetIdentifierDescription(CIdentifierDescription& description);

  // Identifiers and wells. -40 when not connected; -10 after a reported exception.
  // A new copy of the identifier of that text; otherwise a new Data Pool identifier with a new
  // key (an interval when the text holds "::"). Null when not connected.
  CDBKeyID* GetDBKeyIDFromIdentifier(const CString& identifier);
  // The identifier of the list itself; null when absent.
  CDBKeyID* GetDBKeyIDObj(const CString& completionKey, const CString& zoneCode);
  // Lets the user pick identifiers: 0 confirmed, -3 not.
  virtual int IdentifierSelectionDlg(CDBKeyIDArray& selection);
  void ConnectionInfoDlg(CWnd* parent);
  // The filters of permanent database n (1 the first): 0; -2 after saying that the number names
  // none.
  int GetFilterInfoArray(CFilterInfoObjArray& filters, int permanentDB);
  // The completion keys the condition selects in every permanent database, its values bound.
  int GetWellSelectionSQL(CStringArray& completionKeys, const CString& condition, const CStringArray& values,
                          IStatusBox* status);
  // Appended to the output, from every permanent database, of the active filters; the
  // selected form empties the output first. -1, with a message, when no filter is connected.
  int GetWellLocations(CWellLocationArray& locations, CDBKeyIDArray& ids, IStatusBox* status);
  int GetSelectedWellLocations(CDBKeyIDArray& ids, CWellLocationArray& locations, IStatusBox* status);
  // The forms with an identifier: -1 when it is not of a permanent database, else that
  // database's answer. The form with an item: 0 when the databases answered, -1 when none did.
  int GetWellXRefInfoData(CDBKeyID& id, const CString& itemName, CString& text);
  int GetWellXRefInfoData(CDBKeyID& id, CStringArray& values, CStringArray& names, int unused);
  int GetWellXRefInfoData(const CString& itemName, CStringArray& values, CStringArray& names);
  // One history per identifier, filled by every database: 0; -1 for no identifiers; -3 when the
  // user cancelled (the output emptied).
  int GetPIWellHistoryData(CDBKeyIDArray& ids, CPIWellArray& wells, CStringArray& curveNames, int option,
                           IStatusBox* status);
  // Hands the curves to every permanent database's write: the last one's result (1 written,
  // 0 not); -1 without permanent databases.
  int WriteUserDefinedDataToDatabase(CCurveObjectArray& curves, IStatusBox* status);

  // Filters, cross-references and lookups.
  void GetFilterCodeList(CStringArray& codes) const { codes.Copy(m_FilterCodes); }
  // The descriptions of the identifier names offered in lists; of the filter and zone
  // cross-references ("N/A" when none).
  void GetListXRefNameDesc(CStringArray& descriptions) const;
  CString GetFilterXRefDesc() const;
  CString GetZoneXRefDesc() const;
  // A copy of the interval list: 0.
  int GetIntervalList(CIntervalList& list) const;
  // Appends the installation's map coordinate types; says so when it has none.
  void LoadMapCoordinateInfo(CMapCoordinateTypeArray& types);
  // The status and type codes in use in every permanent database for the active filters, their
  // names, or both: 0; -1, with a message, when no filter is connected; -40; -10 (the code and
  // name forms emptied).
  int GetWellStatusCodes(CStringArray& codes);
  int GetWellStatusNames(CStringArray& names);
  int GetWellStatusList(CWellStatusArray& list);
  int GetWellTypeCodes(CStringArray& codes);
  int GetWellTypeNames(CStringArray& names);
  int GetWellTypeList(CWellTypeArray& list);
  // Lets the user change the selection by criteria: 1 after OK, 0 after Cancel.
  int WellSelectionCriteriaDlg(CDBKeyIDArray* selection, CWnd* parent);
  // Copies of the identifiers that have the curve.
  int GetDBKeyIDsForGivenCurveAndDBKeyIDs(const CString& curveName, CDBKeyIDArray& in, CDBKeyIDArray& out);

 protected:
  // Reads the Data Pool's configuration table and takes the configuration from it: 0; -1, with
  // the configuration of a link that has none, when it cannot be read or used.
  int LoadZEBInfoTable();
  // The active filter codes: those of the filters connected to the Data Pool.
  void LoadConnectedFilterCodes();
  // Closes the Data Pool, then the permanent databases.
  void CloseAll();
  // Closes and deletes every database and empties what was loaded with them.
  void Clean();
  // The zone codes of the identifiers of both identifier tables, "N/A" left out (with interval
  // tables only).
  void LoadIntervalList();

 private:
  // Opens permanent database n of the family INI file and checks it: 0 or Connect's result.
  int ConnectPermanentDB(int number);
  // Fills a Data Pool that holds no permanent identifier and no connected filter from every
  // filter of the permanent databases, recording the filters as connected; nothing otherwise.
  void FillNewDatapool();

  CInstallationConfig m_Config;
  CZEBInfoTable m_ZEBInfoTable;
  CString m_strGroupFileName;
  CString m_strGroupFileDescription;
  CPeriodicTableInfoArray m_PeriodicInfos;
  CStringArray m_PIXRefColumns;
  CXRefTableInfoArray m_XRefInfos;
  CStringArray m_FilterCodes;
  // The interval list: each zone code is its own description.
  CStringArray m_IntervalZoneCodes;
  CDatapool* m_pDatapool = nullptr;
  CPermDbArray m_PermanentDBs;
  CDBKeyIDArray m_DBKeyIDs;
  CString m_strFillNote;
  // Set while a refresh connects: the refresh fills the Data Pool itself.
  bool m_bRefreshing = false;
};
