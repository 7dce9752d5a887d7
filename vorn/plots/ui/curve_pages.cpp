#include "plots/ui/curve_pages.h"

#include <vector>

#include "core/messages.h"
#include "dataobjects/curve_obj.h"
#include "graph/graph_annotation.h"
#include "plots/curve_points.h"
#include "plots/curve_sample.h"
#include "grid/gxparam.h"
#include "plots/ui/plot_view.h"
#include "ui/font_dialog.h"
#include "ui/windc.h"
#include "ui/winuser.h"

namespace {

constexpr int kLineTypeBox = 1193;
constexpr int kSymbolTypeBox = 1186;
constexpr int kDeselectedBox = 1188;
constexpr int kSymbolColourBox = 1187;
constexpr int kLineColourBox = 1194;
constexpr int kSizeSlider = 1189;
constexpr int kWidthSlider = 1191;
constexpr int kHideLine = 1192;
constexpr int kHideSymbols = 1190;
constexpr int kSample = 1202;
constexpr int kMinSymbolSize = 4;
constexpr int kMaxSymbolSize = 22;
constexpr int kMinLineWidth = 1;
constexpr int kMaxLineWidth = 10;
// The labels and controls that each hide flag greys.
constexpr int kSymbolGroup[] = {1195, 1196, 1197, 1198, kSymbolTypeBox, kSymbolColourBox, kDeselectedBox, kSizeSlider};
constexpr int kLineGroup[] = {1199, 1200, 1201, kLineTypeBox, kLineColourBox, kWidthSlider};

constexpr int kHideText = 1216;
constexpr int kTextBox = 1217;
constexpr int kFirstPosition = 1209;
constexpr int kFontButton = 1218;
constexpr UINT kPositionButtons[] = {1209, 1212, 1213, 1214, 1211, 1208, 1207, 1206, 1210};

constexpr int kPointGrid = 1203;

}  // namespace

// ---- the sample

BEGIN_MESSAGE_MAP(CCurveSampleWnd, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

void CCurveSampleWnd::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  vorn::plots::DrawCurveSample(dc, client, m_style, GetSysColor(COLOR_WINDOW));
}

// ---- "Symbols"

IMPLEMENT_DYNCREATE(CCurveAttributePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCurveAttributePage, CPropertyPage)
  ON_BN_CLICKED(kHideLine, OnHideChanged)
  ON_BN_CLICKED(kHideSymbols, OnHideChanged)
  ON_CBN_SELCHANGE(kLineTypeBox, OnSelectionChanged)
  ON_CBN_SELCHANGE(kSymbolTypeBox, OnSelectionChanged)
  ON_CBN_SELCHANGE(kDeselectedBox, OnSelectionChanged)
  ON_CBN_SELCHANGE(kSymbolColourBox, OnSelectionChanged)
  ON_CBN_SELCHANGE(kLineColourBox, OnSelectionChanged)
  ON_WM_HSCROLL()
END_MESSAGE_MAP()

CCurveAttributePage::CCurveAttributePage() : CPropertyPage(IDD) {}

CCurveAttributePage::CCurveAttributePage(CGraphViewEx* view, CCurveObj* curve, BOOL defaults)
    : CPropertyPage(IDD), m_pCurve(curve), m_pView(view), m_bDefaults(defaults) {
  m_bHideLine = curve->GetLineOn() ? 0 : 1;
  m_bHideSymbols = curve->GetSymbolOn() ? 0 : 1;
}

void CCurveAttributePage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Check(pDX, kHideLine, m_bHideLine);
  DDX_Check(pDX, kHideSymbols, m_bHideSymbols);
}

BOOL CCurveAttributePage::OnInitDialog() {
  const vorn::plots::CCurveStyle style = vorn::plots::StyleOf(*m_pCurve);
  m_lineType.SubclassDlgItem(kLineTypeBox, this);
  m_symbolType.SubclassDlgItem(kSymbolTypeBox, this);
  m_deselectedColour.SubclassDlgItem(kDeselectedBox, this);
  m_symbolColour.SubclassDlgItem(kSymbolColourBox, this);
  m_lineColour.SubclassDlgItem(kLineColourBox, this);
  m_symbolSize.SubclassDlgItem(kSizeSlider, this);
  m_lineWidth.SubclassDlgItem(kWidthSlider, this);
  m_sample.SubclassDlgItem(kSample, this);
  CPropertyPage::OnInitDialog();
  m_symbolSize.SetRange(kMinSymbolSize, kMaxSymbolSize);
  m_symbolSize.SetPos(style.symbolSize);
  m_lineWidth.SetRange(kMinLineWidth, kMaxLineWidth);
  m_lineWidth.SetPos(style.lineWidth);
  for (auto [box, colour] : {std::pair{&m_symbolColour, style.symbolColour},
                             std::pair{&m_deselectedColour, style.deselectedColour},
                             std::pair{&m_lineColour, style.lineColour}}) {
    box->LoadList();
    box->SetCurSel(colour);
  }
  m_symbolType.LoadList();
  m_symbolType.CComboBox::SetCurSel(style.symbolType);
  m_lineType.LoadList();
  m_lineType.SetCurSel(style.lineType);
  EnableGroups();
  RepaintSample();
  return TRUE;
}

vorn::plots::CCurveStyle CCurveAttributePage::ChosenStyle() const {
  vorn::plots::CCurveStyle style = vorn::plots::StyleOf(*m_pCurve);
  style.showLine = m_bHideLine ? 0 : 1;
  style.showSymbols = m_bHideSymbols ? 0 : 1;
  if (!m_symbolSize.GetSafeHwnd()) return style;
  style.symbolSize = m_symbolSize.GetPos();
  style.lineWidth = m_lineWidth.GetPos();
  // A list with nothing selected (a colour not among its own) keeps the curve's value.
  if (m_symbolType.GetCurSel() >= 0) style.symbolType = m_symbolType.GetCurSel();
  if (m_lineType.GetCurSel() >= 0) style.lineType = m_lineType.GetCurSel();
  for (auto [box, colour] : {std::pair{&m_symbolColour, &style.symbolColour},
                             std::pair{&m_deselectedColour, &style.deselectedColour},
                             std::pair{&m_lineColour, &style.lineColour}}) {
    if (box->GetCurSel() >= 0) *colour = box->GetCurSelColor();
  }
  return style;
}

void CCurveAttributePage::EnableGroups() {
  for (int id : kSymbolGroup) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(!m_bHideSymbols);
  }
  for (int id : kLineGroup) {
    if (CWnd* control = GetDlgItem(id)) control->EnableWindow(!m_bHideLine);
  }
}

void CCurveAttributePage::RepaintSample() {
  m_sample.m_style = ChosenStyle();
  if (m_sample.GetSafeHwnd()) m_sample.Invalidate();
}

void CCurveAttributePage::OnHideChanged() {
  UpdateData(TRUE);
  SetModified(TRUE);
  EnableGroups();
  RepaintSample();
}

void CCurveAttributePage::OnSelectionChanged() {
  SetModified(TRUE);
  RepaintSample();
}

void CCurveAttributePage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  SetModified(TRUE);
  RepaintSample();
  CPropertyPage::OnHScroll(nSBCode, nPos, pScrollBar);
}

BOOL CCurveAttributePage::OnApply() {
  if (GetSafeHwnd()) UpdateData(TRUE);
  const vorn::plots::CCurveStyle style = ChosenStyle();
  vorn::plots::ApplyStyle(*m_pCurve, style);
  if (m_bDefaults) vorn::plots::StoreCurveDefaults(style);
  if (m_pView && m_pView->GetSafeHwnd()) m_pView->Invalidate(TRUE);
  return CPropertyPage::OnApply();
}

// ---- "Text"

IMPLEMENT_DYNCREATE(CCurveTextPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CCurveTextPage, CPropertyPage)
  ON_BN_CLICKED(kHideText, OnChanged)
  ON_BN_CLICKED(kTextBox, OnChanged)
  ON_BN_CLICKED(1209, OnChanged)
  ON_BN_CLICKED(1212, OnChanged)
  ON_BN_CLICKED(1213, OnChanged)
  ON_BN_CLICKED(1214, OnChanged)
  ON_BN_CLICKED(1211, OnChanged)
  ON_BN_CLICKED(1208, OnChanged)
  ON_BN_CLICKED(1207, OnChanged)
  ON_BN_CLICKED(1206, OnChanged)
  ON_BN_CLICKED(1210, OnChanged)
  ON_BN_CLICKED(kFontButton, OnFont)
END_MESSAGE_MAP()

CCurveTextPage::CCurveTextPage() : CPropertyPage(IDD) {}

CCurveTextPage::CCurveTextPage(CGraphViewEx* view, CGraphAnnotation* annotation, int /*unused*/)
    : CPropertyPage(IDD), m_pView(view), m_pAnnotation(annotation) {
  if (annotation) m_style = vorn::plots::TextStyleOf(*annotation);
}

void CCurveTextPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Check(pDX, kHideText, m_style.hideText);
  DDX_Check(pDX, kTextBox, m_style.textBox);
  DDX_Radio(pDX, kFirstPosition, m_style.position);
}

void CCurveTextPage::OnChanged() { SetModified(TRUE); }

void CCurveTextPage::OnFont() {
  if (!m_pAnnotation) return;
  ANNOTATIONATTRIB& attrib = m_pAnnotation->GetAttributes();
  CFontDialog dialog(&attrib.lfFont, CF_SCREENFONTS | CF_EFFECTS, nullptr, this);
  dialog.m_cf.rgbColors = attrib.crText;
  if (dialog.DoModal() != IDOK) return;
  dialog.GetCurrentFont(&attrib.lfFont);
  attrib.crText = dialog.GetColor();
  SetModified(TRUE);
}

BOOL CCurveTextPage::OnApply() {
  if (GetSafeHwnd() && !UpdateData(TRUE)) return FALSE;
  // Without an annotation there is no font or colour to store.
  if (!m_pAnnotation) return CPropertyPage::OnApply();
  vorn::plots::ApplyTextStyle(*m_pAnnotation, m_style);
  vorn::plots::StoreAnnotationDefaults(m_style, *m_pAnnotation);
  if (m_pView && m_pView->GetSafeHwnd()) m_pView->GetGraph().UpdateGraphWindow(m_pView);
  return CPropertyPage::OnApply();
}

// ---- "Data"

IMPLEMENT_DYNCREATE(CCurveDataPage, CPropertyPage)

// The template's grid control is of the window class the grid kit registers.
CCurveDataPage::CCurveDataPage() : CPropertyPage(IDD) { CGXGridWnd::RegisterGridWindowClass("GXWND"); }

CCurveDataPage::CCurveDataPage(CCurveObj* curve) : CPropertyPage(IDD), m_pCurve(curve) {
  CGXGridWnd::RegisterGridWindowClass("GXWND");
}

namespace {

std::vector<vorn::plots::CPointTexts> GridTexts(const CGXGridWnd& grid) {
  std::vector<vorn::plots::CPointTexts> texts;
  for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row) {
    texts.push_back({grid.GetValueRowCol(row, 1), grid.GetValueRowCol(row, 2)});
  }
  return texts;
}

}  // namespace

BOOL CCurveDataPage::OnInitDialog() {
  m_grid.SubclassDlgItem(kPointGrid, this);
  CPropertyPage::OnInitDialog();
  m_shown = vorn::plots::PointTextsOf(*m_pCurve);
  const auto& texts = m_shown;
  m_grid.SetColCount(2);
  m_grid.SetRowCount(static_cast<ROWCOL>(texts.size()));
  // The titles are read-only cells of the kit.
  CGXGridParam* param = m_grid.GetParam();
  const BOOL lock = param->IsLockReadOnly();
  param->SetLockReadOnly(FALSE);
  m_grid.SetValueRange(CGXRange(0, 1), "X");
  m_grid.SetValueRange(CGXRange(0, 2), "Y");
  param->SetLockReadOnly(lock);
  for (size_t i = 0; i < texts.size(); ++i) {
    m_grid.SetValueRange(CGXRange(static_cast<ROWCOL>(i + 1), 1), texts[i].x);
    m_grid.SetValueRange(CGXRange(static_cast<ROWCOL>(i + 1), 2), texts[i].y);
  }
  m_grid.FitColWidthsToValues(1, 2, m_grid.GetDefaultColWidth());
  return TRUE;
}

BOOL CCurveDataPage::OnApply() {
  if (m_grid.GetSafeHwnd()) {
    const auto check = vorn::plots::StorePointTexts(*m_pCurve, m_shown, GridTexts(m_grid));
    if (check.row != 0) {
      AfxMessageBox(check.message, MB_OK | MB_ICONERROR);
      return FALSE;
    }
    m_shown = GridTexts(m_grid);
  }
  return CPropertyPage::OnApply();
}
