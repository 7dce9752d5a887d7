#include "general/audit_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "general/family_ini.h"
#include "general/update_notice.h"

namespace general {
namespace {

constexpr int kOpenAttempts = 10;
constexpr auto kRetryPause = std::chrono::milliseconds(20);

CString Field(const CString& text) {
  CString field = text;
  field.Replace('\r', ' ');
  field.Replace('\n', ' ');
  field.Replace(',', ';');
  return field;
}

bool WriteWhole(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

CString AuditUserId(const CString& connect) {
  const int at = connect.Find("UID=", 1);
  if (at < 0) return "ddxxxx";
  int start = at + 4;
  while (start < connect.GetLength() && connect[start] == ';') ++start;
  const int end = connect.Find(';', start);
  return end < 0 ? connect.Mid(start) : connect.Mid(start, end - start);
}

CString AuditLogLine(const char* text, const CString& user, const CString& site, const std::tm& when,
                     const CString& userId) {
  CString stamp;
  stamp.Format("%02d-%02d-%04d,%02d:%02d:%02d", when.tm_mon + 1, when.tm_mday, when.tm_year + 1900, when.tm_hour,
               when.tm_min, when.tm_sec);
  return Field(text ? text : "") + "," + Field(user) + "," + Field(site) + "," + stamp + "," + Field(userId);
}

CString AuditLogFileName(const CString& folder, const std::tm& when) {
  CString name;
  name.Format("AD%02d%4d.LOG", when.tm_mon + 1, when.tm_year + 1900);
  return JoinPath(folder, name);
}

bool AppendAuditLine(const CString& path, const CString& line) {
  const std::string bytes = line.str() + "\r\n";
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kRetryPause);
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) continue;
    const bool written = WriteWhole(fd, bytes);
    return ::close(fd) == 0 && written;
  }
  return false;
}

void WriteAuditLogEntry(const char* text, const std::tm& when) {
  if (!IsFamilySwitchOn(ReadFamilyIni(kSystemSection, kLogFileActiveKey, "FALSE"))) return;
  const CString line = AuditLogLine(text, ReadFamilyIni(kUserSection, kUserNameKey, "No User Name"),
                                    ReadFamilyIni(kSystemSection, kInstallationKey, "UnKnown Site"), when,
                                    AuditUserId(ReadFamilyIni(kOdbcSection, kPermanentDbConnectKey, "")));
  const CString folder = ReadFamilyIni(kPathsSection, kAuditLogPathKey, "");
  if (folder.IsEmpty()) return;
  AppendAuditLine(AuditLogFileName(folder, when), line);
}

}  // namespace general

extern "C" void AuditLogFileEntry(const char* text) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  general::WriteAuditLogEntry(text, local);
  general::RunSystemUpdateCheck();
}
