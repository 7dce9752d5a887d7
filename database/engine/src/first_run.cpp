#include "engine/first_run.h"

#include <filesystem>
#include <system_error>

#include "core/profile.h"
#include "engine/schema.h"
#include "odbc/database.h"
#include "odbc/sql_text.h"

namespace {

constexpr const char* kSection = "ODBC32 Info";

// Makes the database in a new file beside the target, which takes the target's place only when
// it is complete.
bool CreateDatabaseFile(const std::filesystem::path& target, DatabaseRole role, CString& error) {
  std::error_code ignored;
  std::filesystem::path building = target;
  building += ".new";
  std::filesystem::remove(building, ignored);
  try {
    CDatabase db;
    db.OpenEx(SQLiteConnectString(building.string().c_str()), CDatabase::noOdbcDialog);
    CreateSchema(db, role);
    if (role == DatabaseRole::DataPool) {
      for (const CString& statement : vorn::odbc::SplitStatements(FirstRunRowsScript().str())) db.ExecuteSQL(statement);
    }
    db.Close();
  } catch (CException* e) {
    error = "The database " + CString(target.string()) + " could not be made: " + e->GetErrorMessage();
    e->Delete();
    std::filesystem::remove(building, ignored);
    return false;
  }
  std::error_code failed;
  std::filesystem::rename(building, target, failed);
  if (failed) {
    error = "The database " + CString(target.string()) + " could not be made: " + CString(failed.message());
    std::filesystem::remove(building, ignored);
    return false;
  }
  return true;
}

}  // namespace

CString SQLiteConnectString(const CString& path) { return "DRIVER=SQLite3;Database=" + path + ";"; }

BOOL EnsureDefaultDatabases(CString* error) {
  CString why;
  const CString ini = GetFamilyIniPath();
  CString dataPool;
  GetPrivateProfileString(kSection, "DB0Connect", "", dataPool, ini);
  if (!dataPool.IsEmpty()) return TRUE;
  if (!EnsureSettingsFolder()) {
    why = "The settings folder " + GetSettingsFolder() + " could not be made.";
  } else if (GetSettingsFolder().FindOneOf(";{}") >= 0) {
    why = "The settings folder " + GetSettingsFolder() + " holds a character a connect string cannot carry.";
  }
  // Permanent databases the user has named already are theirs: only the Data Pool is made.
  const bool permanentNamed = GetPrivateProfileInt(kSection, "NumPermanentDBs", 0, ini) > 0;
  const std::filesystem::path folder(GetSettingsFolder().str());
  const std::filesystem::path files[] = {folder / "datapool.sqlite", folder / "permanent.sqlite"};
  const DatabaseRole roles[] = {DatabaseRole::DataPool, DatabaseRole::Permanent};
  const int made = permanentNamed ? 1 : 2;
  for (int i = 0; i < made && why.IsEmpty(); ++i) {
    if (!std::filesystem::exists(files[i])) CreateDatabaseFile(files[i], roles[i], why);
  }
  if (why.IsEmpty() &&
      !(WritePrivateProfileString(kSection, "DB0Connect", SQLiteConnectString(files[0].string().c_str()), ini) &&
        (permanentNamed ||
         (WritePrivateProfileString(kSection, "NumPermanentDBs", "1", ini) &&
          WritePrivateProfileString(kSection, "DB1Connect", SQLiteConnectString(files[1].string().c_str()), ini))))) {
    why = "The entries of " + ini + " could not be written.";
  }
  if (error) *error = why;
  return why.IsEmpty();
}
