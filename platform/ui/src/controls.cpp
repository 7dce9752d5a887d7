#include "ui/controls.h"

#include <string>

IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {

LRESULT Send(const CWnd* wnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return const_cast<CWnd*>(wnd)->SendMessage(message, wParam, lParam);
}

template <class T>
LPARAM Param(T value) {
  return reinterpret_cast<LPARAM>(value);
}

int Int(LRESULT value) { return static_cast<int>(value); }

// Reads an item text of a list or combo box whose length message comes first.
void ItemText(const CWnd* wnd, UINT lengthMessage, UINT textMessage, int index, CString& text) {
  const int length = Int(Send(wnd, lengthMessage, static_cast<WPARAM>(index)));
  if (length < 0) {
    text.Empty();
    return;
  }
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  const int copied = Int(Send(wnd, textMessage, static_cast<WPARAM>(index), Param(buffer.data())));
  text = CString(buffer.data(), copied > 0 ? copied : 0);
}

// Owner-draw requests reflected from the parent reach the control's virtual handlers.
template <class Control>
BOOL OwnerDrawNotify(Control* control, UINT message, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_DRAWITEM:
      control->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      return TRUE;
    case WM_MEASUREITEM:
      control->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
      return TRUE;
    case WM_COMPAREITEM: {
      const int order = control->CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
      if (pResult) *pResult = order;
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

// ---- CEdit

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("Edit", nullptr, dwStyle, rect, pParentWnd, nID);
}
BOOL CEdit::CanUndo() const { return static_cast<BOOL>(Send(this, EM_CANUNDO)); }
BOOL CEdit::Undo() { return static_cast<BOOL>(Send(this, EM_UNDO)); }
void CEdit::EmptyUndoBuffer() { Send(this, EM_EMPTYUNDOBUFFER); }
int CEdit::GetLineCount() const { return Int(Send(this, EM_GETLINECOUNT)); }
BOOL CEdit::GetModify() const { return static_cast<BOOL>(Send(this, EM_GETMODIFY)); }
void CEdit::SetModify(BOOL bModified) { Send(this, EM_SETMODIFY, static_cast<WPARAM>(bModified)); }
DWORD CEdit::GetSel() const { return static_cast<DWORD>(Send(this, EM_GETSEL)); }
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
  DWORD start = 0, end = 0;
  Send(this, EM_GETSEL, reinterpret_cast<WPARAM>(&start), Param(&end));
  nStartChar = static_cast<int>(start);
  nEndChar = static_cast<int>(end);
}
void CEdit::SetSel(DWORD dwSelection, BOOL) {
  Send(this, EM_SETSEL, LOWORD(dwSelection), static_cast<short>(HIWORD(dwSelection)));
}
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL) {
  Send(this, EM_SETSEL, static_cast<WPARAM>(nStartChar), static_cast<LPARAM>(nEndChar));
}
void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) {
  Send(this, EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), Param(lpszNewText ? lpszNewText : ""));
}
void CEdit::LimitText(int nChars) { Send(this, EM_LIMITTEXT, static_cast<WPARAM>(nChars)); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(Send(this, EM_GETLIMITTEXT)); }
int CEdit::LineLength(int nLine) const { return Int(Send(this, EM_LINELENGTH, static_cast<WPARAM>(nLine))); }
int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const {
  if (!lpszBuffer || nMaxLength < 2) return 0;
  *reinterpret_cast<WORD*>(lpszBuffer) = static_cast<WORD>(nMaxLength);
  return Int(Send(this, EM_GETLINE, static_cast<WPARAM>(nIndex), Param(lpszBuffer)));
}
BOOL CEdit::SetReadOnly(BOOL bReadOnly) { return static_cast<BOOL>(Send(this, EM_SETREADONLY, static_cast<WPARAM>(bReadOnly))); }
void CEdit::Clear() { Send(this, WM_CLEAR); }
void CEdit::Copy() { Send(this, WM_COPY); }
void CEdit::Cut() { Send(this, WM_CUT); }
void CEdit::Paste() { Send(this, WM_PASTE); }

// ---- CStatic

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}
HICON CStatic::SetIcon(HICON hIcon) { return reinterpret_cast<HICON>(Send(this, STM_SETICON, Param(hIcon))); }
HICON CStatic::GetIcon() const { return reinterpret_cast<HICON>(Send(this, STM_GETICON)); }
HBITMAP CStatic::SetBitmap(HBITMAP hBitmap) {
  return reinterpret_cast<HBITMAP>(Send(this, STM_SETIMAGE, IMAGE_BITMAP, Param(hBitmap)));
}
HBITMAP CStatic::GetBitmap() const { return reinterpret_cast<HBITMAP>(Send(this, STM_GETIMAGE, IMAGE_BITMAP)); }

// ---- CButton

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}
int CButton::GetCheck() const { return Int(Send(this, BM_GETCHECK)); }
void CButton::SetCheck(int nCheck) { Send(this, BM_SETCHECK, static_cast<WPARAM>(nCheck)); }
UINT CButton::GetState() const { return static_cast<UINT>(Send(this, BM_GETSTATE)); }
void CButton::SetState(BOOL bHighlight) { Send(this, BM_SETSTATE, static_cast<WPARAM>(bHighlight)); }
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFF; }
void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
  Send(this, BM_SETSTYLE, nStyle, static_cast<LPARAM>(bRedraw));
}
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  return TRUE;
}

// ---- CListBox

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("ListBox", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CListBox::AddString(LPCTSTR lpszItem) { return Int(Send(this, LB_ADDSTRING, 0, Param(lpszItem))); }
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
  return Int(Send(this, LB_INSERTSTRING, static_cast<WPARAM>(nIndex), Param(lpszItem)));
}
int CListBox::DeleteString(UINT nIndex) { return Int(Send(this, LB_DELETESTRING, nIndex)); }
void CListBox::ResetContent() { Send(this, LB_RESETCONTENT); }
int CListBox::GetCount() const { return Int(Send(this, LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return Int(Send(this, LB_GETCURSEL)); }
int CListBox::SetCurSel(int nSelect) { return Int(Send(this, LB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
int CListBox::GetSel(int nIndex) const { return Int(Send(this, LB_GETSEL, static_cast<WPARAM>(nIndex))); }
int CListBox::SetSel(int nIndex, BOOL bSelect) {
  return Int(Send(this, LB_SETSEL, static_cast<WPARAM>(bSelect), static_cast<LPARAM>(nIndex)));
}
int CListBox::GetSelCount() const { return Int(Send(this, LB_GETSELCOUNT)); }
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
  return Int(Send(this, LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), Param(rgIndex)));
}
int CListBox::SelItemRange(BOOL bSelect, int nFirstItem, int nLastItem) {
  return Int(Send(this, LB_SELITEMRANGE, static_cast<WPARAM>(bSelect),
                  MAKELPARAM(static_cast<WORD>(nFirstItem), static_cast<WORD>(nLastItem))));
}
int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const {
  return Int(Send(this, LB_GETTEXT, static_cast<WPARAM>(nIndex), Param(lpszBuffer)));
}
void CListBox::GetText(int nIndex, CString& rString) const { ItemText(this, LB_GETTEXTLEN, LB_GETTEXT, nIndex, rString); }
int CListBox::GetTextLen(int nIndex) const { return Int(Send(this, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex))); }
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const {
  return Int(Send(this, LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), Param(lpszItem)));
}
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  return Int(Send(this, LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), Param(lpszFind)));
}
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) {
  return Int(Send(this, LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), Param(lpszItem)));
}
DWORD_PTR CListBox::GetItemData(int nIndex) const {
  return static_cast<DWORD_PTR>(Send(this, LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return Int(Send(this, LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
void* CListBox::GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
int CListBox::SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData)); }
int CListBox::GetTopIndex() const { return Int(Send(this, LB_GETTOPINDEX)); }
int CListBox::SetTopIndex(int nIndex) { return Int(Send(this, LB_SETTOPINDEX, static_cast<WPARAM>(nIndex))); }
int CListBox::GetCaretIndex() const { return Int(Send(this, LB_GETCARETINDEX)); }
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) {
  return Int(Send(this, LB_SETCARETINDEX, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(bScroll)));
}
int CListBox::GetItemHeight(int nIndex) const { return Int(Send(this, LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex))); }
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
  return Int(Send(this, LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(cyItemHeight)));
}
void CListBox::SetTabStops() { Send(this, LB_SETTABSTOPS); }
BOOL CListBox::SetTabStops(const int& cxEachStop) {
  return static_cast<BOOL>(Send(this, LB_SETTABSTOPS, 1, Param(&cxEachStop)));
}
BOOL CListBox::SetTabStops(int nTabStops, LPINT rgTabStops) {
  return static_cast<BOOL>(Send(this, LB_SETTABSTOPS, static_cast<WPARAM>(nTabStops), Param(rgTabStops)));
}
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (OwnerDrawNotify(this, message, lParam, pResult)) return TRUE;
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- CComboBox

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("ComboBox", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CComboBox::AddString(LPCTSTR lpszString) { return Int(Send(this, CB_ADDSTRING, 0, Param(lpszString))); }
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) {
  return Int(Send(this, CB_INSERTSTRING, static_cast<WPARAM>(nIndex), Param(lpszString)));
}
int CComboBox::DeleteString(UINT nIndex) { return Int(Send(this, CB_DELETESTRING, nIndex)); }
void CComboBox::ResetContent() { Send(this, CB_RESETCONTENT); }
int CComboBox::GetCount() const { return Int(Send(this, CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return Int(Send(this, CB_GETCURSEL)); }
int CComboBox::SetCurSel(int nSelect) { return Int(Send(this, CB_SETCURSEL, static_cast<WPARAM>(nSelect))); }
int CComboBox::GetLBText(int nIndex, LPTSTR lpszText) const {
  return Int(Send(this, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), Param(lpszText)));
}
void CComboBox::GetLBText(int nIndex, CString& rString) const {
  ItemText(this, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex, rString);
}
int CComboBox::GetLBTextLen(int nIndex) const { return Int(Send(this, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex))); }
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const {
  return Int(Send(this, CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), Param(lpszString)));
}
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
  return Int(Send(this, CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), Param(lpszFind)));
}
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) {
  return Int(Send(this, CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), Param(lpszString)));
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
  return static_cast<DWORD_PTR>(Send(this, CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
  return Int(Send(this, CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData)));
}
void* CComboBox::GetItemDataPtr(int nIndex) const { return reinterpret_cast<void*>(GetItemData(nIndex)); }
int CComboBox::SetItemDataPtr(int nIndex, void* pData) { return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData)); }
DWORD CComboBox::GetEditSel() const { return static_cast<DWORD>(Send(this, CB_GETEDITSEL)); }
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
  return static_cast<BOOL>(
      Send(this, CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(nStartChar), static_cast<WORD>(nEndChar))));
}
BOOL CComboBox::LimitText(int nMaxChars) { return static_cast<BOOL>(Send(this, CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars))); }
void CComboBox::ShowDropDown(BOOL bShowIt) { Send(this, CB_SHOWDROPDOWN, static_cast<WPARAM>(bShowIt)); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(Send(this, CB_GETDROPPEDSTATE)); }
int CComboBox::GetItemHeight(int nIndex) const { return Int(Send(this, CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex))); }
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
  return Int(Send(this, CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(cyItemHeight)));
}
void CComboBox::Clear() { Send(this, WM_CLEAR); }
void CComboBox::Copy() { Send(this, WM_COPY); }
void CComboBox::Cut() { Send(this, WM_CUT); }
void CComboBox::Paste() { Send(this, WM_PASTE); }
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }
BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (OwnerDrawNotify(this, message, lParam, pResult)) return TRUE;
  return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// ---- CScrollBar

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create("ScrollBar", nullptr, dwStyle, rect, pParentWnd, nID);
}
int CScrollBar::GetScrollPos() const { return Int(Send(this, SBM_GETPOS)); }
int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) {
  return Int(Send(this, SBM_SETPOS, static_cast<WPARAM>(nPos), static_cast<LPARAM>(bRedraw)));
}
void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const {
  Send(this, SBM_GETRANGE, reinterpret_cast<WPARAM>(lpMinPos), Param(lpMaxPos));
}
void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL) {
  Send(this, SBM_SETRANGE, static_cast<WPARAM>(nMinPos), static_cast<LPARAM>(nMaxPos));
}
void CScrollBar::ShowScrollBar(BOOL bShow) { ShowWindow(bShow ? SW_SHOW : SW_HIDE); }

// ---- CSliderCtrl

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw) {
  Send(this, TBM_SETRANGE, static_cast<WPARAM>(bRedraw), MAKELPARAM(static_cast<WORD>(nMin), static_cast<WORD>(nMax)));
}
int CSliderCtrl::GetRangeMin() const { return Int(Send(this, TBM_GETRANGEMIN)); }
int CSliderCtrl::GetRangeMax() const { return Int(Send(this, TBM_GETRANGEMAX)); }
int CSliderCtrl::GetPos() const { return Int(Send(this, TBM_GETPOS)); }
void CSliderCtrl::SetPos(int nPos) { Send(this, TBM_SETPOS, TRUE, static_cast<LPARAM>(nPos)); }

// ---- CSpinButtonCtrl

void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
  Send(this, UDM_SETRANGE32, static_cast<WPARAM>(nLower), static_cast<LPARAM>(nUpper));
}
void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const { Send(this, UDM_GETRANGE32, Param(&nLower), Param(&nUpper)); }
int CSpinButtonCtrl::SetPos32(int nPos) { return Int(Send(this, UDM_SETPOS32, 0, static_cast<LPARAM>(nPos))); }
int CSpinButtonCtrl::GetPos32() const { return Int(Send(this, UDM_GETPOS32)); }
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
  const auto before = reinterpret_cast<HWND>(Send(this, UDM_SETBUDDY, Param(pWndBuddy ? pWndBuddy->GetSafeHwnd() : nullptr)));
  return before ? CWnd::FromHandle(before) : nullptr;
}
CWnd* CSpinButtonCtrl::GetBuddy() const {
  const auto buddy = reinterpret_cast<HWND>(Send(this, UDM_GETBUDDY));
  return buddy ? CWnd::FromHandle(buddy) : nullptr;
}

// ---- CProgressCtrl

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  return CWnd::Create(PROGRESS_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}
void CProgressCtrl::SetRange(short nLower, short nUpper) {
  Send(this, PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(nLower), static_cast<WORD>(nUpper)));
}
void CProgressCtrl::SetRange32(int nLower, int nUpper) {
  Send(this, PBM_SETRANGE32, static_cast<WPARAM>(nLower), static_cast<LPARAM>(nUpper));
}
void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
  nLower = Int(Send(this, PBM_GETRANGE, TRUE));
  nUpper = Int(Send(this, PBM_GETRANGE, FALSE));
}
int CProgressCtrl::GetPos() const { return Int(Send(this, PBM_GETPOS)); }
int CProgressCtrl::SetPos(int nPos) { return Int(Send(this, PBM_SETPOS, static_cast<WPARAM>(nPos))); }
int CProgressCtrl::OffsetPos(int nPos) { return Int(Send(this, PBM_DELTAPOS, static_cast<WPARAM>(nPos))); }
int CProgressCtrl::SetStep(int nStep) { return Int(Send(this, PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
int CProgressCtrl::StepIt() { return Int(Send(this, PBM_STEPIT)); }

CScrollBar* AfxScrollBarFromHandle(HWND hWnd) { return dynamic_cast<CScrollBar*>(CWnd::FromHandle(hWnd)); }
