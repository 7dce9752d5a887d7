#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/file.h"

IMPLEMENT_DYNAMIC(CMemFile, CFile)

UINT CMemFile::Read(void* buffer, UINT count) {
  if (count > 0 && !buffer) AfxThrowInvalidArgException();
  const std::size_t available = position_ < bytes_.size() ? bytes_.size() - position_ : 0;
  const std::size_t n = std::min<std::size_t>(count, available);
  if (n > 0) std::memcpy(buffer, bytes_.data() + position_, n);
  position_ += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  if (!buffer) AfxThrowInvalidArgException();
  // Writing past the end fills the gap with zeros, as a file does.
  if (position_ > bytes_.size()) bytes_.resize(position_, '\0');
  const std::size_t overlap = std::min<std::size_t>(count, bytes_.size() - position_);
  bytes_.replace(position_, overlap, static_cast<const char*>(buffer), count);
  position_ += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  LONGLONG base = 0;
  switch (from) {
    case begin: base = 0; break;
    case current: base = static_cast<LONGLONG>(position_); break;
    case end: base = static_cast<LONGLONG>(bytes_.size()); break;
    default: ThrowError(EINVAL);
  }
  if (offset < -base) ThrowError(EINVAL);
  position_ = static_cast<std::size_t>(base + offset);
  return position_;
}

void CMemFile::SetLength(ULONGLONG newLength) {
  bytes_.resize(static_cast<std::size_t>(newLength), '\0');
  position_ = std::min<std::size_t>(position_, bytes_.size());
}
