// The document's file: new, open, save (a new version of the file that replaces the old one
// only when complete), the save prompt and closing.
#include "core/archive.h"
#include "core/exceptions.h"
#include "core/file.h"
#include "core/messages.h"
#include "ui/app.h"
#include "ui/doctemplate.h"
#include "ui/docview.h"
#include "ui/file_dialog.h"

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
  ON_COMMAND(0xE102, OnFileClose)
  ON_COMMAND(0xE103, OnFileSave)
  ON_COMMAND(0xE104, OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

CString NameOfPath(const CString& path) {
  const int slash = path.ReverseFind('/');
  return slash < 0 ? path : path.Mid(slash + 1);
}

void ReportFileProblem(const char* what, CException* e) {
  CString text = what;
  const CString reason = e ? e->GetErrorMessage() : CString();
  if (!reason.IsEmpty()) text += "\n\n" + reason;
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU) {
  m_strPathName = lpszPathName ? lpszPathName : "";
  CString title = NameOfPath(m_strPathName);
  if (const int dot = title.ReverseFind('.'); dot > 0) title = title.Left(dot);
  SetTitle(title);
  if (bAddToMRU && !m_strPathName.IsEmpty()) {
    if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
  }
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName) {
  if (!IsSerializable()) return FALSE;
  CFileException error;
  CFile file;
  if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &error)) {
    ReportFileProblem("Failed to open document.", &error);
    return FALSE;
  }
  DeleteContents();
  try {
    CArchive archive(&file, CArchive::load);
    archive.m_strFileName = lpszPathName;
    Serialize(archive);
  } catch (CException* e) {
    ReportFileProblem("Failed to open document.", e);
    e->Delete();
    DeleteContents();
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName) {
  if (!IsSerializable()) return FALSE;
  CFileException error;
  CAtomicFile file;
  if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeWrite, &error)) {
    ReportFileProblem("Failed to save document.", &error);
    return FALSE;
  }
  try {
    {
      CArchive archive(&file, CArchive::store);
      archive.m_strFileName = lpszPathName;
      Serialize(archive);
      archive.Close();
    }
    file.Close();
  } catch (CException* e) {
    file.Abort();
    ReportFileProblem("Failed to save document.", e);
    e->Delete();
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  // Closing the frames removes the views; the document must not go with the last of them.
  const BOOL autoDelete = m_bAutoDelete;
  m_bAutoDelete = FALSE;
  while (!m_views.empty()) {
    CView* view = m_views.front();
    CFrameWnd* frame = view->GetParentFrame();
    if (frame && frame->GetSafeHwnd()) {
      frame->DestroyWindow();
    } else {
      RemoveView(view);
    }
    // A frame that did not take the view with it leaves it here: let it go.
    if (!m_views.empty() && m_views.front() == view) RemoveView(view);
  }
  m_bAutoDelete = autoDelete;
  DeleteContents();
  if (m_bAutoDelete) {
    if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
    delete this;
  }
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  const CString name = m_strPathName.IsEmpty() ? m_strTitle : NameOfPath(m_strPathName);
  CString prompt;
  prompt.Format("Save changes to %s?", name.GetString());
  switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
      return FALSE;
    case IDYES:
      return DoFileSave();
    default:
      return TRUE;
  }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
  for (CView* view : m_views) {
    if (view->GetParentFrame() != pFrame) return TRUE;
  }
  return SaveModified();
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace) {
  CString path = lpszPathName ? lpszPathName : "";
  if (path.IsEmpty()) {
    path = m_strPathName;
    if (path.IsEmpty()) {
      path = m_strTitle;
      CString ext;
      if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty()) path += ext;
    }
    CWinApp* app = AfxGetApp();
    if (!app || !app->m_pDocManager ||
        !app->m_pDocManager->DoPromptFileName(path, "Save As", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE, m_pDocTemplate)) {
      return FALSE;
    }
  }
  if (!OnSaveDocument(path)) return FALSE;
  if (bReplace) SetPathName(path);
  return TRUE;
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString()); }

void CDocument::OnFileClose() {
  if (!SaveModified()) return;
  OnCloseDocument();
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }
