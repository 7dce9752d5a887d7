// List views in report style, on the toolkit's list control.
#include <wx/listctrl.h>

#include "text_convert.h"
#include "ui/controls.h"
#include "ui/imagelist.h"

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

wxListCtrl* List(const CListCtrl* list) { return dynamic_cast<wxListCtrl*>(list->GetWxWindow()); }

wxListColumnFormat FormatOf(int format) {
  switch (format & 0x3) {
    case LVCFMT_RIGHT:
      return wxLIST_FORMAT_RIGHT;
    case LVCFMT_CENTER:
      return wxLIST_FORMAT_CENTRE;
    default:
      return wxLIST_FORMAT_LEFT;
  }
}

}  // namespace

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth) {
  wxListCtrl* list = List(this);
  if (!list) return -1;
  return static_cast<int>(
      list->InsertColumn(nCol, vorn::ui::ToWx(lpszColumnHeading ? lpszColumnHeading : ""), FormatOf(nFormat), nWidth));
}

int CListCtrl::GetColumnCount() const {
  wxListCtrl* list = List(this);
  return list ? list->GetColumnCount() : 0;
}

int CListCtrl::GetColumnWidth(int nCol) const {
  wxListCtrl* list = List(this);
  return list && nCol >= 0 && nCol < list->GetColumnCount() ? list->GetColumnWidth(nCol) : 0;
}

CString CListCtrl::GetColumnHeading(int nCol) const {
  wxListCtrl* list = List(this);
  wxListItem column;
  column.SetMask(wxLIST_MASK_TEXT);
  if (!list || nCol < 0 || nCol >= list->GetColumnCount() || !list->GetColumn(nCol, column)) return CString();
  return vorn::ui::FromWx(column.GetText());
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) {
  wxListCtrl* list = List(this);
  if (!list) return -1;
  return static_cast<int>(list->InsertItem(nItem, vorn::ui::ToWx(lpszItem ? lpszItem : "")));
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText) {
  wxListCtrl* list = List(this);
  if (!list || nItem < 0 || nItem >= list->GetItemCount() || nSubItem < 0 || nSubItem >= list->GetColumnCount()) {
    return FALSE;
  }
  list->SetItem(nItem, nSubItem, vorn::ui::ToWx(lpszText ? lpszText : ""));
  return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
  wxListCtrl* list = List(this);
  if (!list || nItem < 0 || nItem >= list->GetItemCount() || nSubItem < 0 || nSubItem >= list->GetColumnCount()) {
    return CString();
  }
  return vorn::ui::FromWx(list->GetItemText(nItem, nSubItem));
}

int CListCtrl::GetItemCount() const {
  wxListCtrl* list = List(this);
  return list ? list->GetItemCount() : 0;
}

BOOL CListCtrl::DeleteAllItems() {
  wxListCtrl* list = List(this);
  return list && list->DeleteAllItems();
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage) {
  wxListCtrl* list = List(this);
  if (!list) return -1;
  return static_cast<int>(list->InsertItem(nItem, vorn::ui::ToWx(lpszItem ? lpszItem : ""), nImage));
}

int CListCtrl::GetItemImage(int nItem) const {
  wxListCtrl* list = List(this);
  wxListItem item;
  item.SetId(nItem);
  item.SetMask(wxLIST_MASK_IMAGE);
  if (!list || nItem < 0 || nItem >= list->GetItemCount() || !list->GetItem(item)) return -1;
  return item.GetImage();
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
  wxListCtrl* list = List(this);
  if (!list || nItem < 0 || nItem >= list->GetItemCount()) return FALSE;
  return list->SetItemPtrData(nItem, static_cast<wxUIntPtr>(dwData));
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
  wxListCtrl* list = List(this);
  if (!list || nItem < 0 || nItem >= list->GetItemCount()) return 0;
  return static_cast<DWORD_PTR>(list->GetItemData(nItem));
}

namespace {

long ToolkitState(UINT state) {
  return ((state & LVIS_SELECTED) ? wxLIST_STATE_SELECTED : 0) | ((state & LVIS_FOCUSED) ? wxLIST_STATE_FOCUSED : 0);
}

}  // namespace

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
  wxListCtrl* list = List(this);
  if (!list || nItem < 0 || nItem >= list->GetItemCount()) return 0;
  const int state = list->GetItemState(nItem, ToolkitState(nMask));
  return (((state & wxLIST_STATE_SELECTED) ? LVIS_SELECTED : 0) | ((state & wxLIST_STATE_FOCUSED) ? LVIS_FOCUSED : 0)) &
         nMask;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
  wxListCtrl* list = List(this);
  if (!list || nItem < 0 || nItem >= list->GetItemCount()) return FALSE;
  return list->SetItemState(nItem, ToolkitState(nState), ToolkitState(nMask));
}

BOOL CListCtrl::DeleteItem(int nItem) {
  wxListCtrl* list = List(this);
  if (!list || nItem < 0 || nItem >= list->GetItemCount()) return FALSE;
  return list->DeleteItem(nItem);
}

int CListCtrl::HitTest(CPoint pt) const {
  wxListCtrl* list = List(this);
  if (!list) return -1;
  int flags = 0;
  const long row = list->HitTest(wxPoint(pt.x, pt.y), flags);
  return row == wxNOT_FOUND || !(flags & wxLIST_HITTEST_ONITEM) ? -1 : static_cast<int>(row);
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType) {
  wxListCtrl* list = List(this);
  if (!list) return nullptr;
  CImageList* before = CImageList::FromToolkit(list->GetImageList(wxIMAGE_LIST_SMALL));
  wxImageList* images = pImageList ? pImageList->GetToolkitList() : nullptr;
  // One list serves both sizes here; the list is shared, never owned.
  (void)nImageListType;
  list->SetImageList(images, wxIMAGE_LIST_SMALL);
  list->SetImageList(images, wxIMAGE_LIST_NORMAL);
  return before;
}
