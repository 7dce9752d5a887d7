// The font and colour choices of the graph's dialogs: the toolkit's own dialogs, unless a
// chooser has been set in their place.
#include <wx/colordlg.h>
#include <wx/fontdlg.h>

#include <cstring>

#include "graph/graph_dialogs.h"
#include "ui/wnd.h"

namespace {

IGraphChooser* g_chooser = nullptr;

wxWindow* ToolkitParent(CWnd* parent) { return parent ? parent->GetWxWindow() : nullptr; }

wxColour ToColour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF FromColour(const wxColour& c) { return RGB(c.Red(), c.Green(), c.Blue()); }

// A font as the chooser edits it: lfHeight is the character height, negated.
wxFont ToFont(const LOGFONT& lf) {
  wxFontInfo info;
  info.FaceName(wxString::FromUTF8(lf.lfFaceName));
  info.Weight(lf.lfWeight > 0 ? lf.lfWeight : wxFONTWEIGHT_NORMAL);
  info.Italic(lf.lfItalic != 0).Underlined(lf.lfUnderline != 0).Strikethrough(lf.lfStrikeOut != 0);
  wxFont font(info);
  const int pixels = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
  if (pixels > 0) font.SetPixelSize(wxSize(0, pixels));
  return font;
}

void FromFont(const wxFont& font, LOGFONT& lf) {
  const wxString face = font.GetFaceName();
  std::strncpy(lf.lfFaceName, face.utf8_str().data(), sizeof lf.lfFaceName - 1);
  lf.lfFaceName[sizeof lf.lfFaceName - 1] = '\0';
  const int pixels = font.GetPixelSize().GetHeight();
  lf.lfHeight = -(pixels > 0 ? pixels : font.GetPointSize() * 96 / 72);
  lf.lfWidth = 0;
  lf.lfWeight = font.GetNumericWeight();
  lf.lfItalic = font.GetStyle() == wxFONTSTYLE_NORMAL ? 0 : 1;
  lf.lfUnderline = font.GetUnderlined() ? 1 : 0;
  lf.lfStrikeOut = font.GetStrikethrough() ? 1 : 0;
}

class CToolkitChooser : public IGraphChooser {
 public:
  BOOL ChooseFont(CWnd* parent, LOGFONT& font, COLORREF& colour, DWORD flags) override {
    wxFontData data;
    data.SetInitialFont(ToFont(font));
    const bool effects = (flags & torvix::kFontEffects) != 0;
    data.EnableEffects(effects);
    if (effects) data.SetColour(ToColour(colour));
    wxFontDialog dialog(ToolkitParent(parent), data);
    dialog.CentreOnParent();
    if (dialog.ShowModal() != wxID_OK) return FALSE;
    const wxFontData& chosen = dialog.GetFontData();
    FromFont(chosen.GetChosenFont(), font);
    if (effects) colour = FromColour(chosen.GetColour());
    return TRUE;
  }

  BOOL ChooseColor(CWnd* parent, COLORREF& colour) override {
    wxColourData data;
    data.SetColour(ToColour(colour));
    wxColourDialog dialog(ToolkitParent(parent), &data);
    if (dialog.ShowModal() != wxID_OK) return FALSE;
    colour = FromColour(dialog.GetColourData().GetColour());
    return TRUE;
  }
};

IGraphChooser& ActiveChooser() {
  static CToolkitChooser toolkit;
  return g_chooser ? *g_chooser : toolkit;
}

}  // namespace

IGraphChooser* SetGraphChooser(IGraphChooser* chooser) {
  IGraphChooser* previous = g_chooser;
  g_chooser = chooser;
  return previous;
}

INT_PTR CGraphColorDialog::DoModal() { return ActiveChooser().ChooseColor(m_pParent, m_color) ? IDOK : IDCANCEL; }

CFontDlg::CFontDlg(const LOGFONT* font, DWORD flags, CDC* /*printer*/, CWnd* parent)
    : m_flags(flags), m_pParent(parent) {
  if (font) m_lf = *font;
}

INT_PTR CFontDlg::DoModal() { return ActiveChooser().ChooseFont(m_pParent, m_lf, m_color, m_flags) ? IDOK : IDCANCEL; }

BOOL ChooseItemFont(CWnd* parent, LOGFONT& font, COLORREF& colour, DWORD flags) {
  const LOGFONT editable = torvix::FontForChooser(font);
  CFontDlg dialog(&editable, flags, nullptr, parent);
  dialog.SetColor(colour);
  if (dialog.DoModal() != IDOK) return FALSE;
  font = torvix::FontFromChooser(font, dialog.GetLogFont());
  if (flags & torvix::kFontEffects) colour = dialog.GetColor();
  return TRUE;
}
