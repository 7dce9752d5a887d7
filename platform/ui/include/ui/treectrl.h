#pragma once
// The tree control and the tree view. Items are numbers the control hands out (never
// pointers), each with a 32-bit item data, text, images and an expanded state. The control
// tells its parent what the user did as WM_NOTIFY (TVN_..., NM_RETURN), which the parent
// reflects to the control first (ON_NOTIFY_REFLECT).
#include <cstdint>

#include "ui/docview.h"

class CImageList;

// A tree item; 0 is none. The insert positions and the invisible root are the values below.
using HTREEITEM = std::uintptr_t;
inline constexpr HTREEITEM TVI_ROOT = ~static_cast<HTREEITEM>(0);
inline constexpr HTREEITEM TVI_LAST = ~static_cast<HTREEITEM>(0) - 1;
inline constexpr HTREEITEM TVI_FIRST = ~static_cast<HTREEITEM>(0) - 2;

// Styles.
constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_EDITLABELS = 0x0008;
constexpr DWORD TVS_DISABLEDRAGDROP = 0x0010;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;

// Item fields.
constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_IMAGE = 0x0002;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_EXPANDED = 0x0020;

// Expand, GetNextItem and HitTest codes.
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;
constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_CARET = 0x0009;
constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
constexpr UINT TVSIL_NORMAL = 0;

// Notifications.
constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
constexpr UINT NM_RETURN = static_cast<UINT>(-4);
constexpr UINT TVN_SELCHANGED = static_cast<UINT>(-402);
constexpr UINT TVN_ITEMEXPANDED = static_cast<UINT>(-406);
constexpr UINT TVN_BEGINDRAG = static_cast<UINT>(-407);
constexpr UINT TVN_BEGINLABELEDIT = static_cast<UINT>(-410);
constexpr UINT TVN_ENDLABELEDIT = static_cast<UINT>(-411);
constexpr UINT TVC_UNKNOWN = 0;
constexpr UINT TVC_BYMOUSE = 1;
constexpr UINT TVC_BYKEYBOARD = 2;

struct TVITEM {
  UINT mask = 0;
  HTREEITEM hItem = 0;
  UINT state = 0;
  UINT stateMask = 0;
  LPSTR pszText = nullptr;  // nullptr in TVN_ENDLABELEDIT when the edit was cancelled
  int cchTextMax = 0;
  int iImage = 0;
  int iSelectedImage = 0;
  int cChildren = 0;
  LPARAM lParam = 0;
};

struct TVINSERTSTRUCT {
  HTREEITEM hParent = TVI_ROOT;
  HTREEITEM hInsertAfter = TVI_LAST;
  TVITEM item;
};

struct NMTREEVIEW {
  NMHDR hdr;
  UINT action = 0;
  TVITEM itemOld;
  TVITEM itemNew;
  POINT ptDrag{0, 0};
};

struct NMTVDISPINFO {
  NMHDR hdr;
  TVITEM item;
};

// The control's operations; a CTreeView has the same through GetTreeCtrl().
class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)

 public:
  CTreeCtrl() = default;
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  HTREEITEM InsertItem(const TVINSERTSTRUCT* lpInsertStruct);
  HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST);
  BOOL DeleteItem(HTREEITEM hItem);
  BOOL DeleteAllItems();
  UINT GetCount() const;

  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM hItem) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetParentItem(HTREEITEM hItem) const;
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
  BOOL ItemHasChildren(HTREEITEM hItem) const;
  HTREEITEM GetSelectedItem() const;
  BOOL SelectItem(HTREEITEM hItem);

  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
  CString GetItemText(HTREEITEM hItem) const;
  BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
  BOOL Expand(HTREEITEM hItem, UINT nCode);
  BOOL EnsureVisible(HTREEITEM hItem);
  // The item at the point (client coordinates) and where on it, or 0 and TVHT_NOWHERE.
  HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
  // Starts editing the item's text in place.
  BOOL EditLabel(HTREEITEM hItem);

  // The images of the items (not owned).
  CImageList* SetImageList(CImageList* pImageList, int nImageListType);
  CImageList* GetImageList(int nImageListType) const;
};

// A view that is a tree.
class CTreeView : public CView {
  DECLARE_DYNAMIC(CTreeView)

 public:
  CTreeView() = default;
  ~CTreeView() override;
  CTreeCtrl& GetTreeCtrl() const;
  void OnDraw(CDC*) override {}

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  // The same window seen as a tree control, attached to nothing.
  mutable CTreeCtrl m_tree;
};

// The window class of tree controls.
constexpr const char* WC_TREEVIEW = "SysTreeView32";
