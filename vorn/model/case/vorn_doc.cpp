// The project document: attributes, unit labels, cases, outline items, the start-date checks,
// views and commands, and the open project.
#include "model/case/vorn_doc.h"

#include <algorithm>
#include <array>

#include "controls/stringex.h"
#include "core/messages.h"
#include "model/case/vorn_case.h"

namespace {

CVornDoc* g_projectDoc = nullptr;
IProjectShell* g_projectShell = nullptr;

// Volume units by kind (gas, oil, reservoir volume) and volume type; a rate is per day of the
// unit one step smaller.
constexpr UINT kVolumeUnitIds[3][2] = {{2076, 2077}, {2073, 2074}, {2080, 2081}};
constexpr UINT kRateUnitIds[3][2] = {{2077, 2078}, {2074, 2075}, {2081, 2079}};
constexpr UINT kPerDayId = 2254;
constexpr UINT kReservoirTypeNameIds[3] = {2196, 2197, 2198};
constexpr UINT kBlackOilWithGasCapId = 2414;
constexpr UINT kBlackOilNoGasCapId = 2415;
constexpr UINT kBaseCaseNameId = 2010;
constexpr UINT kPressureHistoryKindId = 2014;
constexpr UINT kProductionHistoryKindId = 2013;
constexpr UINT kInvalidStartDateId = 2360;
constexpr const char* kNewProjectTitle = "NewProject";
constexpr const char* kHelpPage = "VORNHELP.chm::/Introduction.htm";

// The project's outline items: parent row, text, item id, closed and open image.
struct CProjectOutlineRow {
  int parent;
  UINT textId;
  DWORD itemData;
  int imageId;
  int selectedImageId;
};
constexpr std::array<CProjectOutlineRow, 3> kProjectOutline = {{
    {-1, 2005, CVornDoc::kProjectItemId, 163, 164},
    {0, 2006, CVornDoc::kOptionsItemId, 165, 166},
    {0, 2009, CVornDoc::kLogItemId, 169, 170},
}};

int UnitColumn(int volumeType) { return volumeType != 0 ? 1 : 0; }

}  // namespace

IProjectShell* GetProjectShell() { return g_projectShell; }
void SetProjectShell(IProjectShell* shell) { g_projectShell = shell; }

CVornDoc::CVornDoc() = default;

CVornDoc::~CVornDoc() {
  if (g_projectDoc == this) g_projectDoc = nullptr;
}

BOOL CVornDoc::SetStartDate(const CDate& date) {
  m_StartDate = date;
  return TRUE;
}

CString CVornDoc::GetVolumeUnit(int kind, int flag) const {
  if (kind < 0 || kind > 2) return CString();
  CString unit = CStringEx::LoadStringS(kVolumeUnitIds[kind][UnitColumn(m_nVolumeType)]);
  if (flag) AddParentheses(unit);
  return unit;
}

CString CVornDoc::GetRateUnit(int kind, int flag) const {
  if (kind < 0 || kind > 2) return CString();
  CString unit;
  unit.Format("%s%s", CStringEx::LoadStringS(kRateUnitIds[kind][UnitColumn(m_nVolumeType)]).GetString(),
              CStringEx::LoadStringS(kPerDayId).GetString());
  if (flag) AddParentheses(unit);
  return unit;
}

CString CVornDoc::GetReservoirTypeName() const {
  if (m_nReservoirType == kBlackOil) {
    return CStringEx::LoadStringS(m_nGasCap ? kBlackOilWithGasCapId : kBlackOilNoGasCapId);
  }
  if (m_nReservoirType < kDryGas || m_nReservoirType > kRetrogradeGas) return CString();
  return CStringEx::LoadStringS(kReservoirTypeNameIds[m_nReservoirType]);
}

// ---- Cases.

CVornCase* CVornCaseArray::GetAt(int i) const {
  if (i < 0) return nullptr;
  return static_cast<CVornCase*>(CObExArray::GetAt(i));
}

void CVornDoc::AddCase(CVornCase* vornCase) {
  if (vornCase && !IsCaseInProject(vornCase)) m_Cases.Add(vornCase);
}

BOOL CVornDoc::DeleteCase(CVornCase* vornCase) {
  for (int i = 0; i < m_Cases.GetSize(); ++i) {
    if (m_Cases.GetAt(i) != vornCase) continue;
    m_Cases.RemoveAt(i);
    if (m_pCurrentCase == vornCase) m_pCurrentCase = nullptr;
    delete vornCase;
    return TRUE;
  }
  return FALSE;
}

BOOL CVornDoc::IsCaseInProject(const void* p) const {
  if (!p) return FALSE;
  for (int i = 0; i < m_Cases.GetSize(); ++i) {
    if (m_Cases.GetAt(i) == p) return TRUE;
  }
  return FALSE;
}

CVornCase* CVornDoc::GetCurrentCase() const {
  const IProjectView* tree = GetTreeView();
  if (!tree) return nullptr;
  if (m_Cases.GetSize() == 1) return m_Cases.GetAt(0);
  CVornCase* selected = tree->GetCaseOfSelectedItem();
  return IsCaseInProject(selected) ? selected : nullptr;
}

// ---- Outline.

void CVornDoc::CreateOutlineBranches() {
  m_Branches.Clean();
  for (const CProjectOutlineRow& row : kProjectOutline) {
    CBranch* parent = row.parent < 0 ? nullptr : m_Branches.GetAt(row.parent);
    m_Branches.Add(new CBranch(row.textId, row.itemData, row.imageId, row.selectedImageId, parent));
  }
}

void CVornDoc::RelinkBranches() {
  const int rows = static_cast<int>(kProjectOutline.size());
  while (m_Branches.GetSize() > rows) {
    delete m_Branches.GetAt(m_Branches.GetSize() - 1);
    m_Branches.RemoveAt(m_Branches.GetSize() - 1);
  }
  while (m_Branches.GetSize() < rows) m_Branches.Add(new CBranch());
  for (int i = 0; i < rows; ++i) {
    const CProjectOutlineRow& row = kProjectOutline[static_cast<std::size_t>(i)];
    CBranch* branch = m_Branches.GetAt(i);
    branch->SetParent(row.parent < 0 ? nullptr : m_Branches.GetAt(row.parent));
    branch->Set(row.parent, row.textId, row.itemData, row.imageId, row.selectedImageId);
    // The root keeps its item id too, as in a new project.
    branch->SetItemData(row.itemData);
  }
}

void CVornDoc::UpdateOutline() {
  CObArray branches;
  for (int i = 0; i < m_Branches.GetSize(); ++i) {
    if (!m_Branches.GetAt(i)->IsShown()) branches.Add(m_Branches.GetAt(i));
  }
  for (int i = 0; i < m_Cases.GetSize(); ++i) m_Cases.GetAt(i)->GetOutlineBranches(branches);
  if (branches.GetSize() > 0) UpdateAllViews(kHintInsertOutline, &branches);
}

void CVornDoc::ResetOutline() {
  UpdateAllViews(kHintDeleteOutline);
  for (int i = 0; i < m_Branches.GetSize(); ++i) m_Branches.GetAt(i)->ResetShown();
  for (int i = 0; i < m_Cases.GetSize(); ++i) m_Cases.GetAt(i)->ResetOutline();
}

IProjectOutline* CVornDoc::GetOutline() const {
  if (m_pOutline) return m_pOutline;
  IProjectView* tree = GetTreeView();
  return tree ? tree->GetOutline() : nullptr;
}

IProjectView* CVornDoc::GetTreeView() const {
  for (IProjectView* view : m_Views) {
    if (view->GetViewKind() == IProjectView::Kind::outline) return view;
  }
  return nullptr;
}

// ---- Start date.

namespace {

// The schedules a case keeps in days from the start, moved with it.
void ShiftScheduleDays(CVornCase& vornCase, double days) {
  CWellData& wells = vornCase.GetWellData();
  for (int j = 0; j < wells.GetWellCountHistorySize(); ++j) wells.SetWellCountDays(j, wells.GetWellCountDays(j) + days);
  for (int j = 0; j < wells.GetFBHPHistorySize(); ++j) wells.SetFBHPDays(j, wells.GetFBHPDays(j) + days);
  CPredictionData& prediction = vornCase.GetPredictionData();
  prediction.SetStartDate(prediction.GetStartDate() + days);
  prediction.SetEndDate(prediction.GetEndDate() + days);
  CGCPSeries gasCap;
  prediction.GetGasCapProduction(gasCap);
  for (int j = 0; j < gasCap.GetCount(); ++j) gasCap.SetTime(j, gasCap.GetTime(j) + days);
  prediction.SetGasCapProduction(gasCap);
  CMaximumRates& rates = vornCase.GetMaximumRates();
  for (int j = 0; j < rates.GetCount(); ++j) rates.SetDays(j, rates.GetDays(j) + days);
}

}  // namespace

BOOL CVornDoc::ValidateStartDate(const CDate& date) const {
  const double start = m_StartDate.JulianValue();
  const double newStart = date.JulianValue();
  for (int i = 0; i < m_Cases.GetSize(); ++i) {
    const CVornCase* vornCase = m_Cases.GetAt(i);
    // The first entries stand at the start date; the second ones must not come before it.
    // Entries hold days since the start date, so their calendar day is that date plus the days.
    UINT kindId = 0;
    double entryDate = 0.0;
    const CPressureArray& pressures = vornCase->GetPressureArray();
    const CProductionArray& production = vornCase->GetProductionArray();
    if (pressures.GetSize() >= 2 && start + pressures.GetAt(1)->GetDate() < newStart) {
      kindId = kPressureHistoryKindId;
      entryDate = start + pressures.GetAt(1)->GetDate();
    } else if (production.GetSize() >= 2 && start + production.GetAt(1)->GetTime() < newStart) {
      kindId = kProductionHistoryKindId;
      entryDate = start + production.GetAt(1)->GetTime();
    }
    if (!kindId) continue;
    CString newText;
    CString entryText;
    CDate::FmtMMsDDsYYYY(newStart, newText);
    CDate::FmtMMsDDsYYYY(entryDate, entryText);
    const CString kind = CStringEx::LoadStringS(kindId);
    CString message;
    message.Format(CStringEx::LoadStringS(kInvalidStartDateId).GetString(), newText.GetString(), kind.GetString(),
                   entryText.GetString(), vornCase->GetName());
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
    return FALSE;
  }
  return TRUE;
}

void CVornDoc::ShiftEnteredTimes(double days) {
  for (int i = 0; i < m_Cases.GetSize(); ++i) {
    CVornCase* vornCase = m_Cases.GetAt(i);
    ShiftScheduleDays(*vornCase, days);
    CPressureArray& pressures = vornCase->GetPressureArray();
    // Both time values are taken against the same origin, so the stored days move by `days`.
    for (int j = 1; j < pressures.GetSize(); ++j) {
      CPressure* entry = pressures.GetAt(j);
      entry->SetTimeValue(entry->GetTimeValue() + days);
    }
    CProductionArray& production = vornCase->GetProductionArray();
    for (int j = 1; j < production.GetSize(); ++j) {
      CProduction* entry = production.GetAt(j);
      entry->SetTime(entry->GetTime() + days);
    }
  }
}

BOOL CVornDoc::MoveStartDate(const CDate& date) {
  const double oldStart = m_StartDate.JulianValue();
  const double newStart = date.JulianValue();
  if (newStart == oldStart) return TRUE;
  if (!ValidateStartDate(date) || !SetStartDate(date)) return FALSE;
  ShiftEnteredTimes(oldStart - newStart);
  return TRUE;
}

// ---- Views.

void CVornDoc::AddView(IProjectView* view) {
  if (view && !HasView(view)) m_Views.push_back(view);
}

void CVornDoc::RemoveView(IProjectView* view) { std::erase(m_Views, view); }

bool CVornDoc::HasView(const IProjectView* view) const {
  return std::find(m_Views.begin(), m_Views.end(), view) != m_Views.end();
}

void CVornDoc::UpdateAllViews(const CProjectUpdate& update) const {
  // A view may close itself on a hint: walk a snapshot and skip views that are gone.
  const std::vector<IProjectView*> views = m_Views;
  for (IProjectView* view : views) {
    if (HasView(view)) view->OnProjectUpdate(update);
  }
}

void CVornDoc::UpdateAllViews(int hint, CObject* object) const {
  CProjectUpdate update;
  update.hint = hint;
  update.object = object;
  UpdateAllViews(update);
}

// ---- Document operations and commands.

void CVornDoc::DeleteContents() {
  m_Cases.Clean();
  m_Branches.Clean();
  m_nGasCap = 0;
  m_nReservoirType = kDryGas;
  m_nVolumeType = 0;
  m_nTimeType = kDates;
  m_StartDate = CDate(1);
  m_csEngineer.Empty();
  m_csReservoir.Empty();
  m_pCurrentCase = nullptr;
  m_csLog.Empty();
  m_bModified = FALSE;
}

BOOL CVornDoc::OnNewDocument() {
  DeleteContents();
  m_csPathName.Empty();
  SetTitle(kNewProjectTitle);
  CreateOutlineBranches();
  UpdateAllViews(kHintInsertOutline, &m_Branches);
  auto* baseCase = new CVornCase(CStringEx::LoadStringS(kBaseCaseNameId));
  AddCase(baseCase);
  IProjectShell* shell = GetProjectShell();
  return shell ? shell->RunNewProjectWizard(*this, *baseCase) : TRUE;
}

void CVornDoc::ShowLog() {
  if (IProjectShell* shell = GetProjectShell()) shell->OpenProjectLog();
  CProjectUpdate update;
  update.hint = kHintLogText;
  update.text = &m_csLog;
  UpdateAllViews(update);
}

void CVornDoc::EditProjectOptions() {
  if (IProjectShell* shell = GetProjectShell()) shell->EditProjectOptions(*this);
}

BOOL CVornDoc::CloseProject() {
  IProjectShell* shell = GetProjectShell();
  if (shell && !shell->SaveModified(*this)) return FALSE;
  SetTitle(CString());
  if (shell) {
    shell->CloseDocument(*this);
  } else {
    DeleteContents();
  }
  return TRUE;
}

BOOL CVornDoc::OnCommand(UINT command) {
  IProjectShell* shell = GetProjectShell();
  switch (command) {
    case kCloseCommand:
      if (CloseProject() && shell) shell->ShowProjectPicker();
      return TRUE;
    case kCloseAllCommand:
      for (IProjectView* view : std::vector<IProjectView*>(m_Views)) {
        if (HasView(view) && view->GetViewKind() != IProjectView::Kind::outline) view->PostCloseToFrame();
      }
      return TRUE;
    case kHelpCommand:
      if (shell) shell->ShowHelp(kHelpPage);
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CVornDoc::IsCommandEnabled(UINT command) const {
  if (command == kCloseAllCommand) return m_Views.size() > 1;
  return command == kCloseCommand || command == kHelpCommand;
}

// ---- The open project.

CVornDoc* GetProjectDoc() { return g_projectDoc; }
void SetProjectDoc(CVornDoc* doc) { g_projectDoc = doc; }

CVornCase* GetCurrentCase() {
  const CVornDoc* doc = GetProjectDoc();
  return doc ? doc->GetCurrentCase() : nullptr;
}

BOOL IsCaseInProject(const void* p) {
  const CVornDoc* doc = GetProjectDoc();
  return doc ? doc->IsCaseInProject(p) : FALSE;
}

IProjectView* GetProjectTreeView() {
  const CVornDoc* doc = GetProjectDoc();
  return doc ? doc->GetTreeView() : nullptr;
}

void AddParentheses(CString& s) { s = "(" + s + ")"; }

namespace vorn::model {

bool ProjectUsesDates() {
  const CVornDoc* doc = GetProjectDoc();
  return doc && doc->GetTimeType() == CVornDoc::kDates;
}

double ProjectTimeOrigin() { return ProjectUsesDates() ? GetProjectDoc()->GetStartDate()->JulianValue() : 0.0; }

int ProjectReservoirType() {
  const CVornDoc* doc = GetProjectDoc();
  return doc ? doc->GetReservoirType() : CVornDoc::kDryGas;
}

int ProjectGasCap() {
  const CVornDoc* doc = GetProjectDoc();
  return doc ? doc->GetGasCap() : 0;
}

CString ProjectVolumeUnit(int kind, int flag) {
  if (const CVornDoc* doc = GetProjectDoc()) return doc->GetVolumeUnit(kind, flag);
  const CVornDoc newProject;
  return newProject.GetVolumeUnit(kind, flag);
}

}  // namespace vorn::model
