// The field's maximum-rate schedule.
#include "model/prediction/maximum_rates.h"

#include <algorithm>

#include "archive/archive_ex.h"
#include "model/common/row_lists.h"
#include "model/common/section_reader.h"

namespace {

constexpr double kFirstVersion = 2.14;
constexpr int kLinesPerPoint = 2;

}  // namespace

double CMaximumRates::GetDays(int i) const { return vorn::model::HasRow(m_Points, i) ? m_Points[i].days : 0.0; }
double CMaximumRates::GetQMax(int i) const { return vorn::model::HasRow(m_Points, i) ? m_Points[i].qmax : 0.0; }

void CMaximumRates::SetDays(int i, double days) {
  if (vorn::model::HasRow(m_Points, i)) m_Points[i].days = days;
}

void CMaximumRates::SetQMax(int i, double rate) {
  if (vorn::model::HasRow(m_Points, i)) m_Points[i].qmax = rate;
}

void CMaximumRates::InsertPoints(int i, int k) { vorn::model::InsertRows(m_Points, i, k, Point{}); }

void CMaximumRates::RemovePoints(int i, int k) { vorn::model::RemoveRows(m_Points, i, k); }

void CMaximumRates::Serialize(CArchiveEx& archive) {
  if (archive.IsStoring()) {
    archive.Write(CString(), nullptr);
    archive.WriteSectionHeader("Field Data");
    archive.WriteSectionHeader("Maximum Rates");
    archive.Write(GetCount(), "Size");
    for (const Point& p : m_Points) {
      archive.Write(p.days, "Days");
      archive.Write(p.qmax, "QMax");
    }
    archive.Write(m_dInitialRate, "QMaxInit");
    return;
  }
  if (archive.GetApplVersion() < kFirstVersion) return;
  vorn::model::CSectionReader reader(archive);
  int count = 0;
  reader.OpeningLine().Section("Field Data").Section("Maximum Rates").Count(count, "Size", kLinesPerPoint);
  std::vector<Point> points(reader.Ok() ? static_cast<std::size_t>(count) : 0);
  for (Point& p : points) reader.Value(p.days, "Days").Value(p.qmax, "QMax");
  double initialRate = 0.0;
  reader.Value(initialRate, "QMaxInit");
  if (!reader.Ok()) return;
  m_Points = std::move(points);
  m_dInitialRate = initialRate;
}
