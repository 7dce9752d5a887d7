// The archive object, its lines and sections, and the one place where failures end up.
#include "archive/archive_ex.h"

#include <cstring>

#include "archive_lines.h"
#include "archive_text.h"
#include "core/exceptions.h"
#include "core/file.h"
#include "core/messages.h"
#include "core/resources.h"

namespace {

// A project of tens of megabytes is read and written in a few thousand system calls.
constexpr int kBufferSize = 1 << 16;

UINT DirectionOf(const CArchive* archive) {
  if (!archive) AfxThrowInvalidArgException();
  return archive->IsLoading() ? CArchive::load : CArchive::store;
}

// Whether reading starts at the first byte of the file; a file that cannot tell is read as
// it stands.
bool AtFileStart(CFile* file) {
  if (!file) return false;
  try {
    return file->GetPosition() == 0;
  } catch (CException* e) {
    e->Delete();
    return false;
  }
}

// A section line is at least "[x]": a bracket at each end of the line with its trailing
// white space removed.
bool SectionName(CString line, CString& name) {
  line.TrimRight();
  const int length = line.GetLength();
  if (length < 3 || line[0] != '[' || line[length - 1] != ']') return false;
  name = line.Mid(1, length - 2);
  return true;
}

}  // namespace

CArchiveEx::CArchiveEx(CArchive* archive, const CString& applicationName, double applicationVersion,
                       BOOL reportErrors)
    : CArchive(archive ? archive->GetFile() : nullptr, DirectionOf(archive), kBufferSize),
      messageFile_(archive->GetFile()),
      applicationName_(applicationName),
      applicationVersion_(applicationVersion),
      reportErrors_(reportErrors) {
  // What the caller's archive holds back belongs before this archive's lines: its written
  // bytes go out first, and the bytes it read ahead are given back to be read here.
  archive->Flush();
  firstLineStartsFile_ = IsLoading() && AtFileStart(archive->GetFile());
}

CArchiveEx::~CArchiveEx() = default;

void CArchiveEx::SetArchive(CArchive& archive) { messageFile_ = archive.GetFile(); }

int CArchiveEx::ReadString(CString& line) {
  std::string_view view;
  const bool read = NextEntry(view);
  line.str().assign(view);
  return read ? TRUE : FALSE;
}

int CArchiveEx::WriteString(const CString& text) {
  // Written up to its first NUL the line would lose its end and join the next one.
  if (std::memchr(text.str().data(), '\0', text.str().size())) {
    std::string copy = text.str();
    for (char& ch : copy) {
      if (ch == '\0') ch = ' ';
    }
    CArchive::WriteString(copy.c_str());
    return TRUE;
  }
  CArchive::WriteString(text);
  return TRUE;
}

int CArchiveEx::WriteSectionHeader(const CString& name) { return WriteString("[" + name + "]\r\n"); }

int CArchiveEx::WriteSectionHeader(UINT nameId) {
  CString name;
  if (!LoadResourceString(nameId, name)) return HandleError(nullptr);
  return WriteSectionHeader(name);
}

int CArchiveEx::GoToSection(const CString& name) {
  const CString target = "[" + name + "]";
  std::string_view line;
  while (NextLine(line)) {
    if (vorn::archive::EqualNoCase(line, target.str())) {
      EndEntryWatches();
      return TRUE;
    }
    if (!watches_.empty()) CountEntriesBeyond(line);
  }
  return HandleError(name);
}

int CArchiveEx::GoToSection(UINT nameId) {
  CString name;
  if (!LoadResourceString(nameId, name)) return HandleError(nullptr);
  return GoToSection(name);
}

int CArchiveEx::ReadSectionHeader(CString& name) {
  CString line;
  while (ReadString(line)) {
    if (SectionName(line, name)) return TRUE;
  }
  return HandleError(nullptr);
}

void CArchiveEx::ForgetErrorsSince(int count) {
  if (count >= 0 && count < errorCount_) errorCount_ = count;
}

bool CArchiveEx::AtEndOfFile() const {
  return IsLoading() && (lastLine_ == LineKind::end || LinesLeftBound() == 0);
}

// Every line this program writes has its line end: a file that ends inside a line, or a value
// wanted after its last line, was cut short.
bool CArchiveEx::CutShort() const {
  return IsLoading() && (readPastEnd_ || (LinesLeftBound() == 0 && LastLineUnended()));
}

int CArchiveEx::HandleCountError(const char* entry) {
  if (IsLoading() && LinesLeftBound() == 0) readPastEnd_ = true;
  return HandleError(entry);
}

int CArchiveEx::HandleError(const char* entry) {
  ++errorCount_;
  if (!reportErrors_) return FALSE;
  const bool cutShort = CutShort();
  readPastEnd_ = false;
  // Every reader that fails after the file has ended would say the same once more.
  if (cutShort && cutShortReported_) AfxThrowArchiveException(CArchiveException::badIndex);
  CString message;
  message.Format("An error occurred while %s line %d!", IsStoring() ? "writing to" : "reading from",
                 GetCurLineNum());
  if (cutShort) {
    message += "\nThe file is cut short: it ends before all of it has been read.";
    cutShortReported_ = true;
  }
  message += "\nFile Name: ";
  if (messageFile_) message += messageFile_->GetFilePath();
  if (entry && *entry) {
    message += "\nSection/Entry: ";
    message += entry;
  }
  MessageBox(message, "File Error", MB_OK | MB_ICONSTOP);
  AfxThrowArchiveException(CArchiveException::badIndex);
}

long long CArchiveEx::LinesLeftBound() const {
  CFile* file = GetFile();
  if (!file || !IsLoading()) return -1;
  try {
    const ULONGLONG length = file->GetLength();
    const ULONGLONG position = file->GetPosition();
    // What the buffer has read ahead is behind the file's position but still to come.
    const ULONGLONG ahead = ReadAheadBytes();
    return static_cast<long long>((length > position ? length - position : 0) + ahead);
  } catch (CException* e) {
    e->Delete();
    return -1;
  }
}

void CArchiveEx::ExpectNoMoreEntries(const CString& section, const CString& entryStart) {
  if (!IsLoading() || entryStart.IsEmpty()) return;
  watches_.push_back({section, entryStart, 0});
}

void CArchiveEx::CountEntriesBeyond(std::string_view text) {
  const bool sectionLine = text.starts_with('[');
  for (auto watch = watches_.begin(); watch != watches_.end();) {
    const std::string_view start = watch->entryStart.str();
    if (text.size() >= start.size() && vorn::archive::EqualNoCase(text.substr(0, start.size()), start)) {
      ++watch->count;
    } else if (sectionLine && !start.starts_with('[')) {
      // Entries of keys alone end where the next section starts.
      if (watch->count > 0) unread_.push_back(std::move(*watch));
      watch = watches_.erase(watch);
      continue;
    }
    ++watch;
  }
}

void CArchiveEx::EndEntryWatches() {
  for (EntryWatch& watch : watches_) {
    if (watch.count > 0) unread_.push_back(std::move(watch));
  }
  watches_.clear();
}

void CArchiveEx::ReadToEnd() {
  CString line;
  while (ReadString(line)) {
  }
  EndEntryWatches();
}

std::vector<CString> CArchiveEx::GetUnreadEntryNotes() const {
  std::vector<CString> notes;
  for (const EntryWatch& entries : unread_) {
    CString note;
    if (entries.count == 1) {
      note.Format("1 entry beyond the count of section %s was not read", entries.section.GetString());
    } else {
      note.Format("%d entries beyond the count of section %s were not read", entries.count, entries.section.GetString());
    }
    notes.push_back(note);
  }
  return notes;
}

int CArchiveEx::HandleKeyError(const CArchiveKey& key) {
  std::string_view text;
  CString storage;
  bool isNull = false;
  if (!ResolveKey(key, text, storage, isNull)) return FALSE;
  return HandleError(CString(text));
}
