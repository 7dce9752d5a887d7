#pragma once
// The layer's own toolkit windows, for what the toolkit's controls do not do the way the
// system's code expects: a list box with Windows selection modes, tab stops and owner
// drawing; owner-drawn buttons and combo boxes that ask their parent to draw (WM_DRAWITEM);
// the frame a property page sits in.
#include <vector>

#include <wx/odcombo.h>
#include <wx/panel.h>
#include <wx/vlbox.h>

#include "ui/winuser.h"

namespace vorn::ui {

// Sends an owner-draw request for the control to the object attached to its parent.
// Returns false when nobody drew it.
bool AskParentToDraw(wxWindow* control, wxDC& dc, const wxRect& rect, UINT ctlType, UINT itemId, UINT action,
                     UINT state, ULONG_PTR itemData);
// Asks the parent for the height of an item; 0 when nobody answered.
UINT AskParentToMeasure(wxWindow* control, UINT ctlType, UINT itemId, ULONG_PTR itemData);

class VornListBox : public wxVListBox {
 public:
  VornListBox(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, DWORD winStyle, long wxStyle);

  DWORD WinStyle() const { return m_winStyle; }
  void SetWinStyle(DWORD style);
  bool IsMultipleSelection() const { return (m_winStyle & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
  bool HasStrings() const;

  // The list-box messages (LB_...); false when the message is not one of them.
  bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  int Count() const { return static_cast<int>(m_items.size()); }
  const CString& Text(int index) const { return m_items[static_cast<size_t>(index)].text; }
  std::vector<int> SelectedItems() const;

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;

 private:
  struct Item {
    CString text;
    ULONG_PTR data;
  };

  int Insert(int index, const CString& text, ULONG_PTR data);
  int SortedIndexFor(const CString& text) const;
  int Find(int start, const char* text, bool exact) const;
  int SetSel(bool select, int index);
  int SetCurSel(int index);
  int TabStopPixels(int field) const;
  void OnLeftDown(wxMouseEvent& event);

  DWORD m_winStyle;
  std::vector<Item> m_items;
  std::vector<int> m_tabStops;  // dialog units
  int m_itemHeight = 0;
};

class VornOwnerDrawButton : public wxControl {
 public:
  VornOwnerDrawButton(wxWindow* parent, int id, const wxString& label, const wxPoint& pos, const wxSize& size,
                      long style);
  bool AcceptsFocus() const override { return true; }

 protected:
  wxSize DoGetBestSize() const override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  void Click();

  bool m_pressed = false;
};

class VornOwnerDrawCombo : public wxOwnerDrawnComboBox {
 public:
  VornOwnerDrawCombo(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style, DWORD winStyle);
  DWORD WinStyle() const { return m_winStyle; }
  void SetItemHeight(int height) { m_itemHeight = height; }
  int ItemHeight() const;

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
  wxCoord OnMeasureItem(size_t item) const override;

 private:
  DWORD m_winStyle;
  mutable int m_itemHeight = 0;
};

// The frame a property page is placed in on the sheet's tab control; not a window of the
// system (the page counts as the sheet's child).
class VornPageFrame : public wxPanel {
 public:
  explicit VornPageFrame(wxWindow* parent);
};

}  // namespace vorn::ui
