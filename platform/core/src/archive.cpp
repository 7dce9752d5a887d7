#include "core/archive.h"

#include <cstring>

namespace {

constexpr int kDefaultBufferSize = 4096;

UINT BufferSize(int requested) { return static_cast<UINT>(requested > 0 ? requested : kDefaultBufferSize); }

}  // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize, void*)
    : file_(file),
      mode_(mode),
      readAhead_([this](void* buffer, UINT count) { return file_->Read(buffer, count); }, BufferSize(bufferSize)),
      writeCapacity_(BufferSize(bufferSize)) {
  if (!file) AfxThrowInvalidArgException();
  m_strFileName = file->GetFilePath();
  if (IsStoring()) writeBuffer_.reserve(writeCapacity_);
}

CArchive::~CArchive() {
  if (!file_ || (mode_ & bNoFlushOnDelete)) return;
  try {
    Close();
  } catch (CException* e) {
    e->Delete();
  } catch (...) {
  }
}

CFile& CArchive::File(bool forLoading) {
  if (!file_) AfxThrowArchiveException(CArchiveException::genericException, m_strFileName);
  if (IsLoading() != forLoading) {
    AfxThrowArchiveException(forLoading ? CArchiveException::writeOnly : CArchiveException::readOnly, m_strFileName);
  }
  return *file_;
}

bool CArchive::ReadString(CString& line) {
  std::string_view view;
  const bool read = ReadStringView(view);
  line.str().assign(view);
  return read;
}

void CArchive::WriteString(const char* text) {
  if (!text) AfxThrowInvalidArgException();
  File(false);
  Append(text, std::strlen(text));
  ++lineNumber_;
}

UINT CArchive::Read(void* buffer, UINT count) {
  File(true);
  return readAhead_.Read(buffer, count);
}

void CArchive::Write(const void* buffer, UINT count) {
  if (count > 0 && !buffer) AfxThrowInvalidArgException();
  File(false);
  Append(static_cast<const char*>(buffer), count);
}

void CArchive::Append(const char* bytes, std::size_t count) {
  if (writeBuffer_.size() + count > writeCapacity_) WriteOut();
  if (count >= writeCapacity_) {
    file_->Write(bytes, static_cast<UINT>(count));
  } else {
    writeBuffer_.insert(writeBuffer_.end(), bytes, bytes + count);
  }
}

void CArchive::WriteOut() {
  if (writeBuffer_.empty()) return;
  // What failed to reach the file is not tried again.
  try {
    file_->Write(writeBuffer_.data(), static_cast<UINT>(writeBuffer_.size()));
  } catch (...) {
    writeBuffer_.clear();
    throw;
  }
  writeBuffer_.clear();
}

void CArchive::Flush() {
  if (!file_) return;
  if (IsStoring()) {
    WriteOut();
    return;
  }
  const UINT unread = readAhead_.Pending();
  if (unread > 0) file_->Seek(-static_cast<LONGLONG>(unread), CFile::current);
  readAhead_.Discard();
}

void CArchive::Close() {
  if (!file_) return;
  try {
    Flush();
  } catch (...) {
    file_ = nullptr;
    throw;
  }
  file_ = nullptr;
}

void CArchive::Abort() {
  file_ = nullptr;
  writeBuffer_.clear();
  readAhead_.Discard();
}
