#pragma once
// The common font dialog over a LOGFONT whose height is at the screen's resolution: a face, a
// style and a point size, and with CF_EFFECTS strike-out, underline and a colour. Faces are those
// fontconfig knows (fixed-pitch ones only with CF_FIXEDPITCHONLY), sizes may be limited to
// nSizeMin..nSizeMax (CF_LIMITSIZE); the face of the initial font is offered even when fontconfig
// only stands in for it. Tests (and tools) may put a chooser of their own in the dialog's place.
#include <memory>

#include "core/logfont.h"
#include "ui/dialog.h"

class CDC;
class CFont;

constexpr DWORD CF_SCREENFONTS = 0x00000001;
constexpr DWORD CF_PRINTERFONTS = 0x00000002;
constexpr DWORD CF_BOTH = CF_SCREENFONTS | CF_PRINTERFONTS;
constexpr DWORD CF_INITTOLOGFONTSTRUCT = 0x00000040;
constexpr DWORD CF_EFFECTS = 0x00000100;
constexpr DWORD CF_NOSCRIPTSEL = 0x00800000;
constexpr DWORD CF_LIMITSIZE = 0x00002000;
constexpr DWORD CF_FIXEDPITCHONLY = 0x00004000;
constexpr DWORD CF_FORCEFONTEXIST = 0x00010000;

struct CHOOSEFONT {
  DWORD lStructSize;
  HWND hwndOwner;
  HDC hDC;  // the printer whose fonts are offered (fontconfig's faces serve every device)
  LOGFONT* lpLogFont;
  INT iPointSize;  // tenths of a point
  DWORD Flags;
  COLORREF rgbColors;
  INT nSizeMin;
  INT nSizeMax;
};

// Where the font dialog's choice comes from when not from the dialog itself.
class IFontChooser {
 public:
  virtual ~IFontChooser() = default;
  // font in and out (height in pixels at the screen's resolution, negative for the character
  // height); the chosen size in tenths of a point; with CF_EFFECTS the colour in and out too.
  // TRUE when the user chose one.
  virtual BOOL ChooseFont(CWnd* parent, LOGFONT& font, int& pointSizeTenths, COLORREF& colour, DWORD flags) = 0;
};
// Sets the chooser (nullptr: the dialog) and returns the one before.
IFontChooser* SetFontChooser(IFontChooser* chooser);

class CFontDialog : public CDialog {
  DECLARE_DYNAMIC(CFontDialog)

 public:
  enum { IDD = 1543 };
  explicit CFontDialog(const LOGFONT* lplfInitial = nullptr, DWORD dwFlags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* pdcPrinter = nullptr, CWnd* pParentWnd = nullptr);
  ~CFontDialog() override;

  // IDOK when a font was chosen, else IDCANCEL.
  INT_PTR DoModal() override;
  // The font chosen, its height for the screen.
  void GetCurrentFont(LPLOGFONT lplf) const;
  CString GetFaceName() const { return m_lf.lfFaceName; }
  int GetSize() const { return m_cf.iPointSize; }
  // The text colour offered and chosen (with CF_EFFECTS).
  COLORREF GetColor() const { return m_cf.rgbColors; }
  void SetColor(COLORREF colour) { m_cf.rgbColors = colour; }
  int GetWeight() const { return m_lf.lfWeight; }
  BOOL IsBold() const { return m_lf.lfWeight >= 600; }
  BOOL IsItalic() const { return m_lf.lfItalic; }
  BOOL IsUnderline() const { return m_lf.lfUnderline; }
  BOOL IsStrikeOut() const { return m_lf.lfStrikeOut; }

  CHOOSEFONT m_cf{};
  LOGFONT m_lf{};

 protected:
  wxWindow* CreateDialogWindow(wxWindow* parent, CString& error) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnChange();

 private:
  // The font the controls describe now.
  LOGFONT ChosenFont(int& points) const;

  std::unique_ptr<CFont> m_sampleFont;
  DECLARE_MESSAGE_MAP()
};
