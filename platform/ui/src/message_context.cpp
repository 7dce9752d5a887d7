#include "message_context.h"

#include <exception>
#include <vector>

#include "core/exceptions.h"
#include "core/messages.h"

namespace vorn::ui {
namespace {

std::vector<CurrentMessage>& Stack() {
  static std::vector<CurrentMessage> stack;
  return stack;
}

HWND g_lockout = nullptr;

CurrentMessage* Find(HWND hWnd, UINT message) {
  auto& stack = Stack();
  if (stack.empty()) return nullptr;
  CurrentMessage& top = stack.back();
  return top.hWnd == hWnd && top.message == message ? &top : nullptr;
}

}  // namespace

CurrentMessage* Current() { return Stack().empty() ? nullptr : &Stack().back(); }

LRESULT Deliver(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam, wxEvent* event, bool* emulated) {
  auto& stack = Stack();
  stack.push_back({target, target->m_hWnd, message, wParam, lParam, event, false});
  struct Pop {
    std::vector<CurrentMessage>& stack;
    bool* emulated;
    ~Pop() {
      if (emulated) *emulated = stack.back().emulated;
      stack.pop_back();
    }
  } pop{stack, emulated};
  // A handler's exception ends the message, not the program: the user is told, as the
  // system's message loop did (a CUserException has told the user already).
  try {
    return target->WindowProc(message, wParam, lParam);
  } catch (CException* e) {
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) e->ReportError(MB_ICONEXCLAMATION);
    e->Delete();
  } catch (const std::exception& e) {
    AfxMessageBox(CString("Unexpected error: ") + e.what(), MB_ICONSTOP);
  }
  return message == WM_CREATE ? -1 : 0;
}

wxEvent* EventFor(HWND hWnd, UINT message) {
  CurrentMessage* current = Find(hWnd, message);
  return current ? current->event : nullptr;
}

void LeaveToToolkit(HWND hWnd, UINT message) {
  if (wxEvent* event = EventFor(hWnd, message)) event->Skip();
}

void MarkEmulated(HWND hWnd, UINT message) {
  if (CurrentMessage* current = Find(hWnd, message)) current->emulated = true;
}

HWND LockoutWindow() { return g_lockout; }

CNotifyLockout::CNotifyLockout(HWND hWnd) : previous_(g_lockout) { g_lockout = hWnd; }
CNotifyLockout::~CNotifyLockout() { g_lockout = previous_; }

}  // namespace vorn::ui
