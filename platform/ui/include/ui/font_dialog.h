#pragma once
// The common font dialog: the toolkit's font chooser over a LOGFONT, whose height is taken and
// given at the screen's resolution. Tests (and tools) put a chooser of their own in its place.
#include "core/logfont.h"
#include "ui/wnd.h"

// Which fonts the dialog offers; the toolkit's chooser offers every font whatever they say.
constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;

// Where the font dialog's choice comes from.
class IFontChooser {
 public:
  virtual ~IFontChooser() = default;
  // font in and out (height in pixels at the screen's resolution, negative for the character
  // height); the chosen size in tenths of a point; with CF_EFFECTS the colour in and out too.
  // TRUE when the user chose one.
  virtual BOOL ChooseFont(CWnd* parent, LOGFONT& font, int& pointSizeTenths, COLORREF& colour, DWORD flags) = 0;
};
// Sets the chooser (nullptr: the toolkit's dialog) and returns the one before.
IFontChooser* SetFontChooser(IFontChooser* chooser);

class CFontDialog {
 public:
  explicit CFontDialog(const LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
  virtual ~CFontDialog() = default;

  // IDOK when the user chose a font, else IDCANCEL.
  INT_PTR DoModal();
  void GetCurrentFont(LPLOGFONT lplf) const { *lplf = m_lf; }
  CString GetFaceName() const { return m_lf.lfFaceName; }
  // In tenths of a point.
  int GetSize() const { return m_nPointSize; }
  int GetWeight() const { return m_lf.lfWeight; }
  BOOL IsBold() const { return m_lf.lfWeight >= 700; }
  BOOL IsItalic() const { return m_lf.lfItalic ? TRUE : FALSE; }
  // The text colour offered and chosen (with CF_EFFECTS).
  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF colour) { m_color = colour; }

  LOGFONT m_lf{};

 private:
  DWORD m_dwFlags;
  CWnd* m_pParentWnd;
  int m_nPointSize = 0;
  COLORREF m_color = 0;
};
