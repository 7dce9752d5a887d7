// Production records, their section and the cumulatives at any time.
#include "model/history/production.h"

#include <algorithm>
#include <vector>

#include "archive/archive_ex.h"
#include "dataobjects/curve_obj.h"
#include "model/common/numerics.h"
#include "model/common/section_reader.h"
#include "model/case/vorn_doc.h"

IMPLEMENT_DYNCREATE(CProduction, CObjectEx)

namespace {

constexpr const char* kArraySection = "CProduction Array";
// An empty line and six keys.
constexpr int kLinesPerRecord = 7;

// Points whose x values rise strictly and that all hold values: a search can then find the
// point or the pair around a time as the curve's own walk from the start would.
bool RisesStrictly(const CCurveObj& curve) {
  const CURVEPOINT* points = curve.GetCurvePoints();
  for (int i = 0; i < curve.GetNumPoints(); ++i) {
    if (IsCurveMarker(points[i].x) || IsCurveMarker(points[i].y)) return false;
    if (i > 0 && !(points[i - 1].x < points[i].x)) return false;
  }
  return true;
}

// Linear interpolation on such points; no value outside them.
double InterpolateRising(const CCurveObj& curve, double t) {
  const CURVEPOINT* points = curve.GetCurvePoints();
  const int n = curve.GetNumPoints();
  if (n == 0 || IsCurveMarker(t)) return vorn::model::kNoValue;
  const CURVEPOINT* at = std::lower_bound(points, points + n, t, [](const CURVEPOINT& p, double x) { return p.x < x; });
  if (at != points + n && at->x == t) return at->y;
  if (at == points || at == points + n) return vorn::model::kNoValue;
  const CURVEPOINT& before = *(at - 1);
  return before.y + (t - before.x) * (at->y - before.y) / (at->x - before.x);
}

}  // namespace

double CProduction::GetTimeAxisOrigin() { return vorn::model::ProjectTimeOrigin(); }

double CProduction::GetTimeValue() const { return GetTimeAxisOrigin() + m_dTime; }

void CProduction::SetTimeValue(double timeValue) { m_dTime = timeValue - GetTimeAxisOrigin(); }

void CProduction::Serialize(CArchiveEx& archive) {
  // "Date" holds the stored days, not a calendar date.
  if (archive.IsStoring()) {
    archive.Write(CString(), nullptr);
    archive.Write(m_dTime, "Date");
    archive.Write(m_dNp, "Np");
    archive.Write(m_dGp, "Gp");
    archive.Write(m_dWp, "Wp");
    archive.Write(m_dGi, "Gi");
    archive.Write(m_dWi, "Wi");
    return;
  }
  Load(archive);
}

bool CProduction::Load(CArchiveEx& archive) {
  CProduction read;
  vorn::model::CSectionReader reader(archive);
  reader.OpeningLine()
      .Value(read.m_dTime, "Date")
      .Value(read.m_dNp, "Np")
      .Value(read.m_dGp, "Gp")
      .Value(read.m_dWp, "Wp")
      .Value(read.m_dGi, "Gi")
      .Value(read.m_dWi, "Wi");
  if (reader.Ok()) *this = read;
  return reader.Ok();
}

CProductionArray::CProductionArray() = default;
CProductionArray::~CProductionArray() = default;

CProduction* CProductionArray::GetAt(int i) const {
  if (i < 0) return nullptr;
  return static_cast<CProduction*>(CObExArray::GetAt(i));
}

void CProductionArray::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    CObExArray::Serialize(archive, RUNTIME_CLASS(CProduction));
    return;
  }
  // The records are read apart and take the place of the old ones only when all were read.
  vorn::model::CSectionReader reader(archive);
  int count = 0;
  reader.OpeningLine().Section(kArraySection).Count(count, lpszSIZE, kLinesPerRecord);
  std::vector<std::unique_ptr<CProduction>> records;
  for (int i = 0; i < count && reader.Ok(); ++i) {
    auto record = std::make_unique<CProduction>();
    if (!record->Load(archive)) return;
    records.push_back(std::move(record));
  }
  if (!reader.Ok()) return;
  // Each record opens with its time.
  archive.ExpectNoMoreEntries(kArraySection, "Date=");
  FreeCurveCache();
  Clean();
  for (auto& record : records) Add(record.release());
}

double CProductionArray::GetLastGp() const { return GetSize() > 0 ? GetAt(GetSize() - 1)->GetGp() : 0.0; }

double CProductionArray::CumulativeAt(int cache, Quantity quantity, double t) const {
  std::unique_ptr<CCurveObj> temporary;
  const CCurveObj* curve = m_CurveCache[static_cast<std::size_t>(cache)].get();
  if (!curve) {
    temporary = std::make_unique<CCurveObj>(GetSize());
    for (int i = 0; i < GetSize(); ++i) temporary->SetCurveData(i, GetAt(i)->GetTimeValue(), (GetAt(i)->*quantity)());
    curve = temporary.get();
  }
  // A calculation asks at every record's time: its cached curves are searched, not walked.
  if (!temporary && m_CacheRises[static_cast<std::size_t>(cache)]) return InterpolateRising(*curve, t);
  double y = vorn::model::kNoValue;
  curve->LinearInterpol(t, 0, 0, y);
  return y;
}

double CProductionArray::GetNpAt(double t) const { return CumulativeAt(0, &CProduction::GetNp, t); }
double CProductionArray::GetGpAt(double t) const { return CumulativeAt(1, &CProduction::GetGp, t); }
double CProductionArray::GetWpAt(double t) const { return CumulativeAt(2, &CProduction::GetWp, t); }
double CProductionArray::GetGiAt(double t) const { return CumulativeAt(3, &CProduction::GetGi, t); }
double CProductionArray::GetWiAt(double t) const { return CumulativeAt(4, &CProduction::GetWi, t); }

void CProductionArray::BuildCurveCache() {
  using Builder = CCurveObj* (CProductionArray::*)(int) const;
  static constexpr Builder builders[] = {&CProductionArray::CreateNpCurve, &CProductionArray::CreateGpCurve,
                                         &CProductionArray::CreateWpCurve, &CProductionArray::CreateGiCurve,
                                         &CProductionArray::CreateWiCurve};
  for (std::size_t k = 0; k < m_CurveCache.size(); ++k) {
    if (!m_CurveCache[k]) {
      m_CurveCache[k].reset((this->*builders[k])(1));
      m_CacheRises[k] = RisesStrictly(*m_CurveCache[k]);
    }
  }
}

void CProductionArray::FreeCurveCache() {
  for (auto& curve : m_CurveCache) curve.reset();
}
