#include "ui/statusbar.h"

#include <wx/frame.h>
#include <wx/statusbr.h>

#include "core/resources.h"
#include "ids.h"
#include "text_convert.h"
#include "ui/docview.h"
#include "window_record.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
  ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {

wxStatusBar* BarOf(const CWnd& wnd) { return dynamic_cast<wxStatusBar*>(wnd.GetWxWindow()); }

// The key whose state a key indicator shows, or 0.
UINT KeyOfIndicator(UINT id) {
  switch (id) {
    case ID_INDICATOR_CAPS:
      return 0x14;  // VK_CAPITAL
    case ID_INDICATOR_NUM:
      return 0x90;  // VK_NUMLOCK
    case ID_INDICATOR_SCRL:
      return 0x91;  // VK_SCROLL
    default:
      return 0;
  }
}

}  // namespace

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  wxWindow* parent = pParentWnd ? pParentWnd->GetWxWindow() : nullptr;
  if (m_hWnd || !parent) return FALSE;
  auto* bar = new wxStatusBar(parent, vorn::ui::WinToWxId(static_cast<int>(nID)), wxSTB_DEFAULT_STYLE);
  if (auto* frame = dynamic_cast<wxFrame*>(parent)) frame->SetStatusBar(bar);
  if (!(dwStyle & WS_VISIBLE)) bar->Hide();
  AttachCreated(vorn::ui::RecordOf(bar)->Handle());
  m_panes.assign(1, Pane{});
  m_panes[0].style = SBPS_STRETCH | SBPS_NOBORDERS;
  ApplyPanes();
  return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  std::vector<Pane> panes;
  wxStatusBar* bar = BarOf(*this);
  for (int i = 0; i < nIDCount && lpIDArray; ++i) {
    Pane pane;
    pane.id = lpIDArray[i];
    if (pane.id == ID_SEPARATOR) {
      pane.style = i == 0 ? SBPS_STRETCH | SBPS_NOBORDERS : SBPS_NORMAL;
    } else {
      if (!LoadResourceString(pane.id, pane.text)) return FALSE;
      pane.width = bar ? bar->GetTextExtent(vorn::ui::ToWx(pane.text)).x + 8 : pane.text.GetLength() * 8;
      // Key indicators show their text only while the key is on.
      if (KeyOfIndicator(pane.id)) pane.style |= SBPS_DISABLED;
    }
    panes.push_back(pane);
  }
  if (panes.empty()) return FALSE;
  m_panes = std::move(panes);
  ApplyPanes();
  return TRUE;
}

void CStatusBar::ApplyPanes() {
  wxStatusBar* bar = BarOf(*this);
  if (!bar) return;
  std::vector<int> widths;
  std::vector<int> styles;
  for (const Pane& pane : m_panes) {
    widths.push_back((pane.style & SBPS_STRETCH) ? -1 : pane.width);
    styles.push_back((pane.style & SBPS_NOBORDERS) ? wxSB_FLAT : (pane.style & SBPS_POPOUT) ? wxSB_RAISED : wxSB_NORMAL);
  }
  bar->SetFieldsCount(static_cast<int>(widths.size()), widths.data());
  bar->SetStatusStyles(static_cast<int>(styles.size()), styles.data());
  for (size_t i = 0; i < m_panes.size(); ++i) {
    const bool hidden = (m_panes[i].style & SBPS_DISABLED) != 0;
    bar->SetStatusText(hidden ? wxString() : vorn::ui::ToWx(m_panes[i].text), static_cast<int>(i));
  }
}

UINT CStatusBar::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].id : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_panes[static_cast<size_t>(i)].id == nIDFind) return i;
  }
  return -1;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  const Pane& pane = m_panes[static_cast<size_t>(nIndex)];
  nID = pane.id;
  nStyle = pane.style;
  cxWidth = pane.width;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  Pane& pane = m_panes[static_cast<size_t>(nIndex)];
  pane.id = nID;
  pane.style = nStyle;
  pane.width = cxWidth;
  ApplyPanes();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].style : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  m_panes[static_cast<size_t>(nIndex)].style = nStyle;
  ApplyPanes();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL) {
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  Pane& pane = m_panes[static_cast<size_t>(nIndex)];
  pane.text = lpszNewText ? lpszNewText : "";
  if (wxStatusBar* bar = BarOf(*this); bar && !(pane.style & SBPS_DISABLED)) {
    bar->SetStatusText(vorn::ui::ToWx(pane.text), nIndex);
  }
  return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].text : CString();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {
  bool changed = false;
  for (Pane& pane : m_panes) {
    const UINT key = KeyOfIndicator(pane.id);
    if (!key) continue;
    const bool on = GetKeyState(static_cast<int>(key)) != 0;
    const UINT style = on ? pane.style & ~SBPS_DISABLED : pane.style | SBPS_DISABLED;
    changed = changed || style != pane.style;
    pane.style = style;
  }
  if (changed) ApplyPanes();
}

LRESULT CStatusBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  OnUpdateCmdUI(nullptr, static_cast<BOOL>(wParam));
  return 0;
}
