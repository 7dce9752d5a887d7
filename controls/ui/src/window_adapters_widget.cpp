// The adapters between the controls' logic and the window layer.
#include "controls/window_adapters.h"

#include "ui/dialog.h"

namespace kaldor {

namespace {

CString TextOf(const CWnd& window) {
  CString text;
  window.GetWindowText(text);
  return text;
}

}  // namespace

CString CEditWindowAdapter::GetText() const { return TextOf(m_edit); }
void CEditWindowAdapter::SetText(const CString& text) { m_edit.CWnd::SetWindowText(text); }

CString CTextWindowAdapter::GetText() const { return TextOf(m_window); }
void CTextWindowAdapter::SetText(const CString& text) { m_window.CWnd::SetWindowText(text); }

CString CComboWindowAdapter::GetText() const { return TextOf(m_combo); }
void CComboWindowAdapter::SetText(const CString& text) { m_combo.CWnd::SetWindowText(text); }

CString CComboWindowAdapter::GetItemText(int index) const {
  CString text;
  m_combo.GetLBText(index, text);
  return text;
}

int CComboWindowAdapter::AddItem(const CString& text) {
  const int index = m_combo.CComboBox::AddString(text);
  return index < 0 ? -1 : index;
}

CWnd* CRadioGroupWindowAdapter::Sibling(int index) const {
  CWnd* window = &m_first;
  for (int i = 0; window && i < index; ++i) window = window->GetWindow(GW_HWNDNEXT);
  return window;
}

std::vector<RadioSibling> CRadioGroupWindowAdapter::GetSiblings() const {
  std::vector<RadioSibling> siblings;
  for (CWnd* window = &m_first; window; window = window->GetWindow(GW_HWNDNEXT)) {
    RadioSibling sibling;
    sibling.className = window->GetClassName();
    sibling.style = window->GetStyle();
    sibling.check = static_cast<int>(window->SendMessage(BM_GETCHECK));
    siblings.push_back(sibling);
  }
  return siblings;
}

void CRadioGroupWindowAdapter::SetSiblingCheck(int index, int state) {
  if (CWnd* window = Sibling(index)) window->SendMessage(BM_SETCHECK, static_cast<WPARAM>(state));
}

CString CListBoxWindowAdapter::GetText(int index) const {
  CString text;
  m_list.GetText(index, text);
  return text;
}

BOOL CListBoxWindowAdapter::SetTabStops(int count, const int* stops) {
  return m_list.CListBox::SetTabStops(count, const_cast<LPINT>(stops));
}

int CListBoxWindowAdapter::GetTextWidth(const CString& text) const {
  CDC* dc = m_list.GetDC();
  if (!dc) return 0;
  const int width = dc->GetTextExtent(text).cx;
  m_list.ReleaseDC(dc);
  return width;
}

int CListBoxWindowAdapter::GetDialogBaseUnitX() const { return LOWORD(::GetDialogBaseUnits()); }

BOOL ParentIsDialog(const CWnd& window) {
  const CWnd* parent = window.GetParent();
  return parent && parent->IsKindOf(RUNTIME_CLASS(CDialog));
}

CString LabelBefore(const CWnd& window) {
  const CWnd* label = window.GetWindow(GW_HWNDPREV);
  return label ? TextOf(*label) : CString();
}

}  // namespace kaldor
