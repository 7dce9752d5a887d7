#include "report_view_ui.h"

#include <cstring>

#include "ploska32_ui_resources.h"
#include "ui/docview.h"

namespace ploska {

namespace {

// The framework's idle prompt, a text of the program.
constexpr UINT kIdlePromptId = 57345;

}  // namespace

HINSTANCE Resources() { return ploska32_ui_resources(); }

CString LibraryString(UINT id) {
  const char* text = Resources() ? Resources()->FindString(id) : nullptr;
  return text ? CString(text) : CString();
}

CString IdlePrompt() {
  CString prompt;
  if (!prompt.LoadString(kIdlePromptId)) prompt = "Ready";
  return prompt;
}

CFrameWnd* ParentFrameOf(const CWnd* window) {
  for (CWnd* parent = window ? window->GetParent() : nullptr; parent; parent = parent->GetParent()) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(parent)) return frame;
  }
  return nullptr;
}

CString SystemErrorText(int error) { return std::strerror(error); }

}  // namespace ploska
