#include "ui/richedit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <wx/strconv.h>

#include "rich_text_widget.h"
#include "text_convert.h"
#include "ui/wndclass.h"

IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

using vorn::ui::VornRichText;

namespace {

constexpr const char* kRichEditClass = "RichEdit20A";
constexpr LONG kStreamChunk = 1 << 16;

void RegisterRichEditClass() {
  if (IsWindowClassRegistered(kRichEditClass)) return;
  RegisterWindowClass(kRichEditClass, [](wxWindow* parent, int id, DWORD style, const CSize& size) -> wxWindow* {
    if (!parent) return nullptr;
    return new VornRichText(parent, id, wxDefaultPosition,
                            wxSize(size.cx > 0 ? size.cx : -1, size.cy > 0 ? size.cy : -1), style);
  });
}

VornRichText* Widget(const CWnd* wnd) { return dynamic_cast<VornRichText*>(wnd->GetWxWindow()); }

wxCSConv& Windows1252() {
  static wxCSConv conv(wxFONTENCODING_CP1252);
  return conv;
}

// The 8-bit text the system keeps (CR LF line ends) of control text, in the control's encoding.
std::string SystemBytes(const VornRichText& widget, const wxString& text) {
  const wxString lines = vorn::ui::FromControlLines(text);
  if (widget.Windows1252()) {
    const wxCharBuffer bytes = lines.mb_str(Windows1252());
    return std::string(bytes.data(), bytes.length());
  }
  const wxScopedCharBuffer bytes = lines.utf8_str();
  return std::string(bytes.data(), bytes.length());
}

}  // namespace

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
  RegisterRichEditClass();
  return CWnd::Create(kRichEditClass, "", dwStyle, rect, pParentWnd, nID);
}

long CRichEditCtrl::StreamIn(int nFormat, EDITSTREAM& es) {
  VornRichText* widget = Widget(this);
  es.dwError = 0;
  if (!widget || !(nFormat & SF_TEXT) || !es.pfnCallback) return 0;
  std::string bytes;
  std::vector<BYTE> chunk(kStreamChunk);
  for (;;) {
    LONG got = 0;
    es.dwError = es.pfnCallback(es.dwCookie, chunk.data(), kStreamChunk, &got);
    if (es.dwError != 0 || got <= 0) break;
    bytes.append(reinterpret_cast<const char*>(chunk.data()), static_cast<size_t>(std::min(got, kStreamChunk)));
  }
  wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
  const bool windows1252 = text.empty() && !bytes.empty();
  if (windows1252) text = wxString(bytes.data(), Windows1252(), bytes.size());
  widget->SetWindows1252(windows1252);
  widget->SetText(text);
  return widget->Lines().Length();
}

long CRichEditCtrl::StreamOut(int nFormat, EDITSTREAM& es) {
  VornRichText* widget = Widget(this);
  es.dwError = 0;
  if (!widget || !(nFormat & SF_TEXT) || !es.pfnCallback) return 0;
  std::string bytes = SystemBytes(*widget, widget->Lines().Text());
  long written = 0;
  while (written < static_cast<long>(bytes.size())) {
    const LONG size = static_cast<LONG>(std::min<size_t>(kStreamChunk, bytes.size() - static_cast<size_t>(written)));
    LONG taken = 0;
    es.dwError = es.pfnCallback(es.dwCookie, reinterpret_cast<BYTE*>(bytes.data()) + written, size, &taken);
    if (es.dwError != 0 || taken <= 0) break;
    written += std::min(taken, size);
  }
  return written;
}

long CRichEditCtrl::GetTextLength() const {
  const VornRichText* widget = Widget(this);
  return widget ? widget->Lines().Length() : 0;
}

int CRichEditCtrl::GetLineCount() const {
  const VornRichText* widget = Widget(this);
  return widget ? widget->Lines().LineCount() : 0;
}

int CRichEditCtrl::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const {
  const VornRichText* widget = Widget(this);
  if (!widget || !lpszBuffer || nMaxLength <= 0 || nIndex < 0 || nIndex >= widget->Lines().LineCount()) return 0;
  const std::string line = SystemBytes(*widget, widget->Lines().Line(nIndex));
  const int count = std::min(static_cast<int>(line.size()), nMaxLength);
  std::memcpy(lpszBuffer, line.data(), static_cast<size_t>(count));
  return count;
}

int CRichEditCtrl::LineIndex(int nLine) const {
  const VornRichText* widget = Widget(this);
  if (!widget) return -1;
  const vorn::ui::RichTextLines& lines = widget->Lines();
  if (nLine < 0) nLine = lines.LineOf(widget->SelectionEnd());
  return nLine < lines.LineCount() ? static_cast<int>(lines.LineStart(nLine)) : -1;
}

int CRichEditCtrl::LineFromChar(long nIndex) const {
  const VornRichText* widget = Widget(this);
  if (!widget) return 0;
  return widget->Lines().LineOf(nIndex < 0 ? widget->SelectionEnd() : nIndex);
}

int CRichEditCtrl::GetFirstVisibleLine() const {
  const VornRichText* widget = Widget(this);
  return widget ? widget->FirstVisibleLine() : 0;
}

CPoint CRichEditCtrl::GetCharPos(long lChar) const {
  const VornRichText* widget = Widget(this);
  if (!widget) return CPoint(0, 0);
  const wxPoint at = widget->CharPosition(lChar);
  return CPoint(at.x, at.y);
}

void CRichEditCtrl::LineScroll(int nLines, int nChars) {
  if (VornRichText* widget = Widget(this)) widget->ScrollBy(nLines, nChars * widget->LineHeight() / 2);
}

void CRichEditCtrl::SetSel(long nStartChar, long nEndChar) {
  if (VornRichText* widget = Widget(this)) widget->Select(nStartChar, nEndChar);
}

void CRichEditCtrl::GetSel(long& nStartChar, long& nEndChar) const {
  const VornRichText* widget = Widget(this);
  nStartChar = widget ? widget->SelectionStart() : 0;
  nEndChar = widget ? widget->SelectionEnd() : 0;
}

void CRichEditCtrl::GetSel(CHARRANGE& cr) const {
  long start = 0, end = 0;
  GetSel(start, end);
  cr.cpMin = static_cast<LONG>(start);
  cr.cpMax = static_cast<LONG>(end);
}

CString CRichEditCtrl::GetSelText() const {
  const VornRichText* widget = Widget(this);
  return widget ? CString(SystemBytes(*widget, widget->SelectedText())) : CString();
}

void CRichEditCtrl::HideSelection(BOOL bHide, BOOL) {
  if (VornRichText* widget = Widget(this)) widget->HideSelection(bHide != FALSE);
}

void CRichEditCtrl::ReplaceSel(LPCTSTR lpszNewText, BOOL) {
  if (VornRichText* widget = Widget(this)) widget->ReplaceSelection(vorn::ui::ToWx(lpszNewText ? lpszNewText : ""));
}

long CRichEditCtrl::FindText(DWORD dwFlags, FINDTEXTEX* pFindText) const {
  const VornRichText* widget = Widget(this);
  if (!widget || !pFindText || !pFindText->lpstrText) return -1;
  const wxString what = vorn::ui::ToWx(pFindText->lpstrText);
  const long found = widget->Lines().Find(what, pFindText->chrg.cpMin, pFindText->chrg.cpMax,
                                          (dwFlags & FR_MATCHCASE) != 0, (dwFlags & FR_WHOLEWORD) != 0);
  pFindText->chrgText.cpMin = static_cast<LONG>(found);
  pFindText->chrgText.cpMax = static_cast<LONG>(found < 0 ? -1 : found + static_cast<long>(what.length()));
  return found;
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT& cf) {
  VornRichText* widget = Widget(this);
  if (!widget) return FALSE;
  CHARFORMAT format = widget->Format();
  const DWORD effects = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
  format.dwEffects = (format.dwEffects & ~(cf.dwMask & effects)) | (cf.dwEffects & cf.dwMask & effects);
  if (cf.dwMask & CFM_COLOR) format.dwEffects = (format.dwEffects & ~CFE_AUTOCOLOR) | (cf.dwEffects & CFE_AUTOCOLOR);
  if (cf.dwMask & CFM_COLOR) format.crTextColor = cf.crTextColor;
  if (cf.dwMask & CFM_SIZE) format.yHeight = cf.yHeight;
  if (cf.dwMask & CFM_OFFSET) format.yOffset = cf.yOffset;
  if (cf.dwMask & CFM_CHARSET) format.bCharSet = cf.bCharSet;
  if (cf.dwMask & CFM_FACE) {
    format.bPitchAndFamily = cf.bPitchAndFamily;
    std::memcpy(format.szFaceName, cf.szFaceName, sizeof format.szFaceName);
    format.szFaceName[LF_FACESIZE - 1] = '\0';
  }
  format.dwMask |= cf.dwMask;
  widget->SetFormat(format);
  return TRUE;
}

DWORD CRichEditCtrl::GetDefaultCharFormat(CHARFORMAT& cf) const {
  const VornRichText* widget = Widget(this);
  if (!widget) return 0;
  cf = widget->Format();
  return cf.dwMask;
}

long CRichEditCtrl::FormatRange(FORMATRANGE* pfr, BOOL bDisplay) {
  const VornRichText* widget = Widget(this);
  CDC* dc = pfr ? CDC::FromHandle(pfr->hdc) : nullptr;
  if (!widget || !dc) return 0;
  return widget->DrawRange(*dc, pfr->rc, pfr->chrg.cpMin, pfr->chrg.cpMax, bDisplay != FALSE);
}

void CRichEditCtrl::SetPrintCharHeight(LONG twips) {
  if (VornRichText* widget = Widget(this)) widget->printHeight = twips;
}

BOOL CRichEditCtrl::SetReadOnly(BOOL bReadOnly) {
  return ModifyStyle(bReadOnly ? 0 : ES_READONLY, bReadOnly ? ES_READONLY : 0);
}

BOOL CRichEditCtrl::GetModify() const {
  const VornRichText* widget = Widget(this);
  return widget && widget->modified;
}

void CRichEditCtrl::SetModify(BOOL bModified) {
  if (VornRichText* widget = Widget(this)) widget->modified = bModified != FALSE;
}

void CRichEditCtrl::Copy() {
  if (const VornRichText* widget = Widget(this)) widget->CopySelection();
}

LOGFONT LogFontOf(const CHARFORMAT& cf, int dpiY) {
  LOGFONT font{};
  font.lfHeight = -MulDiv(cf.yHeight, dpiY, 1440);
  font.lfWeight = (cf.dwEffects & CFE_BOLD) ? 700 : 400;
  font.lfItalic = (cf.dwEffects & CFE_ITALIC) ? 1 : 0;
  font.lfUnderline = (cf.dwEffects & CFE_UNDERLINE) ? 1 : 0;
  font.lfStrikeOut = (cf.dwEffects & CFE_STRIKEOUT) ? 1 : 0;
  font.lfCharSet = cf.bCharSet;
  font.lfPitchAndFamily = cf.bPitchAndFamily;
  std::memcpy(font.lfFaceName, cf.szFaceName, sizeof font.lfFaceName);
  font.lfFaceName[LF_FACESIZE - 1] = '\0';
  return font;
}
