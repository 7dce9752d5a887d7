#include "core/file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

IMPLEMENT_DYNAMIC(CAtomicFile, CFile)

namespace {

// How much a new version may hold in memory before its writing out begins.
constexpr std::size_t kWriteBehindBytes = 1u << 20;

// Through a symbolic link, live or dangling, the file it points at is written and the link
// stays: a dangling link so comes to point at the new file (it was once replaced by a plain
// file while a live link was saved through).
std::string ResolvedTarget(const char* fileName) {
  std::filesystem::path path = fileName;
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)) || ec) break;
    const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
    if (ec) break;
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  return path.string();
}

// The start of every temporary name of this target, ".name.~": the name is cut so that the
// process id and count still fit in the longest name the folder takes (a name near that
// length could be opened but never saved).
std::string TemporaryPrefix(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (longest <= 0) longest = 255;
  constexpr std::size_t kMarks = 3;       // the leading "." and ".~"
  constexpr std::size_t kOwnerAndCount = 21;  // "PID-N", each up to ten digits
  std::string name = target.filename().string();
  const std::size_t room = std::size_t(longest) > kMarks + kOwnerAndCount ? std::size_t(longest) - kMarks - kOwnerAndCount : 1;
  if (name.size() > room) name.resize(room);
  return "." + name + ".~";
}

// A hidden name beside the target that no other writer uses: this process's id and a count.
std::string TemporaryNameBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, "%ld-%u", static_cast<long>(::getpid()), counter++);
  return (target.parent_path() / (TemporaryPrefix(target) + suffix)).string();
}

// The process id in the name of a temporary file of this target, ".name.~PID-N"; 0 for any
// other name.
long TemporaryOwner(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix)) return 0;
  std::size_t at = prefix.size();
  long pid = 0;
  const std::size_t pidStart = at;
  while (at < name.size() && name[at] >= '0' && name[at] <= '9' && at - pidStart < 10) pid = pid * 10 + (name[at++] - '0');
  if (at == pidStart || at >= name.size() || name[at] != '-') return 0;
  const std::size_t countStart = ++at;
  while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
  return at > countStart && at == name.size() ? pid : 0;
}

// A save killed before its rename leaves its temporary file behind: the next save to the same
// target removes those whose process no longer runs.
void RemoveLeftTemporaries(const std::filesystem::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  const std::filesystem::path folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  std::error_code ec;
  std::filesystem::directory_iterator entry(folder, ec);
  for (; !ec && entry != std::filesystem::directory_iterator(); entry.increment(ec)) {
    const long pid = TemporaryOwner(entry->path().filename().string(), prefix);
    if (pid <= 0 || pid == static_cast<long>(::getpid())) continue;
    // EPERM: the process runs under another user.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    ::unlink(entry->path().c_str());
  }
}

// So that the rename itself survives a crash; a folder that cannot be synchronised is no error.
void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

CAtomicFile::~CAtomicFile() { CAtomicFile::Abort(); }

bool CAtomicFile::Open(const char* fileName, UINT, CFileException* error) {
  Abort();
  const char* name = fileName ? fileName : "";
  const std::string target = ResolvedTarget(name);
  struct stat info {};
  const bool replacing = ::stat(target.c_str(), &info) == 0;
  if (replacing && S_ISDIR(info.st_mode)) {
    FillOpenError(error, EISDIR, name);
    return false;
  }
  if (!replacing && errno != ENOENT) {
    FillOpenError(error, errno, name);
    return false;
  }
  // A read-only file is not replaced behind the user's back.
  if (replacing && ::access(target.c_str(), W_OK) != 0) {
    FillOpenError(error, errno, name);
    return false;
  }
  if (std::filesystem::path(target).filename().empty()) {
    FillOpenError(error, ENOENT, name);
    return false;
  }

  RemoveLeftTemporaries(target);
  int fd = -1;
  std::string temporary;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryNameBeside(target);
    fd = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    FillOpenError(error, errno, name);
    return false;
  }
  if (replacing) {
    // The new version keeps the old one's owner and group: root keeps both, another user the
    // group where it is one of the user's (a file shared through its group stays shared).
    // The mode comes after, since a change of owner clears the set-id bits.
    if (::fchown(fd, info.st_uid, info.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), info.st_gid) != 0) {
      // Not a member of the group: the file takes the user's own, as any new file would.
    }
    ::fchmod(fd, info.st_mode & 07777);
  }

  Attach(fd, name);
  tempPath_ = temporary;
  targetPath_ = target;
  failedCause_ = CFileException::none;
  failedOsError_ = 0;
  unsentBytes_ = 0;
  return true;
}

template <class Operation>
void CAtomicFile::Remembering(Operation operation) {
  try {
    operation();
  } catch (CFileException* e) {
    if (failedCause_ == CFileException::none) {
      failedCause_ = e->m_cause == CFileException::none ? CFileException::genericException : e->m_cause;
      failedOsError_ = e->m_lOsError;
    }
    throw;
  }
}

void CAtomicFile::Write(const void* buffer, UINT count) {
  Remembering([&] { CFile::Write(buffer, count); });
  // Large files go to the disk while they are written, so that the commit's fsync waits only
  // for the last of them.
  unsentBytes_ += count;
  if (unsentBytes_ >= kWriteBehindBytes) {
    ::sync_file_range(m_hFile, 0, 0, SYNC_FILE_RANGE_WRITE);
    unsentBytes_ = 0;
  }
}

void CAtomicFile::Flush() {
  Remembering([&] { CFile::Flush(); });
}

void CAtomicFile::Close() {
  if (!IsOpen()) return;
  const CString path = m_strFilePath;
  int cause = failedCause_;
  LONG osError = failedOsError_;
  if (cause == CFileException::none) {
    int failure = 0;
    const int fd = m_hFile;
    m_hFile = hFileNull;
    m_bCloseOnDelete = false;
    if (::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && errno != EINTR && failure == 0) failure = errno;
    if (failure == 0 && ::rename(tempPath_.c_str(), targetPath_.c_str()) != 0) failure = errno;
    if (failure == 0) {
      SyncFolderOf(targetPath_);
      tempPath_.clear();
      Abort();
      return;
    }
    cause = CFileException::ErrnoToCause(failure);
    osError = failure;
  }
  Abort();
  AfxThrowFileException(cause, osError, path);
}

void CAtomicFile::Abort() {
  CFile::Abort();
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
  tempPath_.clear();
  targetPath_.clear();
  failedCause_ = CFileException::none;
  failedOsError_ = 0;
}

bool WriteFileAtomically(const char* fileName, std::string_view bytes, CFileException* error) {
  CAtomicFile file;
  if (!file.Open(fileName, CFile::modeCreate | CFile::modeWrite, error)) return false;
  try {
    constexpr std::size_t kChunk = 1u << 30;
    for (std::size_t done = 0; done < bytes.size(); done += kChunk) {
      file.Write(bytes.data() + done, static_cast<UINT>(std::min(bytes.size() - done, kChunk)));
    }
    file.Close();
    return true;
  } catch (CFileException* e) {
    if (error) {
      error->m_cause = e->m_cause;
      error->m_lOsError = e->m_lOsError;
      error->m_strFileName = fileName;
    }
    e->Delete();
    return false;
  }
}
