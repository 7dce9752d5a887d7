#include "controls/typed_static.h"

IMPLEMENT_DYNAMIC(CStaticShell, CStatic)

BEGIN_MESSAGE_MAP(CStaticShell, CStatic)
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CStaticShell::~CStaticShell() { ReleaseLogic(); }

void CStaticShell::ReleaseLogic() {
  if (m_logic) m_logic->Detach();
  m_logic = nullptr;
}

void CStaticShell::PreSubclassWindow() {
  CStatic::PreSubclassWindow();
  if (m_logic) m_logic->Attach(&m_adapter, kaldor::ParentIsDialog(*this));
}

void CStaticShell::OnClose() {
  if (m_logic) m_logic->OnCloseOrDestroy();
  CStatic::OnClose();
}

void CStaticShell::OnDestroy() {
  if (m_logic) {
    m_logic->OnCloseOrDestroy();
    m_logic->Detach();
  }
  CStatic::OnDestroy();
}

HBRUSH CStaticShell::CtlColor(CDC* dc, UINT) {
  return m_colours.ApplyOverParent(*this, dc, kaldor::StaticParentColour());
}
