#include "shell/sheets/reservoir_pages.h"

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/reservoir_page_model.h"
#include "rockdata/reservoir_data.h"
#include "shell/sheets/correlation_pages.h"
#include "shell/sheets/data_page_support.h"

using namespace vorn::model;
using vorn::shell::ReadValue;
using vorn::shell::ShowRefusal;
using vorn::shell::ShowValue;

namespace {

constexpr int kPiGroup = 1100;
constexpr int kCfCorrelationCombo = 1030;
constexpr int kCfTypeCombo = 1031;
constexpr int kCwTypeCombo = 1028;
constexpr int kCfDataButton = 1029;
constexpr int kCwDataButton = 1019;
constexpr unsigned kPiAsOfText = 2052;
constexpr unsigned kDayZeroText = 2122;
constexpr unsigned kCfTableText = 2057;
constexpr unsigned kCorrelationDataText = 2058;
constexpr unsigned kCorrelationDataRequired = 2462;

void Enable(CWnd& page, int id, bool on) {
  if (CWnd* control = page.GetDlgItem(id)) control->EnableWindow(on);
}

}  // namespace

IMPLEMENT_DYNAMIC(CReservoirDataPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CReservoirDataPage, CPropertyPage)
  ON_EN_CHANGE(1004, OnModified)
  ON_EN_CHANGE(1005, OnModified)
  ON_EN_CHANGE(1006, OnModified)
  ON_EN_CHANGE(1007, OnModified)
END_MESSAGE_MAP()

CReservoirDataPage::CReservoirDataPage(CVornCase* pCase) : CPropertyPage(IDD), m_pCase(pCase) {}

void CReservoirDataPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kSwoEdit, m_swoEdit);
  DDX_Control(pDX, kSogEdit, m_sogEdit);
  DDX_Control(pDX, kSwgEdit, m_swgEdit);
  DDX_Control(pDX, kInitialPressureEdit, m_piEdit);
}

BOOL CReservoirDataPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  const CVornDoc* project = GetProjectDoc();
  if (!m_pCase || !project) return TRUE;
  CString asOf;
  if (project->GetTimeType() == CVornDoc::kDates) {
    project->GetStartDate()->FmtMMsDDsYYYY(asOf);
  } else {
    asOf = CStringEx::LoadStringS(kDayZeroText);
  }
  CString caption = CStringEx::LoadStringS(kPiAsOfText);
  caption.Replace("%1", asOf);
  SetDlgItemText(kPiGroup, caption);
  const CSaturationLayout layout = SaturationLayout(project->GetReservoirType(), project->GetGasCap());
  m_swoEdit.EnableWindow(layout.swo);
  m_sogEdit.EnableWindow(layout.sog);
  m_swgEdit.EnableWindow(layout.swg);
  const CInitialConditions values = InitialConditionsOf(m_pCase->GetReservoirData());
  ShowValue(m_piEdit, values.pi);
  ShowValue(m_swoEdit, values.swo);
  ShowValue(m_sogEdit, values.sog);
  ShowValue(m_swgEdit, values.swg);
  SetModified(FALSE);
  return TRUE;
}

void CReservoirDataPage::OnModified() { SetModified(TRUE); }

double CReservoirDataPage::TypedInitialPressure() { return m_hWnd ? ReadValue(m_piEdit) : vorn::kNoValue; }

BOOL CReservoirDataPage::OnKillActive() {
  if (const CPageCommit check = CheckInitialPressure(ReadValue(m_piEdit)); !check.committed) {
    return ShowRefusal(*this, check);
  }
  return CPropertyPage::OnKillActive();
}

BOOL CReservoirDataPage::OnApply() {
  if (!m_pCase) return FALSE;
  const CInitialConditions values{ReadValue(m_piEdit), ReadValue(m_swoEdit), ReadValue(m_sogEdit), ReadValue(m_swgEdit)};
  if (const CPageCommit result = CommitInitialConditions(*m_pCase, values); !result.committed) {
    return ShowRefusal(*this, result);
  }
  return CPropertyPage::OnApply();
}

IMPLEMENT_DYNAMIC(CReservoirCompressPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CReservoirCompressPage, CPropertyPage)
  ON_CBN_SELCHANGE(1030, OnCfRule)
  ON_CBN_SELCHANGE(1031, OnCfRule)
  ON_CBN_SELCHANGE(1028, OnCwRule)
  ON_BN_CLICKED(1029, OnCfData)
  ON_BN_CLICKED(1019, OnCwData)
  ON_EN_CHANGE(1013, OnModified)
  ON_EN_CHANGE(1009, OnModified)
END_MESSAGE_MAP()

CReservoirCompressPage::CReservoirCompressPage(CVornCase* pCase, CReservoirDataPage* pConditions)
    : CPropertyPage(IDD), m_pCase(pCase), m_pConditions(pConditions) {
  if (m_pCase) {
    const CReservoirData& data = m_pCase->GetReservoirData();
    m_nCfCorrelation = data.GetCfCorrelation();
    m_nCfType = data.GetCfType();
    m_nCwType = data.GetCwType();
    m_bCwEntered = m_nCwType == 0;
  }
}

void CReservoirCompressPage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kCfEdit, m_cfEdit);
  DDX_Control(pDX, kCwEdit, m_cwEdit);
  DDX_CBIndex(pDX, kCfCorrelationCombo, m_nCfCorrelation);
  DDX_CBIndex(pDX, kCfTypeCombo, m_nCfType);
  DDX_CBIndex(pDX, kCwTypeCombo, m_nCwType);
}

BOOL CReservoirCompressPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  m_cfEdit.SetMinMaxValues(0.0, 300.0);
  m_cwEdit.SetMinMaxValues(0.0, 8.0);
  if (m_pCase) {
    const CCompressibilities values = CompressibilitiesOf(m_pCase->GetReservoirData());
    ShowValue(m_cfEdit, values.cf, 3);
    ShowValue(m_cwEdit, values.cw, 3);
  }
  SetModified(FALSE);
  return TRUE;
}

BOOL CReservoirCompressPage::OnSetActive() {
  // A correlated Cw follows the Pi typed on the first page, applied or not.
  m_dPi = m_pConditions ? m_pConditions->TypedInitialPressure() : vorn::kNoValue;
  if (!vorn::HasValue(m_dPi) && m_pCase) m_dPi = m_pCase->GetReservoirData().GetInitialPressure();
  ApplyCfRule();
  ApplyCwRule();
  return CPropertyPage::OnSetActive();
}

void CReservoirCompressPage::ShowCorrelatedCf(bool correlated) {
  m_cfEdit.SetReadOnly(correlated);
  Enable(*this, kCfDataButton, correlated);
}

void CReservoirCompressPage::ShowCorrelatedCw(bool correlated) {
  m_cwEdit.SetReadOnly(correlated);
  Enable(*this, kCwDataButton, correlated);
}

void CReservoirCompressPage::ApplyCfRule() {
  UpdateData(TRUE);
  const bool variable = m_nCfType == CReservoirData::kCfVariable;
  Enable(*this, kCfCorrelationCombo, !variable);
  SetDlgItemText(kCfDataButton, CStringEx::LoadStringS(variable ? kCfTableText : kCorrelationDataText));
  if (variable) {
    ShowCorrelatedCf(true);
  } else if (m_nCfCorrelation > 0 && m_pCase) {
    const double cf = CorrelatedCf(PorosityWith(*m_pCase, m_inputs), m_nCfCorrelation);
    if (!vorn::HasValue(cf)) {
      // The correlation's porosity is asked for first.
      AfxMessageBox(kCorrelationDataRequired, MB_OK);
      RunCfData();
      return;
    }
    ShowValue(m_cfEdit, cf, 3);
    ShowCorrelatedCf(true);
  } else {
    ShowCorrelatedCf(false);
  }
}

void CReservoirCompressPage::ApplyCwRule() {
  UpdateData(TRUE);
  if (m_nCwType == 1 && m_pCase) {
    const double cw = CorrelatedCw(BrineDataWith(*m_pCase, m_inputs), m_dPi);
    if (!vorn::HasValue(cw)) {
      // The brine's salinity and temperature are asked for first.
      AfxMessageBox(kCorrelationDataRequired, MB_OK);
      RunCwData();
      return;
    }
    ShowValue(m_cwEdit, cw, 3);
    ShowCorrelatedCw(true);
  } else {
    ShowCorrelatedCw(false);
  }
}

void CReservoirCompressPage::RunCfData() {
  UpdateData(TRUE);
  if (!m_pCase) return;
  if (m_nCfType == CReservoirData::kCfVariable) {
    vorn::shell::RunCfTableSheet(*m_pCase, m_dPi, m_cfTable);
  } else if (m_nCfCorrelation > 0) {
    double cf = vorn::kNoValue;
    if (vorn::shell::RunCfCorrelationSheet(*m_pCase, m_nCfCorrelation, m_inputs, cf) == IDOK) {
      ShowValue(m_cfEdit, cf, 3);
      ShowCorrelatedCf(true);
    } else {
      m_nCfCorrelation = 0;
      UpdateData(FALSE);
      ShowCorrelatedCf(false);
    }
  }
  SetModified(TRUE);
}

void CReservoirCompressPage::RunCwData() {
  if (!m_pCase) return;
  double cw = vorn::kNoValue;
  if (vorn::shell::RunCwCorrelationSheet(*m_pCase, m_dPi, m_inputs, cw) == IDOK) {
    ShowValue(m_cwEdit, cw, 3);
    ShowCorrelatedCw(true);
  } else if (m_bCwEntered) {
    m_nCwType = 0;
    UpdateData(FALSE);
    ShowCorrelatedCw(false);
  }
  SetModified(TRUE);
}

void CReservoirCompressPage::OnCfData() { RunCfData(); }

void CReservoirCompressPage::OnCwData() { RunCwData(); }

void CReservoirCompressPage::OnCfRule() {
  ApplyCfRule();
  SetModified(TRUE);
}

void CReservoirCompressPage::OnCwRule() {
  ApplyCwRule();
  SetModified(TRUE);
}

void CReservoirCompressPage::OnModified() { SetModified(TRUE); }

BOOL CReservoirCompressPage::OnApply() {
  if (!m_pCase || !UpdateData(TRUE)) return FALSE;
  const CCompressibilities values{m_nCfType, m_nCfCorrelation, ReadValue(m_cfEdit), m_nCwType, ReadValue(m_cwEdit), m_inputs, m_cfTable};
  if (const CPageCommit result = CommitCompressibilities(*m_pCase, values); !result.committed) {
    return ShowRefusal(*this, result);
  }
  m_inputs = {};
  m_cfTable.reset();
  return CPropertyPage::OnApply();
}
