// The project outline: the tree of the project's items, its hints, running items, renaming,
// the case commands and dragging report items.
#include "shell/app/vorn_tree_view.h"

#include <vector>

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/branch.h"
#include "model/case/case_modified.h"
#include "model/case/case_outline.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "shell/app/analysis_menus.h"
#include "shell/app/case_commands.h"
#include "shell/app/main_frame.h"
#include "shell/app/outline_commands.h"
#include "shell/app/project_document.h"
#include "shell/windows/report_drag.h"
#include "shell/app/select_case_page.h"
#include "shell/app/shell_ids.h"
#include "shell/app/vorn_app.h"
#include "ui/menu.h"
#include "ui/oledata.h"
#include "ui/propsheet.h"

using namespace vorn::shell;

IMPLEMENT_DYNCREATE(CVornTreeView, CTreeView)

BEGIN_MESSAGE_MAP(CVornTreeView, CTreeView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_LBUTTONDBLCLK()
  ON_NOTIFY_REFLECT(NM_RETURN, OnReturn)
  ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
  ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
  ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
  ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpanded)
  ON_COMMAND(ID_NEW_CASE, OnNewCase)
  ON_COMMAND(ID_COPY_CASE, OnDuplicateCase)
  ON_COMMAND(ID_DUPLICATE_CASE, OnDuplicateCase)
  ON_COMMAND(ID_DELETE_CASE_BUTTON, OnDeleteCase)
  ON_COMMAND(ID_DELETE_CASE, OnDeleteCase)
  ON_UPDATE_COMMAND_UI(ID_COPY_CASE, OnUpdateNeedCase)
  ON_UPDATE_COMMAND_UI(ID_DUPLICATE_CASE, OnUpdateNeedCase)
  ON_UPDATE_COMMAND_UI(ID_DELETE_CASE_BUTTON, OnUpdateDeleteCase)
  ON_UPDATE_COMMAND_UI(ID_DELETE_CASE, OnUpdateDeleteCase)
  ON_COMMAND(ID_EDIT_CASE, OnEditCase)
  ON_COMMAND(ID_PROJECT_OPTIONS, OnProjectOptions)
  ON_COMMAND(ID_PROJECT_LOG, OnProjectLog)
  ON_COMMAND(ID_SELECT_CASE, OnSelectCase)
  ON_CASE_COMMANDS()
  ON_UPDATE_COMMAND_UI(ID_ANALYSIS_OPTIONS, OnUpdateAnalysisOptions)
  ON_COMMAND(ID_EXPAND_ALL, OnExpandAll)
  ON_COMMAND(ID_COLLAPSE_ALL, OnCollapseAll)
  ON_COMMAND(ID_EXPAND_FAMILY, OnExpandFamily)
  ON_COMMAND(ID_COLLAPSE_FAMILY, OnCollapseFamily)
END_MESSAGE_MAP()

namespace {

constexpr UINT kNewCaseNameId = 2416;
constexpr UINT kDeleteCasePromptId = 2097;
constexpr UINT kAppTitleId = 57344;
// The Analysis menu: the pop-up with the options command at this place, and its two lists.
constexpr int kAnalysisOptionsPosition = 7;
constexpr int kCalculatePopupPosition = 2;
constexpr int kReviewPopupPosition = 5;

bool IsProjectItem(DWORD data) {
  const WORD id = LOWORD(data);
  return HIWORD(data) == 0 &&
         (id == CVornDoc::kProjectItemId || id == CVornDoc::kOptionsItemId || id == CVornDoc::kLogItemId);
}

bool HoldsItems(CMenu& popup, const std::vector<CAnalysisMenuItem>& items) {
  if (popup.GetMenuItemCount() != static_cast<int>(items.size())) return false;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    CString text;
    popup.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
    if (popup.GetMenuItemID(i) != items[i].command || (items[i].command != 0 && text != items[i].text)) return false;
  }
  return true;
}

// The lists are asked for whenever the Analysis menu is updated, also while one of them is open:
// items the toolkit is showing are replaced only when the case's outline changed them.
void FillMenu(CMenu& popup, const std::vector<CAnalysisMenuItem>& items) {
  if (HoldsItems(popup, items)) return;
  while (popup.GetMenuItemCount() > 0) popup.DeleteMenu(0, MF_BYPOSITION);
  for (const CAnalysisMenuItem& item : items) {
    if (item.command == 0) {
      popup.AppendMenu(MF_SEPARATOR);
    } else {
      popup.AppendMenu(MF_STRING, item.command, item.text);
    }
  }
}

}  // namespace

BOOL CVornTreeView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS;
  return CTreeView::PreCreateWindow(cs);
}

int CVornTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CTreeView::OnCreate(lpCreateStruct) == -1) return -1;
  if (CVornApp* app = GetVornApp(); app && app->GetImageList()) GetTreeCtrl().SetImageList(app->GetImageList(), TVSIL_NORMAL);
  JoinProject();
  return 0;
}

void CVornTreeView::OnDestroy() {
  LeaveProject();
  CTreeView::OnDestroy();
}

void CVornTreeView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) {
  CTreeView::OnActivateView(bActivate, pActivateView, pDeactiveView);
  if (!bActivate) return;
  if (CVornApp* app = GetVornApp()) {
    if (CMainFrame* frame = app->GetMainFrame()) frame->SetDefaultIndicators();
  }
}

// ---- The tree and the project's items

HOUTLINEITEM CVornTreeView::GetProjectRootItem() const {
  const HTREEITEM root = GetTreeCtrl().GetRootItem();
  return root ? root : kOutlineRoot;
}

CVornCase* CVornTreeView::CaseOfRoot(HTREEITEM item) const {
  if (!item || !m_pProject) return nullptr;
  CVornCase* vornCase = CVornCase::FindById(static_cast<DWORD>(GetTreeCtrl().GetItemData(item)));
  return vornCase && m_pProject->IsCaseInProject(vornCase) ? vornCase : nullptr;
}

CVornCase* CVornTreeView::GetCaseOfItem(HTREEITEM item, BOOL select) const {
  if (!m_pProject) return nullptr;
  if (m_pProject->GetCaseCount() == 1) return m_pProject->GetCase(0);
  const CTreeCtrl& tree = GetTreeCtrl();
  for (HTREEITEM at = item ? item : tree.GetSelectedItem(); at; at = tree.GetParentItem(at)) {
    if (CVornCase* vornCase = CaseOfRoot(at)) {
      if (select) GetTreeCtrl().SelectItem(at);
      return vornCase;
    }
  }
  return m_pProject->GetCase(0);
}

CVornCase* CVornTreeView::GetCaseOfSelectedItem() const { return GetCaseOfItem(0, FALSE); }

void CVornTreeView::SelectCaseItem(CVornCase* vornCase) {
  if (!vornCase) return;
  const CBranch* root = vornCase->GetBranchArray().GetAt(0);
  if (root && root->IsShown()) GetTreeCtrl().SelectItem(root->GetTreeItem());
}

void CVornTreeView::InsertBranches(const CObArray& branches) {
  CTreeCtrl& tree = GetTreeCtrl();
  std::vector<CBranch*> inserted;
  for (int i = 0; i < branches.GetSize(); ++i) {
    auto* branch = dynamic_cast<CBranch*>(branches.GetAt(i));
    if (!branch) continue;
    const COutlineInsertRecord record = branch->GetInsertStruct();
    CString text = record.text;
    TVINSERTSTRUCT insert;
    insert.hParent = record.parent;
    insert.hInsertAfter = record.insertAfter;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = text.GetBuffer();
    insert.item.iImage = record.image;
    insert.item.iSelectedImage = record.selectedImage;
    insert.item.lParam = static_cast<LPARAM>(record.itemData);
    const HTREEITEM item = tree.InsertItem(&insert);
    branch->SetTreeItem(item);
    if (item) inserted.push_back(branch);
  }
  // Expanded states come back once the children are there.
  for (CBranch* branch : inserted) {
    if (branch->IsExpanded()) tree.Expand(branch->GetTreeItem(), TVE_EXPAND);
  }
}

void CVornTreeView::StoreExpandedStates() {
  if (!m_pProject) return;
  const CTreeCtrl& tree = GetTreeCtrl();
  const auto store = [&tree](CBranchArray& branches) {
    for (int i = 0; i < branches.GetSize(); ++i) {
      CBranch* branch = branches.GetAt(i);
      if (branch->IsShown()) branch->SetState(tree.GetItemState(branch->GetTreeItem(), TVIS_EXPANDED));
    }
  };
  store(m_pProject->GetBranchArray());
  for (int i = 0; i < m_pProject->GetCaseCount(); ++i) store(m_pProject->GetCase(i)->GetBranchArray());
}

void CVornTreeView::RefreshCaseNames(CVornCase* vornCase) {
  if (!m_pProject) return;
  for (int i = 0; i < m_pProject->GetCaseCount(); ++i) {
    CVornCase* each = m_pProject->GetCase(i);
    if (vornCase && each != vornCase) continue;
    const CBranch* root = each->GetBranchArray().GetAt(0);
    if (root && root->IsShown()) GetTreeCtrl().SetItemText(root->GetTreeItem(), each->GetName());
  }
  Invalidate();
  // Windows of the case carry its name in their titles.
  if (CVornApp* app = GetVornApp()) {
    if (CMainFrame* frame = app->GetMainFrame()) frame->RefreshChildTitles();
  }
}

void CVornTreeView::OnProjectUpdate(const CProjectUpdate& update) {
  switch (update.hint) {
    case 4:
      RefreshCaseNames(dynamic_cast<CVornCase*>(update.object));
      break;
    case kHintCurrentCase:
      if (auto* vornCase = dynamic_cast<CVornCase*>(update.object)) {
        SelectCaseItem(vornCase);
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(GetParentFrame())) frame->MDIActivate();
      }
      break;
    case kHintBeforeSave:
      StoreExpandedStates();
      break;
    case kHintDeleteOutline:
      GetTreeCtrl().DeleteAllItems();
      break;
    case kHintInsertOutline:
      if (auto* branches = dynamic_cast<CObArray*>(update.object)) InsertBranches(*branches);
      break;
    default:
      break;
  }
}

// ---- Running items

BOOL CVornTreeView::RunSelectedItem() {
  if (!m_pProject) return FALSE;
  const HTREEITEM item = GetTreeCtrl().GetSelectedItem();
  if (!item) return FALSE;
  const DWORD data = static_cast<DWORD>(GetTreeCtrl().GetItemData(item));
  // A case's root runs nothing.
  if (CaseOfRoot(item)) return FALSE;
  if (IsProjectItem(data)) {
    switch (LOWORD(data)) {
      case CVornDoc::kOptionsItemId:
        m_pProject->EditProjectOptions();
        return TRUE;
      case CVornDoc::kLogItemId:
        m_pProject->ShowLog();
        return TRUE;
      default:
        return FALSE;
    }
  }
  CVornCase* vornCase = GetCaseOfItem(item, FALSE);
  if (!vornCase) return FALSE;
  return RunCaseCommand(*vornCase, OutlineCommandFor(LOWORD(data), HIWORD(data))) != 0;
}

void CVornTreeView::OnLButtonDblClk(UINT nFlags, CPoint point) {
  // An item without a command opens or closes as the tree does it.
  if (!RunSelectedItem()) CTreeView::OnLButtonDblClk(nFlags, point);
}

void CVornTreeView::OnReturn(NMHDR*, LRESULT* pResult) {
  RunSelectedItem();
  *pResult = 0;
}

void CVornTreeView::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* notify = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
  if (!m_pProject || IsProjectItem(static_cast<DWORD>(notify->itemNew.lParam))) return;
  m_pProject->SetCurrentCase(m_pProject->GetCurrentCase());
}

void CVornTreeView::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* info = reinterpret_cast<const NMTVDISPINFO*>(pNMHDR);
  // Only a case's name is edited in place.
  *pResult = CaseOfRoot(info->item.hItem) ? FALSE : TRUE;
}

void CVornTreeView::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) {
  const auto* info = reinterpret_cast<const NMTVDISPINFO*>(pNMHDR);
  *pResult = TRUE;
  CVornCase* vornCase = CaseOfRoot(info->item.hItem);
  if (!vornCase || !info->item.pszText || !m_pProject) return;
  if (vornCase->SetName(info->item.pszText)) {
    // A new name is a change to save.
    m_pProject->SetModifiedFlag(TRUE);
    m_pProject->UpdateAllViews(4);
  }
}

void CVornTreeView::OnItemExpanded(NMHDR*, LRESULT* pResult) {
  StoreExpandedStates();
  *pResult = 0;
}

void CVornTreeView::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* notify = reinterpret_cast<const NMTREEVIEW*>(pNMHDR);
  const HTREEITEM item = GetTreeCtrl().HitTest(CPoint(notify->ptDrag.x, notify->ptDrag.y));
  CVornCase* vornCase = item ? GetCaseOfItem(item, FALSE) : nullptr;
  CProjectDocument* document = ProjectDocumentOf(*this);
  CVornApp* app = GetVornApp();
  if (!vornCase || !document || !app) return;
  const CBranch* branch = vornCase->GetBranchArray().FindByTreeItem(item);
  // Only report items are dragged.
  if (!branch || LOWORD(branch->GetItemData()) != vorn::model::kReportItemId) return;
  COleDataSource source;
  source.CacheData(app->GetReportFormat(),
                   EncodeReportDrag({document->GetIdentity(), vornCase->GetCaseId(), HIWORD(branch->GetItemData())}));
  source.DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, this);
}

// ---- Case commands

void CVornTreeView::OnNewCase() {
  if (!m_pProject) return;
  auto* vornCase = new CVornCase(CStringEx::LoadStringS(kNewCaseNameId));
  m_pProject->AddCase(vornCase);
  m_pProject->SetModifiedFlag(TRUE);
  if (auto* frame = dynamic_cast<CMDIChildWnd*>(GetParentFrame())) frame->MDIActivate();
  m_pProject->UpdateOutline();
  // The new case is the current one: the commands that follow work on it.
  SelectCaseItem(vornCase);
  RunCaseCommand(*vornCase, {ECaseCommand::kEditCaseProperties, 0});
}

void CVornTreeView::OnDuplicateCase() {
  if (!m_pProject) return;
  CVornCase* source = GetCaseOfItem(0, TRUE);
  if (!source) return;
  m_pProject->AddCase(new CVornCase(*source));
  // The copied case stands for the change (the project is marked with it).
  vorn::model::MarkCaseModified(*source, 1);
  m_pProject->UpdateOutline();
}

void CVornTreeView::OnDeleteCase() {
  if (!m_pProject || m_pProject->GetCaseCount() < 2) return;
  CVornCase* vornCase = GetCaseOfItem(0, TRUE);
  if (!vornCase) return;
  CString prompt = CStringEx::LoadStringS(kDeleteCasePromptId);
  prompt.Replace("%1", vornCase->GetName());
  if (AfxMessageBox(prompt, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  SelectCaseItem(vornCase);
  const CBranch* root = vornCase->GetBranchArray().GetAt(0);
  const HTREEITEM item = root ? root->GetTreeItem() : 0;
  // Every window of the case is gone before the case is.
  if (CVornApp* app = GetVornApp()) {
    if (CMainFrame* frame = app->GetMainFrame()) frame->CloseCaseWindows(vornCase);
  }
  m_pProject->DeleteCase(vornCase);
  m_pProject->SetModifiedFlag(TRUE);
  if (item) GetTreeCtrl().DeleteItem(item);
}

void CVornTreeView::OnUpdateNeedCase(CCmdUI* pCmdUI) { pCmdUI->Enable(GetCaseOfItem(0, FALSE) != nullptr); }

void CVornTreeView::OnUpdateDeleteCase(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pProject && m_pProject->GetCaseCount() > 1 && GetCaseOfItem(0, FALSE) != nullptr);
}

void CVornTreeView::OnEditCase() {
  if (CVornCase* vornCase = GetCaseOfItem(0, TRUE)) RunCaseCommand(*vornCase, {ECaseCommand::kEditCaseProperties, 0});
}

void CVornTreeView::OnProjectOptions() {
  if (m_pProject) m_pProject->EditProjectOptions();
}

void CVornTreeView::OnProjectLog() {
  if (m_pProject) m_pProject->ShowLog();
}

void CVornTreeView::OnSelectCase() {
  if (!m_pProject) return;
  CSelectCasePage page(m_pProject->GetCurrentCase());
  CPropertySheet sheet(CStringEx::LoadStringS(kAppTitleId), AfxGetMainWnd());
  sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
  sheet.AddPage(&page);
  sheet.DoModal();
}

void CVornTreeView::OnCaseCommand(UINT nID) { RunMenuCaseCommand(GetCaseOfItem(0, FALSE), nID); }

void CVornTreeView::OnUpdateBoRsPlot(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_pProject && BoRsPlotApplies(m_pProject->GetReservoirType()));
}

void CVornTreeView::OnUpdateCfPlot(CCmdUI* pCmdUI) {
  pCmdUI->Enable(CfPlotApplies(m_pProject ? m_pProject->GetCurrentCase() : nullptr));
}

void CVornTreeView::OnUpdateAnalysisOptions(CCmdUI* pCmdUI) {
  UpdateAnalysisMenus();
  pCmdUI->Enable(FALSE);
}

void CVornTreeView::UpdateAnalysisMenus(CVornCase* forCase) {
  CVornApp* app = GetVornApp();
  CMainFrame* frame = app ? app->GetMainFrame() : nullptr;
  CMenu* menu = frame ? frame->GetMenu() : nullptr;
  CVornCase* vornCase = forCase ? forCase : GetCaseOfItem(0, FALSE);
  if (!menu || !vornCase || !m_pProject) return;
  CMenu* analysis = nullptr;
  for (int i = menu->GetMenuItemCount() - 1; i >= 0 && !analysis; --i) {
    CMenu* popup = menu->GetSubMenu(i);
    if (popup && popup->GetMenuItemID(kAnalysisOptionsPosition) == ID_ANALYSIS_OPTIONS) analysis = popup;
  }
  if (!analysis) return;
  const CAnalysisMenus menus =
      BuildAnalysisMenus(vornCase->GetBranchArray(), m_pProject->GetReservoirType() == CVornDoc::kBlackOil);
  if (CMenu* calculate = analysis->GetSubMenu(kCalculatePopupPosition)) {
    analysis->ModifyMenu(kCalculatePopupPosition, MF_BYPOSITION | MF_POPUP,
                         reinterpret_cast<UINT_PTR>(calculate->GetSafeHmenu()),
                         DoubledAmpersands(CStringEx::LoadStringS(menus.calculateCaptionId)));
    FillMenu(*calculate, menus.calculate);
  }
  if (CMenu* review = analysis->GetSubMenu(kReviewPopupPosition)) FillMenu(*review, menus.review);
}

BOOL CVornTreeView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (nID >= ID_DYNAMIC_FIRST && nID <= ID_DYNAMIC_LAST && !pHandlerInfo) {
    if (nCode == CN_UPDATE_COMMAND_UI) {
      static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
      return TRUE;
    }
    if (nCode == CN_COMMAND) {
      CVornCase* vornCase = GetCaseOfItem(0, FALSE);
      return vornCase && RunDynamicCommand(*vornCase, nID);
    }
  }
  return CTreeView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- Expanding and collapsing

void CVornTreeView::ExpandTree(HTREEITEM item, UINT code) {
  CTreeCtrl& tree = GetTreeCtrl();
  for (; item; item = tree.GetNextSiblingItem(item)) {
    if (tree.ItemHasChildren(item)) {
      tree.Expand(item, code);
      ExpandTree(tree.GetChildItem(item), code);
    }
  }
}

void CVornTreeView::OnExpandAll() {
  const HTREEITEM root = GetTreeCtrl().GetRootItem();
  ExpandTree(root, TVE_EXPAND);
  if (root) GetTreeCtrl().EnsureVisible(root);
  StoreExpandedStates();
}

void CVornTreeView::OnCollapseAll() {
  ExpandTree(GetTreeCtrl().GetRootItem(), TVE_COLLAPSE);
  StoreExpandedStates();
}

void CVornTreeView::OnExpandFamily() {
  if (const HTREEITEM item = GetTreeCtrl().GetSelectedItem()) {
    GetTreeCtrl().Expand(item, TVE_EXPAND);
    GetTreeCtrl().EnsureVisible(item);
    StoreExpandedStates();
  }
}

void CVornTreeView::OnCollapseFamily() {
  if (const HTREEITEM item = GetTreeCtrl().GetSelectedItem()) {
    GetTreeCtrl().Expand(item, TVE_COLLAPSE);
    StoreExpandedStates();
  }
}
