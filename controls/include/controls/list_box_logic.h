#pragma once
// The logic of the list box with remembered contents: one set of selection operations for
// single- and multiple-selection lists, the strings, item data and selection kept while there
// is no window, and tab stops fitted to the contents.
#include <functional>
#include <vector>

#include "controls/control.h"
#include "core/collections.h"
#include "core/cstring.h"
#include "core/wintypes.h"

// A list box window as the logic sees it: the list-box messages it needs.
class IListBoxWindow {
 public:
  virtual ~IListBoxWindow() = default;
  // The window style: LBS_MULTIPLESEL (0x8) or LBS_EXTENDEDSEL (0x800) make a multiple-
  // selection list; LBS_USETABSTOPS (0x80) lets it take tab stops.
  virtual DWORD GetStyle() const = 0;
  virtual int GetCount() const = 0;
  virtual int AddString(const CString& text) = 0;  // the new index, or LB_ERR
  virtual int SetItemData(int index, void* data) = 0;
  virtual void* GetItemData(int index) const = 0;
  virtual CString GetText(int index) const = 0;
  virtual int GetCurSel() const = 0;                                           // LB_GETCURSEL
  virtual int SetCurSel(int index) = 0;                                        // LB_SETCURSEL
  virtual int GetSelCount() const = 0;                                         // LB_GETSELCOUNT
  virtual int GetSelItems(int max, int* items) const = 0;                      // LB_GETSELITEMS
  virtual int SetSel(int index, BOOL select) = 0;                              // LB_SETSEL; index -1: every item
  virtual int FindStringExact(int startAfter, const CString& text) const = 0;  // LB_ERR when absent
  virtual BOOL SetTabStops(int count, const int* stops) = 0;                   // LB_SETTABSTOPS
  // The text's width in pixels on the list box's window device context.
  virtual int GetTextWidth(const CString& text) const = 0;
  // The horizontal dialog base unit.
  virtual int GetDialogBaseUnitX() const = 0;
};

class CListBoxLogic : public CControl {
 public:
  static constexpr int kError = -1;             // LB_ERR
  static constexpr UINT kDefaultTabSpace = 15;  // pixels between fitted columns

  CListBoxLogic() = default;
  CListBoxLogic(const CListBoxLogic&) = delete;
  CListBoxLogic& operator=(const CListBoxLogic&) = delete;
  virtual ~CListBoxLogic() = default;

  // The dialog attaches the window: a list of a dialog receives the remembered strings (with
  // the remembered item data when both have the same size) and the remembered selection.
  void Attach(IListBoxWindow* window, BOOL parentIsDialog);
  // On close and destroy: the remembered arrays become the selected texts, indices and data.
  void OnCloseOrDestroy();
  void Detach() { m_window = nullptr; }
  IListBoxWindow* GetWindow() const { return m_window; }
  BOOL IsMultipleSelection() const;

  // Contents (with a window; LB_ERR without one).
  int AddString(const char* text);
  int AddString(const char* text, void* data);
  // The number of strings; with `optimize` the tab stops are then fitted with 15 pixels.
  int AddStrings(const CStringArray& strings, BOOL optimize);
  // -1, adding nothing, when the arrays differ in size.
  int AddStrings(const CStringArray& strings, const CPtrArray& data, BOOL optimize);
  int operator+=(const char* text) { return AddString(text); }
  int operator+=(const CStringArray& strings) { return AddStrings(strings, FALSE); }
  // The item's text or data; empty or null for an index outside the list.
  CString GetAt(int index) const;
  void GetAt(int index, CString& text) const { text = GetAt(index); }
  void* GetAt(int index, void*& data) const;
  CString operator[](int index) const { return GetAt(index); }

  // Selection. The forms with arrays, and GetCurSel, answer from the remembered arrays
  // without a window; they return the count.
  int GetSelItems(CUIntArray& indices) const;
  int GetSelItems(CStringArray& texts) const;
  int GetSelItems(CPtrArray& data) const;
  int GetSelItems(int max, int* buffer) const;
  int GetCurSel() const;
  int GetCurSel(CString& text) const;
  int GetCurSel(void*& data) const;
  // Only this item selected.
  int SetCurSel(int index);
  // The item with exactly that text, through LB_SETCURSEL (-1 included); returns the index.
  int SetCurSel(const char* text);
  int SetSel(int index, BOOL select);
  // How many of the calls were not answered LB_ERR.
  int SetSel(const CUIntArray& indices);
  // How many of the texts were found and selected.
  int SetSel(const CStringArray& texts);
  // The item with that text through SetCurSel; -1 when it is not there.
  int operator=(const char* text);
  // Single selection: that item; multiple selection: the item is added to the selection.
  int operator=(int index);
  operator CString() const {
    CString text;
    GetCurSel(text);
    return text;
  }
  operator void*() const {
    void* data = nullptr;
    GetCurSel(data);
    return data;
  }
  operator int() const { return GetCurSel(); }

  // Tab stops: the default ones, one distance for all, a list, or an array (FALSE without
  // sending anything when it is empty).
  BOOL SetTabStops();
  BOOL SetTabStops(const int& distance);
  BOOL SetTabStops(int count, const int* stops);
  BOOL SetTabStops(const CUIntArray& stops);
  // Fits the tab stops to the items (a list without LBS_USETABSTOPS is left alone).
  void OptimizeTabStops(UINT minimumSpace);

  // Filled by the caller before the dialog opens; after it closed, what was selected.
  CStringArray m_strRemembered;
  CUIntArray m_nRememberedSel;
  CPtrArray m_pRememberedData;

 private:
  template <class Array, class Read>
  int SelectedItems(Array& out, const Array& remembered, Read read) const;

  IListBoxWindow* m_window = nullptr;
};

namespace kaldor {

// The tab stops, in dialog units, that fit rows of tab-separated fields: every field but a
// row's last is measured, each column is as wide as its widest field plus `minimumSpace`
// pixels (1 when 0), and the stops are running positions.
std::vector<UINT> FitTabStops(const std::vector<CString>& rows, UINT minimumSpace, int dialogBaseUnitX,
                              const std::function<int(const CString&)>& textWidth);

}  // namespace kaldor
