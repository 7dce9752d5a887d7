#include "core/profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/file.h"

namespace {

constexpr const char* kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// One lock over every read and rewrite, so that two threads writing keys of the same file
// do not lose each other's change.
std::mutex& ProfileLock() {
  static std::mutex lock;
  return lock;
}

std::string_view TrimBlanks(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// A value in quotes, single or double, is read without them, as on Windows: so blanks at its
// ends, which the file's lines otherwise lose, are kept.
bool IsQuoted(std::string_view s) {
  return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front();
}
std::string_view Unquoted(std::string_view s) { return IsQuoted(s) ? s.substr(1, s.size() - 2) : s; }
// What is written for a value: in double quotes where blanks at an end would be lost or quotes
// at both ends taken off.
std::string Stored(std::string_view value) {
  const bool blankEnd = !value.empty() && (std::string_view(kBlanks).find(value.front()) != std::string_view::npos ||
                                           std::string_view(kBlanks).find(value.back()) != std::string_view::npos);
  if (!blankEnd && !IsQuoted(value)) return std::string(value);
  return "\"" + std::string(value) + "\"";
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

enum class LineKind { kOther, kSection, kEntry };

struct ParsedLine {
  LineKind kind = LineKind::kOther;
  std::string_view name;   // section name or key
  std::string_view value;  // entries only
};

ParsedLine ParseLine(std::string_view line) {
  const std::string_view text = TrimBlanks(line);
  if (text.empty() || text.front() == ';') return {};
  if (text.front() == '[') {
    // Windows takes a header without its closing bracket as a section all the same.
    const auto close = text.find(']');
    return {LineKind::kSection, TrimBlanks(text.substr(1, close == std::string_view::npos ? close : close - 1)), {}};
  }
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = TrimBlanks(text.substr(0, equals));
  if (key.empty()) return {};
  return {LineKind::kEntry, key, TrimBlanks(text.substr(equals + 1))};
}

// The lines of a file without their line ends; the byte-order mark is kept aside and put back.
struct IniLines {
  std::vector<std::string> lines;
  bool byteOrderMark = false;
};

enum class ReadResult { kRead, kMissing, kFailed };

ReadResult ReadIniFile(const std::string& path, IniLines& ini) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? ReadResult::kMissing : ReadResult::kFailed;
  std::string bytes;
  char chunk[8192];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return ReadResult::kFailed;
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);

  std::string_view rest(bytes);
  if (rest.starts_with(kByteOrderMark)) {
    ini.byteOrderMark = true;
    rest.remove_prefix(kByteOrderMark.size());
  }
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    ini.lines.emplace_back(line);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return ReadResult::kRead;
}

std::string JoinWithCrLf(const IniLines& ini) {
  std::string bytes(ini.byteOrderMark ? kByteOrderMark : std::string_view());
  for (const std::string& line : ini.lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

// [header, end) of every section of that name, in file order.
std::vector<std::pair<std::size_t, std::size_t>> SectionRanges(const IniLines& ini, std::string_view section) {
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  for (std::size_t i = 0; i < ini.lines.size(); ++i) {
    const ParsedLine parsed = ParseLine(ini.lines[i]);
    if (parsed.kind != LineKind::kSection) continue;
    if (!ranges.empty() && ranges.back().second == 0) ranges.back().second = i;
    if (SameName(parsed.name, section)) ranges.emplace_back(i, 0);
  }
  if (!ranges.empty() && ranges.back().second == 0) ranges.back().second = ini.lines.size();
  return ranges;
}

// Calls visit(index, parsed) for every entry of the section, in file order.
template <class Visit>
void ForEachEntry(const IniLines& ini, std::string_view section, Visit visit) {
  for (const auto& [header, end] : SectionRanges(ini, section)) {
    for (std::size_t i = header + 1; i < end; ++i) {
      const ParsedLine parsed = ParseLine(ini.lines[i]);
      if (parsed.kind == LineKind::kEntry) visit(i, parsed);
    }
  }
}

std::optional<std::string> FindValue(const IniLines& ini, std::string_view section, std::string_view key) {
  std::optional<std::string> found;
  ForEachEntry(ini, section, [&](std::size_t, const ParsedLine& entry) {
    if (!found && SameName(entry.name, key)) found.emplace(entry.value);
  });
  return found;
}

std::vector<CString> SectionNames(const IniLines& ini) {
  std::vector<CString> names;
  for (const std::string& line : ini.lines) {
    const ParsedLine parsed = ParseLine(line);
    if (parsed.kind != LineKind::kSection) continue;
    bool known = false;
    for (const CString& name : names) known = known || SameName(name.str(), parsed.name);
    if (!known) names.emplace_back(parsed.name);
  }
  return names;
}

std::vector<CString> KeyNames(const IniLines& ini, std::string_view section) {
  std::vector<CString> keys;
  ForEachEntry(ini, section, [&](std::size_t, const ParsedLine& entry) { keys.emplace_back(entry.name); });
  return keys;
}

std::vector<CString> EntryLines(const IniLines& ini, std::string_view section) {
  std::vector<CString> entries;
  ForEachEntry(ini, section, [&](std::size_t, const ParsedLine& entry) {
    entries.emplace_back(std::string(entry.name) + "=" + std::string(entry.value));
  });
  return entries;
}

// The changes a write makes; each returns whether the lines changed.
bool RemoveSection(IniLines& ini, std::string_view section) {
  const auto ranges = SectionRanges(ini, section);
  for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
    ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(it->first),
                    ini.lines.begin() + static_cast<std::ptrdiff_t>(it->second));
  }
  return !ranges.empty();
}

bool RemoveKey(IniLines& ini, std::string_view section, std::string_view key) {
  std::vector<std::size_t> doomed;
  ForEachEntry(ini, section, [&](std::size_t i, const ParsedLine& entry) {
    if (SameName(entry.name, key)) doomed.push_back(i);
  });
  for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
    ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(*it));
  }
  return !doomed.empty();
}

bool SetKey(IniLines& ini, std::string_view section, std::string_view key, std::string_view value) {
  std::optional<std::size_t> existing;
  std::string storedKey;
  ForEachEntry(ini, section, [&](std::size_t i, const ParsedLine& entry) {
    if (!existing && SameName(entry.name, key)) {
      existing = i;
      storedKey = entry.name;
    }
  });
  if (existing) {
    // The key keeps the spelling it has in the file.
    std::string line = storedKey + "=" + std::string(value);
    if (ini.lines[*existing] == line) return false;
    ini.lines[*existing] = std::move(line);
    return true;
  }
  std::string line = std::string(key) + "=" + std::string(value);
  const auto ranges = SectionRanges(ini, section);
  if (ranges.empty()) {
    if (!ini.lines.empty() && !TrimBlanks(ini.lines.back()).empty()) ini.lines.emplace_back();
    ini.lines.push_back("[" + std::string(section) + "]");
    ini.lines.push_back(std::move(line));
    return true;
  }
  // After the last entry of the first such section, so that comments and blank lines that
  // lead into the next section stay with it.
  const auto [header, end] = ranges.front();
  std::size_t at = header + 1;
  for (std::size_t i = header + 1; i < end; ++i) {
    if (ParseLine(ini.lines[i]).kind == LineKind::kEntry) at = i + 1;
  }
  ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
  return true;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Names that would not read back as the same section or key are refused.
bool IsWritableSection(std::string_view section) {
  return !section.empty() && !HasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool IsWritableKey(std::string_view key) {
  return !key.empty() && !HasLineBreak(key) && key.find('=') == std::string_view::npos && key.front() != ';' &&
         key.front() != '[';
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  struct passwd entry {};
  struct passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  return ".";
}

bool IsBareName(const char* path) { return std::strchr(path, '/') == nullptr; }

std::string ResolvePath(const char* path) {
  return IsBareName(path) ? GetSettingsFolder().str() + path : std::string(path);
}

// Copies the list NUL-separated with one more NUL at the end; a list too long is cut and
// closed at the end of the buffer, and size-2 is returned as Win32 does.
DWORD FillList(const std::vector<CString>& items, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  if (size == 1) {
    buffer[0] = '\0';
    return 0;
  }
  std::string joined;
  for (const CString& item : items) {
    joined += item.str();
    joined += '\0';
  }
  if (joined.size() + 1 <= size) {
    std::memcpy(buffer, joined.data(), joined.size());
    buffer[joined.size()] = '\0';
    return static_cast<DWORD>(joined.size());
  }
  std::memcpy(buffer, joined.data(), size - 2);
  buffer[size - 2] = '\0';
  buffer[size - 1] = '\0';
  return size - 2;
}

DWORD FillText(const CString& text, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  const DWORD n = std::min<DWORD>(static_cast<DWORD>(text.GetLength()), size - 1);
  std::memcpy(buffer, text.GetString(), n);
  buffer[n] = '\0';
  return n;
}

// Reads the file under the lock; a file that cannot be read reads as empty.
IniLines Load(const char* path) {
  IniLines ini;
  if (path && *path) {
    std::lock_guard guard(ProfileLock());
    if (ReadIniFile(ResolvePath(path), ini) != ReadResult::kRead) ini = IniLines();
  }
  return ini;
}

struct ApplicationProfile {
  std::mutex lock;
  std::string path;
};

ApplicationProfile& TheApplicationProfile() {
  static ApplicationProfile profile;
  return profile;
}

CString DefaultApplicationProfilePath() { return GetSettingsFolder() + "VORN.INI"; }

}  // namespace

DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, CString& value,
                              const char* path) {
  std::optional<std::string> found;
  if (section && key) found = FindValue(Load(path), TrimBlanks(section), TrimBlanks(key));
  if (found) {
    value = std::string(Unquoted(*found));
  } else {
    value = defaultValue ? defaultValue : "";
    value.TrimRight(kBlanks);
  }
  return static_cast<DWORD>(value.GetLength());
}

DWORD GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                              DWORD size, const char* path) {
  if (!section) return FillList(GetPrivateProfileSectionNames(path), buffer, size);
  if (!key) return FillList(KeyNames(Load(path), TrimBlanks(section)), buffer, size);
  CString value;
  GetPrivateProfileString(section, key, defaultValue, value, path);
  return FillText(value, buffer, size);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path) {
  CString text;
  if (GetPrivateProfileString(section, key, "", text, path) == 0) return static_cast<UINT>(defaultValue);
  const char* p = text.GetString();
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // Unsigned arithmetic wraps like the 32-bit value Windows returns.
  UINT number = 0;
  for (; *p >= '0' && *p <= '9'; ++p) number = number * 10u + static_cast<UINT>(*p - '0');
  return negative ? 0u - number : number;
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path) {
  if (!path || !*path || !section) return false;
  const std::string_view sectionName = TrimBlanks(section);
  const std::string_view keyName = key ? TrimBlanks(key) : std::string_view();
  if (!IsWritableSection(sectionName)) return false;
  if (key && !IsWritableKey(keyName)) return false;
  if (key && value && HasLineBreak(value)) return false;

  // A bare name lives in the settings folder, which is made on demand as Windows' own was always there.
  if (IsBareName(path) && !EnsureSettingsFolder()) return false;
  const std::string target = ResolvePath(path);
  std::lock_guard guard(ProfileLock());
  IniLines ini;
  const ReadResult read = ReadIniFile(target, ini);
  if (read == ReadResult::kFailed) return false;

  bool changed = false;
  if (!key) {
    changed = RemoveSection(ini, sectionName);
  } else if (!value) {
    changed = RemoveKey(ini, sectionName, keyName);
  } else {
    changed = SetKey(ini, sectionName, keyName, Stored(value));
  }
  if (!changed) return true;
  return WriteFileAtomically(target.c_str(), JoinWithCrLf(ini));
}

std::vector<CString> GetPrivateProfileSectionNames(const char* path) { return SectionNames(Load(path)); }

std::vector<CString> GetPrivateProfileSection(const char* section, const char* path) {
  if (!section) return {};
  return EntryLines(Load(path), TrimBlanks(section));
}

DWORD GetPrivateProfileSectionNames(char* buffer, DWORD size, const char* path) {
  return FillList(GetPrivateProfileSectionNames(path), buffer, size);
}

DWORD GetPrivateProfileSection(const char* section, char* buffer, DWORD size, const char* path) {
  return FillList(GetPrivateProfileSection(section, path), buffer, size);
}

CString GetSettingsFolder() {
  std::string folder;
  if (const char* zebHome = std::getenv("ZEB_HOME"); zebHome && *zebHome) {
    folder = zebHome;
  } else {
    folder = HomeFolder() + "/.config/zeb";
  }
  if (folder.back() != '/') folder += '/';
  return folder;
}

bool EnsureSettingsFolder() {
  const std::filesystem::path folder(GetSettingsFolder().str());
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return std::filesystem::is_directory(folder, error);
}

CString GetFamilyIniPath() { return GetSettingsFolder() + "ZEB32.INI"; }

void SetApplicationProfilePath(const char* path) {
  ApplicationProfile& profile = TheApplicationProfile();
  std::lock_guard guard(profile.lock);
  profile.path = path ? path : "";
}

CString GetApplicationProfilePath() {
  ApplicationProfile& profile = TheApplicationProfile();
  {
    std::lock_guard guard(profile.lock);
    if (!profile.path.empty()) return profile.path;
  }
  return DefaultApplicationProfilePath();
}

CString GetProfileString(const char* section, const char* key, const char* defaultValue) {
  CString value;
  GetPrivateProfileString(section, key, defaultValue, value, GetApplicationProfilePath());
  return value;
}

UINT GetProfileInt(const char* section, const char* key, int defaultValue) {
  return GetPrivateProfileInt(section, key, defaultValue, GetApplicationProfilePath());
}

bool WriteProfileString(const char* section, const char* key, const char* value) {
  const CString path = GetApplicationProfilePath();
  // The default profile sits in the settings folder, which may not be there yet.
  if (path == DefaultApplicationProfilePath() && !EnsureSettingsFolder()) return false;
  return WritePrivateProfileString(section, key, value, path);
}

bool WriteProfileInt(const char* section, const char* key, int value) {
  return WriteProfileString(section, key, std::to_string(value).c_str());
}
