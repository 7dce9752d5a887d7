#include "rich_text_widget.h"

#include <algorithm>
#include <cstring>

#include <wx/dcclient.h>

#include "clipboard_text.h"
#include "gdi/deviceinfo.h"
#include "paint_support.h"
#include "text_convert.h"
#include "ui/windc.h"
#include "window_record.h"

namespace vorn::ui {
namespace {

// Room left of the text, as the system's control leaves it.
constexpr int kLeftMargin = 2;

CHARFORMAT DefaultFormat() {
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
  format.dwEffects = CFE_AUTOCOLOR;
  format.yHeight = 200;  // 10 points
  std::strcpy(format.szFaceName, "Courier New");
  return format;
}

}  // namespace

wxBEGIN_EVENT_TABLE(VornRichText, wxWindow)
  EVT_PAINT(VornRichText::OnPaint)
  EVT_SIZE(VornRichText::OnSize)
  EVT_LEFT_DOWN(VornRichText::OnMouse)
  EVT_LEFT_UP(VornRichText::OnMouse)
  EVT_LEFT_DCLICK(VornRichText::OnMouse)
  EVT_MOTION(VornRichText::OnMouse)
  EVT_RIGHT_DOWN(VornRichText::OnMouse)
  EVT_MOUSEWHEEL(VornRichText::OnWheel)
  EVT_KEY_DOWN(VornRichText::OnKeyDown)
  EVT_SCROLLWIN(VornRichText::OnScroll)
  EVT_SET_FOCUS(VornRichText::OnFocus)
  EVT_KILL_FOCUS(VornRichText::OnFocus)
  EVT_MOUSE_CAPTURE_LOST(VornRichText::OnCaptureLost)
wxEND_EVENT_TABLE()

VornRichText::VornRichText(wxWindow* parent, int id, const wxPoint& at, const wxSize& size, DWORD style)
    : wxWindow(parent, id, at, size,
               wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | ((style & WS_VSCROLL) ? wxVSCROLL : 0) |
                   ((style & WS_HSCROLL) ? wxHSCROLL : 0) | ((style & WS_BORDER) ? wxBORDER_SIMPLE : wxBORDER_NONE)) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetCursor(wxCursor(wxCURSOR_IBEAM));
  SetFormat(DefaultFormat());
}

// ---- text and selection

void VornRichText::SetText(const wxString& text) {
  m_lines.SetText(text);
  m_anchor = m_caret = 0;
  m_firstLine = m_x = 0;
  UpdateScrollBars();
  Refresh();
}

void VornRichText::ReplaceSelection(const wxString& text) {
  const long from = SelectionStart();
  m_lines.Replace(from, SelectionEnd(), text);
  m_anchor = m_caret = std::min(from + static_cast<long>(text.length()), m_lines.Length());
  modified = true;
  UpdateScrollBars();
  Refresh();
}

void VornRichText::Select(long from, long to) {
  const long length = m_lines.Length();
  if (from < 0) {
    m_anchor = m_caret = std::min(SelectionEnd(), length);
  } else {
    m_anchor = std::min(from, length);
    m_caret = to < 0 ? length : std::clamp(to, 0L, length);
  }
  EnsureVisible(m_caret);
  Refresh();
}

wxString VornRichText::SelectedText() const {
  return m_lines.Text().Mid(static_cast<size_t>(SelectionStart()), static_cast<size_t>(SelectionEnd() - SelectionStart()));
}

void VornRichText::HideSelection(bool hide) {
  m_hideSelection = hide;
  Refresh();
}

void VornRichText::CopySelection() const {
  const wxString selected = SelectedText();
  if (!selected.empty()) PutClipboardText(selected);
}

void VornRichText::MoveCaret(long position, bool extend) {
  m_caret = std::clamp(position, 0L, m_lines.Length());
  if (!extend) m_anchor = m_caret;
  EnsureVisible(m_caret);
  Refresh();
}

// ---- format and measures

void VornRichText::SetFormat(const CHARFORMAT& format) {
  m_format = format;
  const int dpi = GdiScreenInfo().logPixelsY;
  const LOGFONT logFont = LogFontOf(format, dpi);
  auto font = std::make_unique<CFont>();
  if (!font->CreateFontIndirect(&logFont)) return;
  m_font = std::move(font);
  m_measure = std::make_unique<CImageDC>(0, 0, GdiScreenInfo().logPixelsX, dpi);
  m_measure->SelectObject(m_font.get());
  TEXTMETRIC metrics{};
  if (m_measure->GetTextMetrics(&metrics)) {
    m_lineHeight = std::max<int>(1, metrics.tmHeight);
    m_charWidth = std::max<int>(1, metrics.tmAveCharWidth);
  }
  UpdateScrollBars();
  Refresh();
}

wxString VornRichText::Shown(int line) const {
  wxString text = m_lines.Line(line);
  for (auto it = text.begin(); it != text.end(); ++it) {
    if (*it < ' ') *it = ' ';
  }
  return text;
}

int VornRichText::TextWidth(const wxString& text) const {
  if (text.empty() || !m_measure) return 0;
  return m_measure->GetTextExtent(FromWx(text)).cx;
}

long VornRichText::ColumnAt(int line, int x) const {
  const wxString text = Shown(line);
  const int target = x - kLeftMargin + m_x;
  if (target <= 0) return 0;
  // The first column whose left edge and the next one's straddle the point, by halving.
  long low = 0;
  long high = static_cast<long>(text.length());
  while (low < high) {
    const long middle = (low + high + 1) / 2;
    const int left = TextWidth(text.Left(static_cast<size_t>(middle - 1)));
    const int right = TextWidth(text.Left(static_cast<size_t>(middle)));
    if ((left + right) / 2 <= target) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

long VornRichText::PositionAt(const wxPoint& point) const {
  const int line = std::clamp(m_firstLine + (point.y < 0 ? -1 - (-point.y) / m_lineHeight : point.y / m_lineHeight), 0,
                              m_lines.LineCount() - 1);
  return m_lines.LineStart(line) + ColumnAt(line, point.x);
}

wxPoint VornRichText::CharPosition(long index) const {
  const int line = m_lines.LineOf(index);
  const long column = std::clamp(index - m_lines.LineStart(line), 0L, m_lines.LineLength(line));
  const int x = kLeftMargin - m_x + TextWidth(Shown(line).Left(static_cast<size_t>(column)));
  return wxPoint(x, (line - m_firstLine) * m_lineHeight);
}

int VornRichText::VisibleLines() const { return std::max(1, GetClientSize().y / m_lineHeight); }

int VornRichText::ContentWidth() const {
  return 2 * kLeftMargin + static_cast<int>(m_lines.LongestLine()) * m_charWidth;
}

// ---- scrolling

void VornRichText::ScrollTo(int firstLine, int x) {
  const int lastFirst = std::max(0, m_lines.LineCount() - VisibleLines());
  const int widest = std::max(0, ContentWidth() - GetClientSize().x);
  firstLine = std::clamp(firstLine, 0, lastFirst);
  x = std::clamp(x, 0, widest);
  if (firstLine == m_firstLine && x == m_x) return;
  m_firstLine = firstLine;
  m_x = x;
  UpdateScrollBars();
  Refresh();
}

void VornRichText::ScrollBy(int lines, int pixels) { ScrollTo(m_firstLine + lines, m_x + pixels); }

void VornRichText::UpdateScrollBars() {
  const wxSize client = GetClientSize();
  if (HasFlag(wxVSCROLL)) SetScrollbar(wxVERTICAL, m_firstLine, VisibleLines(), m_lines.LineCount());
  if (HasFlag(wxHSCROLL)) SetScrollbar(wxHORIZONTAL, m_x, std::max(1, client.x), ContentWidth());
}

void VornRichText::EnsureVisible(long position) {
  const int line = m_lines.LineOf(position);
  int first = m_firstLine;
  if (line < first) first = line;
  if (line >= first + VisibleLines()) first = line - VisibleLines() + 1;
  const int x = CharPosition(position).x + m_x;
  int left = m_x;
  if (x < left) left = std::max(0, x - kLeftMargin);
  if (x >= left + GetClientSize().x) left = x - GetClientSize().x + m_charWidth;
  ScrollTo(first, left);
}

// ---- drawing

void VornRichText::Draw(CDC& dc) {
  const wxSize client = GetClientSize();
  dc.FillSolidRect(0, 0, client.x, client.y, GetSysColor(COLOR_WINDOW));
  if (!m_font) return;
  CFont* previous = dc.SelectObject(m_font.get());
  const COLORREF text = TextColour();
  dc.SetBkMode(TRANSPARENT);
  const long from = SelectionStart();
  const long to = SelectionEnd();
  const bool showSelection = !m_hideSelection && from < to;
  const int last = std::min(m_lines.LineCount() - 1, m_firstLine + client.y / m_lineHeight + 1);
  for (int line = m_firstLine; line <= last; ++line) {
    const int y = (line - m_firstLine) * m_lineHeight;
    const wxString shown = Shown(line);
    const long start = m_lines.LineStart(line);
    const long end = start + static_cast<long>(shown.length());
    dc.SetTextColor(text);
    dc.TextOut(kLeftMargin - m_x, y, FromWx(shown));
    if (!showSelection || to < start || from > end) continue;
    // The selected part again, in the highlight; a selected line end shows as one blank.
    const long a = std::max(from, start) - start;
    const long b = std::min(to, end) - start;
    const int left = kLeftMargin - m_x + TextWidth(shown.Left(static_cast<size_t>(a)));
    int right = kLeftMargin - m_x + TextWidth(shown.Left(static_cast<size_t>(b)));
    if (to > end && line + 1 < m_lines.LineCount()) right += m_charWidth;
    if (right <= left) continue;
    dc.FillSolidRect(left, y, right - left, m_lineHeight, GetSysColor(COLOR_HIGHLIGHT));
    dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    dc.TextOut(left, y, FromWx(shown.Mid(static_cast<size_t>(a), static_cast<size_t>(b - a))));
  }
  // The caret, where nothing is selected.
  if (HasFocus() && from == to) {
    const wxPoint at = CharPosition(m_caret);
    dc.FillSolidRect(at.x, at.y, 1, m_lineHeight, text);
  }
  dc.SelectObject(previous);
}

COLORREF VornRichText::TextColour() const {
  return (m_format.dwEffects & CFE_AUTOCOLOR) ? GetSysColor(COLOR_WINDOWTEXT) : m_format.crTextColor;
}

long VornRichText::DrawRange(CDC& dc, const RECT& twips, long from, long to, bool render) const {
  const int dpiX = dc.GetDeviceCaps(LOGPIXELSX);
  const int dpiY = dc.GetDeviceCaps(LOGPIXELSY);
  const long length = m_lines.Length();
  to = to < 0 || to > length ? length : to;
  from = std::clamp(from, 0L, to);
  CHARFORMAT printed = m_format;
  if (printHeight > 0) printed.yHeight = printHeight;
  const LOGFONT logFont = LogFontOf(printed, dpiY);
  CFont font;
  if (!font.CreateFontIndirect(&logFont)) return from;
  CFont* previous = dc.SelectObject(&font);
  TEXTMETRIC metrics{};
  dc.GetTextMetrics(&metrics);
  const int lineHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
  const int left = MulDiv(twips.left, dpiX, 1440);
  const int bottom = MulDiv(twips.bottom, dpiY, 1440);
  int y = MulDiv(twips.top, dpiY, 1440);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor((m_format.dwEffects & CFE_AUTOCOLOR) ? RGB(0, 0, 0) : m_format.crTextColor);
  long at = from;
  // A line fits when it ends within the rectangle; a pixel lost to rounding twips is forgiven.
  for (int line = m_lines.LineOf(from); at < to && line < m_lines.LineCount(); ++line) {
    if (y + lineHeight > bottom + 1) break;
    const long start = m_lines.LineStart(line);
    const long end = std::min(start + m_lines.LineLength(line), to);
    if (render && end > at) {
      wxString shown = Shown(line).Mid(static_cast<size_t>(at - start), static_cast<size_t>(end - at));
      dc.TextOut(left, y, FromWx(shown));
    }
    y += lineHeight;
    at = std::min(start + m_lines.LineLength(line) + 1, to);
  }
  dc.SelectObject(previous);
  return at;
}

bool VornRichText::HandleMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_PAINT: {
      CPaintDC dc(CWnd::FromHandle(hWnd));
      Draw(dc);
      result = 0;
      return true;
    }
    case WM_ERASEBKGND:
      result = 1;  // painting covers the whole window
      return true;
    case WM_SETTEXT:
      SetText(ToWx(reinterpret_cast<const char*>(lParam)));
      result = TRUE;
      return true;
    case WM_GETTEXT: {
      const CString text = FromWx(FromControlLines(m_lines.Text()));
      const int size = static_cast<int>(wParam);
      char* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || size <= 0) {
        result = 0;
      } else {
        const int length = std::min(text.GetLength(), size - 1);
        std::memcpy(buffer, text.GetString(), static_cast<size_t>(length));
        buffer[length] = '\0';
        result = length;
      }
      return true;
    }
    case WM_GETTEXTLENGTH:
      result = FromWx(FromControlLines(m_lines.Text())).GetLength();
      return true;
    case WM_COPY:
      CopySelection();
      result = 0;
      return true;
    default:
      return false;
  }
}

void VornRichText::OnPaint(wxPaintEvent&) {
  wxPaintDC paint(this);
  CairoOfDC cairo(paint);
  if (!cairo.Get()) return;
  const wxSize client = GetClientSize();
  CCairoDC dc(cairo.Get(), client.x, client.y, GdiScreenInfo().logPixelsX, GdiScreenInfo().logPixelsY);
  Draw(dc);
}

// ---- input

void VornRichText::OnSize(wxSizeEvent& event) {
  event.Skip();
  ScrollTo(m_firstLine, m_x);
  UpdateScrollBars();
  Refresh();
}

void VornRichText::OnMouse(wxMouseEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_LEFT_DOWN) {
    SetFocus();
    MoveCaret(PositionAt(event.GetPosition()), event.ShiftDown());
    m_selecting = true;
    if (!HasCapture()) CaptureMouse();
  } else if (type == wxEVT_LEFT_DCLICK) {
    long start = 0, end = 0;
    m_lines.WordAround(PositionAt(event.GetPosition()), start, end);
    m_anchor = start;
    MoveCaret(end, true);
  } else if (type == wxEVT_MOTION && m_selecting && event.LeftIsDown()) {
    const wxPoint at = event.GetPosition();
    if (at.y < 0) ScrollBy(-1, 0);
    if (at.y >= GetClientSize().y) ScrollBy(1, 0);
    MoveCaret(PositionAt(at), true);
  } else if (type == wxEVT_LEFT_UP) {
    m_selecting = false;
    if (HasCapture()) ReleaseMouse();
  }
  // The right button is the owner's (its context menu); nothing more happens here.
}

void VornRichText::OnCaptureLost(wxMouseCaptureLostEvent&) { m_selecting = false; }

void VornRichText::OnWheel(wxMouseEvent& event) {
  const int delta = event.GetWheelDelta() ? event.GetWheelRotation() / event.GetWheelDelta() : 0;
  if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL) {
    ScrollBy(0, delta * 3 * m_charWidth);
  } else {
    ScrollBy(-delta * event.GetLinesPerAction(), 0);
  }
}

void VornRichText::OnKeyDown(wxKeyEvent& event) {
  const bool shift = event.ShiftDown();
  const bool control = event.ControlDown();
  const int line = m_lines.LineOf(m_caret);
  const long column = m_caret - m_lines.LineStart(line);
  const auto onLine = [this, column](int to) {
    to = std::clamp(to, 0, m_lines.LineCount() - 1);
    return m_lines.LineStart(to) + std::min(column, m_lines.LineLength(to));
  };
  switch (event.GetKeyCode()) {
    case WXK_LEFT: MoveCaret(m_caret - 1, shift); return;
    case WXK_RIGHT: MoveCaret(m_caret + 1, shift); return;
    case WXK_UP: MoveCaret(onLine(line - 1), shift); return;
    case WXK_DOWN: MoveCaret(onLine(line + 1), shift); return;
    case WXK_PAGEUP:
      ScrollBy(-VisibleLines(), 0);
      MoveCaret(onLine(line - VisibleLines()), shift);
      return;
    case WXK_PAGEDOWN:
      ScrollBy(VisibleLines(), 0);
      MoveCaret(onLine(line + VisibleLines()), shift);
      return;
    case WXK_HOME: MoveCaret(control ? 0 : m_lines.LineStart(line), shift); return;
    case WXK_END: MoveCaret(control ? m_lines.Length() : m_lines.LineStart(line) + m_lines.LineLength(line), shift); return;
    case WXK_INSERT:
      if (control) CopySelection();
      return;
    default:
      break;
  }
  if (control && (event.GetKeyCode() == 'A')) {
    Select(0, -1);
    return;
  }
  if (control && (event.GetKeyCode() == 'C')) {
    CopySelection();
    return;
  }
  event.Skip();
}

void VornRichText::OnScroll(wxScrollWinEvent& event) {
  const bool vertical = event.GetOrientation() == wxVERTICAL;
  const int page = vertical ? VisibleLines() : GetClientSize().x;
  const int step = vertical ? 1 : m_charWidth;
  int position = vertical ? m_firstLine : m_x;
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_SCROLLWIN_LINEUP) position -= step;
  else if (type == wxEVT_SCROLLWIN_LINEDOWN) position += step;
  else if (type == wxEVT_SCROLLWIN_PAGEUP) position -= page;
  else if (type == wxEVT_SCROLLWIN_PAGEDOWN) position += page;
  else if (type == wxEVT_SCROLLWIN_TOP) position = 0;
  else if (type == wxEVT_SCROLLWIN_BOTTOM) position = vertical ? m_lines.LineCount() : ContentWidth();
  else position = event.GetPosition();
  if (vertical) {
    ScrollTo(position, m_x);
  } else {
    ScrollTo(m_firstLine, position);
  }
}

void VornRichText::OnFocus(wxFocusEvent& event) {
  event.Skip();
  Refresh();
}

}  // namespace vorn::ui
