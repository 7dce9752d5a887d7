#include "ui/treectrl.h"

#include "text_convert.h"
#include "tree_widget.h"
#include "ui/imagelist.h"
#include "window_record.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeView, CView)

BEGIN_MESSAGE_MAP(CTreeView, CView)
  ON_WM_CREATE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

using vorn::ui::TreeOf;
using vorn::ui::VornTreeCtrl;

namespace {

wxTreeItemId IdIn(const VornTreeCtrl* tree, HTREEITEM item) { return tree ? tree->IdOf(item) : wxTreeItemId(); }

}  // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  vorn::ui::RegisterTreeClass();
  return CWnd::Create(WC_TREEVIEW, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* lpInsertStruct) {
  VornTreeCtrl* tree = TreeOf(*this);
  return tree && lpInsertStruct ? tree->Insert(*lpInsertStruct) : 0;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter) {
  CString text(lpszItem ? lpszItem : "");
  TVINSERTSTRUCT insert;
  insert.hParent = hParent;
  insert.hInsertAfter = hInsertAfter;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = text.GetBuffer();
  insert.item.iImage = nImage;
  insert.item.iSelectedImage = nSelectedImage;
  return InsertItem(&insert);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) {
  VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  if (!id.IsOk()) return FALSE;
  tree->Delete(id);
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  VornTreeCtrl* tree = TreeOf(*this);
  if (!tree) return FALSE;
  tree->DeleteChildren(tree->HiddenRoot());
  return TRUE;
}

UINT CTreeCtrl::GetCount() const {
  const VornTreeCtrl* tree = TreeOf(*this);
  return tree ? static_cast<UINT>(tree->ItemCount()) : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
  const VornTreeCtrl* tree = TreeOf(*this);
  if (!tree) return 0;
  wxTreeItemIdValue cookie;
  return tree->HandleOf(tree->GetFirstChild(tree->HiddenRoot(), cookie));
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = hItem == TVI_ROOT || hItem == 0 ? (tree ? tree->HiddenRoot() : wxTreeItemId()) : IdIn(tree, hItem);
  if (!id.IsOk()) return 0;
  wxTreeItemIdValue cookie;
  return tree->HandleOf(tree->GetFirstChild(id, cookie));
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  return id.IsOk() ? tree->HandleOf(tree->GetNextSibling(id)) : 0;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  return id.IsOk() ? tree->HandleOf(tree->GetPrevSibling(id)) : 0;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  return id.IsOk() ? tree->HandleOf(tree->GetItemParent(id)) : 0;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const {
  switch (nCode) {
    case TVGN_ROOT:
      return GetRootItem();
    case TVGN_NEXT:
      return GetNextSiblingItem(hItem);
    case TVGN_PREVIOUS:
      return GetPrevSiblingItem(hItem);
    case TVGN_PARENT:
      return GetParentItem(hItem);
    case TVGN_CHILD:
      return GetChildItem(hItem);
    case TVGN_CARET:
      return GetSelectedItem();
    default:
      return 0;
  }
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  return id.IsOk() && tree->ItemHasChildren(id);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
  const VornTreeCtrl* tree = TreeOf(*this);
  return tree ? tree->HandleOf(tree->GetSelection()) : 0;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) {
  VornTreeCtrl* tree = TreeOf(*this);
  if (!tree) return FALSE;
  if (hItem == 0) {
    tree->Unselect();
    return TRUE;
  }
  const wxTreeItemId id = IdIn(tree, hItem);
  if (!id.IsOk()) return FALSE;
  tree->SelectItem(id);
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  return tree ? tree->DataOf(IdIn(tree, hItem)) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData) {
  VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  if (!id.IsOk()) return FALSE;
  tree->SetDataOf(id, dwData);
  return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  return id.IsOk() ? vorn::ui::FromWx(tree->GetItemText(id)) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem) {
  VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  if (!id.IsOk()) return FALSE;
  tree->SetItemText(id, vorn::ui::ToWx(lpszItem ? lpszItem : ""));
  return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  if (!id.IsOk()) return FALSE;
  nImage = tree->GetItemImage(id, wxTreeItemIcon_Normal);
  nSelectedImage = tree->GetItemImage(id, wxTreeItemIcon_Selected);
  if (nSelectedImage < 0) nSelectedImage = nImage;
  return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  if (!id.IsOk()) return 0;
  UINT state = 0;
  if (tree->IsExpanded(id)) state |= TVIS_EXPANDED;
  if (tree->IsSelected(id)) state |= TVIS_SELECTED;
  return state & nStateMask;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
  VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  if (!id.IsOk()) return FALSE;
  tree->QuietExpand(id, nCode);
  return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) {
  VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  if (!id.IsOk()) return FALSE;
  tree->EnsureVisible(id);
  return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  if (pFlags) *pFlags = TVHT_NOWHERE;
  if (!tree) return 0;
  int flags = 0;
  const wxTreeItemId id = tree->HitTest(wxPoint(pt.x, pt.y), flags);
  if (pFlags) {
    UINT result = 0;
    if (flags & wxTREE_HITTEST_ONITEMICON) result |= TVHT_ONITEMICON;
    if (flags & wxTREE_HITTEST_ONITEMLABEL) result |= TVHT_ONITEMLABEL;
    if (flags & wxTREE_HITTEST_ONITEMINDENT) result |= TVHT_ONITEMINDENT;
    if (flags & wxTREE_HITTEST_ONITEMBUTTON) result |= TVHT_ONITEMBUTTON;
    *pFlags = result ? result : TVHT_NOWHERE;
  }
  return tree->HandleOf(id);
}

BOOL CTreeCtrl::EditLabel(HTREEITEM hItem) {
  VornTreeCtrl* tree = TreeOf(*this);
  const wxTreeItemId id = IdIn(tree, hItem);
  if (!id.IsOk()) return FALSE;
  tree->EditLabel(id);
  return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int) {
  VornTreeCtrl* tree = TreeOf(*this);
  if (!tree) return nullptr;
  CImageList* previous = CImageList::FromToolkit(tree->GetImageList());
  tree->SetImageList(pImageList ? pImageList->GetToolkitList() : nullptr);
  return previous;
}

CImageList* CTreeCtrl::GetImageList(int) const {
  const VornTreeCtrl* tree = TreeOf(*this);
  return tree ? CImageList::FromToolkit(tree->GetImageList()) : nullptr;
}

// ---- CTreeView

CTreeView::~CTreeView() { m_tree.m_hWnd = nullptr; }

CTreeCtrl& CTreeView::GetTreeCtrl() const {
  m_tree.m_hWnd = m_hWnd;
  return m_tree;
}

BOOL CTreeView::PreCreateWindow(CREATESTRUCT& cs) {
  vorn::ui::RegisterTreeClass();
  cs.lpszClass = WC_TREEVIEW;
  return CView::PreCreateWindow(cs);
}

int CTreeView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  m_tree.m_hWnd = m_hWnd;
  return 0;
}

void CTreeView::OnDestroy() {
  m_tree.m_hWnd = nullptr;
  CView::OnDestroy();
}
