#pragma once
// What the data-control sheet is handed: the caller's link, whether it connected (and why
// not), the Data Pool's name, the filter description and the permanent databases of the family
// INI file.
#include "core/cstring.h"
#include "curvesheets/perm_db_connect_info.h"

class CDatabaseLink;

struct SKELM_CNTL {
  CDatabaseLink* pLink = nullptr;
  bool bConnected = true;
  CString* pDataPoolName = nullptr;
  CString* pFilterColumnDesc = nullptr;
  CPermDbConnectInfoArray* pPermDbs = nullptr;
  // What identifies the Data Pool for the eyes (its description, file, or database and server).
  CString strDataPoolDisplayName;
  // Why the last Connect failed: the message the link showed, else what its code means; empty
  // when connected.
  CString strConnectMessage;
};

// The hints the sheet, its bar and its pages exchange.
enum SheetHint : long {
  kHintConnectionChanged = 1001,
  kHintCurveModified = 1005,
  kHintPermanentDbsChanged = 1006,
  kHintCurvesAddedOrDeleted = 1007,
  kHintCloseQuery = 1008,
};

// Reads the sheet's facts from the INI file at the path (section "ODBC32 Info"): the Data Pool
// name is the first ";" field of "DB0Connect"; when connected, one entry per "DB%dConnect" of
// 1 to "NumPermanentDBs" (its first field, the user of a second field "UID=...", and what
// identifies its database). A password field is passed over. `dataPoolDisplay`, when given,
// receives what identifies the Data Pool.
void ReadSheetConnection(const CString& iniPath, bool connected, CString& dataPoolName,
                         CPermDbConnectInfoArray& permanentDbs, CString* dataPoolDisplay = nullptr);

// Connects the link with the family INI file's settings and fills the control from it afresh:
// the link's Connect result. Only a link that connected counts as connected; otherwise the
// control keeps the link's message (the box it showed stays shown as well).
int ConnectSheetControl(CDatabaseLink& link, SKELM_CNTL& control);

// The folder of the Data Pool's data source, from the ODBC settings (read only): the user's
// odbc.ini, then the system's, section of the data source, key "Database" (or "DBQ"). A path
// without a folder gives the current folder; a source without the key an empty folder. FALSE,
// the folder unchanged, when neither file has the data source.
bool GetDataPoolDirectory(const CString& dataPoolName, CString& folder);
