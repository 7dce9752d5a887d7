#include "ui/dialogbar.h"

#include <wx/window.h>

#include "ids.h"
#include "mdi_windows.h"
#include "window_record.h"
#include "xrc_templates.h"

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
  wxWindow* parent = pParentWnd ? pParentWnd->GetWxWindow() : nullptr;
  if (m_hWnd || !parent) return FALSE;
  auto* host = dynamic_cast<vorn::ui::BarHost*>(parent);
  if (host) parent = host->BarParent();
  CString caption, error;
  wxWindow* bar = vorn::ui::LoadPageTemplate(nIDTemplate, parent, caption, error);
  if (!bar) {
    vorn::ui::TraceUi(error);
    return FALSE;
  }
  bar->SetId(vorn::ui::WinToWxId(static_cast<int>(nID)));
  if (!(nStyle & WS_VISIBLE)) bar->Hide();
  m_pFrame = pParentWnd;
  if (host) host->AddBar(bar);
  AttachCreated(vorn::ui::RecordOf(bar)->Handle());
  return TRUE;
}

BOOL CDialogBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CControlBar::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pFrame && m_pFrame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
