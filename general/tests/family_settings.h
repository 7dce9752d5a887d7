#pragma once
// Tests of the family services work in a settings folder of their own: $ZEB_HOME points at a
// fresh temporary folder (ZEB32.INI and the application profile live there), local time is
// UTC, and every message goes to a recording sink. All is put back afterwards.
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/messages.h"
#include "core/profile.h"

namespace general::test {

class FamilySettings {
 public:
  FamilySettings() : savedHome_(Saved("ZEB_HOME")), savedZone_(Saved("TZ")), sink_(&messages_) {
    static std::atomic<int> counter{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("vorn-general-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ::setenv("ZEB_HOME", folder_.c_str(), 1);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    SetApplicationProfilePath(nullptr);
  }
  ~FamilySettings() {
    Restore("ZEB_HOME", savedHome_);
    Restore("TZ", savedZone_);
    ::tzset();
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  FamilySettings(const FamilySettings&) = delete;
  FamilySettings& operator=(const FamilySettings&) = delete;

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  std::string Folder() const { return folder_.string(); }
  std::string MakeFolder(const std::string& name) const {
    std::filesystem::create_directories(folder_ / name);
    return Path(name);
  }

  // Written and read with the standard library, apart from the code under test.
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder_ / name); }

  // One key of ZEB32.INI.
  void SetFamily(const char* section, const char* key, const char* value) const {
    WritePrivateProfileString(section, key, value, GetFamilyIniPath());
  }
  CString Family(const char* section, const char* key) const {
    CString value;
    GetPrivateProfileString(section, key, "", value, GetFamilyIniPath());
    return value;
  }

  CRecordingMessageSink& Messages() { return messages_; }

 private:
  static std::optional<std::string> Saved(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

  std::optional<std::string> savedHome_;
  std::optional<std::string> savedZone_;
  std::filesystem::path folder_;
  CRecordingMessageSink messages_;
  CScopedMessageSink sink_;
};

// A local (UTC) time of day.
inline std::tm LocalTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm when{};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_min = minute;
  when.tm_sec = second;
  return when;
}

inline std::time_t UtcTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm when = LocalTime(year, month, day, hour, minute, second);
  return ::timegm(&when);
}

}  // namespace general::test
