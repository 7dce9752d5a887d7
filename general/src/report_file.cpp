#include "general/report_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/exceptions.h"
#include "core/file.h"

// Buffers the text and writes every '\n' as CR LF into the new version of the file.
class CReportFileStream::CrLfFileBuffer : public std::streambuf {
 public:
  // False when the new version cannot be started.
  bool Open(const std::filesystem::path& target, Replace replace) {
    m_buffer.reserve(kSize);
    if (replace == Replace::Atomically) {
      auto file = std::make_unique<CAtomicFile>();
      if (!file->Open(target.c_str(), CFile::modeCreate | CFile::modeWrite)) return false;
      m_file = std::move(file);
      return true;
    }
    m_fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_fd < 0) return false;
    m_file = std::make_unique<CFile>(m_fd);
    return true;
  }
  ~CrLfFileBuffer() override {
    if (m_file) m_file->Abort();
    if (m_fd >= 0) ::close(m_fd);
  }

  // Writes out and puts the new version in place; false, with the old file whole, when any
  // write failed or the new file cannot take its place.
  bool Commit() {
    if (!Flush()) {
      m_file->Abort();
      return false;
    }
    bool closed = Guarded([this] { m_file->Close(); });
    if (m_fd >= 0) {
      closed = ::close(m_fd) == 0 && closed;
      m_fd = -1;
    }
    return closed;
  }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const char* end = s + n;
    while (s < end) {
      const void* lf = std::memchr(s, '\n', static_cast<std::size_t>(end - s));
      const char* stop = lf ? static_cast<const char*>(lf) : end;
      Put(s, static_cast<std::size_t>(stop - s));
      if (!lf) break;
      Put("\r\n", 2);
      s = stop + 1;
    }
    return m_failed ? 0 : n;
  }

  int_type overflow(int_type ch) override {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
  }

  int sync() override { return Flush() ? 0 : -1; }

 private:
  static constexpr std::size_t kSize = 1 << 16;

  // Runs a file operation; a file error marks the stream failed.
  template <class Operation>
  bool Guarded(Operation operation) {
    try {
      operation();
      return true;
    } catch (CFileException* e) {
      e->Delete();
      m_failed = true;
      return false;
    }
  }

  void WriteOut(const char* data, std::size_t size) {
    if (m_failed || size == 0) return;
    Guarded([&] { m_file->Write(data, static_cast<UINT>(size)); });
  }

  void Put(const char* data, std::size_t size) {
    if (m_buffer.size() + size > kSize) Flush();
    if (size > kSize) {
      WriteOut(data, size);
      return;
    }
    m_buffer.insert(m_buffer.end(), data, data + size);
  }

  bool Flush() {
    WriteOut(m_buffer.data(), m_buffer.size());
    m_buffer.clear();
    return !m_failed;
  }

  std::unique_ptr<CFile> m_file;
  int m_fd = -1;  // the file rewritten in place
  bool m_failed = false;
  std::vector<char> m_buffer;
};

CReportFileStream::CReportFileStream(std::filesystem::path target, Replace replace)
    : std::ostream(nullptr), m_target(std::move(target)), m_buffer(std::make_unique<CrLfFileBuffer>()) {
  if (!m_buffer->Open(m_target, replace)) {
    m_buffer.reset();
    return;  // no buffer: the stream stays bad and takes nothing
  }
  rdbuf(m_buffer.get());
}

CReportFileStream::~CReportFileStream() = default;

bool CReportFileStream::IsOpen() const { return m_buffer != nullptr; }

bool CReportFileStream::Commit() {
  if (!m_buffer) return false;
  const bool written = !fail() && m_buffer->Commit();
  rdbuf(nullptr);
  m_buffer.reset();
  return written;
}

namespace {

namespace fs = std::filesystem;

// Whether the folder is the user's own and closed to everyone else.
bool IsPrivateFolder(const char* path) {
  struct stat info {};
  return path && *path == '/' && ::lstat(path, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
         (info.st_mode & 077) == 0;
}

// Where this program's temporary report folders go: the user's private runtime folder, else
// the system temporary folder; empty when there is none.
fs::path ReportFolderBase() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  const fs::path base = IsPrivateFolder(runtime) ? fs::path(runtime) : fs::temp_directory_path(error);
  return error ? fs::path() : base;
}

constexpr std::string_view kFolderPrefix = "vorn-reports-";

// The process id in a report folder's name "vorn-reports-PID-XXXXXX"; 0 for any other name.
long FolderOwner(std::string_view name) {
  if (!name.starts_with(kFolderPrefix)) return 0;
  name.remove_prefix(kFolderPrefix.size());
  const std::size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 10 || name.size() - dash - 1 != 6) return 0;
  long pid = 0;
  for (char c : name.substr(0, dash)) {
    if (c < '0' || c > '9') return 0;
    pid = pid * 10 + (c - '0');
  }
  return pid;
}

// A program that was killed leaves its folder behind: the folders of this user's that name a
// process no longer running go, with what is in them. A link of such a name is left alone.
void RemoveStaleFoldersIn(const fs::path& base) {
  std::error_code error;
  for (fs::directory_iterator entry(base, error); !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const long pid = FolderOwner(entry->path().filename().string());
    if (pid <= 0 || pid == static_cast<long>(::getpid())) continue;
    struct stat info {};
    if (::lstat(entry->path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) continue;
    // EPERM: the process runs, under another user.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    fs::remove_all(entry->path(), ignored);
  }
}

// The folders this program made for its temporary report files and the files in them; what is
// left goes when the program ends.
class TemporaryReportFiles {
 public:
  ~TemporaryReportFiles() {
    std::error_code ignored;
    for (const auto& [base, folder] : m_folders) fs::remove_all(folder, ignored);
  }

  fs::path Create() {
    std::lock_guard lock(m_mutex);
    const fs::path folder = PrivateFolder();
    if (folder.empty()) return {};
    std::string name = (folder / "rptXXXXXX").string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return {};
    ::close(fd);
    m_files.insert(name);
    return name;
  }

  void Remove(const fs::path& path) {
    std::lock_guard lock(m_mutex);
    if (m_files.erase(path) == 0) return;
    std::error_code ignored;
    fs::remove(path, ignored);
  }

  bool Contains(const fs::path& path) {
    std::lock_guard lock(m_mutex);
    return m_files.count(path) > 0;
  }

 private:
  // This program's 0700 folder under the current base, made when first needed (again when it went).
  fs::path PrivateFolder() {
    const fs::path base = ReportFolderBase();
    if (base.empty()) return {};
    const auto known = m_folders.find(base);
    if (known != m_folders.end() && IsPrivateFolder(known->second.c_str())) return known->second;
    if (known == m_folders.end()) RemoveStaleFoldersIn(base);
    std::string pattern = (base / (std::string(kFolderPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) return {};
    m_folders[base] = pattern;
    return pattern;
  }

  std::mutex m_mutex;
  std::map<fs::path, fs::path> m_folders;
  std::set<fs::path> m_files;
};

TemporaryReportFiles& TemporaryFiles() {
  static TemporaryReportFiles files;
  return files;
}

}  // namespace

std::filesystem::path CreateTemporaryReportFile() { return TemporaryFiles().Create(); }

void RemoveStaleReportFolders() {
  const fs::path base = ReportFolderBase();
  if (!base.empty()) RemoveStaleFoldersIn(base);
}

void RemoveTemporaryReportFile(const std::filesystem::path& path) { TemporaryFiles().Remove(path); }

bool IsTemporaryReportFile(const std::filesystem::path& path) { return TemporaryFiles().Contains(path); }

namespace {

// Opens a report file for reading; a temporary report file only when it is no link.
int OpenForReading(const std::filesystem::path& path, int& error) {
  const int flags = O_RDONLY | O_CLOEXEC | (IsTemporaryReportFile(path) ? O_NOFOLLOW : 0);
  const int fd = ::open(path.c_str(), flags);
  error = fd < 0 ? errno : 0;
  return fd;
}

}  // namespace

bool ReportFileSize(const std::filesystem::path& path, std::uintmax_t& size, int& error) {
  const int fd = OpenForReading(path, error);
  if (fd < 0) return false;
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  error = !known ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
  size = known ? static_cast<std::uintmax_t>(info.st_size) : 0;
  ::close(fd);
  return error == 0;
}

bool ReadReportFile(const std::filesystem::path& path, std::string& bytes, int& error) {
  const int fd = OpenForReading(path, error);
  if (fd < 0) return false;
  bytes.clear();
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      return false;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  error = 0;
  return true;
}
