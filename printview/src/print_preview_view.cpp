// The print commands of a printable view, and the window that previews its pages.
#include "printview/print_preview_view.h"

#include <algorithm>
#include <iterator>

#include "ui/app.h"
#include "ui/cmdtarget.h"
#include "ui/print.h"
#include "ui/wndclass.h"

namespace {

CPrintPreviewFrame* g_current = nullptr;

constexpr int kBarHeight = 34;
constexpr int kButtonWidth = 92;
constexpr int kButtonGap = 6;
constexpr UINT kPreviewPane = 1;

struct CButtonSpec {
  UINT id;
  const char* text;
};
constexpr CButtonSpec kButtons[] = {{ID_PREVIEW_PRINT, "Print..."},
                                    {ID_PREVIEW_OPTIONS, "Options..."},
                                    {ID_PREVIEW_PREV, "Prev Page"},
                                    {ID_PREVIEW_NEXT, "Next Page"},
                                    {ID_PREVIEW_CLOSE, "Close"}};

}  // namespace

// ---- The preview window

IMPLEMENT_DYNAMIC(CPrintPreviewFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CPrintPreviewFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_COMMAND(ID_PREVIEW_PRINT, OnPreviewPrint)
  ON_COMMAND(ID_PREVIEW_OPTIONS, OnPreviewOptions)
  ON_COMMAND(ID_PREVIEW_CLOSE, OnPreviewClose)
END_MESSAGE_MAP()

CPrintPreviewFrame* CPrintPreviewFrame::Current() { return g_current; }

CPrintPreviewFrame* CPrintPreviewFrame::Open(CPrintView* view) {
  if (!view) return nullptr;
  if (g_current) g_current->DestroyWindow();
  auto* frame = new CPrintPreviewFrame;
  frame->m_pPrintView = view;
  CString title = "Print Preview";
  if (const CString name = view->GetTitle(); !name.IsEmpty()) title += " - " + name;
  CWnd* owner = AfxGetMainWnd();
  if (!frame->Create(nullptr, title, WS_OVERLAPPEDWINDOW, CRect(60, 40, 700, 860), owner)) {
    delete frame;
    return nullptr;
  }
  if (!frame->m_preview.StartPreview(view)) {
    frame->DestroyWindow();
    return nullptr;
  }
  g_current = frame;
  frame->UpdatePageButtons();
  frame->ShowWindow(SW_SHOW);
  frame->Layout();
  return frame;
}

CPrintPreviewFrame::~CPrintPreviewFrame() {
  if (g_current == this) g_current = nullptr;
}

int CPrintPreviewFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    const CRect place(kButtonGap + static_cast<int>(i) * (kButtonWidth + kButtonGap), 4,
                      kButtonGap + static_cast<int>(i) * (kButtonWidth + kButtonGap) + kButtonWidth, kBarHeight - 4);
    if (!m_buttons[i].Create(kButtons[i].text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, place, this, kButtons[i].id))
      return -1;
  }
  CRect client;
  GetClientRect(&client);
  client.top = kBarHeight;
  if (!m_preview.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD | WS_VISIBLE, client, this, kPreviewPane)) return -1;
  // The page commands go to the preview first.
  SetActiveView(&m_preview, FALSE);
  return 0;
}

void CPrintPreviewFrame::Layout() {
  if (!m_preview.GetSafeHwnd()) return;
  CRect client;
  GetClientRect(&client);
  client.top = std::min(client.top + kBarHeight, client.bottom);
  m_preview.MoveWindow(&client);
  m_preview.Invalidate(TRUE);
}

void CPrintPreviewFrame::OnSize(UINT nType, int cx, int cy) {
  CFrameWnd::OnSize(nType, cx, cy);
  Layout();
}

void CPrintPreviewFrame::OnDestroy() {
  // The print view's preview job ends with the window, its views laid out for the screen again.
  m_preview.EndPreview();
  SetActiveView(nullptr, FALSE);
  if (g_current == this) g_current = nullptr;
  CFrameWnd::OnDestroy();
}

int CPrintPreviewFrame::RunOptions() {
  if (!CPrintView::IsAlive(m_pPrintView)) return 2;
  m_preview.EndPreview();
  const int answer = m_pPrintView->OnPrintPreviewOptions(1);
  m_preview.StartPreview(m_pPrintView);
  UpdatePageButtons();
  return answer;
}

BOOL CPrintPreviewFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const BOOL handled = CFrameWnd::OnCommand(wParam, lParam);
  // The page shown changed: the buttons say where there is another. (Other commands may have
  // closed the window.)
  if (id == ID_PREVIEW_PREV || id == ID_PREVIEW_NEXT) UpdatePageButtons();
  return handled;
}

void CPrintPreviewFrame::UpdatePageButtons() {
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    if (kButtons[i].id != ID_PREVIEW_PREV && kButtons[i].id != ID_PREVIEW_NEXT) continue;
    CCmdUI state;
    state.m_nID = kButtons[i].id;
    state.m_pOther = &m_buttons[i];
    state.DoUpdate(this, TRUE);
  }
}

BOOL CPrintPreviewFrame::PrintAndClose() {
  CPrintView* view = CPrintView::IsAlive(m_pPrintView) ? m_pPrintView : nullptr;
  m_preview.EndPreview();
  DestroyWindow();
  return view ? AfxPrintView(view, FALSE) : FALSE;
}

void CPrintPreviewFrame::OnPreviewPrint() { PrintAndClose(); }
void CPrintPreviewFrame::OnPreviewOptions() { RunOptions(); }
void CPrintPreviewFrame::OnPreviewClose() { DestroyWindow(); }

// ---- The printable view's commands

IMPLEMENT_DYNAMIC(CPrintPreviewViewEx, CPrintView)

BEGIN_MESSAGE_MAP(CPrintPreviewViewEx, CPrintView)
  ON_COMMAND(ID_FILE_PRINT, OnFilePrintCommand)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateFilePrint)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateFilePrint)
END_MESSAGE_MAP()

void CPrintPreviewViewEx::OnFilePrintPreview() { CPrintPreviewFrame::Open(this); }

void CPrintPreviewViewEx::OnUpdateFilePrint(CCmdUI* pCmdUI) {
  pCmdUI->Enable(GetSafeHwnd() && IsWindowVisible());
}
