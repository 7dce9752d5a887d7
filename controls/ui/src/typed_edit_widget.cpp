#include "controls/typed_edit.h"

IMPLEMENT_DYNAMIC(CEditShell, CEdit)

BEGIN_MESSAGE_MAP(CEditShell, CEdit)
  ON_WM_CHAR()
  ON_WM_KEYDOWN()
  ON_MESSAGE(WM_PASTE, OnPaste)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CEditShell::~CEditShell() { ReleaseLogic(); }

void CEditShell::PreSubclassWindow() {
  CEdit::PreSubclassWindow();
  m_logic.Attach(&m_adapter, *this);
}

EditSnapshot CEditShell::Snapshot() const {
  EditSnapshot snapshot;
  CWnd::GetWindowText(snapshot.text);
  GetSel(snapshot.start, snapshot.end);
  return snapshot;
}

LRESULT CEditShell::CheckedDefault(EditEvent event) {
  const EditSnapshot before = Snapshot();
  SetRedraw(FALSE);
  const LRESULT result = Default();
  if (m_logic.get()) m_logic.get()->AfterEdit(event, before);
  SetRedraw(TRUE);
  Invalidate();
  return result;
}

void CEditShell::OnChar(UINT, UINT, UINT) { CheckedDefault(EditEvent::Character); }
void CEditShell::OnKeyDown(UINT, UINT, UINT) { CheckedDefault(EditEvent::EditingKey); }

LRESULT CEditShell::OnPaste(WPARAM, LPARAM) {
  CheckedDefault(EditEvent::Paste);
  return 1;
}

void CEditShell::OnClose() {
  m_logic.Close();
  CEdit::OnClose();
}

void CEditShell::OnDestroy() {
  m_logic.Destroy();
  CEdit::OnDestroy();
}

// A disabled field (asked as a static text) keeps the look the dialog gives its statics.
HBRUSH CEditShell::CtlColor(CDC* dc, UINT ctlColor) { return ctlColor == CTLCOLOR_STATIC ? nullptr : m_colours.Apply(dc); }
