#include <cstdlib>
#include <filesystem>

#include "core/profile.h"
#include "curvesheets/sheet_control.h"

namespace {

// unixODBC's files: the user's ($ODBCINI, else ~/.odbc.ini), then the system's ($ODBCSYSINI
// folder, else /etc).
std::vector<std::string> OdbcIniFiles() {
  std::vector<std::string> files;
  if (const char* user = std::getenv("ODBCINI"); user && *user) {
    files.emplace_back(user);
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    files.push_back(std::string(home) + "/.odbc.ini");
  }
  const char* system = std::getenv("ODBCSYSINI");
  files.push_back(std::string(system && *system ? system : "/etc") + "/odbc.ini");
  return files;
}

bool HasSection(const std::string& file, const CString& section) {
  for (const CString& name : GetPrivateProfileSectionNames(file.c_str())) {
    if (name.CompareNoCase(section) == 0) return true;
  }
  return false;
}

}  // namespace

bool GetDataPoolDirectory(const CString& dataPoolName, CString& folder) {
  if (dataPoolName.IsEmpty()) return false;
  for (const std::string& file : OdbcIniFiles()) {
    if (!std::filesystem::is_regular_file(file) || !HasSection(file, dataPoolName)) continue;
    CString path;
    GetPrivateProfileString(dataPoolName, "Database", "", path, file.c_str());
    if (path.IsEmpty()) GetPrivateProfileString(dataPoolName, "DBQ", "", path, file.c_str());
    if (path.IsEmpty()) {
      folder.Empty();
      return true;
    }
    const std::filesystem::path parent = std::filesystem::path(path.str()).parent_path();
    folder = parent.empty() ? std::filesystem::current_path().string().c_str() : parent.string().c_str();
    return true;
  }
  return false;
}
