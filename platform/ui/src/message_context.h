#pragma once
// The message being handled, so that Default() and reflection know what it is, and whether
// it came from a toolkit event whose own handling can still run afterwards.
#include <wx/event.h>

#include "window_record.h"

namespace vorn::ui {

struct CurrentMessage {
  CWnd* target;
  HWND hWnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  wxEvent* event;   // the toolkit event this message stands for, or nullptr
  bool emulated;    // the standard handling was done by the layer itself
};

// The innermost message being handled, or nullptr.
CurrentMessage* Current();

// Gives a message to the object through its WindowProc.
LRESULT Deliver(CWnd* target, UINT message, WPARAM wParam, LPARAM lParam, wxEvent* event = nullptr,
                bool* emulated = nullptr);

// For the standard handling: the toolkit event behind this very message, if any.
wxEvent* EventFor(HWND hWnd, UINT message);
// The toolkit handles the event itself once the handler has returned.
void LeaveToToolkit(HWND hWnd, UINT message);
// The layer did the standard handling itself.
void MarkEmulated(HWND hWnd, UINT message);

// While a dialog exchanges data its controls' notifications are not delivered to it.
HWND LockoutWindow();
class CNotifyLockout {
 public:
  explicit CNotifyLockout(HWND hWnd);
  ~CNotifyLockout();
  CNotifyLockout(const CNotifyLockout&) = delete;
  CNotifyLockout& operator=(const CNotifyLockout&) = delete;

 private:
  HWND previous_;
};

}  // namespace vorn::ui
