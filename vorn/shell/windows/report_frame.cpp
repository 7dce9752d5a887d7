#include "shell/windows/report_frame.h"

#include "reports/ui/vorn_report_view.h"
#include "ui/doctemplate.h"

IMPLEMENT_DYNCREATE(CVornReportFrame, CChildFrame)

BOOL CVornReportFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
  if (!pContext || !pContext->m_pNewViewClass) return FALSE;
  if (!m_wndSplitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
  const int width = lpcs ? lpcs->cx : 0;
  const int height = lpcs ? lpcs->cy : 0;
  if (!m_wndSplitter.CreateView(0, 0, pContext->m_pNewViewClass, CSize(width / 2, height), pContext) ||
      !m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CVornReportView), CSize(0, 0), pContext)) {
    return FALSE;
  }
  m_wndSplitter.RecalcLayout();
  RecalcLayout();
  m_wndSplitter.SetActivePane(0, 0);
  return TRUE;
}
