#pragma once
// Document templates: a template makes a document of its class with a frame of its class
// holding a view of its class, and keeps the documents it made. Its resource number names the
// document string ("\nname\nnew-file name\nfilter name\n.ext\ntype id\ntype name"), the frame's
// title and the menu shown while one of its frames is active. The document manager keeps the
// application's templates and opens files through the template that knows their extension.
#include <memory>
#include <vector>

#include "core/cstring.h"
#include "ui/docview.h"

class CMenu;

// What a frame needs to make its view: the view's class, the document it shows, the template.
struct CCreateContext {
  const CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
  // Set once the new frame has its window: a frame that loses it again has deleted itself.
  bool m_bFrameCreated = false;
};

class CDocTemplate : public CCmdTarget {
  DECLARE_DYNAMIC(CDocTemplate)

 public:
  enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
  enum Confidence { noAttempt, maybeAttemptForeign, maybeAttemptNative, yesAttemptForeign, yesAttemptNative, yesAlreadyOpen };

  CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
               const CRuntimeClass* pViewClass);
  ~CDocTemplate() override;

  UINT GetResourceID() const { return m_nIDResource; }
  const CRuntimeClass* GetViewClass() const { return m_pViewClass; }
  // A field of the document string; FALSE and empty when the field is missing.
  BOOL GetDocString(CString& rString, DocStringIndex index) const;
  // The menu of the template's frames; nullptr when the resources have none.
  CMenu* GetMenu() const { return m_pMenuShared.get(); }

  const std::vector<CDocument*>& GetDocuments() const { return m_docs; }
  CDocument* GetFirstDocument() const { return m_docs.empty() ? nullptr : m_docs.front(); }
  virtual void AddDocument(CDocument* pDoc);
  virtual void RemoveDocument(CDocument* pDoc);

  virtual CDocument* CreateNewDocument();
  // A frame for the document with a new view in it; nullptr when it cannot be made.
  virtual CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
  virtual void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
  // Opens the file (a new untitled document without a path) in a new frame; nullptr, with
  // nothing left behind, when the document refuses.
  virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE);
  virtual void SetDefaultTitle(CDocument* pDocument);
  // How well the template fits a path: its extension, or the path already open.
  virtual Confidence MatchDocType(LPCTSTR lpszPathName, CDocument*& rpDocMatch) const;
  virtual BOOL SaveAllModified();
  virtual void CloseAllDocuments(BOOL bEndSession);

 protected:
  UINT m_nIDResource;
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
  CString m_strDocStrings;
  std::unique_ptr<CMenu> m_pMenuShared;
  std::vector<CDocument*> m_docs;
  UINT m_nUntitledCount = 0;
};

// A template of many documents at a time, each in frames of its own (the MDI kind).
class CMultiDocTemplate : public CDocTemplate {
  DECLARE_DYNAMIC(CMultiDocTemplate)

 public:
  using CDocTemplate::CDocTemplate;
};

// The application's templates, in the order they were added (owned).
class CDocManager {
 public:
  CDocManager() = default;
  ~CDocManager();
  CDocManager(const CDocManager&) = delete;
  CDocManager& operator=(const CDocManager&) = delete;

  void AddDocTemplate(CDocTemplate* pTemplate);
  const std::vector<CDocTemplate*>& GetTemplates() const { return m_templates; }
  // Through the template that fits the path best; an open document of that path is only
  // activated. nullptr when no template fits or the document refuses.
  CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
  // The file dialog over the templates' filters; TRUE with the chosen path.
  BOOL DoPromptFileName(CString& fileName, LPCTSTR title, DWORD lFlags, BOOL bOpenFileDialog, CDocTemplate* pTemplate);
  BOOL SaveAllModified();
  void CloseAllDocuments(BOOL bEndSession);
  int GetOpenDocumentCount() const;

 private:
  std::vector<CDocTemplate*> m_templates;
};

// "Filter name|*.ext|" for the template, or empty when it names no extension.
CString AfxFilterOfTemplate(const CDocTemplate& pTemplate);
