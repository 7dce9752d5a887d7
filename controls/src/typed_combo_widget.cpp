#include "controls/typed_combo.h"

IMPLEMENT_DYNAMIC(CComboShell, CComboBox)

BEGIN_MESSAGE_MAP(CComboShell, CComboBox)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CComboShell::~CComboShell() { ReleaseLogic(); }

void CComboShell::ReleaseLogic() {
  if (m_logic) m_logic->Detach();
  m_logic = nullptr;
  m_innerEdit = nullptr;
}

void CComboShell::PreSubclassWindow() {
  CComboBox::PreSubclassWindow();
  if (!m_logic) return;
  m_logic->Attach(&m_adapter, kaldor::ParentIsDialog(*this));
  // A drop-down list has no edit field.
  CWnd* field = GetWindow(GW_CHILD);
  if (m_innerEdit && field && !m_innerEdit->m_hWnd) {
    ConfigureInnerEdit();
    m_innerEdit->SubclassWindow(field->m_hWnd);
  }
}

void CComboShell::OnClose() {
  if (m_logic) m_logic->OnCloseOrDestroy();
  CComboBox::OnClose();
}

void CComboShell::OnDestroy() {
  if (m_logic) {
    m_logic->OnCloseOrDestroy();
    m_logic->Detach();
  }
  CComboBox::OnDestroy();
}
