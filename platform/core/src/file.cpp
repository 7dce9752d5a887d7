#include "core/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// Largest count handed to one read or write call.
constexpr std::size_t kMaxChunk = 1u << 30;

CString AbsolutePath(const char* path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return ec ? CString(path) : CString(absolute.lexically_normal().string());
}

int OpenFlagsFor(UINT openFlags) {
  int flags = O_CLOEXEC;
  switch (openFlags & 0x3) {
    case CFile::modeRead: flags |= O_RDONLY; break;
    case CFile::modeWrite: flags |= O_WRONLY; break;
    default: flags |= O_RDWR; break;
  }
  if (openFlags & CFile::modeCreate) {
    flags |= O_CREAT;
    if (!(openFlags & CFile::modeNoTruncate)) flags |= O_TRUNC;
  }
  return flags;
}

BYTE AttributesOf(const struct stat& info, const char* path) {
  BYTE attributes = CFile::normal;
  if (S_ISDIR(info.st_mode)) attributes |= CFile::directory;
  if (!(info.st_mode & S_IWUSR)) attributes |= CFile::readOnly;
  const std::string name = std::filesystem::path(path).filename().string();
  if (!name.empty() && name[0] == '.') attributes |= CFile::hidden;
  return attributes;
}

void FillStatus(const struct stat& info, const char* path, CFileStatus& status) {
  status.m_ctime = info.st_ctime;
  status.m_mtime = info.st_mtime;
  status.m_atime = info.st_atime;
  status.m_size = static_cast<ULONGLONG>(info.st_size);
  status.m_attribute = AttributesOf(info, path);
  status.m_szFullName = AbsolutePath(path);
}

}  // namespace

CFile::CFile(int fileDescriptor) : m_hFile(fileDescriptor) {}

CFile::CFile(const char* fileName, UINT openFlags) { OpenOrThrow(fileName, openFlags); }

CFile::~CFile() {
  if (IsOpen() && m_bCloseOnDelete) CFile::Abort();
}

void CFile::OpenOrThrow(const char* fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error)) AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

bool CFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  if (IsOpen()) Abort();
  const char* name = fileName ? fileName : "";
  const int fd = ::open(name, OpenFlagsFor(openFlags), 0666);
  if (fd < 0) {
    FillOpenError(error, errno, name);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    FillOpenError(error, EISDIR, name);
    return false;
  }
  Attach(fd, name);
  return true;
}

void CFile::Attach(int fileDescriptor, const char* fileName) {
  m_hFile = fileDescriptor;
  m_bCloseOnDelete = true;
  m_strFilePath = AbsolutePath(fileName);
}

void CFile::FillOpenError(CFileException* error, int errnoValue, const char* fileName) {
  if (!error) return;
  error->m_cause = CFileException::ErrnoToCause(errnoValue);
  error->m_lOsError = errnoValue;
  error->m_strFileName = fileName;
}

void CFile::ThrowError(int errnoValue) const {
  AfxThrowFileException(CFileException::ErrnoToCause(errnoValue), errnoValue, m_strFilePath);
}

int CFile::Descriptor() const {
  if (!IsOpen()) ThrowError(EBADF);
  return m_hFile;
}

UINT CFile::ReadDescriptor(void* buffer, UINT count) {
  const int fd = Descriptor();
  if (count > 0 && !buffer) AfxThrowInvalidArgException();
  char* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, out + done, std::min<std::size_t>(count - done, kMaxChunk));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowError(errno);
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<UINT>(done);
}

UINT CFile::Read(void* buffer, UINT count) { return ReadDescriptor(buffer, count); }

void CFile::Write(const void* buffer, UINT count) {
  const int fd = Descriptor();
  if (count > 0 && !buffer) AfxThrowInvalidArgException();
  const char* in = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(fd, in + done, std::min<std::size_t>(count - done, kMaxChunk));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ThrowError(errno);
    done += static_cast<std::size_t>(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  const int fd = Descriptor();
  int whence = SEEK_SET;
  switch (from) {
    case begin: whence = SEEK_SET; break;
    case current: whence = SEEK_CUR; break;
    case end: whence = SEEK_END; break;
    default: ThrowError(EINVAL);
  }
  const off_t position = ::lseek(fd, static_cast<off_t>(offset), whence);
  if (position < 0) ThrowError(errno);
  return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const {
  struct stat info {};
  if (::fstat(Descriptor(), &info) != 0) ThrowError(errno);
  return static_cast<ULONGLONG>(info.st_size);
}

ULONGLONG CFile::GetPosition() const {
  const off_t position = ::lseek(Descriptor(), 0, SEEK_CUR);
  if (position < 0) ThrowError(errno);
  return static_cast<ULONGLONG>(position);
}

void CFile::SetLength(ULONGLONG newLength) {
  if (::ftruncate(Descriptor(), static_cast<off_t>(newLength)) != 0) ThrowError(errno);
}

void CFile::Flush() {
  if (!IsOpen()) return;
  // Pipes and terminals cannot be synchronised; there is nothing to lose on them.
  if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS) ThrowError(errno);
}

void CFile::Close() {
  if (!IsOpen()) return;
  const int fd = m_hFile;
  const bool owned = m_bCloseOnDelete;
  const CString path = m_strFilePath;
  m_hFile = hFileNull;
  m_bCloseOnDelete = false;
  m_strFilePath.Empty();
  // Linux frees the descriptor even when close reports EINTR, so that is no failure.
  if (owned && ::close(fd) != 0 && errno != EINTR) {
    const int failure = errno;
    AfxThrowFileException(CFileException::ErrnoToCause(failure), failure, path);
  }
}

void CFile::Abort() {
  if (IsOpen() && m_bCloseOnDelete) ::close(m_hFile);
  m_hFile = hFileNull;
  m_bCloseOnDelete = false;
  m_strFilePath.Empty();
}

CString CFile::GetFileName() const {
  const int slash = m_strFilePath.ReverseFind('/');
  return m_strFilePath.Mid(slash + 1);
}

CString CFile::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind('.');
  return dot > 0 ? name.Left(dot) : name;
}

void CFile::SetFilePath(const char* path) { m_strFilePath = AbsolutePath(path ? path : ""); }

bool CFile::GetStatus(CFileStatus& status) const {
  struct stat info {};
  if (!IsOpen() || ::fstat(m_hFile, &info) != 0) return false;
  FillStatus(info, m_strFilePath, status);
  return true;
}

bool CFile::GetStatus(const char* fileName, CFileStatus& status) {
  struct stat info {};
  if (!fileName || ::stat(fileName, &info) != 0) return false;
  FillStatus(info, fileName, status);
  return true;
}

void CFile::Remove(const char* fileName) {
  const char* name = fileName ? fileName : "";
  if (::unlink(name) != 0) {
    const int failure = errno;
    AfxThrowFileException(CFileException::ErrnoToCause(failure), failure, name);
  }
}

void CFile::Rename(const char* oldName, const char* newName) {
  const char* from = oldName ? oldName : "";
  const char* to = newName ? newName : "";
  int result = ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
  if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
    // The file system cannot refuse for us.
    struct stat info {};
    if (::lstat(to, &info) == 0) {
      errno = EEXIST;
    } else {
      result = std::rename(from, to);
    }
  }
  if (result != 0) {
    const int failure = errno;
    AfxThrowFileException(CFileException::ErrnoToCause(failure), failure, from);
  }
}
