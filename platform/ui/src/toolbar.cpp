#include "ui/toolbar.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/toolbar.h>

#include "ids.h"
#include "mdi_windows.h"
#include "ui/docview.h"
#include "window_record.h"
#include "xrc_templates.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

const wxToolBarToolBase* ToolAt(const wxToolBar* bar, int index) {
  return bar && index >= 0 && static_cast<size_t>(index) < bar->GetToolsCount() ? bar->GetToolByPos(index) : nullptr;
}

// What an update handler sets on a tool-bar button.
class CToolCmdUI : public CCmdUI {
 public:
  CToolCmdUI(wxToolBar& bar, int id) : bar_(bar), id_(id) {}
  void Enable(BOOL bOn) override {
    bar_.EnableTool(id_, bOn != FALSE);
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int nCheck) override {
    const wxToolBarToolBase* tool = bar_.FindById(id_);
    if (tool && tool->CanBeToggled()) bar_.ToggleTool(id_, nCheck != 0);
  }
  void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
  void SetText(LPCTSTR) override {}

 private:
  wxToolBar& bar_;
  int id_;
};

}  // namespace

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID) {
  wxWindow* parent = pParentWnd ? pParentWnd->GetWxWindow() : nullptr;
  if (m_hWnd || !parent) return FALSE;
  // A frame with a row of bars keeps its bars there, side by side.
  auto* host = dynamic_cast<vorn::ui::BarHost*>(parent);
  if (host) parent = host->BarParent();
  auto* bar = new wxToolBar(parent, vorn::ui::WinToWxId(static_cast<int>(nID)), wxDefaultPosition, wxDefaultSize,
                            wxTB_FLAT | wxTB_HORIZONTAL);
  // The bar asks its frame for button updates when idle.
  bar->SetExtraStyle(bar->GetExtraStyle() | wxWS_EX_PROCESS_UI_UPDATES);
  if (auto* frame = dynamic_cast<wxFrame*>(parent)) frame->SetToolBar(bar);
  if (!(dwStyle & WS_VISIBLE)) bar->Hide();
  if (host) host->AddBar(bar);
  AttachCreated(vorn::ui::RecordOf(bar)->Handle());
  return TRUE;
}

CSize CControlBar::CalcFixedLayout(BOOL, BOOL) {
  CRect rect;
  GetWindowRect(&rect);
  return rect.Size();
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
  wxToolBar* bar = GetToolBarCtrl();
  if (!bar) return CControlBar::CalcFixedLayout(bStretch, bHorz);
  const wxSize best = bar->GetBestSize();
  return CSize(best.x, best.y);
}

wxToolBar* CToolBar::GetToolBarCtrl() const { return dynamic_cast<wxToolBar*>(GetWxWindow()); }

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
  wxToolBar* bar = GetToolBarCtrl();
  if (!bar) return FALSE;
  CString error;
  wxToolBar* loaded = vorn::ui::LoadToolBarTemplate(nIDResource, bar->GetParent(), error);
  if (!loaded) {
    vorn::ui::TraceUi(error);
    return FALSE;
  }
  bar->ClearTools();
  for (size_t i = 0; i < loaded->GetToolsCount(); ++i) {
    const wxToolBarToolBase* tool = loaded->GetToolByPos(static_cast<int>(i));
    if (tool->IsSeparator()) {
      bar->AddSeparator();
    } else {
      bar->AddTool(tool->GetId(), tool->GetLabel(), tool->GetNormalBitmapBundle(), tool->GetDisabledBitmapBundle(),
                   tool->GetKind(), tool->GetShortHelp(), tool->GetLongHelp());
    }
  }
  // The template's bar only lent its buttons; it may have become the frame's bar.
  if (auto* frame = dynamic_cast<wxFrame*>(bar->GetParent()); frame && frame->GetToolBar() == loaded) {
    frame->SetToolBar(bar);
  }
  loaded->Destroy();
  bar->Realize();
  if (auto* host = dynamic_cast<vorn::ui::BarHost*>(wxGetTopLevelParent(bar))) host->LayoutBars();
  return TRUE;
}

int CToolBar::GetCount() const {
  const wxToolBar* bar = GetToolBarCtrl();
  return bar ? static_cast<int>(bar->GetToolsCount()) : 0;
}

UINT CToolBar::GetItemID(int nIndex) const {
  const wxToolBarToolBase* tool = ToolAt(GetToolBarCtrl(), nIndex);
  if (!tool || tool->IsSeparator()) return 0;
  return static_cast<UINT>(vorn::ui::WxToWinId(tool->GetId()));
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
  const wxToolBar* bar = GetToolBarCtrl();
  return bar ? bar->GetToolPos(vorn::ui::WinToWxId(static_cast<int>(nIDFind))) : -1;
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
  const wxToolBar* bar = GetToolBarCtrl();
  const wxToolBarToolBase* tool = ToolAt(bar, nIndex);
  if (!tool) return 0;
  if (tool->IsSeparator()) return TBBS_SEPARATOR;
  UINT style = tool->CanBeToggled() ? TBBS_CHECKBOX : TBBS_BUTTON;
  if (tool->IsToggled()) style |= TBBS_CHECKED;
  if (!bar->GetToolEnabled(tool->GetId())) style |= TBBS_DISABLED;
  return style;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
  wxToolBar* bar = GetToolBarCtrl();
  const wxToolBarToolBase* tool = ToolAt(bar, nIndex);
  if (!tool || tool->IsSeparator()) return;
  bar->EnableTool(tool->GetId(), !(nStyle & TBBS_DISABLED));
  if (tool->CanBeToggled()) bar->ToggleTool(tool->GetId(), (nStyle & TBBS_CHECKED) != 0);
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  wxToolBar* bar = GetToolBarCtrl();
  if (!bar || !pTarget) return;
  for (int i = 0; i < GetCount(); ++i) {
    const UINT id = GetItemID(i);
    if (id == 0) continue;
    CToolCmdUI state(*bar, vorn::ui::WinToWxId(static_cast<int>(id)));
    state.m_nID = id;
    state.m_nIndex = static_cast<UINT>(i);
    state.m_pOther = this;
    state.DoUpdate(pTarget, bDisableIfNoHndler);
  }
}
