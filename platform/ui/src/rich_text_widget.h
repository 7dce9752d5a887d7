#pragma once
// The rich edit control's window: draws its lines through CDC in one character format, keeps
// the selection and the scroll position, and moves them by mouse and keys.
#include <memory>

#include <wx/window.h>

#include "gdi/gdiobject.h"
#include "gdi/surfaces.h"
#include "rich_text_lines.h"
#include "self_handled_window.h"
#include "ui/richedit.h"

namespace vorn::ui {

class VornRichText : public wxWindow, public SelfHandledWindow {
 public:
  VornRichText(wxWindow* parent, int id, const wxPoint& at, const wxSize& size, DWORD style);

  const RichTextLines& Lines() const { return m_lines; }
  // Replaces the text: nothing selected, scrolled to the start.
  void SetText(const wxString& text);
  void ReplaceSelection(const wxString& text);
  // Whether text given in 8-bit form was Windows-1252 (else UTF-8); text given back keeps it.
  bool Windows1252() const { return m_windows1252; }
  void SetWindows1252(bool windows1252) { m_windows1252 = windows1252; }

  void Select(long from, long to);
  long SelectionStart() const { return std::min(m_anchor, m_caret); }
  long SelectionEnd() const { return std::max(m_anchor, m_caret); }
  wxString SelectedText() const;
  void HideSelection(bool hide);
  void CopySelection() const;

  const CHARFORMAT& Format() const { return m_format; }
  void SetFormat(const CHARFORMAT& format);
  int LineHeight() const { return m_lineHeight; }

  int FirstVisibleLine() const { return m_firstLine; }
  void ScrollBy(int lines, int pixels);
  // Client position of the character's cell.
  wxPoint CharPosition(long index) const;

  // The lines from `from` on the printer context within the rectangle (twips), up to `to`;
  // the first character not drawn.
  long DrawRange(CDC& dc, const RECT& twips, long from, long to, bool render) const;
  // The type height printed pages use, in twips; 0: the shown text's.
  LONG printHeight = 0;

  bool modified = false;

  bool HandleMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  // What a line shows: control characters (form feeds) as blanks.
  wxString Shown(int line) const;
  COLORREF TextColour() const;
  int TextWidth(const wxString& text) const;
  // The character of the line nearest to the client x.
  long ColumnAt(int line, int x) const;
  long PositionAt(const wxPoint& point) const;
  int VisibleLines() const;
  int ContentWidth() const;
  void ScrollTo(int firstLine, int x);
  void UpdateScrollBars();
  void EnsureVisible(long position);
  void MoveCaret(long position, bool extend);

  void Draw(CDC& dc);
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnWheel(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnScroll(wxScrollWinEvent& event);
  void OnFocus(wxFocusEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);

  RichTextLines m_lines;
  bool m_windows1252 = false;
  long m_anchor = 0;
  long m_caret = 0;
  bool m_hideSelection = false;
  bool m_selecting = false;
  CHARFORMAT m_format{};
  std::unique_ptr<CFont> m_font;
  std::unique_ptr<CImageDC> m_measure;
  int m_lineHeight = 16;
  int m_charWidth = 8;
  int m_firstLine = 0;
  int m_x = 0;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace vorn::ui
