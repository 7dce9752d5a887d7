// Connecting the link: the Data Pool, its configuration, the permanent databases of the family
// INI file (asking again for the password of a refused login) and what is loaded with them.
// No password is shown, logged or written: messages show connect strings masked, and a login
// corrected in the dialog is written back with its user alone, its password kept in memory.
#include <vector>

#include "core/messages.h"
#include "core/profile.h"
#include "engine/database_link.h"
#include "engine/datapool.h"
#include "engine/exception_handler.h"
#include "link/connect_string.h"
#include "link/db_messages.h"
#include "link/login_prompt.h"
#include "link/selection_criteria.h"
#include "odbc/db_exception.h"

namespace {

constexpr const char* kSection = "ODBC32 Info";
constexpr const char* kDefaultDataPool = "ZEB32 DataPool;";
constexpr const char* kUnit = "CDBLINK2";
// The third refusal of a login ends the connection: the user has had two chances to correct it.
constexpr int kLoginAttempts = 3;
constexpr DWORD kOpenOptions = CDatabase::useCursorLib | CDatabase::noOdbcDialog;

enum : UINT {
  kDataPoolNotOpened = 17,
  kPermanentNotOpened = 18,
  kNotADataPool = 65,
  kNotAPermanentDB = 66,
  kLoginRefused = 67,
  kUnclosedBrace = 68,
};

void ShowMessage(UINT id, const CString& detail) { CResourceMessage(id, MB_OK, TRUE, detail); }

// An entry with a brace left open would take everything behind it (a login put after it too)
// into one value: it is refused, named and shown masked.
bool RefusedForItsBraces(const char* key, const CString& entry) {
  if (!HasUnclosedBrace(entry)) return false;
  ShowMessage(kUnclosedBrace, CString(key) + "=" + MaskConnectPassword(entry));
  return true;
}

// Whether the driver refused the user and password: SQLSTATE class 28 (invalid authorisation),
// or the PostgreSQL driver's connection failure that says so.
bool IsRefusedLogin(const CDBException& e) {
  if (e.m_strSQLState.Left(2) == "28" || e.m_strStateNativeOrigin.Find("State:28") >= 0) return true;
  for (const char* said : {"password authentication failed", "no password supplied", "authentication failed"}) {
    if (e.m_strError.Find(said) >= 0) return true;
  }
  return false;
}

// The driver's text of a caught database exception, without the password.
CString DriverText(const CDBException& e, const CString& connect) {
  return MaskPassword(e.m_strError, GetConnectValue(connect, "PWD"));
}

// Reports an exception caught while connecting, with the passwords in play masked in its text.
void ReportConnectException(CException* e, const std::vector<CString>& connects, UINT line) {
  if (auto* db = DYNAMIC_DOWNCAST(CDBException, e)) {
    for (const CString& c : connects) db->m_strError = DriverText(*db, c);
  }
  ReportException(e, kUnit, line);
}

}  // namespace

CZebDb* CDatabaseLink::GetDatabase(int number) const {
  if (number == 0) return m_pDatapool;
  if (number < 1 || number > m_PermanentDBs.GetSize()) return nullptr;
  return m_PermanentDBs.GetAt(number - 1);
}

int CDatabaseLink::Connect(const CString* dataPoolConnect) {
  if (IsConnected()) Disconnect();
  m_strFillNote.Empty();
  const CString ini = GetFamilyIniPath();
  CString connect;
  if (dataPoolConnect) {
    connect = *dataPoolConnect;
  } else {
    GetPrivateProfileString(kSection, "DB0Connect", kDefaultDataPool, connect, ini);
  }
  if (connect.IsEmpty() || connect.CompareNoCase("NONE") == 0) return -26;
  if (RefusedForItsBraces("DB0Connect", connect)) return -20;
  std::vector<CString> inPlay;
  try {
    DecodeConnectPassword(connect);
    PrefixDSN(connect);
    inPlay.push_back(connect);
    Clean();
    SetDatapool(new CDatapool);
    try {
      if (!m_pDatapool->OpenEx(connect, kOpenOptions)) AfxThrowDBException(AFX_SQL_ERROR_CONNECT_FAIL, "08001", "");
    } catch (CDBException* e) {
      e->Delete();
      ShowMessage(kDataPoolNotOpened, MaskConnectPassword(connect));
      return -20;
    }
    if (!m_pDatapool->HasInstallationInfo()) {
      ShowMessage(kNotADataPool, MaskConnectPassword(connect));
      SetDatapool(nullptr);
      return -20;
    }
    if (LoadZEBInfoTable() != 0) {
      CloseAll();
      return -1;
    }
    const int count = static_cast<int>(GetPrivateProfileInt(kSection, "NumPermanentDBs", 0, ini));
    for (int n = 1; n <= count; ++n) {
      const int result = ConnectPermanentDB(n);
      if (result != 0) {
        CloseAll();
        return result;
      }
    }
    LoadDescriptions();
    CString unusable;
    if (FindUnusableCriteriaColumn(*this, unusable)) {
      AfxMessageBox("The configuration of the Data Pool (table well_identifier_info) cannot be used:\n" + unusable, MB_OK);
      CloseAll();
      return -1;
    }
    LoadConnectedFilterCodes();
    LoadIntervalList();
    const int ids = RefreshDBKeyIDList();
    if (ids != 0) {
      CloseAll();
      return ids;
    }
    if (!m_bRefreshing) FillNewDatapool();
    m_strGroupFileName = "file.grp";
    m_strGroupFileDescription = "Group File Description";
    return 0;
  } catch (CException* e) {
    ReportConnectException(e, inPlay, __LINE__);
    e->Delete();
    Clean();
    return -10;
  }
}

int CDatabaseLink::ConnectPermanentDB(int number) {
  CString entry;
  const CString key = FormatString("DB%dConnect", number);
  GetPrivateProfileString(kSection, key, "", entry, GetFamilyIniPath());
  if (RefusedForItsBraces(key, entry)) return -40;
  DecodeConnectPassword(entry);
  CString stripped = entry;
  StripUserAndPassword(stripped);
  const CString user = GetConnectValue(entry, "UID");
  CString connect = entry;
  CString keptPassword;
  const bool kept = !user.IsEmpty() && KeptLogin(stripped, user, keptPassword);
  if (kept) {
    // The login corrected earlier in this run, rather than asking again.
    connect = stripped;
    AppendLogin(connect, user, keptPassword);
  }
  PrefixDSN(connect);

  auto* database = new CPermanentDb;
  AddPermanentDB(database);
  const auto drop = [&] {
    m_PermanentDBs.RemoveAt(m_PermanentDBs.GetSize() - 1);
    delete database;
  };
  bool corrected = false;
  for (int attempt = 1;; ++attempt) {
    try {
      if (!database->OpenEx(connect, kOpenOptions)) {
        ShowMessage(kPermanentNotOpened, MaskConnectPassword(connect));
        drop();
        return -40;
      }
      break;
    } catch (CDBException* e) {
      const bool refused = IsRefusedLogin(*e);
      const CString driverText = DriverText(*e, connect);
      e->Delete();
      if (!refused) {
        ShowMessage(kPermanentNotOpened, MaskConnectPassword(connect) + "\n\nODBC Error: " + driverText);
        drop();
        return -40;
      }
      if (kept && attempt == 1) ForgetLogin(stripped, user);
      ZEBMessageBeep();
      if (attempt == kLoginAttempts) {
        ShowMessage(kLoginRefused, MaskConnectPassword(connect));
        drop();
        return -62;
      }
      CString password;
      if (PromptForLogin(MaskConnectPassword(connect), user, password) != IDOK) {
        drop();
        return -62;
      }
      connect = stripped;
      AppendLogin(connect, user, password);
      PrefixDSN(connect);
      keptPassword = password;
      corrected = true;
    }
  }
  if (!database->HasInstallationInfo()) {
    ShowMessage(kNotAPermanentDB, MaskConnectPassword(connect));
    drop();
    return -102;
  }
  if (corrected) {
    // The corrected login is written with its user alone; its password stays in memory for the
    // rest of the run (PostgreSQL can read it from libpq's password file the next time).
    KeepLogin(stripped, user, keptPassword);
    CString written = stripped;
    AppendLogin(written, user, CString());
    WritePrivateProfileString(kSection, key, written, GetFamilyIniPath());
  }
  return 0;
}

void CDatabaseLink::Disconnect() { CloseAll(); }

void CDatabaseLink::CloseAll() {
  if (m_pDatapool && m_pDatapool->IsOpen()) m_pDatapool->Close();
  for (int i = 0; i < m_PermanentDBs.GetSize(); ++i) {
    if (m_PermanentDBs.GetAt(i)->IsOpen()) m_PermanentDBs.GetAt(i)->Close();
  }
}

void CDatabaseLink::Clean() {
  CloseAll();
  DeleteDatabases();
  m_PeriodicInfos.Clean();
  m_PIXRefColumns.RemoveAll();
  m_XRefInfos.Clean();
  m_FilterCodes.RemoveAll();
  m_IntervalZoneCodes.RemoveAll();
  m_strGroupFileName.Empty();
  m_strGroupFileDescription.Empty();
}

BOOL CDatabaseLink::TryReconnectingMsg() {
  try {
    const int answer = AfxMessageBox(
        "Your database connection failed or a time-out error has occurred.\n\nAttempt to reconnect to the database?",
        MB_YESNO | MB_ICONSTOP);
    if (answer != IDYES) return FALSE;
    Disconnect();
    if (Connect(nullptr) == 0) return TRUE;
    AfxMessageBox("Database Connection has Failed!", MB_OK);
  } catch (CException* e) {
    ReportException(e, kUnit, __LINE__);
    e->Delete();
  }
  return FALSE;
}
