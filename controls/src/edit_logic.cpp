// The edits' base logic: the text kept across the window's life, the keystroke check and the
// report of a failed full check.
#include "controls/edit_logic.h"

#include "check_messages.h"
#include "core/messages.h"

void CEditLogic::Attach(IEditWindow* window, BOOL parentIsDialog) {
  m_window = window;
  m_text.Attach(window);
  if (window && parentIsDialog) m_text.Show();
}

void CEditLogic::Detach() {
  m_window = nullptr;
  m_text.Detach();
}

BOOL CEditLogic::DynamicValidate(const CString&) { return Validate(); }

BOOL CEditLogic::IsCheckedAfter(EditEvent event, const CString& before, const CString& after) const {
  if (after.IsEmpty()) return FALSE;
  if (event == EditEvent::Character) return m_bDynamicErrChecking != 0;
  return after != before;
}

BOOL CEditLogic::AcceptsTypedText(const CString& text) {
  // Partial entries are judged quietly whatever the switch says.
  struct Restore {
    int& flag;
    int saved;
    ~Restore() { flag = saved; }
  } restore{m_bDisplayErrMsg, m_bDisplayErrMsg};
  m_bDisplayErrMsg = 0;
  return DynamicValidate(text);
}

KeystrokeResult CEditLogic::Press(const EditSnapshot& current, const Keystroke& key) {
  KeystrokeResult result;
  result.shown = ApplyKeystroke(current, key);
  result.checked = IsCheckedAfter(key.event, current.text, result.shown.text);
  if (result.checked && !AcceptsTypedText(result.shown.text)) {
    result.accepted = FALSE;
    result.shown = current;
  }
  return result;
}

BOOL CEditLogic::AfterEdit(EditEvent event, const EditSnapshot& before) {
  if (!m_window) return TRUE;
  const CString after = m_window->GetText();
  if (!IsCheckedAfter(event, before.text, after) || AcceptsTypedText(after)) return TRUE;
  MessageBeep(MB_ICONEXCLAMATION);
  SetWindowText(before.text);
  m_window->SetSel(before.start, before.end);
  return FALSE;
}

CString CEditLogic::EntryText(IDataExchange* dx) {
  CString text;
  if (dx && dx->IsSaving() && m_window)
    dx->ExchangeEditText(m_window->GetDlgCtrlID(), text);
  else
    m_text.Get(text);
  return text;
}

BOOL CEditLogic::FailCheck(const CString& message, IDataExchange* dx) {
  if (m_bDisplayErrMsg) {
    if (m_window) {
      m_window->SetFocus();
      m_window->SetSel(0, -1);
    }
    kaldor::ShowCheckMessage(m_strControlName, message);
  }
  kaldor::FailExchange(dx);
  return FALSE;
}
