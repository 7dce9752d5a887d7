// The case: its id, its data members and its outline items.
#include "model/vorn_case.h"

#include <map>
#include <mutex>

#include "controls/stringex.h"
#include "model/case_outline.h"
#include "model/vorn_doc.h"

IMPLEMENT_DYNCREATE(CVornCase, CObjectEx)

namespace {

constexpr UINT kBaseCaseTextId = 2010;
constexpr DWORD kCaseIdMark = 0x80000000u;

// The living cases by id.
struct CaseRegistry {
  std::mutex mutex;
  DWORD next = 1;
  std::map<DWORD, CVornCase*> cases;
};

CaseRegistry& Registry() {
  static CaseRegistry registry;
  return registry;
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
  m_PVTData.SetCase(this);
}

CVornCase::CVornCase(const CString& name) : m_dwCaseId(RegisterCase(this)), m_csName(name) {
  m_PVTData.SetCase(this);
  CreateOutlineBranches();
}

CVornCase::~CVornCase() { UnregisterCase(m_dwCaseId); }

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
  const int model = m_AquiferData.GetFlowModel();
  conditions.aquiferModel = conditions.aquifer && model != CAquiferData::kFetkovichSteadyState &&
                            model != CAquiferData::kFetkovichPseudoSteadyState;
  conditions.variableCf = m_ReservoirData.GetCfType() == CReservoirData::kCfVariable;
  for (int i = 0; i < m_Branches.GetSize(); ++i) {
    CBranch* branch = m_Branches.GetAt(i);
    if (!branch->IsShown() && vorn::model::RowApplies(i, conditions)) out.Add(branch);
  }
}

void CVornCase::StartCalculation() {
  m_ReservoirData.StartCalculation();
  m_ProductionArray.BuildCurveCache();
}

void CVornCase::EndCalculation() {
  m_ReservoirData.EndCalculation();
  m_ProductionArray.FreeCurveCache();
}
