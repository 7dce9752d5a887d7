// The project file: the archive header, the "Project" record with the log, the project's
// outline items and the cases. Loading reads into a new document that the open one takes
// over only when the whole file was read; saving writes a new version of the file that
// replaces the old one only when the whole project was written.
#include <memory>
#include <vector>

#include "archive/archive_ex.h"
#include "controls/stringex.h"
#include "core/exceptions.h"
#include "core/file.h"
#include "core/messages.h"
#include "model/common/section_reader.h"
#include "model/common/text_lines.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"

namespace {

constexpr UINT kApplicationTitleId = 57344;
constexpr const char* kProjectSection = "Project";
constexpr const char* kCaseArraySection = "CVornCase Array";
constexpr const char* kLogKey = "Log";
constexpr const char* kReservoirKey = "Reservoir";
constexpr const char* kEngineerKey = "Engineer";
constexpr const char* kStartDateKey = "Start Date";
constexpr const char* kVolumeTypeKey = "Volume Type";
constexpr const char* kTimeTypeKey = "Time Type";
constexpr const char* kReservoirTypeKey = "Reservoir Type";
constexpr const char* kGasCapKey = "Gas Cap";

constexpr const char* kFailedToOpen = "Failed to open document.";
constexpr const char* kFailedToSave = "Failed to save document.";
constexpr const char* kOldFileKept = "The file on disk has not been changed.";
constexpr const char* kNotReadBack = "The new version did not read back as it was written.";

// The least a case takes in the file: its empty line, its section line and its name.
constexpr int kLinesPerCase = 3;

void ShowFileProblem(const char* what, const CException& e, const char* trailer = nullptr) {
  CString text = what;
  const CString reason = e.GetErrorMessage();
  if (!reason.IsEmpty()) text += "\n\n" + reason;
  if (trailer) text += CString("\n") + trailer;
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// The start date, kept as it is when the file holds the text of a date never set.
void ReadStartDate(vorn::model::CSectionReader& reader, CArchiveEx& archive, CDate& date) {
  CString text;
  reader.Value(text, kStartDateKey);
  // A date never set (day number 1) is written as the text of no date.
  CString unset;
  CDate(1).FmtMMsDDsYYYY(unset);
  if (!reader.Ok() || text == unset) return;
  CDate read(0);
  if (!read.NewDate(text)) {
    archive.HandleError(kStartDateKey);
    return;
  }
  date = read;
}

}  // namespace

void CVornCaseArray::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    CObExArray::Serialize(archive, RUNTIME_CLASS(CVornCase));
    return;
  }
  vorn::model::CSectionReader reader(archive);
  int count = 0;
  reader.OpeningLine().Section(kCaseArraySection).Count(count, lpszSIZE, kLinesPerCase);
  std::vector<std::unique_ptr<CVornCase>> cases;
  for (int i = 0; i < count && reader.Ok() && !archive.HadErrors(); ++i) {
    cases.push_back(std::make_unique<CVornCase>());
    cases.back()->Serialize(archive);
  }
  if (!reader.Ok() || archive.HadErrors()) return;
  // A case opens with its own section.
  archive.ExpectNoMoreEntries(kCaseArraySection, "[" + CString(CVornCase::kSection) + "]");
  Clean();
  for (auto& vornCase : cases) Add(vornCase.release());
}

void CVornDoc::Serialize(CArchive& outer) { SerializeReporting(outer, TRUE); }

bool CVornDoc::SerializeReporting(CArchive& outer, BOOL reportErrors) {
  CArchiveEx archive(&outer, CStringEx::LoadStringS(kApplicationTitleId), kApplicationVersion, reportErrors);
  if (archive.IsStoring()) {
    archive.WriteHeader();
  } else if (!archive.ReadHeader()) {
    return false;
  }
  SerializeProject(archive);
  m_Branches.Serialize(archive);
  if (archive.IsLoading()) RelinkBranches();
  m_Cases.Serialize(archive);
  if (archive.IsLoading()) {
    // What the file holds beyond the last case is looked at for cases beyond the count.
    archive.ReadToEnd();
    m_UnreadEntries = archive.GetUnreadEntryNotes();
  }
  return !archive.HadErrors();
}

void CVornDoc::SerializeProject(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    archive.Write(CString(), nullptr);
    archive.WriteSectionHeader(kProjectSection);
    // Every break CR LF, so the count is the number of lines the text makes.
    const CString log = vorn::model::WithCrLfBreaks(m_csLog);
    archive.Write(static_cast<int>(vorn::model::TextLines(log).size()), kLogKey);
    archive.Write(log, nullptr);
    archive.Write(m_csReservoir, kReservoirKey);
    archive.Write(m_csEngineer, kEngineerKey);
    archive.Write(m_StartDate, kStartDateKey);
    archive.Write(m_nVolumeType, kVolumeTypeKey);
    archive.Write(m_nTimeType, kTimeTypeKey);
    archive.Write(m_nReservoirType, kReservoirTypeKey);
    archive.Write(m_nGasCap, kGasCapKey);
    return;
  }
  // The header is followed directly by the search for the project's section.
  vorn::model::CSectionReader reader(archive);
  int count = 0;
  reader.Section(kProjectSection).Count(count, kLogKey, 1);
  std::vector<CString> lines(static_cast<std::size_t>(reader.Ok() ? count : 0));
  for (CString& line : lines) reader.Value(line, nullptr);
  m_csLog = vorn::model::JoinedLines(lines);
  reader.Value(m_csReservoir, kReservoirKey).Value(m_csEngineer, kEngineerKey);
  ReadStartDate(reader, archive, m_StartDate);
  reader.Choice(m_nVolumeType, kVolumeTypeKey, vorn::model::kOffOn)
      .Choice(m_nTimeType, kTimeTypeKey, {kDates, kElapsedDays})
      .Choice(m_nReservoirType, kReservoirTypeKey, {kDryGas, kBlackOil})
      .Choice(m_nGasCap, kGasCapKey, vorn::model::kOffOn);
}

void CVornDoc::TakeContents(CVornDoc& loaded) {
  DeleteContents();
  for (int i = 0; i < loaded.m_Cases.GetSize(); ++i) m_Cases.Add(loaded.m_Cases.GetAt(i));
  loaded.m_Cases.RemoveAll();
  for (int i = 0; i < loaded.m_Branches.GetSize(); ++i) m_Branches.Add(loaded.m_Branches.GetAt(i));
  loaded.m_Branches.RemoveAll();
  m_nGasCap = loaded.m_nGasCap;
  m_nReservoirType = loaded.m_nReservoirType;
  m_nVolumeType = loaded.m_nVolumeType;
  m_nTimeType = loaded.m_nTimeType;
  m_StartDate = loaded.m_StartDate;
  m_csEngineer = loaded.m_csEngineer;
  m_csReservoir = loaded.m_csReservoir;
  m_csLog = loaded.m_csLog;
}

BOOL CVornDoc::OnOpenDocument(const char* path) {
  CFileException error;
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    ShowFileProblem(kFailedToOpen, error);
    return FALSE;
  }
  auto loaded = std::make_unique<CVornDoc>();
  try {
    // The case data being read asks the project it belongs to, not the one that is open.
    const vorn::model::CScopedProjectDoc reading(loaded.get());
    CArchive archive(&file, CArchive::load);
    archive.m_strFileName = path;
    loaded->Serialize(archive);
  } catch (CArchiveException* e) {
    // The archive has said what is wrong and where ("File Error").
    e->Delete();
    return FALSE;
  } catch (CException* e) {
    ShowFileProblem(kFailedToOpen, *e);
    e->Delete();
    return FALSE;
  }
  TakeContents(*loaded);
  m_csPathName = path;
  m_csTitle = file.GetFileTitle();
  m_bModified = FALSE;
  // Said before the project is used: the next save would lose them.
  if (!loaded->m_UnreadEntries.empty()) {
    CString text;
    for (const CString& note : loaded->m_UnreadEntries) text += (text.IsEmpty() ? "" : "\n") + note;
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  }
  return TRUE;
}

bool CVornDoc::ReadsBackAsWritten(CFile& file, const std::string& bytes) {
  // What reached the disk is every byte written, and the program's reader takes it whole.
  std::string onDisk(bytes.size() + 1, '\0');
  file.SeekToBegin();
  if (file.Read(onDisk.data(), static_cast<UINT>(onDisk.size())) != bytes.size()) return false;
  onDisk.pop_back();
  if (onDisk != bytes) return false;
  CVornDoc reread;
  const vorn::model::CScopedProjectDoc reading(&reread);
  try {
    CMemFile written(bytes);
    CArchive archive(&written, CArchive::load);
    return reread.SerializeReporting(archive, FALSE);
  } catch (CException* e) {
    e->Delete();
    return false;
  }
}

BOOL CVornDoc::OnSaveDocument(const char* path) {
  // The views write back what they hold: the log text, the outline's expanded items.
  UpdateAllViews(kHintBeforeSave);
  CFileException error;
  CAtomicFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &error)) {
    ShowFileProblem(kFailedToSave, error, kOldFileKept);
    return FALSE;
  }
  try {
    // Written in memory first, so that what reaches the disk can be compared with it.
    CMemFile project;
    project.SetFilePath(path);
    {
      CArchive archive(&project, CArchive::store);
      archive.m_strFileName = path;
      Serialize(archive);
      archive.Close();
    }
    const std::string& bytes = project.GetBytes();
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    // No save may replace a file with one that does not open again as it was written.
    if (!ReadsBackAsWritten(file, bytes)) {
      file.Abort();
      AfxMessageBox(CString(kFailedToSave) + "\n" + kNotReadBack + "\n" + kOldFileKept, MB_OK | MB_ICONEXCLAMATION);
      return FALSE;
    }
    file.Close();
  } catch (CArchiveException* e) {
    // The archive has shown its "File Error"; the new version is thrown away.
    file.Abort();
    e->Delete();
    AfxMessageBox(CString(kFailedToSave) + "\n" + kOldFileKept, MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  } catch (CException* e) {
    file.Abort();
    ShowFileProblem(kFailedToSave, *e, kOldFileKept);
    e->Delete();
    return FALSE;
  }
  m_csPathName = path;
  m_bModified = FALSE;
  return TRUE;
}
