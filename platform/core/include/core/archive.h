#pragma once
// A buffered, one-direction stream of text lines and raw bytes over a CFile: the base that the
// sectioned text archive builds on. It is not the platform's binary object archive.
// Reading from a storing archive, or writing to a loading one, throws a CArchiveException*.
#include <string_view>
#include <vector>

#include "core/cstring.h"
#include "core/file.h"

class CDocument;

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

  // The file is not owned. The buffer argument of the original is accepted and not used:
  // the archive always allocates its own buffer of bufferSize bytes.
  CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;
  // Closes the archive (unless made with bNoFlushOnDelete). A failure cannot be reported
  // from here: call Close() to see it. A CAtomicFile under the archive remembers the failed
  // write and refuses to replace the old file.
  ~CArchive();

  bool IsLoading() const { return (mode_ & load) != 0; }
  bool IsStoring() const { return !IsLoading(); }
  // The file, or nullptr once the archive is closed.
  CFile* GetFile() const { return file_; }

  // Storing: writes the buffer to the file. Loading: moves the file back to the first byte
  // not yet read, so that the next reader of the file starts there.
  void Flush();
  // Flushes and lets go of the file, which stays open.
  void Close();
  // Lets go of the file without writing what is buffered and without reporting anything.
  void Abort();

  // The next line without its LF or CR LF; false at the end of the file.
  bool ReadString(CString& line);
  // The same line viewed in the archive's buffer, valid until the next read: a reader that
  // takes lines apart need not copy them. Inline, as line readers call it once a line.
  bool ReadStringView(std::string_view& line) {
    if (!file_ || !IsLoading()) File(true);  // throws
    if (!readAhead_.ReadLineView(line)) return false;
    ++lineNumber_;
    return true;
  }
  // The same, telling also whether the line holds a NUL byte (so is no text line), found in
  // the same pass over its bytes.
  bool ReadStringView(std::string_view& line, bool& holdsNul) {
    if (!file_ || !IsLoading()) File(true);  // throws
    if (!readAhead_.ReadLineView(line, holdsNul)) return false;
    ++lineNumber_;
    return true;
  }
  // Writes the text unchanged, with no line end added.
  void WriteString(const char* text);
  // Loading: the file ended inside the last line read, with no line end.
  bool LastLineUnended() const { return readAhead_.LastLineUnended(); }
  // Lines read or written so far: one per successful ReadString, one per WriteString.
  int GetLineNumber() const { return lineNumber_; }
  void SetLineNumber(int lineNumber) { lineNumber_ = lineNumber; }

  UINT Read(void* buffer, UINT count);
  void Write(const void* buffer, UINT count);
  // Loading: the bytes taken from the file and not yet read, which still come before the
  // file's position.
  UINT ReadAheadBytes() const { return readAhead_.Pending(); }

  CString m_strFileName;
  CDocument* m_pDocument = nullptr;

 private:
  // The file, when the archive is open and goes in that direction.
  CFile& File(bool forLoading);
  void Append(const char* bytes, std::size_t count);
  void WriteOut();

  CFile* file_;
  UINT mode_;
  int lineNumber_ = 0;
  CReadAheadBuffer readAhead_;
  std::vector<char> writeBuffer_;
  std::size_t writeCapacity_;
};
