#include "core/file.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace {

constexpr UINT kStdioBlockSize = 64 * 1024;

}  // namespace

CStdioFile::CStdioFile()
    : readAhead_([this](void* buffer, UINT count) { return ReadDescriptor(buffer, count); }, kStdioBlockSize) {}

CStdioFile::CStdioFile(const char* fileName, UINT openFlags) : CStdioFile() { OpenOrThrow(fileName, openFlags); }

bool CStdioFile::Open(const char* fileName, UINT openFlags, CFileException* error) {
  readAhead_.Discard();
  return CFile::Open(fileName, openFlags, error);
}

bool CStdioFile::ReadString(CString& line) { return readAhead_.ReadLine(line.str()); }

char* CStdioFile::ReadString(char* buffer, UINT maxChars) {
  if (!buffer || maxChars < 2) AfxThrowInvalidArgException();
  return readAhead_.ReadLineInto(buffer, maxChars) > 0 ? buffer : nullptr;
}

void CStdioFile::WriteString(const char* text) {
  if (!text) AfxThrowInvalidArgException();
  Write(text, static_cast<UINT>(std::strlen(text)));
}

UINT CStdioFile::Read(void* buffer, UINT count) { return readAhead_.Read(buffer, count); }

void CStdioFile::Write(const void* buffer, UINT count) {
  GiveBackReadAhead();
  CFile::Write(buffer, count);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
  GiveBackReadAhead();
  return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const { return CFile::GetPosition() - readAhead_.Pending(); }

void CStdioFile::SetLength(ULONGLONG newLength) {
  GiveBackReadAhead();
  CFile::SetLength(newLength);
}

void CStdioFile::Close() {
  readAhead_.Discard();
  CFile::Close();
}

void CStdioFile::Abort() {
  readAhead_.Discard();
  CFile::Abort();
}

void CStdioFile::GiveBackReadAhead() {
  const UINT pending = readAhead_.Pending();
  if (pending == 0) return;
  CFile::Seek(-static_cast<LONGLONG>(pending), current);
  readAhead_.Discard();
}
