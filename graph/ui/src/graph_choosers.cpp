// The font and colour choices of the graph's dialogs: the toolkit's own dialogs, unless a
// chooser has been set in their place.
#include <wx/colordlg.h>

#include "graph/graph_dialogs.h"
#include "ui/font_dialog.h"
#include "ui/wnd.h"

namespace {

IGraphChooser* g_chooser = nullptr;

wxWindow* ToolkitParent(CWnd* parent) { return parent ? parent->GetWxWindow() : nullptr; }

wxColour ToColour(COLORREF c) { return wxColour(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF FromColour(const wxColour& c) { return RGB(c.Red(), c.Green(), c.Blue()); }

class CToolkitChooser : public IGraphChooser {
 public:
  // The window layer's font dialog (font as the chooser edits it: the character height, negated).
  BOOL ChooseFont(CWnd* parent, LOGFONT& font, COLORREF& colour, DWORD flags) override {
    const bool effects = (flags & torvix::kFontEffects) != 0;
    CFontDialog dialog(&font, effects ? CF_EFFECTS : 0, nullptr, parent);
    dialog.SetColor(colour);
    if (dialog.DoModal() != IDOK) return FALSE;
    dialog.GetCurrentFont(&font);
    if (effects) colour = dialog.GetColor();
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
