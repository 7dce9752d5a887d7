#pragma once
// Files of the local file system: CFile (unbuffered), CStdioFile (buffered, line by line) and
// CAtomicFile (a new version that replaces the old file only once it is whole on disk).
// Paths are UTF-8 Linux paths. Open reports a failure through its result and the exception
// object it fills; every other failure throws a CFileException made with new.
// There is no text-mode translation: bytes are written and read as given, and the system
// writes its CR LF line ends itself. Share modes are accepted and not enforced.
#include <bit>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cstring.h"
#include "core/exceptions.h"
#include "core/object.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct CFileStatus {
  std::time_t m_ctime = 0;  // last change of the file's status (Linux keeps no creation time)
  std::time_t m_mtime = 0;
  std::time_t m_atime = 0;
  ULONGLONG m_size = 0;
  BYTE m_attribute = 0;  // CFile::Attribute bits
  CString m_szFullName;
};

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum Attribute : BYTE { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, directory = 0x10, archive = 0x20 };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
  static constexpr int hFileNull = -1;

  CFile() = default;
  // Takes an open descriptor; it is not closed on destruction.
  explicit CFile(int fileDescriptor);
  // Opens or throws the CFileException that Open would have filled.
  CFile(const char* fileName, UINT openFlags);
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  // Closes the file; errors are not reported here, call Close to see them.
  ~CFile() override;

  // False on failure, with error (when given) holding the cause, the errno value and the name.
  // Descriptors are never inherited by child processes. A folder cannot be opened.
  virtual bool Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
  // Reads up to count bytes; fewer only at the end of the file.
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetLength() const;
  virtual ULONGLONG GetPosition() const;
  virtual void SetLength(ULONGLONG newLength);
  // Writes what the system holds of the file to the disk.
  virtual void Flush();
  // Closing a closed file does nothing.
  virtual void Close();
  // Closes without reporting errors.
  virtual void Abort();

  bool IsOpen() const { return m_hFile != hFileNull; }
  // The absolute path, "/data/field/north.vrn"; its name "north.vrn"; its title "north".
  virtual CString GetFilePath() const { return m_strFilePath; }
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  virtual void SetFilePath(const char* path);

  bool GetStatus(CFileStatus& status) const;
  // False when there is no such file.
  static bool GetStatus(const char* fileName, CFileStatus& status);
  static void Remove(const char* fileName);
  // Refuses to replace an existing file, as on the original platform.
  static void Rename(const char* oldName, const char* newName);

  int m_hFile = hFileNull;

 protected:
  // The read of the descriptor itself, for buffering subclasses.
  UINT ReadDescriptor(void* buffer, UINT count);
  void OpenOrThrow(const char* fileName, UINT openFlags);
  // Sets descriptor and path after a successful open of fileName.
  void Attach(int fileDescriptor, const char* fileName);
  [[noreturn]] void ThrowError(int errnoValue) const;
  // Fills an Open caller's exception object, when there is one.
  static void FillOpenError(CFileException* error, int errnoValue, const char* fileName);
  int Descriptor() const;

  CString m_strFilePath;
  bool m_bCloseOnDelete = false;
};

// Reads a byte source ahead in blocks so that lines and small reads cost no system call each.
class CReadAheadBuffer {
 public:
  using Source = std::function<UINT(void* buffer, UINT count)>;
  CReadAheadBuffer(Source source, UINT blockSize);

  // The next line without its LF or CR LF. A CR not followed by LF belongs to the line, and a
  // last line without a line end is a line. False at the end, when nothing is left.
  bool ReadLine(std::string& line);
  // The same line viewed where it lies, in the block or (when it runs over a block's end) in
  // a buffer of its own: valid until the next read. A line within the block, nearly every
  // line, is found here, inline: line readers call this once a line.
  bool ReadLineView(std::string_view& line) {
    const char* start = block_.data() + pos_;
    if (const char* lineFeed = FindLineEnd<false>(start, block_.data() + end_)) {
      TakeLine(start, lineFeed, line);
      return true;
    }
    return ReadLineViewAcrossBlocks(line);
  }
  // The same, telling also whether the line holds a NUL byte, looked for in the same pass.
  bool ReadLineView(std::string_view& line, bool& holdsNul) {
    const char* start = block_.data() + pos_;
    const char* end = block_.data() + end_;
    const char* stop = FindLineEnd<true>(start, end);
    holdsNul = stop && *stop == '\0';
    if (holdsNul) stop = FindLineEnd<false>(stop, end);
    if (stop) {
      TakeLine(start, stop, line);
      return true;
    }
    if (!ReadLineViewAcrossBlocks(line)) return false;
    holdsNul = std::memchr(line.data(), '\0', line.size()) != nullptr;
    return true;
  }
  // Up to maxChars - 1 bytes of the next line, ending with its LF (a CR LF is given as LF),
  // NUL-terminated; returns the number of bytes, 0 at the end.
  UINT ReadLineInto(char* buffer, UINT maxChars);
  UINT Read(void* buffer, UINT count);
  // Bytes taken from the source and not yet handed out.
  UINT Pending() const { return static_cast<UINT>(end_ - pos_); }
  // The source ended inside the last line handed out (a file cut off mid-line).
  bool LastLineUnended() const { return lastLineUnended_; }
  void Discard() { pos_ = end_ = 0; }

 private:
  bool Refill();
  // The first LF from `from` up to `to` or, with orNul, the first LF or NUL; nullptr when
  // there is none. 16 bytes at a time, for a line is a few such steps and a call to memchr
  // costs more than they do.
  template <bool orNul>
  static const char* FindLineEnd(const char* from, const char* to) {
#if defined(__SSE2__)
    for (; to - from >= 16; from += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      __m128i hits = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'));
      if constexpr (orNul) hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_setzero_si128()));
      const auto found = static_cast<unsigned>(_mm_movemask_epi8(hits));
      if (found != 0) return from + std::countr_zero(found);
    }
#endif
    const auto* lineFeed = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(to - from)));
    if constexpr (orNul) {
      const char* searched = lineFeed ? lineFeed : to;
      if (const void* nul = std::memchr(from, '\0', static_cast<std::size_t>(searched - from))) {
        return static_cast<const char*>(nul);
      }
    }
    return lineFeed;
  }
  // The line from start to its LF, without the LF or CR LF; the block is read past it.
  void TakeLine(const char* start, const char* lineFeed, std::string_view& line) {
    std::size_t length = static_cast<std::size_t>(lineFeed - start);
    pos_ += length + 1;
    if (length > 0 && start[length - 1] == '\r') --length;
    line = std::string_view(start, length);
  }
  // ReadLineView where the block holds no line end: the line starts in the next block, or
  // runs over its end, or is the last one and has none.
  bool ReadLineViewAcrossBlocks(std::string_view& line);

  Source source_;
  std::vector<char> block_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::string spill_;  // a line that runs over the end of a block
  bool lastLineUnended_ = false;
};

class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
 public:
  CStdioFile();
  CStdioFile(const char* fileName, UINT openFlags);

  bool Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
  // The next line without its line end (LF or CR LF); false at the end of the file.
  virtual bool ReadString(CString& line);
  // Reads like fgets in text mode: at most maxChars - 1 bytes, up to and with the LF (CR LF
  // arrives as LF). Returns buffer, or nullptr at the end of the file. maxChars must be 2 or more.
  virtual char* ReadString(char* buffer, UINT maxChars);
  // Writes the text exactly as given; the caller adds "\r\n".
  virtual void WriteString(const char* text);

  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;
  void SetLength(ULONGLONG newLength) override;
  // Writes are not buffered, so the text is already with the system, as after fflush.
  void Flush() override {}
  void Close() override;
  void Abort() override;

 private:
  // Moves the descriptor back over what was read ahead, so it stands where the caller is.
  void GiveBackReadAhead();

  CReadAheadBuffer readAhead_;
};

// A new version of a file, written to a temporary file in the same folder. Close() puts it on
// the disk and renames it over the target; Abort(), destruction without Close(), or any failed
// Write or Flush before Close() leaves the old file as it was and removes the temporary one.
// The new file keeps the old one's permissions, and a symbolic link keeps pointing at it.
// Opening removes the temporary files that saves to the same target left when their process
// was killed.
class CAtomicFile : public CFile {
  DECLARE_DYNAMIC(CAtomicFile)
 public:
  CAtomicFile() = default;
  ~CAtomicFile() override;

  // Starts a new, empty version of fileName, open for reading and writing whatever the flags
  // say. Fails when the folder cannot take a new file or the old file is read-only.
  bool Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
  void Write(const void* buffer, UINT count) override;
  void Flush() override;
  // Commits: throws CFileException* when the new version cannot replace the old one.
  void Close() override;
  void Abort() override;

 private:
  template <class Operation>
  void Remembering(Operation operation);

  std::string tempPath_;
  std::string targetPath_;
  int failedCause_ = CFileException::none;
  LONG failedOsError_ = 0;
  std::size_t unsentBytes_ = 0;  // written since the disk was last asked to take them
};

// A file in memory, for bytes that need not reach the disk: a save written again to compare it
// with what reached the disk, or given bytes read as a file. Its path is only a name.
class CMemFile : public CFile {
  DECLARE_DYNAMIC(CMemFile)
 public:
  CMemFile() = default;
  explicit CMemFile(std::string bytes) : bytes_(std::move(bytes)) {}

  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetLength() const override { return bytes_.size(); }
  ULONGLONG GetPosition() const override { return position_; }
  void SetLength(ULONGLONG newLength) override;
  void Flush() override {}
  void Close() override {}
  void Abort() override {}

  const std::string& GetBytes() const { return bytes_; }

 private:
  std::string bytes_;
  std::size_t position_ = 0;
};

// Replaces the file's content with bytes through a CAtomicFile. False on failure, with error
// (when given) filled; the old file is then whole.
bool WriteFileAtomically(const char* fileName, std::string_view bytes, CFileException* error = nullptr);
