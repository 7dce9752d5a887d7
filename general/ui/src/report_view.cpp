// The report window: construction, its commands and messages, the control inside it, its lines.
#include "general/report_view.h"

#include "general/report_page_setup.h"
#include "general/report_view_settings.h"
#include "report_loads.h"
#include "report_view_ui.h"
#include "rtf_report_ctrl.h"
#include "ui/app.h"
#include "ui/find_dialog.h"

IMPLEMENT_DYNCREATE(CReportView, CView)

namespace {

const UINT WM_FINDREPLACE = RegisterWindowMessage(FINDMSGSTRING);

// The control's lines are read with at most this many characters.
constexpr int kLongestLine = 500;
// The tool bar's template.
constexpr UINT kToolBarId = 333;

}  // namespace

BEGIN_MESSAGE_MAP(CReportView, CView)
  ON_COMMAND(kCmdSaveAs, OnFileSaveAs)
  ON_UPDATE_COMMAND_UI(kCmdPrintPreview, OnUpdatePrintPreview)
  ON_UPDATE_COMMAND_UI(kCmdPrintSetup, OnUpdateFilePrintSetup)
  ON_COMMAND(kCmdClose, OnCloseView)
  ON_COMMAND(kCmdCopy, OnCopy)
  ON_COMMAND(kCmdCopyWithTabs, OnEditCopywithtabs)
  ON_UPDATE_COMMAND_UI(kCmdCopy, OnUpdateCopy)
  ON_UPDATE_COMMAND_UI(kCmdCopyWithTabs, OnUpdateCopy)
  ON_COMMAND(kCmdFind, OnEditFind)
  ON_COMMAND(kCmdFont, OnFileFont)
  ON_COMMAND(kCmdPageSetup, OnFilePageSetup)
  ON_COMMAND(kCmdPrint, OnFilePrint)
  ON_COMMAND(kCmdPrintDirect, OnFilePrintDirect)
  ON_REGISTERED_MESSAGE(WM_FINDREPLACE, OnFindReplace)
  ON_WM_SIZE()
  ON_WM_SETFOCUS()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CReportView::CReportView()
    : m_strReportFileName(ReportFileNameFromProfile()),
      m_strSaveAsFolder(SaveAsFolderFromProfile()),
      m_sizePaper(kLetterPaper),
      m_rcMargins(kDefaultMarginTwips, kDefaultMarginTwips, kDefaultMarginTwips, kDefaultMarginTwips) {
  InitLogFont();
}

CReportView::~CReportView() {
  *m_alive = false;
  CReportLoads::Instance().Forget(this);
  delete m_pReportCtrl;
}

void CReportView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  BeginWaitCursor();
  // The tool bar goes across the top of the report's own frame, so it shows with the report.
  if (CFrameWnd* frame = ploska::ParentFrameOf(this)) {
    CResourceModuleScope scope(ploska::Resources());
    if (!m_wndToolBar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(kToolBarId)) {
      EndWaitCursor();
      return;
    }
    frame->SetWindowText("Report View");
    frame->RecalcLayout();
  }
  CRect client;
  GetClientRect(&client);
  // The paper and margins this kind of report was last set up with.
  ReportPageSetupFromProfile(GetRuntimeClass()->m_lpszClassName, m_sizePaper, m_rcMargins);
  m_pReportCtrl = new CRTFReportCtrl(this);
  m_pReportCtrl->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_READONLY | ES_AUTOHSCROLL |
                            ES_AUTOVSCROLL | ES_MULTILINE,
                        client, this, kReportControlId);
  OnPrinterChanged(AfxGetPrinterPage(), false);
  SetReportFont(nullptr, FALSE);
  m_bInitialized = TRUE;
  if (!m_strReportFileName.IsEmpty()) DoOpen();
  EndWaitCursor();
}

void CReportView::OnDraw(CDC*) {}

void CReportView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  if (m_pReportCtrl && m_pReportCtrl->GetSafeHwnd()) m_pReportCtrl->MoveWindow(0, 0, cx, cy);
}

void CReportView::OnSetFocus(CWnd*) {
  if (m_pReportCtrl && m_pReportCtrl->GetSafeHwnd()) m_pReportCtrl->SetFocus();
}

void CReportView::OnDestroy() {
  // The find dialog tells nobody once its owner is gone; it goes with it.
  if (m_pFindDialog) m_pFindDialog->DestroyWindow();
  m_pFindDialog = nullptr;
  CView::OnDestroy();
}

void CReportView::PostNcDestroy() { delete this; }

void CReportView::OnUpdatePrintPreview(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CReportView::OnUpdateFilePrintSetup(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CReportView::OnCloseView() { CloseReportView(); }

void CReportView::OnUpdateCopy(CCmdUI* pCmdUI) {
  long start = 0, end = 0;
  if (m_pReportCtrl && m_pReportCtrl->GetSafeHwnd()) m_pReportCtrl->GetSel(start, end);
  pCmdUI->Enable(start != end);
}

void CReportView::CloseReportView() {
  if (m_pReportCtrl && m_pReportCtrl->GetSafeHwnd()) m_pReportCtrl->DestroyWindow();
  if (CFrameWnd* frame = ploska::ParentFrameOf(this)) frame->DestroyWindow();
}

BOOL CReportView::IsLoaded() const {
  return m_pReportCtrl && m_pReportCtrl->GetSafeHwnd() && m_pReportCtrl->GetTextLength() > 0;
}

int CReportView::GetTotalLines() const { return m_pReportCtrl ? m_pReportCtrl->GetLineCount() : 0; }

CRichEditCtrl* CReportView::GetRichEditCtrl() const { return m_pReportCtrl; }

const CString& CReportView::GetFirstLine() {
  m_nCurrentLine = 0;
  m_nOpStatus = kStatusDone;
  m_strLineBuffer.Empty();
  if (!m_pReportCtrl || !m_pReportCtrl->GetSafeHwnd()) return m_strLineBuffer;
  char text[kLongestLine];
  m_strLineBuffer = CString(text, m_pReportCtrl->GetLine(0, text, kLongestLine));
  m_nListPosition = m_pReportCtrl->LineIndex(0);
  return m_strLineBuffer;
}

const CString& CReportView::GetNextLine() {
  m_nOpStatus = kStatusDone;
  m_strLineBuffer.Empty();
  if (!m_pReportCtrl || m_nCurrentLine + 1 >= m_pReportCtrl->GetLineCount()) {
    m_nOpStatus = kStatusNoMoreLines;
    return m_strLineBuffer;
  }
  ++m_nCurrentLine;
  char text[kLongestLine];
  m_strLineBuffer = CString(text, m_pReportCtrl->GetLine(m_nCurrentLine, text, kLongestLine));
  m_nListPosition = m_pReportCtrl->LineIndex(m_nCurrentLine);
  return m_strLineBuffer;
}

void CReportView::SetStatusText(const CString& text) {
  if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd())) frame->SetMessageText(text);
}
