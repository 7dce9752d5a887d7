#include "shell/sheets/fluids_in_place_page.h"

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/dataentry/fluids_page_model.h"
#include "shell/sheets/data_page_support.h"

using namespace vorn::model;
using vorn::shell::ReadValue;
using vorn::shell::ShowRefusal;
using vorn::shell::ShowValue;

namespace {

constexpr int kOilUnitStatic = 1035;
constexpr int kGasUnitStatic = 1036;
constexpr int kOOIPLabel = 1037, kMRatioLabel = 1038, kMRatioUnit = 1039;

constexpr unsigned kWindowsWillClose = 2467;

}  // namespace

IMPLEMENT_DYNAMIC(CInitFluidInPlacePage, CPropertyPage)

BEGIN_MESSAGE_MAP(CInitFluidInPlacePage, CPropertyPage)
  ON_EN_CHANGE(1032, OnModified)
  ON_EN_CHANGE(1033, OnModified)
  ON_EN_CHANGE(1034, OnModified)
END_MESSAGE_MAP()

CInitFluidInPlacePage::CInitFluidInPlacePage(CVornCase* pCase) : CPropertyPage(IDD), m_pCase(pCase) {}

void CInitFluidInPlacePage::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, kOOIPEdit, m_ooipEdit);
  DDX_Control(pDX, kOGIPEdit, m_ogipEdit);
  DDX_Control(pDX, kMRatioEdit, m_mRatioEdit);
}

BOOL CInitFluidInPlacePage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  const CVornDoc* project = GetProjectDoc();
  if (!m_pCase || !project) return TRUE;
  const CFluidsLayout layout = FluidsLayout(project->GetReservoirType(), project->GetGasCap());
  const CFluidsInPlace values = FluidsInPlaceOf(*m_pCase);
  const std::pair<CDoubleEdit*, std::pair<bool, double>> edits[] = {
      {&m_ooipEdit, {layout.ooip, values.ooip}},
      {&m_mRatioEdit, {layout.mRatio, values.mRatio}},
      {&m_ogipEdit, {layout.ogip, values.ogip}},
  };
  for (const auto& [edit, shown] : edits) {
    edit->EnableWindow(shown.first);
    if (shown.first) ShowValue(*edit, shown.second, 3);
  }
  // A gas case has no oil zone: its OOIP and m rows are not shown at all.
  for (const int id : {kOOIPLabel, static_cast<int>(kOOIPEdit), kOilUnitStatic}) vorn::shell::ShowControl(*this, id, layout.ooip);
  for (const int id : {kMRatioLabel, static_cast<int>(kMRatioEdit), kMRatioUnit}) vorn::shell::ShowControl(*this, id, layout.mRatio);
  SetDlgItemText(kOilUnitStatic, project->GetVolumeUnit(CVornDoc::kOilVolume, 1));
  SetDlgItemText(kGasUnitStatic, project->GetVolumeUnit(CVornDoc::kGasVolume, 1));
  SetModified(FALSE);
  return TRUE;
}

void CInitFluidInPlacePage::OnModified() { SetModified(TRUE); }

BOOL CInitFluidInPlacePage::OnApply() {
  CVornDoc* project = GetProjectDoc();
  if (!m_pCase || !project) return FALSE;
  const CFluidsInPlace values{ReadValue(m_ooipEdit), ReadValue(m_mRatioEdit), ReadValue(m_ogipEdit)};
  const auto askToClose = [](const CString& name) {
    CString question = CStringEx::LoadStringS(kWindowsWillClose);
    question.Replace("%1", name);
    return AfxMessageBox(question, MB_OKCANCEL) == IDOK;
  };
  if (const CPageCommit result = CommitFluidsInPlace(*m_pCase, *project, values, askToClose); !result.committed) {
    return ShowRefusal(*this, result);
  }
  return CPropertyPage::OnApply();
}
