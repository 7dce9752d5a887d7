// The axis-title, title, legend and results dialogs: shells over their fields.
#include "graph/graph_dialogs.h"

using namespace torvix;

// ---- Axis title

BEGIN_MESSAGE_MAP(CAxisTitleDialog, CDialog)
  ON_BN_CLICKED(IDC_AXIS_TITLE_FONT, OnFont)
  ON_EN_CHANGE(IDC_AXIS_TITLE_TEXT, OnChangeTitle)
END_MESSAGE_MAP()

CAxisTitleDialog::CAxisTitleDialog(int axis, const _AXIS* source, CWnd* parent)
    : CDialog(IDD, parent), m_nAxis(axis), m_Axis(*source) {
  const AxisTitleFields f = LoadAxisTitleFields(m_Axis.Title);
  m_csTitle = f.text;
  m_nOrientation = f.orientation;
  m_bHide = f.hide;
}

void CAxisTitleDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_AXIS_TITLE_TEXT, m_csTitle);
  DDV_MaxChars(pDX, m_csTitle, kMostTitleChars);
  DDX_CBIndex(pDX, IDC_AXIS_TITLE_ORIENTATION, m_nOrientation);
  DDX_Check(pDX, IDC_AXIS_TITLE_HIDE, m_bHide);
}

BOOL CAxisTitleDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(AxisTitleCaption(m_nAxis));
  if (m_bHideControlCodes) {
    if (CWnd* codes = GetDlgItem(IDC_AXIS_TITLE_CODES)) codes->ShowWindow(SW_HIDE);
  }
  CenterWindow();
  return TRUE;
}

void CAxisTitleDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CAxisTitleDialog::OnFont() { ChooseItemFont(this, m_Axis.Title.Font, m_Axis.Title.Color, kFontWithColour); }

// ---- Graph title

BEGIN_MESSAGE_MAP(CTitleDialog, CDialog)
  ON_BN_CLICKED(IDC_TITLE_FONT_1, OnFont1)
  ON_BN_CLICKED(IDC_TITLE_FONT_1 + 1, OnFont2)
  ON_BN_CLICKED(IDC_TITLE_FONT_1 + 2, OnFont3)
END_MESSAGE_MAP()

CTitleDialog::CTitleDialog(const _TEXT* titles, CWnd* parent) : CDialog(IDD, parent) {
  for (int i = 0; i < kTitleLines; ++i) {
    m_Title[i] = titles[i];
    const TitleLineFields f = LoadTitleLineFields(titles[i]);
    m_csLine[i] = f.text;
    m_bHide[i] = f.hide;
  }
}

void CTitleDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int i = 0; i < kTitleLines; ++i) {
    DDX_Text(pDX, IDC_TITLE_TEXT_1 + i, m_csLine[i]);
    DDV_MaxChars(pDX, m_csLine[i], kMostTitleChars);
    DDX_Check(pDX, IDC_TITLE_HIDE_1 + i, m_bHide[i]);
  }
}

BOOL CTitleDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  for (int i = 0; i < kTitleLines; ++i) {
    if (CWnd* edit = GetDlgItem(IDC_TITLE_TEXT_1 + i)) edit->EnableWindow(m_bEnable[i]);
  }
  CenterWindow();
  return TRUE;
}

void CTitleDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CTitleDialog::OnFont(int line) { ChooseItemFont(this, m_Title[line].Font, m_Title[line].Color, kFontWithColour); }

// ---- Legend

BEGIN_MESSAGE_MAP(CLegendDlg, CDialog)
  ON_BN_CLICKED(IDC_LEGEND_FONT, OnFont)
END_MESSAGE_MAP()

CLegendDlg::CLegendDlg(const LOGFONT* font, BOOL floating, BOOL hide, int display, BOOL showAnnotations,
                       COLORREF colour, CWnd* parent)
    : CDialog(IDD, parent) {
  m_fields.floating = floating != 0;
  m_fields.hide = hide != 0;
  m_fields.showAnnotations = showAnnotations != 0;
  m_fields.display = display >= 0 && display <= 2 ? display : 0;
  m_fields.font = *font;
  m_fields.colour = colour;
}

void CLegendDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_okButton);
  DDX_Control(pDX, IDCANCEL, m_cancelButton);
  DDX_Control(pDX, IDC_LEGEND_FONT, m_fontButton);
  DDX_Check(pDX, IDC_LEGEND_HIDE, m_fields.hide);
  DDX_Check(pDX, IDC_LEGEND_FLOAT, m_fields.floating);
  DDX_CBIndex(pDX, IDC_LEGEND_DISPLAY, m_fields.display);
  DDX_Check(pDX, IDC_LEGEND_ANNOTATIONS, m_fields.showAnnotations);
}

BOOL CLegendDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* display = GetDlgItem(IDC_LEGEND_DISPLAY)) display->EnableWindow(m_bDisplayEnabled);
  return TRUE;
}

void CLegendDlg::OnFont() { ChooseItemFont(this, m_fields.font, m_fields.colour, kFontWithColour); }

// ---- Results

BEGIN_MESSAGE_MAP(CResultsDlg, CDialog)
  ON_BN_CLICKED(IDC_RESULTS_FONT, OnFont)
END_MESSAGE_MAP()

CResultsDlg::CResultsDlg(const LOGFONT* font, BOOL hide, CWnd* parent) : CDialog(IDD, parent) {
  m_fields.font = *font;
  m_fields.hide = hide != 0;
}

void CResultsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RESULTS_FONT, m_fontButton);
  DDX_Check(pDX, IDC_RESULTS_HIDE, m_fields.hide);
}

BOOL CResultsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow();
  return TRUE;
}

// Screen fonts only: the results box takes no colour from its font.
void CResultsDlg::OnFont() { ChooseItemFont(this, m_fields.font, m_color, kFontScreenFonts); }
