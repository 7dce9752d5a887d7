#pragma once
// The test dialog of template 100 (test_dialog.xrc), with a handler for each notification
// the tests look for.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "ui/controls.h"
#include "ui/dialog.h"
#include "ui_test_support.h"

namespace vorn::ui::test {

constexpr int IDD_CASE_DATA = 100;
constexpr int IDC_NAME = 1004;
constexpr int IDC_UNITS = 1005;
constexpr int IDC_FLUID = 1006;
constexpr int IDC_WELLS = 1007;
constexpr int IDC_GAS = 1008;
constexpr int IDC_OIL = 1009;
constexpr int IDC_CONDENSATE = 1010;
constexpr int IDC_GAS_CAP = 1011;
constexpr int IDC_COLOUR = 1012;
constexpr int IDC_SWATCH = 1013;
constexpr int IDC_NAME_LABEL = 1020;

class CCaseDataDialog : public CDialog {
 public:
  CCaseDataDialog() : CDialog(IDD_CASE_DATA) {}

  CString m_name = "North Lobe";
  int m_units = 1;
  CString m_fluid = "Black oil";
  int m_type = 1;
  int m_gasCap = 1;
  bool m_exchangeValues = true;

  CEdit m_nameEdit;
  CListBox m_wells;

  int m_nameChanges = 0;
  std::vector<CString> m_nameTexts;
  int m_nameLostFocus = 0;
  int m_gasCapClicks = 0;
  int m_fluidChanges = 0;
  int m_wellChanges = 0;
  std::vector<UINT_PTR> m_timers;
  std::vector<WPARAM> m_posted;
  std::function<void(CCaseDataDialog&)> m_onInit;

  static void RegisterSwatchClass();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnChangeName();
  void OnKillFocusName();
  void OnGasCap();
  void OnFluidChange();
  void OnWellsChange();
  void OnTimer(UINT_PTR nIDEvent);
  LRESULT OnPosted(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
};

constexpr UINT WM_TEST_POSTED = WM_USER + 77;

// Tests of the case-data dialog: Run opens it modally with the driver's steps.
class CaseDataTest : public ::testing::Test {
 protected:
  void SetUp() override { CCaseDataDialog::RegisterSwatchClass(); }

  INT_PTR Run(ModalDriver& driver) {
    driver.Start();
    const INT_PTR result = dialog.DoModal();
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_TRUE(driver.Finished());
    return result;
  }

  CCaseDataDialog dialog;
};

}  // namespace vorn::ui::test
