// The font dialog: the toolkit's chooser unless one has been put in its place.
#include "ui/font_dialog.h"

#include <wx/fontdlg.h>

#include <cstring>

#include "gdi/deviceinfo.h"
#include "gdi/gditypes.h"

namespace {

IFontChooser* g_chooser = nullptr;

int ScreenDpi() { return GdiScreenInfo().logPixelsY > 0 ? GdiScreenInfo().logPixelsY : 96; }

wxFont ToFont(const LOGFONT& lf) {
  wxFontInfo info;
  info.FaceName(wxString::FromUTF8(lf.lfFaceName));
  info.Weight(lf.lfWeight > 0 ? lf.lfWeight : wxFONTWEIGHT_NORMAL);
  info.Italic(lf.lfItalic != 0).Underlined(lf.lfUnderline != 0).Strikethrough(lf.lfStrikeOut != 0);
  wxFont font(info);
  const int pixels = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
  if (pixels > 0) font.SetFractionalPointSize(pixels * 72.0 / ScreenDpi());
  return font;
}

void FromFont(const wxFont& font, LOGFONT& lf) {
  std::strncpy(lf.lfFaceName, font.GetFaceName().utf8_str().data(), sizeof lf.lfFaceName - 1);
  lf.lfFaceName[sizeof lf.lfFaceName - 1] = '\0';
  lf.lfHeight = -static_cast<LONG>(font.GetFractionalPointSize() * ScreenDpi() / 72.0 + 0.5);
  lf.lfWidth = 0;
  lf.lfWeight = font.GetNumericWeight();
  lf.lfItalic = font.GetStyle() == wxFONTSTYLE_NORMAL ? 0 : 1;
  lf.lfUnderline = font.GetUnderlined() ? 1 : 0;
  lf.lfStrikeOut = font.GetStrikethrough() ? 1 : 0;
}

class CToolkitFontChooser : public IFontChooser {
 public:
  BOOL ChooseFont(CWnd* parent, LOGFONT& font, int& pointSizeTenths, COLORREF& colour, DWORD flags) override {
    const bool effects = (flags & CF_EFFECTS) != 0;
    wxFontData data;
    data.SetInitialFont(ToFont(font));
    data.EnableEffects(effects);
    if (effects) data.SetColour(wxColour(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    wxFontDialog dialog(parent ? parent->GetWxWindow() : nullptr, data);
    dialog.CentreOnParent();
    if (dialog.ShowModal() != wxID_OK) return FALSE;
    const wxFont chosen = dialog.GetFontData().GetChosenFont();
    FromFont(chosen, font);
    if (effects) {
      const wxColour& c = dialog.GetFontData().GetColour();
      colour = RGB(c.Red(), c.Green(), c.Blue());
    }
    pointSizeTenths = static_cast<int>(chosen.GetFractionalPointSize() * 10 + 0.5);
    return TRUE;
  }
};

IFontChooser& ActiveChooser() {
  static CToolkitFontChooser toolkit;
  return g_chooser ? *g_chooser : toolkit;
}

}  // namespace

IFontChooser* SetFontChooser(IFontChooser* chooser) {
  IFontChooser* previous = g_chooser;
  g_chooser = chooser;
  return previous;
}

CFontDialog::CFontDialog(const LOGFONT* lplfInitial, DWORD dwFlags, CDC*, CWnd* pParentWnd)
    : m_dwFlags(dwFlags), m_pParentWnd(pParentWnd) {
  if (lplfInitial) m_lf = *lplfInitial;
}

INT_PTR CFontDialog::DoModal() {
  LOGFONT font = m_lf;
  int tenths = 0;
  COLORREF colour = m_color;
  if (!ActiveChooser().ChooseFont(m_pParentWnd, font, tenths, colour, m_dwFlags)) return IDCANCEL;
  m_lf = font;
  m_nPointSize = tenths;
  m_color = colour;
  return IDOK;
}
