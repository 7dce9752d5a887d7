// The project document's attributes and unit labels, and the open project.
#include "model/vorn_doc.h"

#include "controls/stringex.h"

namespace {

CVornDoc* g_projectDoc = nullptr;

// Volume units by kind (gas, oil, reservoir volume) and volume type.
constexpr UINT kVolumeUnitIds[3][2] = {{2076, 2077}, {2073, 2074}, {2080, 2081}};

}  // namespace

CVornDoc::~CVornDoc() {
  if (g_projectDoc == this) g_projectDoc = nullptr;
}

BOOL CVornDoc::SetStartDate(const CDate& date) {
  m_StartDate = date;
  return TRUE;
}

CString CVornDoc::GetVolumeUnit(int kind, int flag) const {
  if (kind < 0 || kind > 2) return CString();
  CString unit = CStringEx::LoadStringS(kVolumeUnitIds[kind][m_nVolumeType != 0 ? 1 : 0]);
  if (flag) AddParentheses(unit);
  return unit;
}

CVornDoc* GetProjectDoc() { return g_projectDoc; }
void SetProjectDoc(CVornDoc* doc) { g_projectDoc = doc; }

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
