// Sending and posting messages, message boxes, timers and the window's scroll bars.
#include <wx/app.h>
#include <wx/timer.h>

#include <chrono>

#include "message_context.h"
#include "message_owner.h"
#include "standard_proc.h"
#include "ui/wnd.h"
#include "window_record.h"

using vorn::ui::FromHwnd;
using vorn::ui::WindowRecord;

namespace vorn::ui {
namespace {

HWND g_messageOwner = nullptr;

DWORD TickCount() {
  using namespace std::chrono;
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Delivers WM_TIMER to the window's object (or its timer function) each time it runs out.
class MessageTimer : public wxTimer {
 public:
  MessageTimer(HWND hWnd, UINT_PTR id, CWnd::TIMERPROC proc) : hWnd_(hWnd), id_(id), proc_(proc) {}
  void Notify() override {
    if (!FromHwnd(hWnd_)) return;
    if (proc_) proc_(hWnd_, WM_TIMER, id_, TickCount());
    else ::SendMessage(hWnd_, WM_TIMER, id_, 0);
  }

 private:
  HWND hWnd_;
  UINT_PTR id_;
  CWnd::TIMERPROC proc_;
};

int Orientation(int nBar) { return nBar == SB_VERT ? wxVERTICAL : wxHORIZONTAL; }

}  // namespace

HWND MessageOwner() { return g_messageOwner; }
CMessageOwnerScope::CMessageOwnerScope(HWND owner) : previous_(g_messageOwner) { g_messageOwner = owner; }
CMessageOwnerScope::~CMessageOwnerScope() { g_messageOwner = previous_; }

}  // namespace vorn::ui

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = FromHwnd(hWnd);
  if (!record) return 0;
  if (record->permanent) return vorn::ui::Deliver(record->permanent, message, wParam, lParam);
  return vorn::ui::StandardProc(record, message, wParam, lParam);
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* record = FromHwnd(hWnd);
  if (!record || !wxTheApp) return FALSE;
  // Queued on the window: it is dropped if the window goes first.
  record->wx->CallAfter([hWnd, message, wParam, lParam] {
    if (FromHwnd(hWnd)) ::SendMessage(hWnd, message, wParam, lParam);
  });
  return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return vorn::ui::Deliver(this, message, wParam, lParam);
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return;
  for (WindowRecord* child : vorn::ui::WinChildren(record)) {
    const HWND hWnd = child->Handle();
    if (CWnd* permanent = child->permanent) {
      permanent->SendMessage(message, wParam, lParam);
    } else if (!bOnlyPerm) {
      ::SendMessage(hWnd, message, wParam, lParam);
    }
    if (bDeep) {
      if (CWnd* wnd = CWnd::FromHandle(hWnd)) wnd->SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
    }
  }
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
  return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType) {
  vorn::ui::CMessageOwnerScope owner(hWnd);
  return MessageBox(lpText, lpCaption, uType);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record || !wxTheApp) return 0;
  KillTimer(nIDEvent);
  auto timer = std::make_unique<vorn::ui::MessageTimer>(m_hWnd, nIDEvent, lpfnTimer);
  timer->Start(nElapse > 0 ? static_cast<int>(nElapse) : 1);
  record->timers[nIDEvent] = std::move(timer);
  return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
  WindowRecord* record = FromHwnd(m_hWnd);
  if (!record) return FALSE;
  const auto found = record->timers.find(nIDEvent);
  if (found == record->timers.end()) return FALSE;
  found->second->Stop();
  // The timer may be the one whose notification is running: it goes once that is over.
  wxTimer* timer = found->second.release();
  record->timers.erase(found);
  wxTheApp->CallAfter([timer] { delete timer; });
  return TRUE;
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) {
  wxWindow* w = GetWxWindow();
  if (!w) return 0;
  const int previous = w->GetScrollPos(vorn::ui::Orientation(nBar));
  w->SetScrollPos(vorn::ui::Orientation(nBar), nPos, bRedraw != FALSE);
  return previous;
}

int CWnd::GetScrollPos(int nBar) const {
  wxWindow* w = GetWxWindow();
  return w ? w->GetScrollPos(vorn::ui::Orientation(nBar)) : 0;
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
  wxWindow* w = GetWxWindow();
  if (!w) return;
  const int orientation = vorn::ui::Orientation(nBar);
  const int range = nMaxPos >= nMinPos ? nMaxPos - nMinPos + 1 : 0;
  w->SetScrollbar(orientation, w->GetScrollPos(orientation), 1, range, bRedraw != FALSE);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const {
  wxWindow* w = GetWxWindow();
  if (lpMinPos) *lpMinPos = 0;
  if (lpMaxPos) *lpMaxPos = w ? w->GetScrollRange(vorn::ui::Orientation(nBar)) - 1 : 0;
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) {
  wxWindow* w = GetWxWindow();
  if (!w) return;
  if (!bShow) {
    if (nBar == SB_HORZ || nBar == 3) w->SetScrollbar(wxHORIZONTAL, 0, 0, 0);
    if (nBar == SB_VERT || nBar == 3) w->SetScrollbar(wxVERTICAL, 0, 0, 0);
  }
}
