// The gas-cap production schedule.
#include "model/prediction/gcp_series.h"

#include <algorithm>

#include "archive/archive_ex.h"
#include "model/history/production.h"
#include "model/common/row_lists.h"
#include "model/common/section_reader.h"

namespace {

constexpr const char* kSection = "Gas Cap Production";
constexpr int kLinesPerPoint = 2;

}  // namespace

double CGCPSeries::GetTime(int i) const { return vorn::model::HasRow(m_Points, i) ? m_Points[i].time : 0.0; }
double CGCPSeries::GetGpg(int i) const { return vorn::model::HasRow(m_Points, i) ? m_Points[i].gpg : 0.0; }

void CGCPSeries::SetTime(int i, double t) {
  if (vorn::model::HasRow(m_Points, i)) m_Points[i].time = t;
}

void CGCPSeries::SetGpg(int i, double g) {
  if (vorn::model::HasRow(m_Points, i)) m_Points[i].gpg = g;
}

double CGCPSeries::GetDeltaGpg(int i) const { return i == 0 ? GetGpg(0) : GetGpg(i) - GetGpg(i - 1); }

void CGCPSeries::SetDeltaGpg(int i, double delta) {
  if (!vorn::model::HasRow(m_Points, i)) return;
  const double change = delta - GetDeltaGpg(i);
  for (std::size_t k = static_cast<std::size_t>(i); k < m_Points.size(); ++k) m_Points[k].gpg += change;
}

void CGCPSeries::InsertPoints(int i, int k) { vorn::model::InsertRows(m_Points, i, k, Point{}); }

void CGCPSeries::RemovePoints(int i, int k) { vorn::model::RemoveRows(m_Points, i, k); }

void CGCPSeries::SetTimesFrom(const CProductionArray& history) {
  m_Points.clear();
  for (int i = 0; i < history.GetSize(); ++i) m_Points.push_back({history.GetAt(i)->GetTime(), 0.0});
}

void CGCPSeries::Sort() {
  std::stable_sort(m_Points.begin(), m_Points.end(), [](const Point& a, const Point& b) { return a.time < b.time; });
}

BOOL CGCPSeries::IsAllZero() const {
  return std::none_of(m_Points.begin(), m_Points.end(), [](const Point& p) { return p.gpg > 1e-7; });
}

double CGCPSeries::GetGp(int i, const CProductionArray& history) const {
  return history.GetGpAt(CProduction::GetTimeAxisOrigin() + GetTime(i));
}

double CGCPSeries::Interpolate(double t) const {
  const auto after = std::find_if(m_Points.begin(), m_Points.end(), [&](const Point& p) { return p.time > t; });
  if (after == m_Points.begin()) return 0.0;
  if (after == m_Points.end()) return m_Points.back().gpg;
  const Point& a = *(after - 1);
  const Point& b = *after;
  if (b.time - a.time < 1e-7) return a.gpg;
  return a.gpg + (b.gpg - a.gpg) * (t - a.time) / (b.time - a.time);
}

void CGCPSeries::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    archive.Write(CString(), nullptr);
    archive.WriteSectionHeader(kSection);
    archive.Write(GetCount(), "Count");
    for (const Point& p : m_Points) {
      archive.Write(p.time, "Time");
      archive.Write(p.gpg, "Gpg");
    }
    return;
  }
  Load(archive);
}

bool CGCPSeries::Load(CArchiveEx& archive) {
  vorn::model::CSectionReader reader(archive);
  int count = 0;
  reader.Section(kSection).Count(count, "Count", kLinesPerPoint);
  std::vector<Point> points(reader.Ok() ? static_cast<std::size_t>(count) : 0);
  for (Point& p : points) reader.Value(p.time, "Time").Value(p.gpg, "Gpg");
  if (!reader.Ok()) return false;
  archive.ExpectNoMoreEntries(kSection, "Time=");
  m_Points = std::move(points);
  return true;
}
