#include "ui/page_setup_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/messages.h"
#include "ui/controls.h"
#include "ui/find_dialog.h"

IMPLEMENT_DYNAMIC(CPageSetupDialog, CDialog)

namespace {

constexpr int IDC_PAPER = 1137;
constexpr int IDC_PORTRAIT = 1056;
constexpr int IDC_LANDSCAPE = 1057;
constexpr int IDC_MARGINS = 1074;
constexpr int kMarginIds[] = {1155, 1156, 1157, 1158};  // left, top, right, bottom

struct Paper {
  const char* name;
  LONG width;  // thousandths of an inch, upright
  LONG height;
};
constexpr Paper kPapers[] = {
    {"Letter (8.5 x 11 in)", 8500, 11000},    {"Legal (8.5 x 14 in)", 8500, 14000},
    {"A4 (210 x 297 mm)", 8267, 11692},       {"A3 (297 x 420 mm)", 11692, 16535},
    {"A5 (148 x 210 mm)", 5826, 8267},        {"B4 (250 x 353 mm)", 10118, 14331},
    {"B5 (182 x 257 mm)", 7165, 10118},       {"Executive (7.25 x 10.5 in)", 7250, 10500},
    {"Statement (5.5 x 8.5 in)", 5500, 8500}, {"Folio (8.5 x 13 in)", 8500, 13000},
    {"Quarto (215 x 275 mm)", 8464, 10827},   {"10 x 14 in", 10000, 14000},
    {"11 x 17 in", 11000, 17000},
};
constexpr DWORD_PTR kCustom = ~DWORD_PTR{0};

CComboBox& Papers(CDialog& dialog) { return *static_cast<CComboBox*>(dialog.GetDlgItem(IDC_PAPER)); }

LONG Side(const RECT& rect, int index) {
  const LONG sides[] = {rect.left, rect.top, rect.right, rect.bottom};
  return sides[index];
}

void SetSide(RECT& rect, int index, LONG value) {
  LONG* sides[] = {&rect.left, &rect.top, &rect.right, &rect.bottom};
  *sides[index] = value;
}

}  // namespace

CPageSetupDialog::CPageSetupDialog(DWORD dwFlags, CWnd* pParentWnd) : CDialog(IDD, pParentWnd) {
  m_psd.lStructSize = sizeof m_psd;
  m_psd.Flags = dwFlags;
  m_psd.ptPaperSize = POINT{8500, 11000};
}

wxWindow* CPageSetupDialog::CreateDialogWindow(wxWindow* parent, CString& error) {
  CResourceModuleScope scope(AfxGetLayerResources());
  return CDialog::CreateDialogWindow(parent, error);
}

BOOL CPageSetupDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  const LONG shortSide = std::min(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y);
  const LONG longSide = std::max(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y);
  CComboBox& papers = Papers(*this);
  int chosen = -1;
  for (const Paper& paper : kPapers) {
    const int index = papers.AddString(paper.name);
    papers.SetItemData(index, static_cast<DWORD_PTR>(&paper - kPapers));
    if (paper.width == shortSide && paper.height == longSide) chosen = index;
  }
  if (chosen < 0) {
    chosen = papers.AddString(FormatString("Custom (%.2f x %.2f in)", shortSide / 1000.0, longSide / 1000.0));
    papers.SetItemData(chosen, kCustom);
  }
  papers.SetCurSel(chosen);
  CheckRadioButton(IDC_PORTRAIT, IDC_LANDSCAPE, m_psd.ptPaperSize.x > m_psd.ptPaperSize.y ? IDC_LANDSCAPE : IDC_PORTRAIT);
  const bool margins = !(m_psd.Flags & PSD_DISABLEMARGINS);
  for (int side = 0; side < 4; ++side) {
    SetDlgItemText(kMarginIds[side], FormatString("%.2f", Side(m_psd.rtMargin, side) / 1000.0));
    GetDlgItem(kMarginIds[side])->EnableWindow(margins);
  }
  if (CWnd* group = GetDlgItem(IDC_MARGINS)) group->EnableWindow(margins);
  return TRUE;
}

void CPageSetupDialog::OnOK() {
  RECT margins = m_psd.rtMargin;
  if (!(m_psd.Flags & PSD_DISABLEMARGINS)) {
    for (int side = 0; side < 4; ++side) {
      CString text;
      GetDlgItemText(kMarginIds[side], text);
      char* end = nullptr;
      const double inches = std::strtod(text.GetString(), &end);
      if (text.IsEmpty() || !end || *end != '\0' || inches < 0 || inches > 100) {
        AfxMessageBox("Enter each margin as a number of inches.", MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(kMarginIds[side]));
        return;
      }
      SetSide(margins, side, static_cast<LONG>(inches * 1000 + 0.5));
    }
  }
  LONG shortSide = std::min(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y);
  LONG longSide = std::max(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y);
  CComboBox& papers = Papers(*this);
  const int selected = papers.GetCurSel();
  const DWORD_PTR paper = selected >= 0 ? papers.GetItemData(selected) : kCustom;
  if (paper != kCustom && paper < std::size(kPapers)) {
    shortSide = kPapers[paper].width;
    longSide = kPapers[paper].height;
  }
  const bool landscape = GetCheckedRadioButton(IDC_PORTRAIT, IDC_LANDSCAPE) == IDC_LANDSCAPE;
  m_psd.ptPaperSize = landscape ? POINT{longSide, shortSide} : POINT{shortSide, longSide};
  m_psd.rtMargin = margins;
  EndDialog(IDOK);
}

void CPageSetupDialog::GetMargins(LPRECT lpRectMargins, LPRECT lpRectMinMargins) const {
  if (lpRectMargins) *lpRectMargins = m_psd.rtMargin;
  if (lpRectMinMargins) *lpRectMinMargins = m_psd.rtMinMargin;
}
