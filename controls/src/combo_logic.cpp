// The combo boxes' base logic: the text and selection kept across the window's life, the list
// operations and the report of a failed full check.
#include "controls/combo_logic.h"

#include "check_messages.h"

void CComboLogic::Attach(IComboWindow* window, BOOL parentIsDialog) {
  m_window = window;
  m_text.Attach(window);
  if (!window || !parentIsDialog) return;
  // The list is usually filled after the window is attached, so the remembered index is kept
  // even when the list cannot take it yet.
  if (m_nCurSel >= 0) window->SetCurSel(m_nCurSel);
  if (!m_text.Remembered().IsEmpty()) m_text.Show();
}

void CComboLogic::OnCloseOrDestroy() {
  if (!m_window) return;
  m_text.Capture();
  m_nCurSel = m_window->GetCurSel();
}

void CComboLogic::Detach() {
  m_window = nullptr;
  m_text.Detach();
}

int CComboLogic::AddString(const char* text) { return m_window ? m_window->AddItem(text) : -1; }

int CComboLogic::AddString(const char* text, void* data) {
  const int index = AddString(text);
  if (index >= 0) m_window->SetItemData(index, data);
  return index;
}

int CComboLogic::SetCurSel(int index) {
  m_nCurSel = m_window ? m_window->SetCurSel(index) : index;
  return m_nCurSel;
}

int CComboLogic::SetCurSel(void* data) {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_window->GetItemData(i) == data) return SetCurSel(i);
  }
  return -1;
}

int CComboLogic::GetCurSel(CString& text) {
  text = m_text.Refresh();
  return GetCurSel();
}

int CComboLogic::GetCurSel(void*& data) const {
  data = nullptr;
  const int index = GetCurSel();
  if (m_window && index >= 0 && index < m_window->GetCount()) data = m_window->GetItemData(index);
  return index;
}

CString CComboLogic::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? m_window->GetItemText(index) : CString();
}

void CComboLogic::GetAt(int index, void*& data) const {
  data = index >= 0 && index < GetCount() ? m_window->GetItemData(index) : nullptr;
}

BOOL CComboLogic::EntryText(int index, IDataExchange* dx, CString& text) {
  if (index < -1 || index >= GetCount()) return FALSE;
  const bool exchange = dx && dx->IsSaving() && m_window;
  if (index == -1) {
    if (exchange)
      dx->ExchangeComboText(m_window->GetDlgCtrlID(), text);
    else
      GetWindowText(text);
    return TRUE;
  }
  if (exchange) {
    CString shown;
    dx->ExchangeComboText(m_window->GetDlgCtrlID(), shown);
  }
  text = GetAt(index);
  return TRUE;
}

BOOL CComboLogic::FailCheck(const CString& message, IDataExchange* dx) {
  if (m_window) m_window->SetFocus();
  if (m_bDisplayErrMsg) kaldor::ShowCheckMessage(m_strControlName, message);
  kaldor::FailExchange(dx);
  return FALSE;
}

void ConfigureInnerEdit(const CDoubleField& combo, CDoubleField& edit) {
  edit.SetMinMaxValues(combo.GetMinValue(), combo.GetMaxValue());
  edit.SetDecimalPlaces(combo.GetDecimalPlaces());
  edit.SetRound(combo.GetRound());
  edit.SetScientificNotation(combo.GetScientificNotation());
}

void ConfigureInnerEdit(const CDateField& combo, CDateField& edit) {
  edit.SetDateSeperator(combo.GetDateSeperator());
  // A style beyond the four is none the date can read.
  const int style = combo.GetDateStyle();
  if (style >= CDate::MMsDDsYYYY && style <= CDate::MMsYY)
    edit.MakeStyleValid(static_cast<CDate::DATE_STYLE>(style), 1);
}
