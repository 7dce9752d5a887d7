// The pressure history as a whole: following an edited curve, its own curve, lookups, copies
// and its section of the project file.
#include <memory>
#include <vector>

#include "archive/archive_ex.h"
#include "controls/stringex.h"
#include "core/exceptions.h"
#include "dataobjects/curve_obj.h"
#include "model/plotdata/default_curve.h"
#include "model/common/numerics.h"
#include "model/history/pressure.h"
#include "model/common/section_reader.h"
#include "model/case/vorn_doc.h"

namespace {

constexpr const char* kArraySection = "CPressure Array";
constexpr UINT kDateTitleId = 2018;
constexpr UINT kPressureTitleId = 2019;
constexpr const char* kElapsedTimeTitle = "Time\n(Days)";
// The skip value of the interpolation curve: an entry of exactly -1 psia is no measurement.
constexpr double kInterpolationSkip = -1.0;

// An empty line, "Date", "Pressure" and the flag lines of the file's version.
int LinesPerEntry(double version) {
  return 3 + (version < CPressure::kVersionWith31Flags ? CPressure::kFlagWordsBefore21 : CPressure::kFlagWords);
}

}  // namespace

CPressure* CPressureArray::GetAt(int i) const {
  if (i < 0) return nullptr;
  return static_cast<CPressure*>(CObExArray::GetAt(i));
}

void CPressureArray::SetAt(int i, CPressure* entry) {
  if (i < 0 || i >= GetSize()) AfxThrowInvalidArgException();
  // The array owns its entries: the one replaced would otherwise be lost.
  CPressure* old = GetAt(i);
  CObArray::SetAt(i, entry);
  if (old != entry) delete old;
}

void CPressureArray::SetSizeFromCurve(const CCurveObj& curve) {
  const int n = curve.GetNumPoints();
  FreeExtra();
  while (GetSize() > n) {
    CObject* surplus = CObArray::GetAt(n);
    RemoveAt(n);
    delete surplus;
  }
  const int existing = GetSize();
  for (int i = 0; i < n; ++i) {
    double x = 0.0;
    double y = 0.0;
    curve.GetCurveData(i, &x, &y);
    const bool empty = x == 0.0 && y == 0.0;
    if (i < existing) {
      if (empty) continue;
      GetAt(i)->SetTimeValue(x);
      GetAt(i)->SetPressure(y);
      continue;
    }
    // Past the old end an empty point has no entry to keep: it is left out, so that the
    // later points close up and no slot stays empty.
    if (empty) continue;
    auto entry = std::make_unique<CPressure>();
    entry->SetTimeValue(x);
    entry->SetPressure(y);
    Add(entry.release());
  }
}

CCurveObj* CPressureArray::CreatePressureCurve(double skipValue) const {
  CCurveObj* curve = CreateDefaultCurve(GetSize());
  for (int i = 0; i < GetSize(); ++i) {
    const CPressure* entry = GetAt(i);
    if (entry->GetPressure() != skipValue) curve->SetCurveData(i, entry->GetTimeValue(), entry->GetPressure());
  }
  if (vorn::model::ProjectUsesDates()) {
    curve->SetXTitle(CStringEx::LoadStringS(kDateTitleId));
    curve->SetXType('J');
    curve->SetXIncrement(CCurveObj::INC_DAY);
  } else {
    curve->SetXTitle(kElapsedTimeTitle);
    curve->SetXType('N');
  }
  curve->SetYTitle(CStringEx::LoadStringS(kPressureTitleId));
  curve->ScaleCurve();
  return curve;
}

int CPressureArray::GetLastFlaggedIndex(int kind) const {
  for (int i = GetSize() - 1; i >= 0; --i) {
    if (GetAt(i)->IsPointSelected(kind)) return i;
  }
  return 0;
}

CPressure* CPressureArray::GetLastFlagged(int kind) const {
  for (int i = GetSize() - 1; i >= 0; --i) {
    if (GetAt(i)->IsPointSelected(kind)) return GetAt(i);
  }
  return nullptr;
}

double CPressureArray::GetMaxPressure() const {
  double highest = 0.0;
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i)->GetPressure() > highest) highest = GetAt(i)->GetPressure();
  }
  return highest;
}

double CPressureArray::GetPressureAt(double timeValue) const {
  const std::unique_ptr<CCurveObj> curve(CreatePressureCurve(kInterpolationSkip));
  double pressure = vorn::model::kNoValue;
  curve->LinearInterpol(timeValue, 0, 0, pressure);
  return pressure;
}

void CPressureArray::Copy(const CPressureArray& other) {
  if (&other == this) return;
  Clean();
  for (int i = 0; i < other.GetSize(); ++i) Add(new CPressure(*other.GetAt(i)));
}

void CPressureArray::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    CObExArray::Serialize(archive, RUNTIME_CLASS(CPressure));
    return;
  }
  // The entries are read apart and take the place of the old ones only when all were read;
  // the count is capped by the lines the rest of the file can hold.
  vorn::model::CSectionReader reader(archive);
  int count = 0;
  reader.OpeningLine().Section(kArraySection).Count(count, lpszSIZE, LinesPerEntry(reader.Version()));
  std::vector<std::unique_ptr<CPressure>> entries;
  for (int i = 0; i < count && reader.Ok(); ++i) {
    auto entry = std::make_unique<CPressure>();
    if (!entry->Load(archive)) return;
    entries.push_back(std::move(entry));
  }
  if (!reader.Ok()) return;
  // Each entry opens with its time.
  archive.ExpectNoMoreEntries(kArraySection, "Date=");
  Clean();
  for (auto& entry : entries) Add(entry.release());
}
