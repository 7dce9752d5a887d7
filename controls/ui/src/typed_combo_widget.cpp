#include "controls/typed_combo.h"

IMPLEMENT_DYNAMIC(CComboShell, CComboBox)

BEGIN_MESSAGE_MAP(CComboShell, CComboBox)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CComboShell::~CComboShell() { ReleaseLogic(); }

void CComboShell::PreSubclassWindow() {
  CComboBox::PreSubclassWindow();
  if (!m_logic.get()) return;
  m_logic.Attach(&m_adapter, *this);
  // A drop-down list has no edit field.
  CWnd* field = GetWindow(GW_CHILD);
  if (m_innerEdit && field && !m_innerEdit->m_hWnd) {
    ConfigureInnerEdit();
    m_innerEdit->SubclassWindow(field->m_hWnd);
  }
}

void CComboShell::OnClose() {
  m_logic.Close();
  CComboBox::OnClose();
}

void CComboShell::OnDestroy() {
  m_logic.Destroy();
  CComboBox::OnDestroy();
}

HBRUSH CComboShell::CtlColor(CDC* dc, UINT ctlColor) {
  if (ctlColor != CTLCOLOR_EDIT) return nullptr;
  if (m_innerEdit) {
    m_innerEdit->SetTextColor(m_colours.TextColour());
    m_innerEdit->SetBkColor(m_colours.BackgroundColour());
  }
  return m_colours.Apply(dc);
}
