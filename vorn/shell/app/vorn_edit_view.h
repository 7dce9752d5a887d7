#pragma once
// CVornEditView, the project log: a free-text notebook kept in the project file. Every change
// and the closing of the window write the text back into the project. It also passes the
// case commands of the main menu to the project's current case, and the project commands to
// the outline.
#include "shell/app/project_view.h"
#include "ui/editview.h"

class CVornCase;
class CVornTreeView;

class CVornEditView : public vorn::shell::TProjectView<CEditView> {
  DECLARE_DYNCREATE(CVornEditView)

 public:
  CVornEditView() = default;

  Kind GetViewKind() const override { return Kind::log; }
  // Hint 2: the log text replaces the edit's text.
  void OnProjectUpdate(const CProjectUpdate& update) override;
  // Inserts the date and time at the caret (the stamp's clock can be set by tests).
  void InsertDateTime();

 protected:
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnUpdate(CView*, LPARAM, CObject*) override {}

  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnChange();
  void OnCaseCommand(UINT nID);
  void OnUpdateBoRsPlot(CCmdUI* pCmdUI);
  void OnUpdateCfPlot(CCmdUI* pCmdUI);
  void OnUpdateAnalysisOptions(CCmdUI* pCmdUI);
  void OnProjectOptions();
  void OnSelectCase();
  void OnNewCase();
  DECLARE_MESSAGE_MAP()

 private:
  void StoreText();
  CVornCase* CurrentCase() const;
  CVornTreeView* Outline() const;
};
