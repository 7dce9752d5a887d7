#pragma once
// CVornRptListView: the left pane of the report list window, a list of report items dragged
// from the project outline ("Report" and "Base Case" columns). A drop on a row inserts below
// it, elsewhere at the top; Delete removes the selected rows. The rows hold values only.
#include <vector>

#include "ui/listview.h"
#include "ui/oledata.h"

class CVornReport;

class CVornRptListView : public CListView {
  DECLARE_DYNCREATE(CVornRptListView)

 public:
  CVornRptListView() = default;

  DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
  void OnInitialUpdate() override;
  // Whether the list takes drops (its target registered).
  bool AcceptsDrops() const { return m_bRegistered; }

  // The report id and the case id of a row (from its item data and root case).
  struct CRow {
    int reportId;
    unsigned long caseId;
  };
  CRow GetRow(int row) const;
  // The rows' reports, as their cases keep them, in the list's order; rows whose case or
  // report is gone, or whose report's check fails, are left out.
  std::vector<CVornReport*> RowReports();
  // Prints every row's report, each from a new page, through the report view beside the list.
  void OnFilePrint();

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  COleDropTarget m_dropTarget;
  bool m_bRegistered = false;
  // The case of each row by its place, beside the list's own texts.
  std::vector<unsigned long> m_caseIds;
};
