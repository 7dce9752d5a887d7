// The curve's attribute dialog and the curve's call that runs it.
#include "curve_dialog.h"

#include <utility>

#include "core/messages.h"
#include "core/resources.h"
#include "dataobjects/curve_obj.h"

using namespace helvar;

BEGIN_MESSAGE_MAP(CCurveDialog, CDialog)
  ON_BN_CLICKED(IDC_CURVE_HIDE_LINE, OnHideChange)
  ON_BN_CLICKED(IDC_CURVE_HIDE_SYMBOLS, OnHideChange)
END_MESSAGE_MAP()

void CCurveDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  CurveDialogFields& f = m_fields;
  DDX_Text(pDX, IDC_CURVE_NAME, f.name);
  DDX_Check(pDX, IDC_CURVE_HIDE_FROM_LEGEND, f.hideFromLegend);
  DDX_Check(pDX, IDC_CURVE_HIDE_LINE, f.hideLine);
  DDX_Text(pDX, IDC_CURVE_LINE_WIDTH, f.lineWidth);
  DDX_Check(pDX, IDC_CURVE_HIDE_SYMBOLS, f.hideSymbols);
  DDX_Text(pDX, IDC_CURVE_SYMBOL_SIZE, f.symbolSize);
  if (pDX->m_bSaveAndValidate) {
    // A list with nothing selected (a colour not among its own) keeps the curve's value.
    if (m_lineType.GetCurSel() >= 0) f.lineType = m_lineType.GetCurSel();
    if (m_symbolType.GetCurSelType() >= 0) f.symbolType = m_symbolType.GetCurSelType();
    for (auto [box, colour] : {std::pair{&m_lineColor, &f.lineColor}, std::pair{&m_symbolColor, &f.symbolColor},
                               std::pair{&m_deselectColor, &f.deselectColor}}) {
      if (box->GetCurSelColor() != 0xFFFFFFFF) *colour = box->GetCurSelColor();
    }
  } else {
    m_lineType.SetCurSel(f.lineType);
    m_symbolType.SelectType(f.symbolType);
    m_lineColor.SetCurSel(f.lineColor);
    m_symbolColor.SetCurSel(f.symbolColor);
    m_deselectColor.SetCurSel(f.deselectColor);
  }
}

BOOL CCurveDialog::OnInitDialog() {
  // The lists are filled before the base exchange selects the curve's values in them.
  m_lineType.SubclassDlgItem(IDC_CURVE_LINE_TYPE, this);
  m_lineColor.SubclassDlgItem(IDC_CURVE_LINE_COLOR, this);
  m_symbolType.SubclassDlgItem(IDC_CURVE_SYMBOL_TYPE, this);
  m_symbolColor.SubclassDlgItem(IDC_CURVE_SYMBOL_COLOR, this);
  m_deselectColor.SubclassDlgItem(IDC_CURVE_DESELECT_COLOR, this);
  m_lineType.LoadList();
  m_lineColor.LoadList();
  m_symbolType.LoadList();
  m_symbolColor.LoadList();
  m_deselectColor.LoadList();
  CDialog::OnInitDialog();
  if (CWnd* name = GetDlgItem(IDC_CURVE_NAME)) name->EnableWindow(m_fields.nameEditable);
  EnableGroups();
  CenterWindow();
  return TRUE;
}

void CCurveDialog::EnableGroups() {
  for (UINT id : {IDC_CURVE_LINE_TYPE, IDC_CURVE_LINE_COLOR, IDC_CURVE_LINE_WIDTH}) {
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(!m_fields.hideLine);
  }
  for (UINT id : {IDC_CURVE_SYMBOL_TYPE, IDC_CURVE_SYMBOL_COLOR, IDC_CURVE_DESELECT_COLOR, IDC_CURVE_SYMBOL_SIZE}) {
    if (CWnd* control = GetDlgItem(static_cast<int>(id))) control->EnableWindow(!m_fields.hideSymbols);
  }
}

void CCurveDialog::OnHideChange() {
  m_fields.hideLine = IsDlgButtonChecked(IDC_CURVE_HIDE_LINE) ? 1 : 0;
  m_fields.hideSymbols = IsDlgButtonChecked(IDC_CURVE_HIDE_SYMBOLS) ? 1 : 0;
  EnableGroups();
}

void CCurveDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_pCurve) {
    const CurveFieldCheck check = SaveCurveFields(m_fields, *m_pCurve);
    if (!check.ok) {
      MessageBeep(0xFFFFFFFF);
      AfxMessageBox(check.message, MB_OK);
      if (CWnd* control = GetDlgItem(static_cast<int>(check.control))) GotoDlgCtrl(control);
      return;
    }
  }
  EndDialog(IDOK);
}

int CCurveObj::DisplayCurveDialog(int /*option*/, CWnd* parent) {
  CResourceModuleScope resources(FindResourceModule("helvar32"));
  CCurveDialog dialog(LoadCurveFields(*this), parent);
  dialog.m_pCurve = this;
  return dialog.DoModal() == IDOK ? 1 : 0;
}
