#pragma once
// The test dialog of template 400 (well_test.xrc): one typed control of each kind, exchanged
// with the dialog's members.
#include "controls/colour_combo.h"
#include "controls/typed_combo.h"
#include "controls/typed_edit.h"
#include "controls/typed_static.h"
#include "controls/zeb_button.h"
#include "controls/zeb_list_box.h"
#include "ui/dialog.h"

namespace kaldor::test {

constexpr int IDD_WELL_TEST = 400;
constexpr int IDC_PRESSURE = 1001;
constexpr int IDC_TEST_DATE = 1002;
constexpr int IDC_GAS_RATE = 1003;
constexpr int IDC_LINE_COLOUR = 1004;
constexpr int IDC_WELLS = 1005;
constexpr int IDC_DRAWDOWN = 1006;
constexpr int IDC_AVERAGE = 1009;
constexpr int IDC_SHUT_IN = 1010;
constexpr int IDC_LINE_TYPE = 1011;
constexpr int IDC_MARKER_COLOUR = 1012;

class CWellTestDialog : public CDialog {
 public:
  CWellTestDialog() : CDialog(IDD_WELL_TEST) {
    m_pressure.SetMinMaxValues(100, 1000);
    m_gasRate.SetMinMaxValues(0, 5000);
  }

  double m_pressureValue = 250;
  CDate m_testDate{2026, 6, 15};
  double m_gasRateValue = 1200;
  int m_testType = 1;

  CDoubleEdit m_pressure;
  CDateEdit m_date;
  CDoubleComboBox m_gasRate;
  CColorComboBox m_colour;
  CZebListBox m_wells;
  CRadioButton m_type;
  CDoubleStatic m_average;
  CCurveTypeComboBox m_lineType;
  CZebButton m_shutIn;
  CColorOwnerDrawButton m_marker{RGB(0, 0, 255), TRUE};

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_pressure.SetControlName();
    m_colour.LoadList();
    m_colour.SetCurSel(RGB(255, 0, 0));
    m_gasRate.AddString(800.0);
    m_gasRate.AddString(1500.0);
    m_lineType.LoadList();
    m_lineType.SetCurSel(1);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_PRESSURE, m_pressure);
    DDX_Control(pDX, IDC_TEST_DATE, m_date);
    DDX_Control(pDX, IDC_GAS_RATE, m_gasRate);
    DDX_Control(pDX, IDC_LINE_COLOUR, m_colour);
    DDX_Control(pDX, IDC_WELLS, m_wells);
    DDX_Control(pDX, IDC_DRAWDOWN, m_type);
    DDX_Control(pDX, IDC_AVERAGE, m_average);
    DDX_Control(pDX, IDC_LINE_TYPE, m_lineType);
    DDX_Control(pDX, IDC_SHUT_IN, m_shutIn);
    DDX_Control(pDX, IDC_MARKER_COLOUR, m_marker);
    DDX_TypedValue(pDX, m_pressure, m_pressureValue);
    DDX_TypedValue(pDX, m_date, m_testDate);
    DDX_TypedValue(pDX, m_gasRate, m_gasRateValue);
    if (pDX->m_bSaveAndValidate) {
      if (!m_type.ValidateAndGet(m_testType)) pDX->Fail();
    } else {
      m_type.SetCheck(m_testType);
    }
  }
};

}  // namespace kaldor::test
