#pragma once
// The sectioned text archive behind every saved file. A file is a sequence of section lines
// ("[Archive Header]"), key lines ("Size=3") and unkeyed lines (a value alone), written and
// read strictly in order: a reader expects each key at the place where the writer put it.
//
// Every operation that can fail returns TRUE on success, otherwise what HandleError returns:
// FALSE when errors are not reported; when they are, a "File Error" message goes to the
// message sink and a CArchiveException* is thrown (the catcher deletes it).
//
// The archive writes through whatever file it is given and never makes a backup. A save must
// not damage the old file, so callers save through a CAtomicFile (core/file.h): the new
// version replaces the old one only when the whole archive has reached the disk.
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/archive.h"
#include "core/cstring.h"
#include "core/geometry.h"
#include "core/wintypes.h"

class CDate;
class CFile;

// The key of a value line, in the three forms callers use:
// - a CString*: nullptr means an unkeyed line; after a successful keyed Read the string
//   receives the key as spelled in the file; a pointer to an empty string reads any key;
// - a text (CString or literal): copied, the caller's string is never changed;
// - a string resource id: the key is that string; a missing string is a failure.
class CArchiveKey {
 public:
  CArchiveKey(std::nullptr_t) {}
  CArchiveKey(CString* key) : kind_(key ? Kind::pointer : Kind::none), pointer_(key) {}
  CArchiveKey(const CString& key) : kind_(Kind::text), text_(key.str().data()), textLength_(key.str().size()) {}
  CArchiveKey(const char* key)
      : kind_(key ? Kind::text : Kind::none), text_(key ? key : ""), textLength_(key ? std::strlen(key) : 0) {}
  CArchiveKey(UINT keyId) : kind_(Kind::resource), id_(keyId) {}

  bool IsNull() const { return kind_ == Kind::none; }

 private:
  friend class CArchiveEx;
  enum class Kind { none, pointer, text, resource };

  // A key lives for the one call it is passed to, so it refers to the caller's text.
  Kind kind_ = Kind::none;
  CString* pointer_ = nullptr;
  // The text as pointer and length: a key is made just before the call that reads it, and
  // its parts read one by one come straight from the stores that made them.
  const char* text_ = "";
  std::size_t textLength_ = 0;
  UINT id_ = 0;
};

class CArchiveEx : public CArchive {
 public:
  // The version of this library's file format, written into every header.
  static constexpr double kArchiveVersion = 1.03;

  // Reads or writes the file of the caller's archive, in its direction, through an archive of
  // its own with a 64 KiB buffer. The caller's archive only lends its file.
  CArchiveEx(CArchive* archive, const CString& applicationName, double applicationVersion, BOOL reportErrors);
  // Flushes what was written: destroy the archive before the caller closes its file.
  virtual ~CArchiveEx();
  // A second archive over the same buffered file could only interleave its bytes wrongly.
  CArchiveEx(const CArchiveEx&) = delete;
  CArchiveEx& operator=(const CArchiveEx&) = delete;

  double GetArchiveVersion() const { return archiveVersion_; }
  // After ReadHeader: the version of the program that wrote the file (the version gates).
  double GetApplVersion() const { return applicationVersion_; }
  void SetApplVersion(double version) { applicationVersion_ = version; }
  // Lines read or written so far (a written text counts as one line whatever it holds).
  int GetCurLineNum() const { return GetLineNumber(); }
  BOOL ReportsErrors() const { return reportErrors_; }
  // Whether any failure has been handled so far that its reader did not recover from: with
  // errors not reported, the one way a caller of a chain of Serialize calls learns that the
  // load went wrong.
  BOOL HadErrors() const { return errorCount_ > 0; }
  // A reader that steps over a failed line takes its failure back: it notes the count before
  // the read and, once it has recovered, forgets the failures since.
  int GetErrorCount() const { return errorCount_; }
  void ForgetErrorsSince(int count);
  // After a failed read: whether the failure was one line of text that a reader may step over.
  // Not at the end of the file (nor for a last line cut off there), and not for a line that is
  // no text at all (a NUL byte in it).
  BOOL CanSkipFailedLine() const { return lastLine_ == LineKind::text && !AtEndOfFile(); }
  // Takes that archive's file as the file named in messages.
  void SetArchive(CArchive& archive);

  // Lines. ReadString gives the next line without its LF or CR LF, reporting nothing. It gives
  // FALSE at the end of the file and for a line that is no text: one holding a NUL byte, or a
  // first line that opens with a UTF-16 byte-order mark (a UTF-8 mark there is dropped).
  // WriteString writes the text as given, except that a NUL byte is written as a space, so that
  // the file reads back; the caller adds "\r\n".
  int ReadString(CString& line);
  int WriteString(const CString& text);

  // Sections.
  int WriteSectionHeader(const CString& name);
  int WriteSectionHeader(UINT nameId);
  // Moves forward to the line "[name]" (case ignored, whole line); never wraps around.
  int GoToSection(const CString& name);
  int GoToSection(UINT nameId);
  // Reads forward to the next line that looks like a section line and gives its name.
  int ReadSectionHeader(CString& name);

  // The header: "[Archive Header]" with the archive version, application name and version.
  int WriteHeader();
  int ReadHeader();
  // Reports a failure; entry names the section or key, or is null or empty. A read that
  // failed at the end of the file says the file is cut short, once: the readers that fail
  // after it show nothing more.
  int HandleError(const char* entry);
  // Reports a count the rest of the file cannot hold, as HandleError; where nothing at all
  // follows the count, the file is cut short.
  int HandleCountError(const char* entry);

  // Keyed values of the plain types. Text written under a key has CR and LF replaced by a
  // space, so that it stays one line; unkeyed text is written as given.
  int Write(const CString& value, const CArchiveKey& key);
  int Write(BYTE value, const CArchiveKey& key);
  int Write(int value, const CArchiveKey& key);
  int Write(UINT value, const CArchiveKey& key);
  int Write(long value, const CArchiveKey& key);
  // Enough digits to read back the same double, in fixed notation; "??", "+INF" and "-INF"
  // for no data and the two infinities.
  int Write(double value, const CArchiveKey& key);
  int Read(CString& value, const CArchiveKey& key);
  int Read(BYTE& value, const CArchiveKey& key);
  int Read(int& value, const CArchiveKey& key);
  int Read(UINT& value, const CArchiveKey& key);
  int Read(long& value, const CArchiveKey& key);
  int Read(double& value, const CArchiveKey& key);

  // On this platform COLORREF and DWORD are UINT, and unsigned long is a 64-bit count: a
  // colour has its own name so it can never be taken for a plain number, and a count of
  // size_t has to be cast to int on purpose.
  int Write(unsigned long value, const CArchiveKey& key) = delete;
  int Read(unsigned long& value, const CArchiveKey& key) = delete;

  // Dates as "mm/dd/yyyy"; a Julian value is stored as the text of its calendar day.
  int Write(CDate& date, const CArchiveKey& key);
  int Read(CDate& date, const CArchiveKey& key);
  int WriteDate(double julian, const CArchiveKey& key);
  int ReadDate(double& julian, const CArchiveKey& key);
  // A colour as red, green and blue, "255 128 0"; the fourth byte is not stored.
  int WriteColor(COLORREF colour, const CArchiveKey& key);
  int ReadColor(COLORREF& colour, const CArchiveKey& key);
  // Rectangles "left top right bottom", sizes "cx cy", points "x y", double points "x y".
  int Write(RECT& rect, const CArchiveKey& key);
  int Read(RECT& rect, const CArchiveKey& key);
  int Write(CSize& size, const CArchiveKey& key);
  int Read(CSize& size, const CArchiveKey& key);
  int Write(POINT& point, const CArchiveKey& key);
  int Read(POINT& point, const CArchiveKey& key);
  int Write(DPOINT& point, const CArchiveKey& key);
  int Read(DPOINT& point, const CArchiveKey& key);

  // An upper bound of the lines left to read: the bytes left, as each line takes at least one;
  // -1 when the file cannot tell. Counts read from a file larger than this are damage.
  long long LinesLeftBound() const;

  // Entries beyond a count. After the last entry of a counted list its reader names the start of
  // the list's entries (the first line of each, or its first key and "="). Until the next section
  // is found by GoToSection, or ReadToEnd has read the rest, every line read or skipped that
  // starts so (case ignored) is an entry beyond the count; the load says so before the project
  // is used, for the next save would lose them. Entries of keys alone end at the next section
  // line. Lists that end one after the other (the last of a record, then the record's own list)
  // are looked for together.
  void ExpectNoMoreEntries(const CString& section, const CString& entryStart);
  // Reads the rest of the file, for what it would hold beyond the last count.
  void ReadToEnd();
  // "N entries beyond the count of section X were not read", one text per list.
  std::vector<CString> GetUnreadEntryNotes() const;

 private:
  // The key's text, NUL-terminated and valid while key and storage live; FALSE (through
  // HandleError) when a resource id has no string.
  int ResolveKey(const CArchiveKey& key, std::string_view& text, CString& storage, bool& isNull);
  // HandleError naming the key.
  int HandleKeyError(const CArchiveKey& key);
  int WriteLine(std::string_view value, const CArchiveKey& key);
  // The value text of the next line under the key and the key as the file spells it, viewed
  // in the buffer until the next read.
  int ReadValue(std::string_view& value, std::string_view& fileKey, const CArchiveKey& key);
  // A key given by pointer takes the file's spelling.
  static void TakeFileKey(std::string_view fileKey, const CArchiveKey& key);
  int ReadLine(CString& value, const CArchiveKey& key);
  // Reads the value text and parses it (as a view when the parser takes one); a failed parse
  // reports the key.
  template <class Parse>
  int ReadParsed(const CArchiveKey& key, Parse parse);

  // What the last line read was.
  enum class LineKind { text, end, notText };
  // Loading, and nothing of the file is left to read.
  bool AtEndOfFile() const;
  bool CutShort() const;
  // The next line, viewed in the buffer until the next read, with no count of entries beyond
  // a list; false at the end and for a line that is no text (then viewing it).
  bool NextLine(std::string_view& line);
  // The next line with the count of entries beyond a list.
  bool NextEntry(std::string_view& line);
  void CountEntriesBeyond(std::string_view line);
  void EndEntryWatches();

  struct EntryWatch {
    CString section;
    CString entryStart;
    int count = 0;
  };

  // Reused for every line, so that reading and writing a line allocates nothing.
  CString line_;
  CString valueText_;
  CFile* messageFile_;
  double archiveVersion_ = kArchiveVersion;
  CString applicationName_;
  double applicationVersion_;
  BOOL reportErrors_;
  int errorCount_ = 0;
  LineKind lastLine_ = LineKind::text;
  bool cutShortReported_ = false;
  bool readPastEnd_ = false;
  // The first line read starts the file (a byte-order mark may stand there).
  bool firstLineStartsFile_ = false;
  // The lists whose entries beyond their count are looked for, and those that had some.
  std::vector<EntryWatch> watches_;
  std::vector<EntryWatch> unread_;
};
