#pragma once
// CVornTreeView, the project outline: the project with its options and log, every case with
// its data, analyses, plots and reports. Running an item (double click, Enter) runs its case
// command; the view also holds the case commands of the Project, Data and Analysis menus, the
// expand and collapse commands, renaming a case in place, the analysis pop-ups of the main
// menu and dragging a report item out in the "Vorn Report" format.
#include "model/case/outline_types.h"
#include "shell/app/project_view.h"
#include "ui/treectrl.h"

class CVornCase;

class CVornTreeView : public vorn::shell::TProjectView<CTreeView>, public IProjectOutline {
  DECLARE_DYNCREATE(CVornTreeView)

 public:
  CVornTreeView() = default;

  // IProjectView and IProjectOutline.
  Kind GetViewKind() const override { return Kind::outline; }
  IProjectOutline* GetOutline() override { return this; }
  CVornCase* GetCaseOfSelectedItem() const override;
  void OnProjectUpdate(const CProjectUpdate& update) override;
  HOUTLINEITEM GetProjectRootItem() const override;

  // The only case of a one-case project; else the case whose root is the item (the selected one
  // when none is given) or above it, selected with select; else the project's first case.
  CVornCase* GetCaseOfItem(HTREEITEM item = 0, BOOL select = FALSE) const;
  // Runs the selected item's command; FALSE when it has none.
  BOOL RunSelectedItem();
  void SelectCaseItem(CVornCase* vornCase);
  // The Analysis menu's two pop-ups from the selected item's case.
  void UpdateAnalysisMenus(CVornCase* forCase = nullptr);
  // The other views' way to the outline's project commands.
  void DoOptions() { OnProjectOptions(); }
  void DoSelectCase() { OnSelectCase(); }
  void DoNewCase() { OnNewCase(); }

 protected:
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
  void OnUpdate(CView*, LPARAM, CObject*) override {}

  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnLButtonDblClk(UINT nFlags, CPoint point);
  void OnReturn(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
  void OnItemExpanded(NMHDR* pNMHDR, LRESULT* pResult);

  void OnNewCase();
  void OnDuplicateCase();
  void OnDeleteCase();
  void OnUpdateNeedCase(CCmdUI* pCmdUI);
  void OnUpdateDeleteCase(CCmdUI* pCmdUI);
  void OnEditCase();
  void OnProjectOptions();
  void OnProjectLog();
  void OnSelectCase();
  void OnCaseCommand(UINT nID);
  void OnUpdateBoRsPlot(CCmdUI* pCmdUI);
  void OnUpdateCfPlot(CCmdUI* pCmdUI);
  void OnUpdateAnalysisOptions(CCmdUI* pCmdUI);
  void OnExpandAll();
  void OnCollapseAll();
  void OnExpandFamily();
  void OnCollapseFamily();
  DECLARE_MESSAGE_MAP()

 private:
  // Whether the item is the root of one of the project's cases (its data the case's id).
  CVornCase* CaseOfRoot(HTREEITEM item) const;
  void InsertBranches(const CObArray& branches);
  void StoreExpandedStates();
  void RefreshCaseNames(CVornCase* vornCase);
  void ExpandTree(HTREEITEM item, UINT code);
};
