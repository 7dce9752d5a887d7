// The axis dialog: a shell over the axis fields; the checks run on OK and name their field.
#include <wx/window.h>

#include "core/messages.h"
#include "gdi/dc.h"
#include "graph/graph_dialogs.h"

using namespace torvix;

void CAxisColorSample::DrawItem(LPDRAWITEMSTRUCT item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  if (!dc) return;
  CRect rect(item->rcItem);
  rect.DeflateRect(1, 1);
  dc->FillSolidRect(&rect, m_color);
}

BEGIN_MESSAGE_MAP(CAxisDialog, CDialog)
  ON_CBN_SELCHANGE(IDC_AXIS_TYPE, OnSelchangeType)
  ON_CBN_SELCHANGE(IDC_AXIS_SCALING, OnSelchangeScaling)
  ON_BN_CLICKED(IDC_AXIS_COLOR, OnColor)
  ON_BN_CLICKED(IDC_AXIS_FONT, OnFont)
  ON_CBN_SELCHANGE(IDC_AXIS_DATE_NOTATION, OnSelchangeDateNotation)
END_MESSAGE_MAP()

CAxisDialog::CAxisDialog(int axis, const _AXIS* source, CWnd* parent)
    : CDialog(IDD, parent), m_nAxis(axis), m_Axis(*source) {
  m_sample.m_color = m_Axis.Color;
}

void CAxisDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_AXIS_SAMPLE, m_sample);
  AxisDialogFields& f = m_fields;
  DDX_CBIndex(pDX, IDC_AXIS_TYPE, f.type);
  DDX_Text(pDX, IDC_AXIS_MINIMUM, f.minimum);
  DDX_Text(pDX, IDC_AXIS_MAXIMUM, f.maximum);
  DDX_CBIndex(pDX, IDC_AXIS_DIRECTION, f.direction);
  DDX_CBIndex(pDX, IDC_AXIS_POSITION, f.position);
  DDX_CBIndex(pDX, IDC_AXIS_SCALING, f.scaling);
  DDX_CBIndex(pDX, IDC_AXIS_ORIENTATION, f.orientation);
  DDX_CBIndex(pDX, IDC_AXIS_DIGITS, f.digits);
  DDX_Check(pDX, IDC_AXIS_MAJOR_INSIDE, f.majorInside);
  DDX_Check(pDX, IDC_AXIS_MAJOR_OUTSIDE, f.majorOutside);
  DDX_Check(pDX, IDC_AXIS_MAJOR_GRID, f.majorGrid);
  DDX_Check(pDX, IDC_AXIS_MINOR_INSIDE, f.minorInside);
  DDX_Check(pDX, IDC_AXIS_MINOR_OUTSIDE, f.minorOutside);
  DDX_Check(pDX, IDC_AXIS_MINOR_GRID, f.minorGrid);
  DDX_Text(pDX, IDC_AXIS_MINOR_TICKS, f.minorTicks);
  DDX_Text(pDX, IDC_AXIS_TICK_INCREMENT, f.tickIncrement);
  DDX_CBIndex(pDX, IDC_AXIS_DATE_INCREMENT, f.dateIncrement);
  DDX_CBIndex(pDX, IDC_AXIS_NOTATION, f.numberNotation);
  DDX_CBIndex(pDX, IDC_AXIS_DATE_NOTATION, f.dateNotation);
}

BOOL CAxisDialog::OnInitDialog() {
  m_fields = LoadAxisFields(m_nAxis, m_Axis);
  m_dMin = m_Axis.GPAxisMin;
  m_dMax = m_Axis.GPAxisMax;
  m_nOrientation = m_fields.orientation;
  CDialog::OnInitDialog();
  if (auto* direction = static_cast<CComboBox*>(GetDlgItem(IDC_AXIS_DIRECTION))) {
    direction->ResetContent();
    for (const char* const* text = AxisDirectionTexts(m_nAxis); *text; ++text) direction->AddString(*text);
    direction->SetCurSel(m_fields.direction);
  }
  SetWindowText(AxisDialogCaption(m_nAxis));
  ApplyControlStates();
  CenterWindow();
  return TRUE;
}

void CAxisDialog::ApplyControlStates() {
  const AxisControlStates s = AxisControls(m_nAxis, m_fields);
  auto set = [this](UINT id, bool shown, bool enabled) {
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) {
      control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
      control->EnableWindow(shown && enabled);
    }
  };
  set(IDC_AXIS_POSITION, s.positionShown, true);
  set(IDC_AXIS_POSITION_LABEL, s.positionShown, true);
  set(IDC_AXIS_MINIMUM, true, s.limitsEnabled);
  set(IDC_AXIS_MAXIMUM, true, s.limitsEnabled);
  set(IDC_AXIS_MINOR_TICKS, true, s.minorTicksEnabled);
  set(IDC_AXIS_TICK_INCREMENT, s.tickIncrementShown, s.tickIncrementEnabled);
  set(IDC_AXIS_DATE_INCREMENT, s.dateIncrementShown, s.dateIncrementEnabled);
  set(IDC_AXIS_NOTATION, s.numberNotationShown, true);
  set(IDC_AXIS_DATE_NOTATION, s.dateNotationShown, true);
  // Hidden controls give their place to the ones shown in the same row.
  if (wxWindow* window = GetWxWindow()) window->Layout();
}

void CAxisDialog::OnSelchangeType() {
  const int previous = m_fields.type;
  UpdateData(TRUE);
  const int chosen = m_fields.type;
  m_fields.type = previous;
  ChangeAxisType(m_fields, chosen);
  UpdateData(FALSE);
  ApplyControlStates();
}

void CAxisDialog::OnSelchangeScaling() {
  UpdateData(TRUE);
  ApplyControlStates();
}

void CAxisDialog::OnColor() {
  CGraphColorDialog dialog(m_Axis.Color, 0, this);
  if (dialog.DoModal() != IDOK) return;
  m_Axis.Color = dialog.GetColor();
  m_sample.m_color = m_Axis.Color;
  m_sample.Invalidate();
}

void CAxisDialog::OnFont() {
  ChooseItemFont(this, m_Axis.TickLabel.Font, m_Axis.TickLabel.Color, kFontWithColour);
}

void CAxisDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  const AxisFieldCheck check = SaveAxisFields(m_nAxis, m_fields, m_Axis);
  if (!check.ok) {
    MessageBeep(0xFFFFFFFF);
    AfxMessageBox(check.message, MB_OK);
    if (CWnd* control = GetDlgItem(static_cast<int>(check.control))) GotoDlgCtrl(control);
    return;
  }
  m_dMin = m_Axis.GPAxisMin;
  m_dMax = m_Axis.GPAxisMax;
  m_nOrientation = m_fields.orientation;
  EndDialog(IDOK);
}
