#include "tree_widget.h"

#include "ids.h"
#include "text_convert.h"
#include "ui/wndclass.h"
#include "window_record.h"

namespace vorn::ui {
namespace {

class ItemData : public wxTreeItemData {
 public:
  ItemData(HTREEITEM handle, DWORD_PTR data) : handle(handle), data(data) {}
  HTREEITEM handle;
  DWORD_PTR data;
};

long TreeStyle(DWORD style) {
  long flags = wxTR_HIDE_ROOT | wxTR_SINGLE;
  flags |= (style & TVS_HASBUTTONS) ? wxTR_HAS_BUTTONS : wxTR_NO_BUTTONS;
  if (!(style & TVS_HASLINES)) flags |= wxTR_NO_LINES;
  if (style & TVS_LINESATROOT) flags |= wxTR_LINES_AT_ROOT;
  if (style & TVS_EDITLABELS) flags |= wxTR_EDIT_LABELS;
  if (style & WS_BORDER) flags |= wxBORDER_SIMPLE;
  return flags;
}

}  // namespace

VornTreeCtrl::VornTreeCtrl(wxWindow* parent, int id, DWORD style)
    : wxTreeCtrl(parent, id, wxDefaultPosition, wxDefaultSize, TreeStyle(style)) {
  m_root = AddRoot(wxString());
  BindAll(true);
}

VornTreeCtrl::~VornTreeCtrl() {
  // The items go while this is still the system's tree; the toolkit's own end tells nobody.
  DeleteAllItems();
  BindAll(false);
}

void VornTreeCtrl::BindAll(bool bind) {
  const auto each = [this, bind](auto type, auto method) {
    if (bind) {
      Bind(type, method, this);
    } else {
      Unbind(type, method, this);
    }
  };
  each(wxEVT_TREE_SEL_CHANGED, &VornTreeCtrl::OnSelChanged);
  each(wxEVT_TREE_ITEM_EXPANDED, &VornTreeCtrl::OnExpandedEvent);
  each(wxEVT_TREE_ITEM_COLLAPSED, &VornTreeCtrl::OnCollapsedEvent);
  each(wxEVT_TREE_BEGIN_DRAG, &VornTreeCtrl::OnBeginDrag);
  each(wxEVT_TREE_BEGIN_LABEL_EDIT, &VornTreeCtrl::OnBeginLabelEdit);
  each(wxEVT_TREE_END_LABEL_EDIT, &VornTreeCtrl::OnEndLabelEdit);
  each(wxEVT_TREE_ITEM_ACTIVATED, &VornTreeCtrl::OnActivated);
  each(wxEVT_TREE_DELETE_ITEM, &VornTreeCtrl::OnDeleteItem);
  each(wxEVT_LEFT_DCLICK, &VornTreeCtrl::OnDoubleClick);
}

void VornTreeCtrl::OnExpandedEvent(wxTreeEvent& event) { OnExpanded(event, TVE_EXPAND); }
void VornTreeCtrl::OnCollapsedEvent(wxTreeEvent& event) { OnExpanded(event, TVE_COLLAPSE); }

void VornTreeCtrl::OnDoubleClick(wxMouseEvent& event) {
  m_doubleClick = true;
  CallAfter([this] { m_doubleClick = false; });
  event.Skip();
}

HTREEITEM VornTreeCtrl::Insert(const TVINSERTSTRUCT& insert) {
  const wxTreeItemId parent = insert.hParent == TVI_ROOT || insert.hParent == 0 ? m_root : IdOf(insert.hParent);
  if (!parent.IsOk()) return 0;
  const TVITEM& item = insert.item;
  const wxString text = (item.mask & TVIF_TEXT) && item.pszText ? ToWx(item.pszText) : wxString();
  const int image = (item.mask & TVIF_IMAGE) ? item.iImage : -1;
  const int selected = (item.mask & TVIF_SELECTEDIMAGE) ? item.iSelectedImage : image;
  const HTREEITEM handle = m_next++;
  auto* data = new ItemData(handle, (item.mask & TVIF_PARAM) ? static_cast<DWORD_PTR>(item.lParam) : 0);
  wxTreeItemId id;
  if (insert.hInsertAfter == TVI_FIRST) {
    id = PrependItem(parent, text, image, selected, data);
  } else if (insert.hInsertAfter == TVI_LAST || insert.hInsertAfter == TVI_ROOT || insert.hInsertAfter == 0) {
    id = AppendItem(parent, text, image, selected, data);
  } else {
    const wxTreeItemId previous = IdOf(insert.hInsertAfter);
    id = previous.IsOk() && GetItemParent(previous) == parent ? wxTreeCtrl::InsertItem(parent, previous, text, image, selected, data)
                                                              : AppendItem(parent, text, image, selected, data);
  }
  if (!id.IsOk()) return 0;
  m_items[handle] = id;
  if ((item.mask & TVIF_STATE) && (item.stateMask & TVIS_EXPANDED) && (item.state & TVIS_EXPANDED)) {
    QuietExpand(id, TVE_EXPAND);
  }
  return handle;
}

wxTreeItemId VornTreeCtrl::IdOf(HTREEITEM item) const {
  const auto found = m_items.find(item);
  return found == m_items.end() ? wxTreeItemId() : found->second;
}

HTREEITEM VornTreeCtrl::HandleOf(const wxTreeItemId& id) const {
  if (!id.IsOk() || id == m_root) return 0;
  const auto* data = dynamic_cast<const ItemData*>(GetItemData(id));
  return data ? data->handle : 0;
}

DWORD_PTR VornTreeCtrl::DataOf(const wxTreeItemId& id) const {
  if (!id.IsOk()) return 0;
  const auto* data = dynamic_cast<const ItemData*>(GetItemData(id));
  return data ? data->data : 0;
}

void VornTreeCtrl::SetDataOf(const wxTreeItemId& id, DWORD_PTR value) {
  if (auto* data = id.IsOk() ? dynamic_cast<ItemData*>(GetItemData(id)) : nullptr) data->data = value;
}

void VornTreeCtrl::QuietExpand(const wxTreeItemId& id, UINT code) {
  if (!id.IsOk()) return;
  ++m_quiet;
  switch (code & 0x3) {
    case TVE_EXPAND:
      if (ItemHasChildren(id)) Expand(id);
      break;
    case TVE_COLLAPSE:
      if (ItemHasChildren(id)) Collapse(id);
      break;
    case TVE_TOGGLE:
      if (ItemHasChildren(id)) Toggle(id);
      break;
    default:
      break;
  }
  --m_quiet;
}

void VornTreeCtrl::Notify(UINT code, NMHDR& header) {
  WindowRecord* record = FindRecord(this);
  if (!record || record->destroyNotified) return;
  header.hwndFrom = record->Handle();
  header.idFrom = static_cast<UINT_PTR>(WxToWinId(GetId()));
  header.code = code;
  WindowRecord* parent = WinParent(record);
  if (!parent) return;
  m_lastResult = ::SendMessage(parent->Handle(), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void VornTreeCtrl::FillItem(TVITEM& item, const wxTreeItemId& id, UINT mask) const {
  item.mask = mask | TVIF_HANDLE;
  item.hItem = HandleOf(id);
  item.lParam = static_cast<LPARAM>(DataOf(id));
  item.state = id.IsOk() && id != m_root && IsExpanded(id) ? TVIS_EXPANDED : 0;
  item.stateMask = TVIS_EXPANDED;
}

void VornTreeCtrl::OnSelChanged(wxTreeEvent& event) {
  event.Skip();
  NMTREEVIEW notify{};
  notify.action = TVC_UNKNOWN;
  FillItem(notify.itemOld, event.GetOldItem(), TVIF_PARAM);
  FillItem(notify.itemNew, event.GetItem(), TVIF_PARAM);
  Notify(TVN_SELCHANGED, notify.hdr);
}

void VornTreeCtrl::OnExpanded(wxTreeEvent& event, UINT action) {
  event.Skip();
  if (m_quiet) return;
  NMTREEVIEW notify{};
  notify.action = action;
  FillItem(notify.itemNew, event.GetItem(), TVIF_PARAM | TVIF_STATE);
  Notify(TVN_ITEMEXPANDED, notify.hdr);
}

void VornTreeCtrl::OnBeginDrag(wxTreeEvent& event) {
  // The toolkit's own drag is not wanted: the handler runs its drag and drop itself.
  NMTREEVIEW notify{};
  notify.action = 0;
  FillItem(notify.itemNew, event.GetItem(), TVIF_PARAM);
  notify.ptDrag = POINT{event.GetPoint().x, event.GetPoint().y};
  Notify(TVN_BEGINDRAG, notify.hdr);
}

void VornTreeCtrl::OnBeginLabelEdit(wxTreeEvent& event) {
  NMTVDISPINFO notify{};
  FillItem(notify.item, event.GetItem(), TVIF_PARAM | TVIF_TEXT);
  m_lastResult = 0;
  Notify(TVN_BEGINLABELEDIT, notify.hdr);
  if (m_lastResult) event.Veto();
}

void VornTreeCtrl::OnEndLabelEdit(wxTreeEvent& event) {
  NMTVDISPINFO notify{};
  FillItem(notify.item, event.GetItem(), TVIF_PARAM | TVIF_TEXT);
  CString text = FromWx(event.GetLabel());
  notify.item.pszText = event.IsEditCancelled() ? nullptr : text.GetBuffer();
  m_lastResult = 0;
  Notify(TVN_ENDLABELEDIT, notify.hdr);
  if (!event.IsEditCancelled() && !m_lastResult) event.Veto();
}

void VornTreeCtrl::OnActivated(wxTreeEvent& event) {
  if (m_doubleClick) {
    // The double click was the view's to have; what is left of it is the toolkit's.
    m_doubleClick = false;
    event.Skip();
    return;
  }
  NMHDR header{};
  Notify(NM_RETURN, header);
}

void VornTreeCtrl::OnDeleteItem(wxTreeEvent& event) {
  event.Skip();
  m_items.erase(HandleOf(event.GetItem()));
}

VornTreeCtrl* TreeOf(const CWnd& wnd) { return dynamic_cast<VornTreeCtrl*>(wnd.GetWxWindow()); }

void RegisterTreeClass() {
  if (IsWindowClassRegistered(WC_TREEVIEW)) return;
  RegisterWindowClass(WC_TREEVIEW, [](wxWindow* parent, int id, DWORD style, const CSize&) -> wxWindow* {
    if (!parent) return nullptr;
    auto* tree = new VornTreeCtrl(parent, id, style);
    RecordOf(tree)->toolkitPaints = true;
    return tree;
  });
}

}  // namespace vorn::ui
