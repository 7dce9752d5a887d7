// List views in report style, on the toolkit's list control.
#include <wx/listctrl.h>

#include "text_convert.h"
#include "ui/controls.h"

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
