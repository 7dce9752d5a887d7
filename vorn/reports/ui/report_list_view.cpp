#include "reports/ui/report_list_view.h"

#include <vector>

#include "controls/stringex.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "reports/report_requests.h"
#include "reports/ui/report_drops.h"
#include "reports/ui/vorn_report_view.h"
#include "ui/print.h"
#include "vorn_resources.h"

IMPLEMENT_DYNCREATE(CVornRptListView, CListView)

BEGIN_MESSAGE_MAP(CVornRptListView, CListView)
  ON_WM_CREATE()
  ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
  ON_NOTIFY_REFLECT(LVN_KEYDOWN, OnKeyDown)
END_MESSAGE_MAP()

namespace vorn::reports {
namespace {
const IReportDrops* g_drops = nullptr;
}  // namespace
void SetReportDrops(const IReportDrops* drops) { g_drops = drops; }
const IReportDrops* GetReportDrops() { return g_drops; }
}  // namespace vorn::reports

namespace {

constexpr WORD kDeleteKey = 46;
constexpr const char* kNoCaseName = "ERROR:  No Case Name";

bool OffersReport(const COleDataObject* data) {
  const vorn::reports::IReportDrops* drops = vorn::reports::GetReportDrops();
  return data != nullptr && drops != nullptr && data->IsDataAvailable(drops->GetFormat());
}

}  // namespace

int CVornRptListView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CListView::OnCreate(lpCreateStruct) == -1) return -1;
  // Without its target the list is made all the same and takes no drops.
  m_bRegistered = m_dropTarget.Register(this) != FALSE;
  return 0;
}

void CVornRptListView::OnInitialUpdate() {
  CListView::OnInitialUpdate();
  CListCtrl& list = GetListCtrl();
  if (const vorn::reports::IReportDrops* drops = vorn::reports::GetReportDrops()) {
    list.SetImageList(drops->GetImages(), LVSIL_NORMAL);
    list.SetImageList(drops->GetImages(), LVSIL_SMALL);
  }
  if (list.GetColumnCount() > 0) return;
  CRect window;
  GetWindowRect(&window);
  const int half = window.Width() / 2;
  list.InsertColumn(0, CStringEx::LoadStringS(IDS_REPORT), LVCFMT_LEFT, half);
  list.InsertColumn(1, CStringEx::LoadStringS(IDS_BASE_CASE), LVCFMT_LEFT, half);
}

DROPEFFECT CVornRptListView::OnDragEnter(COleDataObject* pDataObject, DWORD, CPoint) {
  return OffersReport(pDataObject) ? DROPEFFECT_LINK : DROPEFFECT_NONE;
}

DROPEFFECT CVornRptListView::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  return OnDragEnter(pDataObject, dwKeyState, point);
}

BOOL CVornRptListView::OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) {
  OnDragLeave();
  const vorn::reports::IReportDrops* drops = vorn::reports::GetReportDrops();
  const std::vector<BYTE>* bytes = drops != nullptr && pDataObject != nullptr ? pDataObject->GetData(drops->GetFormat()) : nullptr;
  // Values only: what they name is looked up in the open project, never taken on trust.
  const auto dropped = bytes != nullptr ? drops->Read(*bytes) : std::nullopt;
  if (dropped && dropped->item != nullptr) {
    CListCtrl& list = GetListCtrl();
    const int under = list.HitTest(point);
    const CBranch* parent = dropped->item->GetParent();
    const int row = list.InsertItem(under + 1, parent != nullptr ? parent->GetText() : CString(), dropped->item->GetImage());
    if (row >= 0) {
      list.SetItemData(row, dropped->item->GetItemData());
      const CVornDoc* project = GetProjectDoc();
      const bool known = dropped->rootCase != nullptr && project != nullptr && project->IsCaseInProject(dropped->rootCase);
      list.SetItemText(row, 1, known ? CString(dropped->rootCase->GetName()) : CString(kNoCaseName));
      m_caseIds.insert(m_caseIds.begin() + std::min<std::ptrdiff_t>(row, static_cast<std::ptrdiff_t>(m_caseIds.size())),
                       known ? dropped->rootCase->GetCaseId() : 0UL);
    }
  }
  return CListView::OnDrop(pDataObject, dropEffect, point);
}

CVornRptListView::CRow CVornRptListView::GetRow(int row) const {
  const CListCtrl& list = GetListCtrl();
  if (row < 0 || row >= list.GetItemCount() || row >= static_cast<int>(m_caseIds.size())) return {0, 0};
  return {static_cast<int>(HIWORD(list.GetItemData(row))), m_caseIds[static_cast<size_t>(row)]};
}

void CVornRptListView::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(pNMHDR);
  if (key->wVKey != kDeleteKey) return;
  CListCtrl& list = GetListCtrl();
  std::vector<int> selected;
  for (int i = 0; i < list.GetItemCount(); ++i) {
    if (list.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) selected.push_back(i);
  }
  for (auto row = selected.rbegin(); row != selected.rend(); ++row) {
    list.DeleteItem(*row);
    if (*row < static_cast<int>(m_caseIds.size())) m_caseIds.erase(m_caseIds.begin() + *row);
  }
}

std::vector<CVornReport*> CVornRptListView::RowReports() {
  std::vector<CVornReport*> reports;
  const CVornDoc* project = GetProjectDoc();
  for (int i = 0; i < GetListCtrl().GetItemCount(); ++i) {
    const CRow row = GetRow(i);
    CVornCase* vornCase = row.caseId != 0 ? CVornCase::FindById(row.caseId) : nullptr;
    if (vornCase == nullptr || project == nullptr || !project->IsCaseInProject(vornCase)) continue;
    const vorn::reports::CReportRequest request = vorn::reports::PrepareReport(*vornCase, row.reportId);
    if (request.result == vorn::reports::CReportRequest::kReady) reports.push_back(request.report);
  }
  return reports;
}

void CVornRptListView::OnFilePrint() {
  CFrameWnd* frame = GetParentFrame();
  if (frame == nullptr) return;
  for (CView* view : frame->GetViews()) {
    if (auto* reportView = dynamic_cast<CVornReportView*>(view)) {
      std::vector<CVornReport*> reports = RowReports();
      if (reports.empty()) return;
      reportView->ShowReportSet(std::move(reports));
      reportView->PrintReport();
      return;
    }
  }
}
