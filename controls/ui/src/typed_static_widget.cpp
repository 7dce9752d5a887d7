#include "controls/typed_static.h"

IMPLEMENT_DYNAMIC(CStaticShell, CStatic)

BEGIN_MESSAGE_MAP(CStaticShell, CStatic)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CStaticShell::~CStaticShell() { ReleaseLogic(); }

void CStaticShell::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  m_logic.Attach(&m_adapter, *this);
}

void CStaticShell::OnClose() {
  m_logic.Close();
  CStatic::OnClose();
}

void CStaticShell::OnDestroy() {
  m_logic.Destroy();
  CStatic::OnDestroy();
}

HBRUSH CStaticShell::CtlColor(CDC* dc, UINT) {
  return m_colours.ApplyOverParent(*this, dc, kaldor::StaticParentColour());
}
