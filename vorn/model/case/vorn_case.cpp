// The case: its id, construction and copy, its analysis and report objects and its outline
// items.
#include "model/case/vorn_case.h"

#include <map>
#include <mutex>

#include "controls/stringex.h"
#include "model/engine/calc_state.h"
#include "model/case/case_outline.h"
#include "model/case/vorn_doc.h"

IMPLEMENT_DYNCREATE(CVornCase, CObjectEx)

namespace {

using vorn::model::EAnalysisKind;
using vorn::model::IsAnalysisKindId;
using vorn::model::IsKindOneOf;
using vorn::model::KindId;

constexpr UINT kBaseCaseTextId = 2010;
constexpr DWORD kCaseIdMark = 0x80000000u;

// The living cases by id.
struct CaseRegistry {
  std::mutex mutex;
  DWORD next = 1;
  std::map<DWORD, CVornCase*> cases;
};

// Made once and never destroyed: a case may die after the end of main, in the destructor of a
// static document, and must still find the registry it leaves.
CaseRegistry& Registry() {
  static CaseRegistry* const registry = new CaseRegistry;
  return *registry;
}

DWORD RegisterCase(CVornCase* c) {
  CaseRegistry& r = Registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  // The ids run through 2^31 numbers before one could come back.
  DWORD id = kCaseIdMark | r.next;
  while (r.cases.count(id)) id = kCaseIdMark | ++r.next;
  r.next = (r.next + 1) & ~kCaseIdMark;
  if (r.next == 0) r.next = 1;
  r.cases[id] = c;
  return id;
}

void UnregisterCase(DWORD id) {
  CaseRegistry& r = Registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  r.cases.erase(id);
}

}  // namespace

CVornCase::CVornCase() : m_dwCaseId(RegisterCase(this)), m_csName(CStringEx::LoadStringS(kBaseCaseTextId)) {
  SetCaseDefaults();
}

CVornCase::CVornCase(const CString& name) : m_dwCaseId(RegisterCase(this)), m_csName(name) {
  SetCaseDefaults();
  CreateOutlineBranches();
}

CVornCase::CVornCase(const CVornCase& source)
    : CObjectEx(source),
      m_dwCaseId(RegisterCase(this)),
      m_nRecalculate(source.m_nRecalculate),
      m_csName("Copy of " + CString(source.m_csName)),
      m_csDescription(source.m_csDescription),
      m_dAbandonmentPressure(source.m_dAbandonmentPressure),
      m_nShowAbandonmentLine(source.m_nShowAbandonmentLine),
      m_nUseOGIPEstimate(source.m_nUseOGIPEstimate),
      m_nShowUncorrectedPZ(source.m_nShowUncorrectedPZ),
      m_dEv(source.m_dEv),
      m_dSgt(source.m_dSgt),
      m_dOGIPEstimate(source.m_dOGIPEstimate),
      m_dInitialOOIP(source.m_dInitialOOIP),
      m_dMRatio(source.m_dMRatio),
      m_dInitialOGIP(source.m_dInitialOGIP),
      m_nPiOption(source.m_nPiOption) {
  SetCaseDefaults();
  CreateOutlineBranches();
  m_AquiferData.Copy(source.m_AquiferData);
  m_ReservoirData = source.m_ReservoirData;
  m_PVTData = source.m_PVTData;
  m_nHistorySource = source.m_nHistorySource;
  m_nSelectionMethod = source.m_nSelectionMethod;
  m_PressureArray.Copy(source.m_PressureArray);
  for (int i = 0; i < source.m_ProductionArray.GetSize(); ++i) {
    m_ProductionArray.Add(new CProduction(*source.m_ProductionArray.GetAt(i)));
  }
}

CVornCase::~CVornCase() { UnregisterCase(m_dwCaseId); }

void CVornCase::SetCaseDefaults() {
  m_PVTData.SetCase(this);
  m_PVTData.SetAPI(30.0);
  m_PVTData.SetSGg(0.7);
  m_PVTData.SetSepTemp(80.0);
  m_PVTData.SetSepPres(114.7);
  m_PVTData.SetZFacCor(ZFAC_DRANCHUK_ABOU_KASSEM);
  m_PVTData.SetWtrFVFCor(WTRFVF_DODSON_STANDING);
  m_PVTData.SetWtrVisCor(static_cast<WTR_VIS_COR>(-1));
  m_PVTData.SetGasType(GAS_GRAVITY_NATURAL);
}

CVornCase* CVornCase::FindById(DWORD id) {
  CaseRegistry& r = Registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  const auto it = r.cases.find(id);
  return it == r.cases.end() ? nullptr : it->second;
}

BOOL CVornCase::SetName(const char* name) {
  if (!name) return FALSE;
  m_csName = name;
  return TRUE;
}

BOOL CVornCase::HasActiveAquiferModel() const {
  const int model = m_AquiferData.GetFlowModel();
  return m_AquiferData.IsActive() && model != CAquiferData::kFetkovichSteadyState &&
         model != CAquiferData::kFetkovichPseudoSteadyState;
}

int CVornCase::AnalysisSlot(int kind) {
  if (!IsAnalysisKindId(kind)) return -1;
  // The oil CARET kinds share the gas one's object; the two p/z kinds keep one each.
  if (IsKindOneOf(kind, {EAnalysisKind::kOOIPCaret, EAnalysisKind::kOOIPGasCapCaret}))
    return KindId(EAnalysisKind::kOGIPCaret);
  return kind;
}

ICaseAnalysis* CVornCase::GetAnalysis(int kind) const {
  const int slot = AnalysisSlot(kind);
  return slot < 0 ? nullptr : m_Analyses[static_cast<std::size_t>(slot)].get();
}

void CVornCase::SetAnalysis(int kind, std::unique_ptr<ICaseAnalysis> analysis) {
  const int slot = AnalysisSlot(kind);
  if (slot >= 0) m_Analyses[static_cast<std::size_t>(slot)] = std::move(analysis);
}

void CVornCase::DeactivateSensitivities() {
  for (const std::unique_ptr<ICaseAnalysis>& analysis : m_Analyses) {
    if (analysis) analysis->DeactivateSensitivity();
  }
}

void CVornCase::ResetSensitivityDefaults() {
  for (const std::unique_ptr<ICaseAnalysis>& analysis : m_Analyses) {
    if (analysis) analysis->ResetSensitivityDefaults();
  }
}

ICaseReport* CVornCase::GetReport(int reportId) const {
  const auto it = m_Reports.find(reportId);
  return it == m_Reports.end() ? nullptr : it->second;
}

void CVornCase::SetReport(int reportId, std::unique_ptr<ICaseReport> report) {
  ICaseReport* replaced = GetReport(reportId);
  m_Reports.erase(reportId);
  if (report) {
    m_Reports[reportId] = report.get();
    m_OwnedReports.push_back(std::move(report));
  }
  if (!replaced) return;
  // The replaced object goes only when no other id still shows it.
  for (const auto& [id, kept] : m_Reports) {
    if (kept == replaced) return;
  }
  std::erase_if(m_OwnedReports, [&](const std::unique_ptr<ICaseReport>& owned) { return owned.get() == replaced; });
}

void CVornCase::ShareReport(int reportId, int existingReportId) {
  ICaseReport* existing = GetReport(existingReportId);
  if (!existing || reportId == existingReportId) return;
  SetReport(reportId, nullptr);
  m_Reports[reportId] = existing;
}

void CVornCase::CreateOutlineBranches() {
  const auto& table = vorn::model::CaseOutlineTable();
  const int rows = vorn::model::kCaseOutlineRows;
  while (m_Branches.GetSize() > rows) {
    delete m_Branches.GetAt(m_Branches.GetSize() - 1);
    m_Branches.RemoveAt(m_Branches.GetSize() - 1);
  }
  while (m_Branches.GetSize() < rows) m_Branches.Add(new CBranch());
  for (int i = 0; i < rows; ++i) {
    const vorn::model::CCaseOutlineRow& row = table[static_cast<std::size_t>(i)];
    CBranch* branch = m_Branches.GetAt(i);
    if (row.parent == -1) {
      branch->SetParent(nullptr);
      branch->SetItemData(m_dwCaseId);
    } else {
      branch->SetParent(m_Branches.GetAt(row.parent));
    }
    branch->Set(row.parent, row.textId, row.itemData, row.imageId, row.selectedImageId);
  }
}

void CVornCase::ResetOutline() {
  for (int i = 0; i < m_Branches.GetSize(); ++i) m_Branches.GetAt(i)->ResetShown();
}

void CVornCase::GetOutlineBranches(CObArray& out) const {
  vorn::model::COutlineConditions conditions;
  conditions.blackOil = vorn::model::ProjectReservoirType() == CVornDoc::kBlackOil;
  conditions.gasCap = vorn::model::ProjectGasCap() != 0;
  conditions.aquifer = m_AquiferData.IsActive();
  conditions.aquiferModel = HasActiveAquiferModel() != FALSE;
  conditions.variableCf = m_ReservoirData.GetCfType() == CReservoirData::kCfVariable;
  for (int i = 0; i < m_Branches.GetSize(); ++i) {
    CBranch* branch = m_Branches.GetAt(i);
    if (!branch->IsShown() && vorn::model::RowApplies(i, conditions)) out.Add(branch);
  }
}

void CVornCase::StartCalculation() {
  m_ReservoirData.StartCalculation();
  m_ProductionArray.BuildCurveCache();
  vorn::model::HoldInfluxTables();
}

void CVornCase::EndCalculation() {
  m_ReservoirData.EndCalculation();
  m_ProductionArray.FreeCurveCache();
  vorn::model::ReleaseInfluxTables();
}
