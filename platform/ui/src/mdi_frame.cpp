// The MDI frame: its client of tabs, the active child, menus, accelerators and bars.
#include <algorithm>

#include <wx/control.h>
#include <wx/aui/auibook.h>
#include <wx/dnd.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

#include "core/resources.h"
#include "ids.h"
#include "mdi_windows.h"
#include "ui/app.h"
#include "ui/mdi.h"
#include "ui/menu.h"
#include "ui/recentfiles.h"
#include "window_record.h"
#include "work_area.h"

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_COMMAND_RANGE(0xE800, 0xE801, OnBarCheck)
  ON_UPDATE_COMMAND_UI_RANGE(0xE800, 0xE801, OnUpdateControlBarMenu)
  ON_COMMAND(0xE140, OnWindowNext)
END_MESSAGE_MAP()

namespace {

wxAuiNotebook* BookOf(const CWnd* client) {
  return client ? dynamic_cast<wxAuiNotebook*>(client->GetWxWindow()) : nullptr;
}

// The modifier flags of an accelerator that the keys held now give.
BYTE HeldModifiers() {
  BYTE flags = FVIRTKEY;
  if (GetKeyState(VK_SHIFT) < 0) flags |= FSHIFT;
  if (GetKeyState(VK_CONTROL) < 0) flags |= FCONTROL;
  if (GetKeyState(VK_MENU) < 0) flags |= FALT;
  return flags;
}

}  // namespace

// The client's events: a tab chosen makes its child active; a tab's close button asks the
// child to close, after the book is done with the event.
struct CMDIClientEvents {
  static void Bind(CMDIFrameWnd& frame, wxAuiNotebook& book) {
    const HWND frameHandle = frame.m_hWnd;
    book.Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [frameHandle, &book](wxAuiNotebookEvent& event) {
      event.Skip();
      auto* mdi = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(frameHandle));
      const int page = event.GetSelection();
      if (!mdi || page < 0 || static_cast<size_t>(page) >= book.GetPageCount()) return;
      if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromWxWindow(book.GetPage(static_cast<size_t>(page))))) {
        mdi->ChildActivated(child);
      }
    });
    book.Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, [&book](wxAuiNotebookEvent& event) {
      event.Veto();
      const int page = event.GetSelection();
      if (page < 0 || static_cast<size_t>(page) >= book.GetPageCount()) return;
      if (auto* child = dynamic_cast<CMDIChildWnd*>(CWnd::FromWxWindow(book.GetPage(static_cast<size_t>(page))))) {
        child->PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
      }
    });
  }
};

CMDIFrameWnd::CMDIFrameWnd() = default;
// The client's window went with the frame's; only its object is left.
CMDIFrameWnd::~CMDIFrameWnd() { delete m_pClient; }

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  vorn::ui::RegisterMDIClasses();
  m_strTitle = vorn::ui::FrameTitleOfResource(nIDResource);
  m_nIDHelp = nIDResource;
  m_pMenuDefault = std::make_unique<CMenu>();
  if (!m_pMenuDefault->LoadMenu(nIDResource)) m_pMenuDefault.reset();
  if (!Create("VornMDIFrame", m_strTitle, dwDefaultStyle & ~WS_CHILD, CRect(0, 0, 900, 700), pParentWnd, nullptr, 0,
              pContext)) {
    return FALSE;
  }
  SetWindowText(m_strTitle);
  ShowMenuBar(m_pMenuDefault.get());
  // Its default size fitted to the screen's work area, centred there.
  vorn::ui::CentreInWorkArea(dynamic_cast<wxTopLevelWindow*>(GetWxWindow()), nullptr);
  // The window list as the windows are titled when the menu opens.
  if (wxWindow* window = GetWxWindow()) {
    const HWND self = m_hWnd;
    window->Bind(wxEVT_MENU_OPEN, [self](wxMenuEvent& event) {
      event.Skip();
      if (auto* frame = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(self))) frame->ListWindows();
    });
  }
  return TRUE;
}

int CMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) { return CFrameWnd::OnCreate(lpCreateStruct); }

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
  vorn::ui::RegisterMDIClasses();
  auto client = std::make_unique<CWnd>();
  if (!client->Create("VornMDIClient", nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, 0xE900)) return FALSE;
  m_pClient = client.release();
  if (wxAuiNotebook* book = BookOf(m_pClient)) CMDIClientEvents::Bind(*this, *book);
  return TRUE;
}

void CMDIFrameWnd::OnDestroy() {
  // The menus belong to the frame and the templates, not to the toolkit's window.
  if (auto* frame = dynamic_cast<wxFrame*>(GetWxWindow())) frame->SetMenuBar(nullptr);
  m_pMenuShown = nullptr;
  m_pActiveChild = nullptr;
  CWnd::OnDestroy();
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildren() const {
  std::vector<CMDIChildWnd*> children;
  wxAuiNotebook* book = BookOf(m_pClient);
  if (!book) return children;
  for (size_t i = 0; i < book->GetPageCount(); ++i) {
    vorn::ui::WindowRecord* record = vorn::ui::FindRecord(book->GetPage(i));
    auto* child = record && !record->destroyNotified ? dynamic_cast<CMDIChildWnd*>(record->permanent) : nullptr;
    if (child) children.push_back(child);
  }
  return children;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
  if (pbMaximized) *pbMaximized = TRUE;
  return m_pActiveChild;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
  auto* child = dynamic_cast<CMDIChildWnd*>(pWndActivate);
  wxAuiNotebook* book = BookOf(m_pClient);
  if (!child || !book || !child->GetWxWindow()) return;
  const int index = book->GetPageIndex(child->GetWxWindow());
  if (index == wxNOT_FOUND) return;
  if (book->GetSelection() != index) book->SetSelection(static_cast<size_t>(index));
  ChildActivated(child);
}

void CMDIFrameWnd::MDINext() {
  const std::vector<CMDIChildWnd*> children = GetChildren();
  if (children.size() < 2) return;
  const auto at = std::find(children.begin(), children.end(), m_pActiveChild);
  const size_t index = at == children.end() ? 0 : static_cast<size_t>(at - children.begin()) + 1;
  MDIActivate(children[index % children.size()]);
}

void CMDIFrameWnd::MDIPrev() {
  const std::vector<CMDIChildWnd*> children = GetChildren();
  if (children.size() < 2) return;
  const auto at = std::find(children.begin(), children.end(), m_pActiveChild);
  const size_t index = at == children.end() ? 0 : static_cast<size_t>(at - children.begin());
  MDIActivate(children[(index + children.size() - 1) % children.size()]);
}

void CMDIFrameWnd::OnWindowNext() { MDINext(); }

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
  if (m_pActiveChild) return m_pActiveChild;
  return this;
}

void CMDIFrameWnd::ChildActivated(CMDIChildWnd* pChild) {
  CMDIChildWnd* old = m_pActiveChild;
  if (old == pChild) return;
  m_pActiveChild = pChild;
  if (old) old->OnMDIActivate(FALSE, pChild, old);
  if (pChild && m_pActiveChild == pChild) pChild->OnMDIActivate(TRUE, pChild, old);
  SetMenu(m_pActiveChild ? m_pActiveChild->m_pMenuShared : nullptr);
  OnUpdateFrameTitle(TRUE);
}

void CMDIFrameWnd::ChildGoing(CMDIChildWnd* pChild) {
  wxAuiNotebook* book = BookOf(m_pClient);
  const bool wasActive = m_pActiveChild == pChild;
  if (wasActive) {
    pChild->OnMDIActivate(FALSE, nullptr, pChild);
    m_pActiveChild = nullptr;
  }
  if (book && pChild->GetWxWindow()) {
    const int index = book->GetPageIndex(pChild->GetWxWindow());
    // The book shows another page; its change event makes that child active.
    if (index != wxNOT_FOUND) book->RemovePage(static_cast<size_t>(index));
  }
  if (!m_pActiveChild) {
    CMDIChildWnd* next = nullptr;
    if (book && book->GetSelection() != wxNOT_FOUND) {
      next = dynamic_cast<CMDIChildWnd*>(CWnd::FromWxWindow(book->GetPage(static_cast<size_t>(book->GetSelection()))));
      if (next == pChild) next = nullptr;
    }
    if (next) {
      ChildActivated(next);
    } else {
      SetMenu(nullptr);
      OnUpdateFrameTitle(TRUE);
    }
  }
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (nID >= kFirstWindowCommand && nID < kFirstWindowCommand + kMostWindowsListed && !pHandlerInfo) {
    const std::vector<CMDIChildWnd*> children = GetChildren();
    const size_t which = nID - kFirstWindowCommand;
    if (which >= children.size()) return FALSE;
    if (nCode == CN_COMMAND) MDIActivate(children[which]);
    if (nCode == CN_UPDATE_COMMAND_UI) {
      static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
      static_cast<CCmdUI*>(pExtra)->SetCheck(children[which] == m_pActiveChild ? 1 : 0);
    }
    return nCode == CN_COMMAND || nCode == CN_UPDATE_COMMAND_UI;
  }
  if (m_pActiveChild && m_pActiveChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg) {
  if (pMsg && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) && !m_accelerators.empty()) {
    const BYTE held = HeldModifiers();
    for (const ACCEL& accel : m_accelerators) {
      if (accel.key != pMsg->wParam || (accel.fVirt | FVIRTKEY) != held) continue;
      SendMessage(WM_COMMAND, MAKEWPARAM(accel.cmd, 1), 0);
      return TRUE;
    }
  }
  return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMDIFrameWnd::SetAccelerators(const ACCEL* pTable, int nCount) {
  m_accelerators.assign(pTable, pTable + std::max(0, nCount));
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  CString text = m_strTitle;
  if (bAddToTitle && m_pActiveChild) {
    if (CDocument* doc = m_pActiveChild->GetActiveDocument(); doc && !doc->GetTitle().IsEmpty()) {
      text = doc->GetTitle() + " - " + text;
    }
  }
  SetWindowText(text);
}

void CMDIFrameWnd::SetMenu(CMenu* pMenu) { ShowMenuBar(pMenu ? pMenu : m_pMenuDefault.get()); }

void CMDIFrameWnd::ShowMenuBar(CMenu* pMenu) {
  auto* frame = dynamic_cast<wxFrame*>(GetWxWindow());
  if (!frame) return;
  wxMenuBar* bar = pMenu ? pMenu->GetWxMenuBar() : nullptr;
  if (pMenu && pMenu != m_pMenuShown) {
    if (CWinApp* app = AfxGetApp(); app && app->m_pRecentFileList) app->m_pRecentFileList->UpdateMenu(pMenu);
  }
  m_pMenuShown = bar ? pMenu : nullptr;
  if (frame->GetMenuBar() != bar) frame->SetMenuBar(bar);
  ListWindows();
}

void CMDIFrameWnd::ListWindows() {
  wxMenuBar* bar = m_pMenuShown ? m_pMenuShown->GetWxMenuBar() : nullptr;
  const int index = bar ? bar->FindMenu("Window") : wxNOT_FOUND;
  if (index == wxNOT_FOUND) return;
  wxMenu* menu = bar->GetMenu(static_cast<size_t>(index));
  // The list of the last time, with the separator before it, goes first.
  const auto isListed = [](const wxMenuItem* item) {
    const int id = vorn::ui::WxToWinId(item->GetId());
    return id >= static_cast<int>(kFirstWindowCommand) && id < static_cast<int>(kFirstWindowCommand + kMostWindowsListed);
  };
  bool listed = false;
  for (size_t i = menu->GetMenuItemCount(); i-- > 0;) {
    wxMenuItem* item = menu->FindItemByPosition(i);
    if (isListed(item)) {
      menu->Destroy(item);
      listed = true;
    } else if (listed && item->IsSeparator()) {
      menu->Destroy(item);
      break;
    }
  }
  const std::vector<CMDIChildWnd*> children = GetChildren();
  if (children.empty()) return;
  menu->AppendSeparator();
  for (size_t i = 0; i < children.size() && i < kMostWindowsListed; ++i) {
    CString title;
    children[i]->GetWindowText(title);
    const int id = vorn::ui::WinToWxId(static_cast<int>(kFirstWindowCommand + i));
    // A title's own "&" ("Havlena & Odeh") is shown, not taken for the item's access key.
    const wxString shown = wxControl::EscapeMnemonics(wxString::FromUTF8(title.GetString()));
    wxMenuItem* item = menu->AppendCheckItem(id, wxString::Format("&%zu %s", i + 1, shown));
    item->Check(children[i] == m_pActiveChild);
  }
}

// ---- Dropped files

namespace {

class FileDrop : public wxFileDropTarget {
 public:
  explicit FileDrop(HWND frame) : frame_(frame) {}
  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override {
    auto* mdi = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(frame_));
    if (!mdi || names.empty()) return false;
    std::vector<CString> paths;
    for (const wxString& name : names) paths.push_back(CString(name.utf8_str().data()));
    // After the toolkit is done with the drop: opening may ask questions.
    mdi->GetWxWindow()->CallAfter([frame = frame_, paths] {
      if (auto* target = dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(frame))) target->OnDropFiles(paths);
    });
    return true;
  }

 private:
  HWND frame_;
};

}  // namespace

void CMDIFrameWnd::DragAcceptFiles(BOOL bAccept) {
  if (wxWindow* window = GetWxWindow()) window->SetDropTarget(bAccept ? new FileDrop(m_hWnd) : nullptr);
}

void CMDIFrameWnd::OnDropFiles(const std::vector<CString>& paths) {
  CWinApp* app = AfxGetApp();
  if (app && !paths.empty()) app->OpenDocumentFile(paths.front());
}

// ---- Bars

void CMDIFrameWnd::EnableDocking(DWORD) {}

void CMDIFrameWnd::DockControlBar(CControlBar*, UINT, LPCRECT) { RecalcLayout(); }

void CMDIFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
  if (!pBar || !pBar->GetSafeHwnd()) return;
  pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
  RecalcLayout();
}

CControlBar* CMDIFrameWnd::GetControlBar(UINT nID) const {
  vorn::ui::WindowRecord* record = vorn::ui::FromHwnd(m_hWnd);
  if (!record) return nullptr;
  std::vector<vorn::ui::WindowRecord*> all;
  vorn::ui::CollectDescendants(record, all);
  for (vorn::ui::WindowRecord* descendant : all) {
    auto* bar = dynamic_cast<CControlBar*>(descendant->permanent);
    if (bar && !descendant->destroyNotified && static_cast<UINT>(bar->GetDlgCtrlID()) == nID) return bar;
  }
  return nullptr;
}

void CMDIFrameWnd::RecalcLayout(BOOL) {
  if (auto* host = dynamic_cast<vorn::ui::BarHost*>(GetWxWindow())) host->LayoutBars();
  if (wxWindow* window = GetWxWindow()) window->Layout();
}

void CMDIFrameWnd::OnBarCheck(UINT nID) {
  if (CControlBar* bar = GetControlBar(nID)) ShowControlBar(bar, !(bar->GetStyle() & WS_VISIBLE), FALSE);
}

void CMDIFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
  CControlBar* bar = GetControlBar(pCmdUI->m_nID);
  if (!bar) {
    pCmdUI->ContinueRouting();
    return;
  }
  pCmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) != 0);
}
