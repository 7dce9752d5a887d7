#pragma once
// The rich edit control as the system's report windows use it: a read-only, multi-line text
// drawn by the layer with one character format for all of it (face, size, bold, italic,
// underline, strike-out, colour), with selection by mouse and keys, finding, streaming text in
// and out, copying, and drawing ranges of it on a printer's page. Typing is not supported:
// the text changes only through the calls below. Positions count characters, a line end as one.
#include "core/logfont.h"
#include "ui/find_flags.h"
#include "ui/wnd.h"

struct CHARRANGE {
  LONG cpMin;
  LONG cpMax;
};

// A search: the range to search (cpMax -1: to the end), the text, and the match found.
struct FINDTEXTEX {
  CHARRANGE chrg;
  LPCSTR lpstrText;
  CHARRANGE chrgText;
};

// Streaming: the callback gives (StreamIn) or takes (StreamOut) up to cb bytes at pbBuff and
// says how many in *pcb; a result other than 0 stops the stream and lands in dwError.
using EDITSTREAMCALLBACK = DWORD (*)(DWORD_PTR dwCookie, BYTE* pbBuff, LONG cb, LONG* pcb);
struct EDITSTREAM {
  DWORD_PTR dwCookie;
  DWORD dwError;
  EDITSTREAMCALLBACK pfnCallback;
};
constexpr int SF_TEXT = 0x0001;

struct CHARFORMAT {
  UINT cbSize;
  DWORD dwMask;
  DWORD dwEffects;
  LONG yHeight;  // twips
  LONG yOffset;
  COLORREF crTextColor;
  BYTE bCharSet;
  BYTE bPitchAndFamily;
  char szFaceName[LF_FACESIZE];
};
constexpr DWORD CFM_BOLD = 0x00000001;
constexpr DWORD CFM_ITALIC = 0x00000002;
constexpr DWORD CFM_UNDERLINE = 0x00000004;
constexpr DWORD CFM_STRIKEOUT = 0x00000008;
constexpr DWORD CFM_PROTECTED = 0x00000010;
constexpr DWORD CFM_CHARSET = 0x08000000;
constexpr DWORD CFM_OFFSET = 0x10000000;
constexpr DWORD CFM_FACE = 0x20000000;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFM_SIZE = 0x80000000;
constexpr DWORD CFE_BOLD = 0x00000001;
constexpr DWORD CFE_ITALIC = 0x00000002;
constexpr DWORD CFE_UNDERLINE = 0x00000004;
constexpr DWORD CFE_STRIKEOUT = 0x00000008;
constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

// A range of the text to draw on a printer's page: rc and rcPage in twips of the device hdc,
// chrg the characters (cpMax -1: to the end).
struct FORMATRANGE {
  HDC hdc;
  HDC hdcTarget;
  RECT rc;
  RECT rcPage;
  CHARRANGE chrg;
};

class CRichEditCtrl : public CWnd {
  DECLARE_DYNAMIC(CRichEditCtrl)

 public:
  CRichEditCtrl() = default;
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

  // The text in and out as 8-bit text with CR LF line ends (SF_TEXT); each returns the count
  // of characters (in) or bytes (out) streamed. Streaming in replaces the text, clears the
  // selection and scrolls to the start.
  long StreamIn(int nFormat, EDITSTREAM& es);
  long StreamOut(int nFormat, EDITSTREAM& es);

  long GetTextLength() const;
  int GetLineCount() const;
  // Copies at most nMaxLength characters of the line (no terminator, as the control does);
  // returns the count.
  int GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const;
  // The first character of the line (-1: the selection's line), -1 past the last line.
  int LineIndex(int nLine = -1) const;
  int LineFromChar(long nIndex) const;
  int GetFirstVisibleLine() const;
  // Where the character is drawn, in client coordinates (its cell's top left).
  CPoint GetCharPos(long lChar) const;
  void LineScroll(int nLines, int nChars = 0);

  // Selection: SetSel(0, -1) selects all; a start of -1 removes the selection. The selection's
  // end is scrolled into view.
  void SetSel(long nStartChar, long nEndChar);
  void SetSel(CHARRANGE& cr) { SetSel(cr.cpMin, cr.cpMax); }
  void GetSel(long& nStartChar, long& nEndChar) const;
  void GetSel(CHARRANGE& cr) const;
  CString GetSelText() const;
  // A hidden selection is kept but not drawn.
  void HideSelection(BOOL bHide, BOOL bPerm);
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
  // FR_MATCHCASE and FR_WHOLEWORD as given; searches forward. The match's start or -1.
  long FindText(DWORD dwFlags, FINDTEXTEX* pFindText) const;

  // The format of all the text.
  BOOL SetDefaultCharFormat(CHARFORMAT& cf);
  DWORD GetDefaultCharFormat(CHARFORMAT& cf) const;

  // Draws (or, without bDisplay, only measures) the lines of the range from rc's top, as many as
  // fit its height, each on one line of print however long (cut at the page's edge); returns
  // the first character not drawn. nullptr does nothing (there is no formatting cache).
  long FormatRange(FORMATRANGE* pfr, BOOL bDisplay = TRUE);
  // The type height (twips) FormatRange prints in, whatever the shown text's; 0: the shown one.
  void SetPrintCharHeight(LONG twips);

  BOOL SetReadOnly(BOOL bReadOnly = TRUE);
  BOOL GetModify() const;
  void SetModify(BOOL bModified = TRUE);
  BOOL CanUndo() const { return FALSE; }
  void EmptyUndoBuffer() {}
  // The selection to the clipboard.
  void Copy();
};

// The font a character format stands for on a device of `dpiY`.
LOGFONT LogFontOf(const CHARFORMAT& cf, int dpiY);
