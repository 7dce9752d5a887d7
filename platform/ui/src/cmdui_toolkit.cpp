// Command updates the toolkit asks for (a menu about to open, tool-bar buttons when idle),
// answered through the window's command route.
#include <wx/event.h>

#include "ids.h"
#include "notify.h"
#include "text_convert.h"
#include "ui/docview.h"

namespace vorn::ui {
namespace {

class ToolkitCmdUI : public CCmdUI {
 public:
  explicit ToolkitCmdUI(wxUpdateUIEvent& event) : event_(event) {}
  void Enable(BOOL bOn) override {
    event_.Enable(bOn != FALSE);
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int nCheck) override { event_.Check(nCheck != 0); }
  void SetRadio(BOOL bOn) override { event_.Check(bOn != FALSE); }
  void SetText(LPCTSTR lpszText) override { event_.SetText(ToWx(lpszText ? lpszText : "")); }

 private:
  wxUpdateUIEvent& event_;
};

}  // namespace

void UpdateCommandUI(CWnd& target, wxUpdateUIEvent& event) {
  const int id = WxToWinId(event.GetId());
  if (id <= 0) {
    event.Skip();
    return;
  }
  ToolkitCmdUI state(event);
  state.m_nID = static_cast<UINT>(id);
  auto* frame = dynamic_cast<CFrameWnd*>(&target);
  state.DoUpdate(&target, frame && frame->m_bAutoMenuEnable);
}

}  // namespace vorn::ui
