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

class CDatapool;
class CODBCRecordSet;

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
  ~CDatabaseLink();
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
  // databases; -10 after another reported exception.
  int Connect(const CString* dataPoolConnect);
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
  // past the last permanent database.
  int GetFilterCodeForDBKey(const CDBKeyID& id, CString& code);

  // The type letter of a configured curve, '*' for a name the configuration does not know.
  char GetCurveType(const CString& name, int keyKind) const;
  BOOL IsSystemCurveName(const CString& name) const;

  // Identifiers. The link's list is filled from the Data Pool's identifier tables when it is
  // empty; null when not connected.
  CDBKeyIDArray* GetDBKeyIDArray();
  int RefreshDBKeyIDList();
  // New copies of every identifier of the Data Pool's identifier tables: the permanent
  // databases' keys with their numbers, then the Data Pool's own with 0. -40 when not connected.
  int GetDBKeyIDsFull(CDBKeyIDArray* ids);

  // Curve names of the key kind (2 either) from the Data Pool's available-curve list: the curves
  // that are not date texts, the date texts; and the calculated curves of the configuration.
  void GetAllCurveNames(CCurveNameArray& names, int keyKind);
  void GetAllDateTextNames(CCurveNameArray& names, int keyKind);
  void GetCalculatedCurveNamesSelected(CCurveNameArray& names, int keyKind);

  // The status and type codes in use in every permanent database, with their names: 0; -40 when
  // not connected; -10 after a reported exception.
  int GetWellStatusList(CWellStatusArray& list);
  int GetWellTypeList(CWellTypeArray& list);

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

 private:
  // Opens permanent database n of the family INI file and checks it: 0 or Connect's result.
  int ConnectPermanentDB(int number);

  CInstallationConfig m_Config;
  CZEBInfoTable m_ZEBInfoTable;
  CString m_strGroupFileName;
  CString m_strGroupFileDescription;
  CPeriodicTableInfoArray m_PeriodicInfos;
  CStringArray m_PIXRefColumns;
  CXRefTableInfoArray m_XRefInfos;
  CStringArray m_FilterCodes;
  CDatapool* m_pDatapool = nullptr;
  CPermDbArray m_PermanentDBs;
  CDBKeyIDArray m_DBKeyIDs;
};
