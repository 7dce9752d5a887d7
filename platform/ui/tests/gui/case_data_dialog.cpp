#include "case_data_dialog.h"

#include <wx/panel.h>

#include "ui/wndclass.h"

namespace vorn::ui::test {

BEGIN_MESSAGE_MAP(CCaseDataDialog, CDialog)
  ON_EN_CHANGE(IDC_NAME, OnChangeName)
  ON_EN_KILLFOCUS(IDC_NAME, OnKillFocusName)
  ON_BN_CLICKED(IDC_GAS_CAP, OnGasCap)
  ON_CBN_SELCHANGE(IDC_FLUID, OnFluidChange)
  ON_LBN_SELCHANGE(IDC_WELLS, OnWellsChange)
  ON_WM_TIMER()
  ON_MESSAGE(WM_TEST_POSTED, OnPosted)
END_MESSAGE_MAP()

void CCaseDataDialog::RegisterSwatchClass() {
  if (IsWindowClassRegistered("VornTestSwatch")) return;
  RegisterWindowClass("VornTestSwatch", [](wxWindow* parent, int id, DWORD, const CSize&) {
    auto* swatch = new wxPanel(parent, id, wxDefaultPosition, wxSize(-1, 24), wxBORDER_SIMPLE);
    swatch->SetBackgroundColour(wxColour(40, 110, 180));
    return swatch;
  });
}

BOOL CCaseDataDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_wells.SendMessage(LB_SETTABSTOPS, 0, 0);
  for (const char* well : {"Well A-1\t4,200 ft", "Well A-2\t4,350 ft", "Well B-7\t5,010 ft", "Injector I-3\t4,900 ft"}) {
    m_wells.AddString(well);
  }
  if (m_onInit) m_onInit(*this);
  return TRUE;
}

void CCaseDataDialog::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_NAME, m_nameEdit);
  DDX_Control(pDX, IDC_WELLS, m_wells);
  if (!m_exchangeValues) return;
  DDX_Text(pDX, IDC_NAME, m_name);
  DDX_CBIndex(pDX, IDC_UNITS, m_units);
  DDX_CBString(pDX, IDC_FLUID, m_fluid);
  DDX_Radio(pDX, IDC_GAS, m_type);
  DDX_Check(pDX, IDC_GAS_CAP, m_gasCap);
}

void CCaseDataDialog::OnChangeName() {
  ++m_nameChanges;
  CString text;
  GetDlgItemText(IDC_NAME, text);
  m_nameTexts.push_back(text);
}

void CCaseDataDialog::OnKillFocusName() { ++m_nameLostFocus; }
void CCaseDataDialog::OnGasCap() { ++m_gasCapClicks; }
void CCaseDataDialog::OnFluidChange() { ++m_fluidChanges; }
void CCaseDataDialog::OnWellsChange() { ++m_wellChanges; }
void CCaseDataDialog::OnTimer(UINT_PTR nIDEvent) { m_timers.push_back(nIDEvent); }

LRESULT CCaseDataDialog::OnPosted(WPARAM wParam, LPARAM) {
  m_posted.push_back(wParam);
  return 0;
}

}  // namespace vorn::ui::test
