#include "ui/doctemplate.h"

#include <algorithm>

#include "core/resources.h"
#include "ui/app.h"
#include "ui/file_dialog.h"
#include "ui/menu.h"
#include "ui/templates.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {

CString ExtensionOf(const char* path) {
  const CString text(path ? path : "");
  const int slash = text.ReverseFind('/');
  const int dot = text.ReverseFind('.');
  return dot > slash ? text.Mid(dot) : CString();
}

}  // namespace

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {
  LoadResourceString(nIDResource, m_strDocStrings);
  // A template without a menu of its own is usual: its frames show the main window's menu.
  if (AfxFindResourceHandle(nIDResource, RT_XRC) == nullptr) return;
  auto menu = std::make_unique<CMenu>();
  if (menu->LoadMenu(nIDResource)) m_pMenuShared = std::move(menu);
}

CDocTemplate::~CDocTemplate() {
  // Documents still open belong to nobody now.
  for (CDocument* doc : m_docs) doc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
  rString.Empty();
  int start = 0;
  for (int field = 0; field < index; ++field) {
    const int end = m_strDocStrings.Find('\n', start);
    if (end < 0) return FALSE;
    start = end + 1;
  }
  const int end = m_strDocStrings.Find('\n', start);
  rString = end < 0 ? m_strDocStrings.Mid(start) : m_strDocStrings.Mid(start, end - start);
  return !rString.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* pDoc) {
  if (!pDoc || std::find(m_docs.begin(), m_docs.end(), pDoc) != m_docs.end()) return;
  m_docs.push_back(pDoc);
  pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc) {
  m_docs.erase(std::remove(m_docs.begin(), m_docs.end(), pDoc), m_docs.end());
  if (pDoc && pDoc->m_pDocTemplate == this) pDoc->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
  if (!m_pDocClass) return nullptr;
  CObject* made = m_pDocClass->CreateObject();
  auto* doc = dynamic_cast<CDocument*>(made);
  if (!doc) {
    delete made;
    return nullptr;
  }
  AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
  if (!m_pFrameClass) return nullptr;
  CCreateContext context;
  context.m_pCurrentFrame = pOther;
  context.m_pCurrentDoc = pDoc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  CObject* made = m_pFrameClass->CreateObject();
  auto* frame = dynamic_cast<CFrameWnd*>(made);
  if (!frame) {
    delete made;
    return nullptr;
  }
  // A frame whose window could not be made (or went again) is gone or never lived.
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
    if (!context.m_bFrameCreated) delete frame;
    return nullptr;
  }
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
  if (pFrame) pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument) {
  CString title;
  if (!GetDocString(title, fileNewName)) title = "Untitled";
  CString numbered;
  numbered.Format("%s%u", title.GetString(), m_nUntitledCount + 1);
  pDocument->SetTitle(numbered);
}

CDocument* CDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible) {
  CDocument* doc = CreateNewDocument();
  if (!doc) return nullptr;
  // Until its first view exists, a failure must not make the document close itself twice.
  const BOOL autoDelete = doc->m_bAutoDelete;
  doc->m_bAutoDelete = FALSE;
  CFrameWnd* frame = CreateNewFrame(doc, nullptr);
  doc->m_bAutoDelete = autoDelete;
  if (!frame) {
    RemoveDocument(doc);
    delete doc;
    return nullptr;
  }
  const bool opened = lpszPathName ? doc->OnOpenDocument(lpszPathName) : (SetDefaultTitle(doc), doc->OnNewDocument());
  if (!opened) {
    // Destroying the frame takes the document with its last view.
    frame->DestroyWindow();
    if (std::find(m_docs.begin(), m_docs.end(), doc) != m_docs.end()) {
      RemoveDocument(doc);
      delete doc;
    }
    return nullptr;
  }
  if (lpszPathName) {
    doc->SetPathName(lpszPathName);
  } else {
    ++m_nUntitledCount;
  }
  InitialUpdateFrame(frame, doc, bMakeVisible);
  return doc;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) const {
  rpDocMatch = nullptr;
  for (CDocument* doc : m_docs) {
    if (!doc->GetPathName().IsEmpty() && doc->GetPathName() == lpszPathName) {
      rpDocMatch = doc;
      return yesAlreadyOpen;
    }
  }
  CString ext;
  if (GetDocString(ext, filterExt) && ExtensionOf(lpszPathName).CompareNoCase(ext) == 0) return yesAttemptNative;
  return yesAttemptForeign;
}

BOOL CDocTemplate::SaveAllModified() {
  for (CDocument* doc : std::vector<CDocument*>(m_docs)) {
    if (!doc->SaveModified()) return FALSE;
  }
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  for (CDocument* doc : std::vector<CDocument*>(m_docs)) {
    if (std::find(m_docs.begin(), m_docs.end(), doc) != m_docs.end()) doc->OnCloseDocument();
  }
}

// ---- CDocManager

CDocManager::~CDocManager() {
  for (CDocTemplate* docTemplate : m_templates) delete docTemplate;
}

void CDocManager::AddDocTemplate(CDocTemplate* pTemplate) {
  if (pTemplate && std::find(m_templates.begin(), m_templates.end(), pTemplate) == m_templates.end()) {
    m_templates.push_back(pTemplate);
  }
}

CDocument* CDocManager::OpenDocumentFile(LPCTSTR lpszFileName) {
  if (!lpszFileName || !*lpszFileName) return nullptr;
  CDocTemplate* best = nullptr;
  CDocTemplate::Confidence bestConfidence = CDocTemplate::noAttempt;
  for (CDocTemplate* docTemplate : m_templates) {
    CDocument* open = nullptr;
    const CDocTemplate::Confidence confidence = docTemplate->MatchDocType(lpszFileName, open);
    if (confidence == CDocTemplate::yesAlreadyOpen) {
      // Brings the open document's first frame forward.
      if (!open->Views().empty()) {
        if (CFrameWnd* frame = open->Views().front()->GetParentFrame()) frame->ActivateFrame();
      }
      return open;
    }
    if (confidence > bestConfidence) {
      best = docTemplate;
      bestConfidence = confidence;
    }
  }
  return best ? best->OpenDocumentFile(lpszFileName) : nullptr;
}

CString AfxFilterOfTemplate(const CDocTemplate& pTemplate) {
  CString name;
  CString ext;
  if (!pTemplate.GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty()) return CString();
  if (!pTemplate.GetDocString(name, CDocTemplate::filterName)) name = "*" + ext;
  return name + "|*" + ext + "|";
}

BOOL CDocManager::DoPromptFileName(CString& fileName, LPCTSTR title, DWORD lFlags, BOOL bOpenFileDialog,
                                   CDocTemplate* pTemplate) {
  CString filter;
  CString defaultExt;
  if (pTemplate) {
    filter = AfxFilterOfTemplate(*pTemplate);
    pTemplate->GetDocString(defaultExt, CDocTemplate::filterExt);
    // The dialog takes the extension without its dot.
    if (!defaultExt.IsEmpty() && defaultExt[0] == '.') defaultExt = defaultExt.Mid(1);
  } else {
    for (CDocTemplate* docTemplate : m_templates) {
      const CString one = AfxFilterOfTemplate(*docTemplate);
      if (!one.IsEmpty() && filter.Find(one) < 0) filter += one;
    }
  }
  filter += "All Files (*.*)|*.*||";
  CFileDialog dialog(bOpenFileDialog, defaultExt, fileName, lFlags, filter, AfxGetMainWnd());
  dialog.m_ofn.lpstrTitle = title;
  if (dialog.DoModal() != IDOK) return FALSE;
  fileName = dialog.GetPathName();
  return TRUE;
}

BOOL CDocManager::SaveAllModified() {
  for (CDocTemplate* docTemplate : m_templates) {
    if (!docTemplate->SaveAllModified()) return FALSE;
  }
  return TRUE;
}

void CDocManager::CloseAllDocuments(BOOL bEndSession) {
  for (CDocTemplate* docTemplate : m_templates) docTemplate->CloseAllDocuments(bEndSession);
}

int CDocManager::GetOpenDocumentCount() const {
  int count = 0;
  for (const CDocTemplate* docTemplate : m_templates) count += static_cast<int>(docTemplate->GetDocuments().size());
  return count;
}
