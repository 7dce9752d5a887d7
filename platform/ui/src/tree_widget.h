#pragma once
// The toolkit's tree with the system's item numbers: every item is a number handed out once,
// its item data and number kept in the toolkit item's data; what the user does goes to the
// tree's parent as WM_NOTIFY.
#include <map>

#include <wx/treectrl.h>

#include "ui/treectrl.h"

namespace vorn::ui {

class VornTreeCtrl : public wxTreeCtrl {
 public:
  VornTreeCtrl(wxWindow* parent, int id, DWORD style);
  ~VornTreeCtrl() override;

  HTREEITEM Insert(const TVINSERTSTRUCT& insert);
  wxTreeItemId IdOf(HTREEITEM item) const;
  HTREEITEM HandleOf(const wxTreeItemId& id) const;
  DWORD_PTR DataOf(const wxTreeItemId& id) const;
  void SetDataOf(const wxTreeItemId& id, DWORD_PTR data);
  size_t ItemCount() const { return m_items.size(); }
  // The invisible root that holds the top-level items.
  wxTreeItemId HiddenRoot() const { return m_root; }
  // Expanding and collapsing from the program tell nobody.
  void QuietExpand(const wxTreeItemId& id, UINT code);

 private:
  void BindAll(bool bind);
  void Notify(UINT code, NMHDR& header);
  void OnExpandedEvent(wxTreeEvent& event);
  void OnCollapsedEvent(wxTreeEvent& event);
  void OnDoubleClick(wxMouseEvent& event);
  void FillItem(TVITEM& item, const wxTreeItemId& id, UINT mask) const;
  void OnSelChanged(wxTreeEvent& event);
  void OnExpanded(wxTreeEvent& event, UINT action);
  void OnBeginDrag(wxTreeEvent& event);
  void OnBeginLabelEdit(wxTreeEvent& event);
  void OnEndLabelEdit(wxTreeEvent& event);
  void OnActivated(wxTreeEvent& event);
  void OnDeleteItem(wxTreeEvent& event);

  wxTreeItemId m_root;
  std::map<HTREEITEM, wxTreeItemId> m_items;
  HTREEITEM m_next = 1;
  int m_quiet = 0;
  // What the parent answered to the last notification.
  LRESULT m_lastResult = 0;
  // The activation that follows a double click is the double click's own.
  bool m_doubleClick = false;
};

VornTreeCtrl* TreeOf(const CWnd& wnd);
// Registers WC_TREEVIEW.
void RegisterTreeClass();

}  // namespace vorn::ui
