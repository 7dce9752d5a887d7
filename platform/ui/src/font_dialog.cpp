#include "ui/font_dialog.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include <wx/dialog.h>
#include <wx/fontenum.h>

#include "gdi/deviceinfo.h"
#include "gdi/gdiobject.h"
#include "text_convert.h"
#include "ui/controls.h"
#include "ui/find_dialog.h"

IMPLEMENT_DYNAMIC(CFontDialog, CDialog)

BEGIN_MESSAGE_MAP(CFontDialog, CDialog)
  ON_CBN_SELCHANGE(1136, OnChange)
  ON_CBN_SELCHANGE(1137, OnChange)
  ON_CBN_SELCHANGE(1138, OnChange)
  ON_CBN_SELCHANGE(1139, OnChange)
  ON_BN_CLICKED(1040, OnChange)
  ON_BN_CLICKED(1041, OnChange)
END_MESSAGE_MAP()

namespace {

constexpr int IDC_FACE = 1136;
constexpr int IDC_STYLE = 1137;
constexpr int IDC_SIZE = 1138;
constexpr int IDC_COLOUR = 1139;
constexpr int IDC_STRIKEOUT = 1040;
constexpr int IDC_UNDERLINE = 1041;
constexpr int IDC_COLOUR_LABEL = 1091;
constexpr int IDC_EFFECTS = 1072;
constexpr int IDC_SAMPLE = 1092;

constexpr int kSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr const char* kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};

struct NamedColour {
  const char* name;
  COLORREF colour;
};
constexpr NamedColour kColours[] = {
    {"Black", RGB(0, 0, 0)},       {"Maroon", RGB(128, 0, 0)},   {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},   {"Navy", RGB(0, 0, 128)},     {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},    {"Gray", RGB(128, 128, 128)}, {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},       {"Lime", RGB(0, 255, 0)},     {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},      {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};

IFontChooser* g_chooser = nullptr;

int ScreenDpi() { return GdiScreenInfo().logPixelsY > 0 ? GdiScreenInfo().logPixelsY : 96; }

CComboBox& Combo(CDialog& dialog, int id) { return *static_cast<CComboBox*>(dialog.GetDlgItem(id)); }
const CComboBox& Combo(const CDialog& dialog, int id) { return *static_cast<const CComboBox*>(dialog.GetDlgItem(id)); }

CString SelectedText(const CComboBox& combo) {
  CString text;
  const int selected = combo.GetCurSel();
  if (selected >= 0) combo.GetLBText(selected, text);
  return text;
}

}  // namespace

IFontChooser* SetFontChooser(IFontChooser* chooser) {
  IFontChooser* previous = g_chooser;
  g_chooser = chooser;
  return previous;
}

CFontDialog::CFontDialog(const LOGFONT* lplfInitial, DWORD dwFlags, CDC* pdcPrinter, CWnd* pParentWnd)
    : CDialog(IDD, pParentWnd) {
  m_cf.lStructSize = sizeof m_cf;
  m_cf.Flags = dwFlags | (lplfInitial ? CF_INITTOLOGFONTSTRUCT : 0);
  m_cf.hDC = pdcPrinter ? pdcPrinter->GetSafeHdc() : nullptr;
  m_cf.lpLogFont = &m_lf;
  m_cf.nSizeMin = 0;
  m_cf.nSizeMax = 0;
  if (lplfInitial) m_lf = *lplfInitial;
  if (!m_lf.lfFaceName[0]) std::strcpy(m_lf.lfFaceName, "Courier New");
  if (m_lf.lfHeight == 0) m_lf.lfHeight = -MulDiv(10, ScreenDpi(), 72);
}

CFontDialog::~CFontDialog() = default;

INT_PTR CFontDialog::DoModal() {
  if (!g_chooser) return CDialog::DoModal();
  LOGFONT font = m_lf;
  int tenths = 0;
  COLORREF colour = m_cf.rgbColors;
  if (!g_chooser->ChooseFont(m_pParentWnd, font, tenths, colour, m_cf.Flags)) return IDCANCEL;
  m_lf = font;
  m_cf.iPointSize = tenths;
  if (m_cf.Flags & CF_EFFECTS) m_cf.rgbColors = colour;
  return IDOK;
}

wxWindow* CFontDialog::CreateDialogWindow(wxWindow* parent, CString& error) {
  CResourceModuleScope scope(AfxGetLayerResources());
  return CDialog::CreateDialogWindow(parent, error);
}

BOOL CFontDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // Faces: fontconfig's, the initial one first when it only stands in for another.
  CComboBox& faces = Combo(*this, IDC_FACE);
  wxArrayString names = wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, (m_cf.Flags & CF_FIXEDPITCHONLY) != 0);
  names.Sort();
  const wxString initial = vorn::ui::ToWx(m_lf.lfFaceName);
  if (names.Index(initial, false) == wxNOT_FOUND) faces.AddString(m_lf.lfFaceName);
  for (const wxString& name : names) faces.AddString(vorn::ui::FromWx(name));
  faces.SelectString(-1, m_lf.lfFaceName);

  CComboBox& styles = Combo(*this, IDC_STYLE);
  for (const char* style : kStyles) styles.AddString(style);
  styles.SetCurSel((m_lf.lfWeight >= 600 ? 2 : 0) + (m_lf.lfItalic ? 1 : 0));

  // Sizes within the limits; the initial size is offered whatever it is.
  CComboBox& sizes = Combo(*this, IDC_SIZE);
  const bool limited = (m_cf.Flags & CF_LIMITSIZE) != 0;
  const int points = m_lf.lfHeight < 0 ? MulDiv(-m_lf.lfHeight, 72, ScreenDpi()) : std::max<int>(1, m_lf.lfHeight * 72 / ScreenDpi());
  bool offered = false;
  for (int size : kSizes) {
    if (limited && (size < m_cf.nSizeMin || size > m_cf.nSizeMax)) continue;
    if (!offered && size > points) {
      sizes.AddString(FormatString("%d", points));
      offered = true;
    }
    sizes.AddString(FormatString("%d", size));
    offered = offered || size == points;
  }
  if (!offered) sizes.AddString(FormatString("%d", points));
  sizes.SelectString(-1, FormatString("%d", points));

  const bool effects = (m_cf.Flags & CF_EFFECTS) != 0;
  CComboBox& colours = Combo(*this, IDC_COLOUR);
  for (const NamedColour& c : kColours) colours.SetItemData(colours.AddString(c.name), c.colour);
  const auto known = std::find_if(std::begin(kColours), std::end(kColours),
                                  [this](const NamedColour& c) { return c.colour == m_cf.rgbColors; });
  if (known == std::end(kColours)) {
    colours.SetItemData(colours.AddString("Custom"), m_cf.rgbColors);
    colours.SetCurSel(colours.GetCount() - 1);
  } else {
    colours.SetCurSel(static_cast<int>(known - std::begin(kColours)));
  }
  CheckDlgButton(IDC_STRIKEOUT, m_lf.lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_UNDERLINE, m_lf.lfUnderline ? BST_CHECKED : BST_UNCHECKED);
  if (!effects) {
    for (int id : {IDC_STRIKEOUT, IDC_UNDERLINE, IDC_COLOUR, IDC_COLOUR_LABEL, IDC_EFFECTS}) {
      if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
    }
  }
  if (auto* dialog = dynamic_cast<wxDialog*>(GetWxWindow())) {
    dialog->Layout();
    dialog->Fit();
  }
  OnChange();
  return TRUE;
}

LOGFONT CFontDialog::ChosenFont(int& points) const {
  LOGFONT font = m_lf;
  const CString face = SelectedText(Combo(*this, IDC_FACE));
  if (!face.IsEmpty()) {
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::strncpy(font.lfFaceName, face.GetString(), LF_FACESIZE - 1);
  }
  const int style = Combo(*this, IDC_STYLE).GetCurSel();
  font.lfWeight = style >= 2 ? 700 : 400;
  font.lfItalic = (style == 1 || style == 3) ? 1 : 0;
  points = std::atoi(SelectedText(Combo(*this, IDC_SIZE)).GetString());
  if (points <= 0) points = 10;
  font.lfHeight = -MulDiv(points, ScreenDpi(), 72);
  font.lfWidth = 0;
  if (m_cf.Flags & CF_EFFECTS) {
    font.lfStrikeOut = IsDlgButtonChecked(IDC_STRIKEOUT) ? 1 : 0;
    font.lfUnderline = IsDlgButtonChecked(IDC_UNDERLINE) ? 1 : 0;
  }
  return font;
}

void CFontDialog::OnChange() {
  int points = 0;
  const LOGFONT font = ChosenFont(points);
  auto sample = std::make_unique<CFont>();
  if (!sample->CreateFontIndirect(&font)) return;
  if (CWnd* text = GetDlgItem(IDC_SAMPLE)) text->SetFont(sample.get());
  m_sampleFont = std::move(sample);
}

void CFontDialog::OnOK() {
  int points = 0;
  m_lf = ChosenFont(points);
  m_cf.iPointSize = points * 10;
  if (m_cf.Flags & CF_EFFECTS) {
    const CComboBox& colours = Combo(*this, IDC_COLOUR);
    const int selected = colours.GetCurSel();
    if (selected >= 0) m_cf.rgbColors = static_cast<COLORREF>(colours.GetItemData(selected));
  }
  EndDialog(IDOK);
}

void CFontDialog::GetCurrentFont(LPLOGFONT lplf) const {
  if (lplf) *lplf = m_lf;
}
