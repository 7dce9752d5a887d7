#include "widgets.h"

#include <algorithm>
#include <cstring>

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "gdi/surfaces.h"
#include "message_context.h"
#include "paint_support.h"
#include "standard_proc.h"
#include "text_convert.h"
#include "window_record.h"

namespace vorn::ui {
namespace {

// Windows' default tab stops: every 8 average characters (32 dialog units).
constexpr int kDefaultTabStop = 32;

RECT RectOf(const wxRect& rect) { return RECT{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}; }

CWnd* ParentObject(wxWindow* control) {
  WindowRecord* record = RecordOf(control);
  WindowRecord* parent = record ? WinParent(record) : nullptr;
  return parent && !parent->destroyNotified ? parent->permanent : nullptr;
}

}  // namespace

bool AskParentToDraw(wxWindow* control, wxDC& dc, const wxRect& rect, UINT ctlType, UINT itemId, UINT action,
                     UINT state, ULONG_PTR itemData) {
  WindowRecord* record = RecordOf(control);
  CWnd* parent = ParentObject(control);
  // Only an attached control object can draw (the request is reflected to it).
  if (!record || !record->permanent || !parent) return false;
  CairoOfDC cairo(dc);
  if (!cairo.Get()) return false;
  const wxSize size = dc.GetSize();
  CCairoDC drawing(cairo.Get(), size.x, size.y);
  const UINT id = static_cast<UINT>(CWnd::FromHandle(record->Handle())->GetDlgCtrlID());
  DRAWITEMSTRUCT item{ctlType, id, itemId, action, state, record->Handle(), drawing.GetSafeHdc(), RectOf(rect), itemData};
  Deliver(parent, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&item));
  return true;
}

UINT AskParentToMeasure(wxWindow* control, UINT ctlType, UINT itemId, ULONG_PTR itemData) {
  WindowRecord* record = RecordOf(control);
  CWnd* parent = ParentObject(control);
  if (!record || !record->permanent || !parent) return 0;
  const UINT id = static_cast<UINT>(CWnd::FromHandle(record->Handle())->GetDlgCtrlID());
  MEASUREITEMSTRUCT item{ctlType, id, itemId, 0, 0, itemData};
  Deliver(parent, WM_MEASUREITEM, id, reinterpret_cast<LPARAM>(&item));
  return item.itemHeight;
}

// ---------------------------------------------------------------------------------------------
// List box

VornListBox::VornListBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, DWORD winStyle,
                         long wxStyle)
    : wxVListBox(parent, id, pos, size,
                 wxStyle | ((winStyle & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) ? wxLB_MULTIPLE : 0)),
      m_winStyle(winStyle) {
  Bind(wxEVT_LEFT_DOWN, &VornListBox::OnLeftDown, this);
  SetItemCount(0);
}

void VornListBox::SetWinStyle(DWORD style) {
  // The selection mode is fixed when the list is made.
  const DWORD fixed = LBS_MULTIPLESEL | LBS_EXTENDEDSEL;
  m_winStyle = (style & ~fixed) | (m_winStyle & fixed);
  RefreshAll();
}

bool VornListBox::HasStrings() const {
  return !(m_winStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) || (m_winStyle & LBS_HASSTRINGS);
}

std::vector<int> VornListBox::SelectedItems() const {
  std::vector<int> selected;
  for (int i = 0; i < Count(); ++i) {
    if (IsSelected(static_cast<size_t>(i))) selected.push_back(i);
  }
  return selected;
}

int VornListBox::SortedIndexFor(const CString& text) const {
  int index = 0;
  while (index < Count() && Text(index).CompareNoCase(text) <= 0) ++index;
  return index;
}

int VornListBox::Insert(int index, const CString& text, ULONG_PTR data) {
  std::vector<int> selected = SelectedItems();
  m_items.insert(m_items.begin() + index, Item{text, data});
  for (int& s : selected) {
    if (s >= index) ++s;
  }
  SetItemCount(m_items.size());
  if (IsMultipleSelection()) {
    for (int s : selected) Select(static_cast<size_t>(s));
  } else if (!selected.empty()) {
    SetSelection(selected.front());
  }
  RefreshAll();
  return index;
}

int VornListBox::Find(int start, const char* text, bool exact) const {
  if (!HasStrings()) {
    for (int i = 0; i < Count(); ++i) {
      if (m_items[static_cast<size_t>(i)].data == reinterpret_cast<ULONG_PTR>(text)) return i;
    }
    return LB_ERR;
  }
  return FindItem(Count(), start, exact, text, [this](int i) { return Text(i); });
}

int VornListBox::SetSel(bool select, int index) {
  if (!IsMultipleSelection()) return LB_ERR;
  if (index == -1) {
    if (select) SelectAll();
    else DeselectAll();
    return LB_OKAY;
  }
  if (index < 0 || index >= Count()) return LB_ERR;
  Select(static_cast<size_t>(index), select);
  return LB_OKAY;
}

int VornListBox::SetCurSel(int index) {
  if (IsMultipleSelection()) return LB_ERR;
  if (index < 0 || index >= Count()) {
    SetSelection(wxNOT_FOUND);
    return LB_ERR;
  }
  SetSelection(index);
  if (!IsRowVisible(static_cast<size_t>(index))) ScrollToRow(static_cast<size_t>(index));
  return index;
}

int VornListBox::TabStopPixels(int field) const {
  const int base = LOWORD(static_cast<std::uintptr_t>(GetDialogBaseUnits()));
  auto pixels = [base](int units) { return units * base / 4; };
  if (m_tabStops.empty()) return pixels(kDefaultTabStop * (field + 1));
  if (m_tabStops.size() == 1) return pixels(m_tabStops.front() * (field + 1));
  if (field < static_cast<int>(m_tabStops.size())) return pixels(m_tabStops[static_cast<size_t>(field)]);
  // Past the last stop the tabs go on at the default spacing.
  const int last = m_tabStops.back();
  return pixels(last + kDefaultTabStop * (field + 1 - static_cast<int>(m_tabStops.size())));
}

void VornListBox::OnLeftDown(wxMouseEvent& event) {
  // A multiple-selection list toggles the item clicked, leaving the others as they are.
  if (!(m_winStyle & LBS_MULTIPLESEL) || (m_winStyle & LBS_EXTENDEDSEL)) {
    event.Skip();
    return;
  }
  SetFocus();
  const int item = VirtualHitTest(event.GetPosition().y);
  if (item == wxNOT_FOUND) return;
  Toggle(static_cast<size_t>(item));
  DoSetCurrent(item);
  SendSelectedEvent();
}

void VornListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  const Item& item = m_items[n];
  if (m_winStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) {
    UINT state = IsSelected(n) ? ODS_SELECTED : 0;
    if (IsCurrent(n) && HasFocus()) state |= ODS_FOCUS;
    if (!IsEnabled()) state |= ODS_DISABLED;
    auto* self = const_cast<VornListBox*>(this);
    if (AskParentToDraw(self, dc, rect, ODT_LISTBOX, static_cast<UINT>(n), ODA_DRAWENTIRE, state, item.data)) return;
  }
  dc.SetTextForeground(IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT) : GetForegroundColour());
  dc.SetFont(GetFont());
  const int left = rect.x + 2;
  const int top = rect.y + (rect.height - dc.GetCharHeight()) / 2;
  const wxString text = ToWx(item.text);
  if (!(m_winStyle & LBS_USETABSTOPS)) {
    wxString plain(text);
    plain.Replace("\t", " ");
    dc.DrawText(plain, left, top);
    return;
  }
  int x = left;
  int field = 0;
  size_t start = 0;
  while (true) {
    const size_t tab = text.find('\t', start);
    const wxString part = text.substr(start, tab == wxString::npos ? wxString::npos : tab - start);
    dc.DrawText(part, x, top);
    if (tab == wxString::npos) break;
    x += dc.GetTextExtent(part).x;
    // The next stop past the text drawn so far.
    while (left + TabStopPixels(field) <= x) ++field;
    x = left + TabStopPixels(field);
    ++field;
    start = tab + 1;
  }
}

wxCoord VornListBox::OnMeasureItem(size_t n) const {
  if (m_itemHeight > 0) return m_itemHeight;
  if (m_winStyle & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) {
    auto* self = const_cast<VornListBox*>(this);
    const UINT height = AskParentToMeasure(self, ODT_LISTBOX, static_cast<UINT>(n), m_items[n].data);
    if (height > 0) {
      if (m_winStyle & LBS_OWNERDRAWFIXED) self->m_itemHeight = static_cast<int>(height);
      return static_cast<wxCoord>(height);
    }
  }
  return GetCharHeight() + 2;
}

bool VornListBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  const int index = static_cast<int>(wParam);
  const bool valid = index >= 0 && index < Count();
  result = LB_OKAY;
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      const CString text = HasStrings() ? CString(reinterpret_cast<const char*>(lParam)) : CString();
      const ULONG_PTR data = HasStrings() ? 0 : static_cast<ULONG_PTR>(lParam);
      int at = Count();
      if (message == LB_INSERTSTRING) {
        if (index < -1 || index > Count()) {
          result = LB_ERR;
          return true;
        }
        if (index >= 0) at = index;
      } else if ((m_winStyle & LBS_SORT) && HasStrings()) {
        at = SortedIndexFor(text);
      }
      result = Insert(at, text, data);
      return true;
    }
    case LB_DELETESTRING: {
      if (!valid) {
        result = LB_ERR;
        return true;
      }
      std::vector<int> selected = SelectedItems();
      m_items.erase(m_items.begin() + index);
      selected.erase(std::remove(selected.begin(), selected.end(), index), selected.end());
      for (int& s : selected) {
        if (s > index) --s;
      }
      SetItemCount(m_items.size());
      if (IsMultipleSelection()) {
        DeselectAll();
        for (int s : selected) Select(static_cast<size_t>(s));
      } else {
        SetSelection(selected.empty() ? wxNOT_FOUND : selected.front());
      }
      RefreshAll();
      result = Count();
      return true;
    }
    case LB_RESETCONTENT:
      m_items.clear();
      SetItemCount(0);
      RefreshAll();
      return true;
    case LB_GETCOUNT:
      result = Count();
      return true;
    case LB_GETTEXT:
      if (!valid) {
        result = LB_ERR;
      } else if (!HasStrings()) {
        if (lParam) std::memcpy(reinterpret_cast<void*>(lParam), &m_items[static_cast<size_t>(index)].data, sizeof(ULONG_PTR));
        result = sizeof(ULONG_PTR);
      } else {
        result = CopyToBuffer(Text(index), reinterpret_cast<char*>(lParam), Text(index).GetLength() + 1);
      }
      return true;
    case LB_GETTEXTLEN:
      result = valid ? (HasStrings() ? Text(index).GetLength() : static_cast<int>(sizeof(ULONG_PTR))) : LB_ERR;
      return true;
    case LB_SETCURSEL:
      result = SetCurSel(index);
      return true;
    case LB_GETCURSEL:
      if (!IsMultipleSelection()) {
        result = GetSelection();
      } else {
        result = LB_ERR;
        for (int i = 0; i < Count(); ++i) {
          if (IsCurrent(static_cast<size_t>(i))) result = i;
        }
      }
      return true;
    case LB_SETSEL:
      result = SetSel(wParam != 0, static_cast<int>(lParam));
      return true;
    case LB_GETSEL:
      result = valid ? (IsSelected(static_cast<size_t>(index)) ? 1 : 0) : LB_ERR;
      return true;
    case LB_GETSELCOUNT:
      result = IsMultipleSelection() ? static_cast<LRESULT>(SelectedItems().size()) : LB_ERR;
      return true;
    case LB_GETSELITEMS: {
      if (!IsMultipleSelection()) {
        result = LB_ERR;
        return true;
      }
      const std::vector<int> selected = SelectedItems();
      int* out = reinterpret_cast<int*>(lParam);
      const int n = std::min(index, static_cast<int>(selected.size()));
      for (int i = 0; i < n && out; ++i) out[i] = selected[static_cast<size_t>(i)];
      result = n < 0 ? 0 : n;
      return true;
    }
    case LB_SELITEMRANGE: {
      if (!IsMultipleSelection()) {
        result = LB_ERR;
        return true;
      }
      const int first = LOWORD(static_cast<std::uintptr_t>(lParam));
      const int last = std::min(static_cast<int>(HIWORD(static_cast<std::uintptr_t>(lParam))), Count() - 1);
      for (int i = first; i <= last; ++i) Select(static_cast<size_t>(i), wParam != 0);
      return true;
    }
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
      result = Find(index, reinterpret_cast<const char*>(lParam), message == LB_FINDSTRINGEXACT);
      return true;
    case LB_SELECTSTRING: {
      const int found = IsMultipleSelection() ? LB_ERR : Find(index, reinterpret_cast<const char*>(lParam), false);
      result = found >= 0 ? SetCurSel(found) : LB_ERR;
      return true;
    }
    case LB_GETITEMDATA:
      result = valid ? static_cast<LRESULT>(m_items[static_cast<size_t>(index)].data) : LB_ERR;
      return true;
    case LB_SETITEMDATA:
      if (valid) m_items[static_cast<size_t>(index)].data = static_cast<ULONG_PTR>(lParam);
      result = valid ? LB_OKAY : LB_ERR;
      return true;
    case LB_SETTABSTOPS: {
      m_tabStops.clear();
      const int* stops = reinterpret_cast<const int*>(lParam);
      for (int i = 0; i < index && stops; ++i) m_tabStops.push_back(stops[i]);
      RefreshAll();
      result = TRUE;
      return true;
    }
    case LB_GETTOPINDEX:
      result = static_cast<LRESULT>(GetVisibleRowsBegin());
      return true;
    case LB_SETTOPINDEX:
      if (valid) ScrollToRow(static_cast<size_t>(index));
      result = valid ? LB_OKAY : LB_ERR;
      return true;
    case LB_SETCARETINDEX:
      if (valid) DoSetCurrent(index);
      result = valid ? LB_OKAY : LB_ERR;
      return true;
    case LB_GETCARETINDEX:
      result = 0;
      for (int i = 0; i < Count(); ++i) {
        if (IsCurrent(static_cast<size_t>(i))) result = i;
      }
      return true;
    case LB_SETITEMHEIGHT:
      m_itemHeight = static_cast<int>(lParam);
      RefreshAll();
      return true;
    case LB_GETITEMHEIGHT:
      result = Count() > 0 ? OnMeasureItem(valid ? static_cast<size_t>(index) : 0) : GetCharHeight() + 2;
      return true;
    case WM_SETTEXT:
      result = TRUE;
      return true;
    case WM_GETTEXT:
      result = CopyToBuffer(CString(), reinterpret_cast<char*>(lParam), static_cast<int>(wParam));
      return true;
    case WM_GETTEXTLENGTH:
      result = 0;
      return true;
    case WM_GETDLGCODE:
      result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------------------------
// Owner-drawn button

VornOwnerDrawButton::VornOwnerDrawButton(wxWindow* parent, int id, const wxString& label, const wxPoint& pos,
                                         const wxSize& size, long style)
    : wxControl(parent, id, pos, size, style | wxBORDER_NONE | wxWANTS_CHARS) {
  SetLabel(label);
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &VornOwnerDrawButton::OnPaint, this);
  for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MOTION}) {
    Bind(type, &VornOwnerDrawButton::OnMouse, this);
  }
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
    m_pressed = false;
    Refresh();
  });
  Bind(wxEVT_CHAR, &VornOwnerDrawButton::OnKey, this);
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
    Refresh();
    e.Skip();
  });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
    Refresh();
    e.Skip();
  });
}

wxSize VornOwnerDrawButton::DoGetBestSize() const {
  const wxSize text = GetTextExtent(GetLabelText());
  return wxSize(std::max(75, text.x + 16), std::max(25, text.y + 10));
}

void VornOwnerDrawButton::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxRect rect(GetClientSize());
  UINT state = m_pressed ? ODS_SELECTED : 0;
  if (HasFocus()) state |= ODS_FOCUS;
  if (!IsEnabled()) state |= ODS_DISABLED;
  if (AskParentToDraw(this, dc, rect, ODT_BUTTON, 0, ODA_DRAWENTIRE, state, 0)) return;
  // Nobody draws it: a plain button.
  wxRendererNative::Get().DrawPushButton(this, dc, rect, m_pressed ? static_cast<int>(wxCONTROL_PRESSED) : 0);
  dc.SetFont(GetFont());
  dc.DrawLabel(GetLabelText(), rect, wxALIGN_CENTRE);
}

void VornOwnerDrawButton::OnMouse(wxMouseEvent& event) {
  const wxEventType type = event.GetEventType();
  const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
  if (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) {
    SetFocus();
    if (!HasCapture()) CaptureMouse();
    m_pressed = true;
    Refresh();
  } else if (type == wxEVT_LEFT_UP && HasCapture()) {
    ReleaseMouse();
    const bool click = m_pressed && inside;
    m_pressed = false;
    Refresh();
    if (click) Click();
  } else if (type == wxEVT_MOTION && HasCapture() && m_pressed != inside) {
    m_pressed = inside;
    Refresh();
  }
}

void VornOwnerDrawButton::OnKey(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_SPACE) Click();
  else event.Skip();
}

void VornOwnerDrawButton::Click() {
  wxCommandEvent event(wxEVT_BUTTON, GetId());
  event.SetEventObject(this);
  ProcessWindowEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Owner-drawn combo box

VornOwnerDrawCombo::VornOwnerDrawCombo(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                                       DWORD winStyle)
    : wxOwnerDrawnComboBox(parent, id, wxString(), pos, size, 0, nullptr, style), m_winStyle(winStyle) {}

int VornOwnerDrawCombo::ItemHeight() const { return m_itemHeight > 0 ? m_itemHeight : GetCharHeight() + 2; }

void VornOwnerDrawCombo::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  if (item == wxNOT_FOUND) return;
  UINT state = 0;
  if (flags & wxODCB_PAINTING_SELECTED) state |= ODS_SELECTED;
  if (flags & wxODCB_PAINTING_CONTROL) state |= ODS_COMBOBOXEDIT;
  const auto data = reinterpret_cast<ULONG_PTR>(GetClientData(static_cast<unsigned>(item)));
  auto* self = const_cast<VornOwnerDrawCombo*>(this);
  if (AskParentToDraw(self, dc, rect, ODT_COMBOBOX, static_cast<UINT>(item), ODA_DRAWENTIRE, state, data)) return;
  wxOwnerDrawnComboBox::OnDrawItem(dc, rect, item, flags);
}

wxCoord VornOwnerDrawCombo::OnMeasureItem(size_t item) const {
  if (m_itemHeight > 0) return m_itemHeight;
  const auto data = item < GetCount() ? reinterpret_cast<ULONG_PTR>(GetClientData(static_cast<unsigned>(item))) : 0;
  const UINT height = AskParentToMeasure(const_cast<VornOwnerDrawCombo*>(this), ODT_COMBOBOX, static_cast<UINT>(item), data);
  if (height > 0) m_itemHeight = static_cast<int>(height);
  return ItemHeight();
}

// ---------------------------------------------------------------------------------------------

VornPageFrame::VornPageFrame(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  SetSizer(new wxBoxSizer(wxVERTICAL));
}

}  // namespace vorn::ui
