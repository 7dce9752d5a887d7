#pragma once
// The project as a document of the window layer: the outline template makes it, its frames'
// views show it, and it opens, saves and closes through the project's own rules (CVornDoc).
// While it lives its project is the open project.
#include <cstdint>

#include "model/case/vorn_doc.h"
#include "ui/docview.h"

class CProjectDocument : public CDocument {
  DECLARE_DYNCREATE(CProjectDocument)

 public:
  CProjectDocument();
  ~CProjectDocument() override;

  CVornDoc& Project() { return m_project; }
  const CVornDoc& Project() const { return m_project; }
  // A number that tells this project from every other one of the program's run.
  std::uint64_t GetIdentity() const { return m_identity; }
  // The document of a project, or null.
  static CProjectDocument* Of(const CVornDoc* project);

  BOOL IsModified() const override { return m_project.IsModified(); }
  void SetModifiedFlag(BOOL bModified = TRUE) override { m_project.SetModifiedFlag(bModified); }
  void SetTitle(LPCTSTR lpszTitle) override;
  BOOL OnNewDocument() override;
  BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
  BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
  void DeleteContents() override { m_project.DeleteContents(); }

 protected:
  // Close, Close All and Help are the project's own commands.
  void OnProjectCommand(UINT nID);
  void OnUpdateProjectCommand(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  CVornDoc m_project;
  std::uint64_t m_identity;
};
