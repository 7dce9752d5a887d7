// Finding, copying and saving the report text.
#include <filesystem>
#include <string>

#include "core/file.h"
#include "core/messages.h"
#include "general/report_columns.h"
#include "general/report_view.h"
#include "general/report_view_settings.h"
#include "report_view_ui.h"
#include "rtf_report_ctrl.h"
#include "ui/clipboard.h"
#include "ui/file_dialog.h"
#include "ui/find_dialog.h"

namespace {

constexpr UINT IDS_TEXT_SEARCH_COMPLETE = 334;

// Where the control's text streams out to: a new version of the file.
struct FileSink {
  CAtomicFile& file;
  int error = 0;
};

// Takes each chunk whole, or tells the system's error.
DWORD WriteChunk(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* written) {
  auto* sink = reinterpret_cast<FileSink*>(cookie);
  try {
    sink->file.Write(buffer, static_cast<UINT>(size));
  } catch (CFileException* e) {
    sink->error = e->m_lOsError ? static_cast<int>(e->m_lOsError) : EIO;
    e->Delete();
    *written = 0;
    return static_cast<DWORD>(sink->error);
  }
  *written = size;
  return 0;
}

struct WriteResult {
  int error = 0;  // the system's error number, 0 when written
  bool opened = true;
};

// Streams the control's text into a new version of the file, which takes the file's place only
// when all of it was written.
WriteResult WriteReport(CRichEditCtrl& control, const CString& path) {
  CAtomicFile file;
  CFileException openError;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &openError)) {
    return {openError.m_lOsError ? static_cast<int>(openError.m_lOsError) : ENOENT, false};
  }
  FileSink sink{file};
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&sink), 0, &WriteChunk};
  control.StreamOut(SF_TEXT, stream);
  if (stream.dwError != 0) {
    file.Abort();
    return {sink.error ? sink.error : static_cast<int>(stream.dwError)};
  }
  try {
    file.Close();
  } catch (CFileException* e) {
    const int error = e->m_lOsError ? static_cast<int>(e->m_lOsError) : EIO;
    e->Delete();
    return {error};
  }
  return {};
}

}  // namespace

void CReportView::OnCopy() {
  if (m_pReportCtrl) m_pReportCtrl->Copy();
}

void CReportView::OnEditCopywithtabs() {
  if (!m_pReportCtrl) return;
  long start = 0, end = 0;
  m_pReportCtrl->GetSel(start, end);
  if (end < 0) m_pReportCtrl->SetSel(0, -1);
  const CString selected = m_pReportCtrl->GetSelText();
  if (!selected.IsEmpty()) SetClipboardText(TabSeparatedColumns(selected));
}

void CReportView::OnEditFind() {
  if (m_pFindDialog) return;
  m_pFindDialog = new CFindReplaceDialog;
  if (!m_pFindDialog->Create(TRUE, ReportFindTextFromProfile(), nullptr, m_dwFindFlags | FR_DOWN | FR_HIDEUPDOWN,
                             this)) {
    delete m_pFindDialog;
    m_pFindDialog = nullptr;
    return;
  }
  CString caption;
  m_pFindDialog->GetWindowText(caption);
  m_pFindDialog->SetWindowText(caption + " -- " + m_strReportTitle);
}

LRESULT CReportView::OnFindReplace(WPARAM, LPARAM lParam) {
  CFindReplaceDialog* dialog = CFindReplaceDialog::GetNotifier(lParam);
  if (!dialog) return 0;
  if (dialog->IsTerminating()) {
    m_pFindDialog = nullptr;
    return 0;
  }
  if (!dialog->FindNext() || !m_pReportCtrl) return 0;
  const CString text = dialog->GetFindString();
  SaveReportFindText(text);
  // Match case and whole word count together when both are ticked.
  m_dwFindFlags = (dialog->MatchCase() ? FR_MATCHCASE : 0) | (dialog->MatchWholeWord() ? FR_WHOLEWORD : 0);
  long start = 0, end = 0;
  m_pReportCtrl->GetSel(start, end);
  FINDTEXTEX find{{static_cast<LONG>(end), -1}, text.GetString(), {-1, -1}};
  if (m_pReportCtrl->FindText(FR_DOWN | m_dwFindFlags, &find) >= 0) {
    m_pReportCtrl->SetSel(find.chrgText.cpMin, find.chrgText.cpMax);
  } else {
    AfxMessageBox(ploska::LibraryString(IDS_TEXT_SEARCH_COMPLETE));
  }
  return 0;
}

void CReportView::OnFileSaveAs() {
  CFileDialog dialog(FALSE, m_strSaveAsExtension, m_strSaveAsInitialFile, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     m_strSaveAsFilter, this);
  dialog.m_ofn.lpstrTitle = m_strSaveAsCaption.GetString();
  dialog.m_ofn.lpstrInitialDir = m_strSaveAsFolder.GetString();
  if (dialog.DoModal() != IDOK) return;
  SetFocus();
  m_nOpStatus = kStatusDone;
  if (!m_pReportCtrl) return;
  const WriteResult written = WriteReport(*m_pReportCtrl, dialog.GetPathName());
  if (written.error != 0) {
    // A file that could not be written whole keeps what it held, and the user is told.
    m_nOpStatus = kStatusSaveAsFailed;
    ::MessageBox(ploska::SystemErrorText(written.error),
                 written.opened ? "Report File Save Error" : "Report File Open Error", MB_ICONINFORMATION);
    return;
  }
  MessageBeep(MB_OK);
  AfxMessageBox("Report File Saved.");
}

BOOL CReportView::Save(const CString& fileName) {
  std::error_code ignored;
  if (!m_pReportCtrl || !std::filesystem::is_regular_file(fileName.str(), ignored)) return FALSE;
  return WriteReport(*m_pReportCtrl, fileName).error == 0;
}
