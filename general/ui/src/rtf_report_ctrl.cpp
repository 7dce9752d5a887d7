#include "rtf_report_ctrl.h"

#include <algorithm>
#include <cmath>

#include "general/report_view.h"
#include "ui/menu.h"
#include "ui/windc.h"

BEGIN_MESSAGE_MAP(CRTFReportCtrl, CRichEditCtrl)
  ON_WM_RBUTTONDOWN()
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// Lines are read for the rule with at most this many characters.
constexpr int kLongestLineRead = 500;

}  // namespace

void CRTFReportCtrl::BuildContextMenu(CMenu& menu, BOOL hasSelection) {
  menu.CreatePopupMenu();
  const UINT state = MF_STRING | (hasSelection ? MF_ENABLED : MF_GRAYED);
  menu.AppendMenu(state, CReportView::kCmdCopy, "&Copy");
  menu.AppendMenu(state, CReportView::kCmdCopyWithTabs, "Copy w/&Tabs");
}

void CRTFReportCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  long start = 0, end = 0;
  GetSel(start, end);
  CMenu menu;
  BuildContextMenu(menu, start != end);
  ClientToScreen(&point);
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, m_pOwner);
  menu.DestroyMenu();
  CRichEditCtrl::OnRButtonDown(nFlags, point);
}

void CRTFReportCtrl::OnPaint() {
  Default();
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  CFont font;
  if (!m_pOwner || !font.CreateFontIndirect(&m_pOwner->GetReportFont())) return;
  CFont* previous = dc.SelectObject(&font);
  const int lineHeight = dc.GetTextExtent("Test").cy;
  dc.SelectObject(previous);
  if (lineHeight <= 0) return;
  const int visible = static_cast<int>(std::lround(static_cast<double>(client.Height()) / lineHeight));
  CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
  CPen* previousPen = dc.SelectObject(&dotted);
  dc.SetBkMode(TRANSPARENT);
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  char text[kLongestLineRead];
  const int first = GetFirstVisibleLine();
  for (int line = first; line < first + visible + 1 && line < GetLineCount(); ++line) {
    if (GetLine(line, text, kLongestLineRead) <= 0 || text[0] != '\f') continue;
    const CPoint at = GetCharPos(LineIndex(line));
    if (at.y > client.bottom) break;
    const int bottom = std::min<int>(at.y + lineHeight, client.bottom);
    dc.FillSolidRect(std::max<int>(at.x, 0), at.y, client.Width(), bottom - at.y, background);
    dc.MoveTo(0, at.y + lineHeight / 2);
    dc.LineTo(client.right, at.y + lineHeight / 2);
  }
  dc.SelectObject(previousPen);
}
