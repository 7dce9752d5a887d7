// The frame's message line: the first pane of its status bar.
#include <wx/frame.h>
#include <wx/statusbr.h>

#include "text_convert.h"
#include "ui/docview.h"

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
  auto* frame = dynamic_cast<wxFrame*>(GetWxWindow());
  if (frame && frame->GetStatusBar()) frame->SetStatusText(vorn::ui::ToWx(lpszText ? lpszText : ""), 0);
}
