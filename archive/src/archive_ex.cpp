// The archive object, its lines and sections, and the one place where failures end up.
#include "archive/archive_ex.h"

#include "archive_text.h"
#include "core/exceptions.h"
#include "core/file.h"
#include "core/messages.h"
#include "core/resources.h"

namespace {

constexpr int kBufferSize = 4096;

UINT DirectionOf(const CArchive* archive) {
  if (!archive) AfxThrowInvalidArgException();
  return archive->IsLoading() ? CArchive::load : CArchive::store;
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
}

CArchiveEx::~CArchiveEx() = default;

void CArchiveEx::SetArchive(CArchive& archive) { messageFile_ = archive.GetFile(); }

int CArchiveEx::ReadString(CString& line) { return CArchive::ReadString(line) ? TRUE : FALSE; }

int CArchiveEx::WriteString(const CString& text) {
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
  CString line;
  while (ReadString(line)) {
    if (vorn::archive::EqualNoCase(line.str(), target.str())) return TRUE;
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

int CArchiveEx::HandleError(const char* entry) {
  hadErrors_ = TRUE;
  if (!reportErrors_) return FALSE;
  CString message;
  message.Format("An error occurred while %s line %d!", IsStoring() ? "writing to" : "reading from",
                 GetCurLineNum());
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
    const ULONGLONG ahead = kBufferSize;
    return static_cast<long long>(length > position ? length - position + ahead : ahead);
  } catch (CException* e) {
    e->Delete();
    return -1;
  }
}

int CArchiveEx::ResolveKey(const CArchiveKey& key, std::string_view& text, CString& storage, bool& isNull) {
  isNull = false;
  switch (key.kind_) {
    case CArchiveKey::Kind::none:
      isNull = true;
      text = std::string_view();
      return TRUE;
    case CArchiveKey::Kind::pointer:
      text = key.pointer_->str();
      return TRUE;
    case CArchiveKey::Kind::text:
      text = key.text_;
      return TRUE;
    case CArchiveKey::Kind::resource:
      if (!LoadResourceString(key.id_, storage)) return HandleError(nullptr);
      text = storage.str();
      return TRUE;
  }
  return HandleError(nullptr);
}

int CArchiveEx::HandleKeyError(const CArchiveKey& key) {
  std::string_view text;
  CString storage;
  bool isNull = false;
  if (!ResolveKey(key, text, storage, isNull)) return FALSE;
  return HandleError(CString(text));
}
