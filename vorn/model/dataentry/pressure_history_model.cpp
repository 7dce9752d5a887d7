#include "model/dataentry/pressure_history_model.h"

#include <vector>

#include "controls/double.h"
#include "controls/stringex.h"
#include "core/no_value.h"
#include "model/case/vorn_case.h"
#include "model/history/pressure.h"

namespace vorn::model {

namespace {

bool IsBlankPoint(const CPressurePoint& point) {
  return (point.timeValue == 0.0 && point.pressure == 0.0) ||
         (point.timeValue == vorn::kNoValue && point.pressure == vorn::kNoValue);
}

}  // namespace

std::vector<CPressurePoint> PressurePointsOf(const CPressureArray& history) {
  std::vector<CPressurePoint> points;
  for (int i = 0; i < history.GetCount(); ++i) {
    const CPressure& record = *history.GetAt(i);
    if (record.GetPressure() == -1.0) continue;
    points.push_back({record.GetTimeValue(), record.GetPressure(), i});
  }
  return points;
}

CPageCommit CommitPressureHistory(CVornCase& vornCase, const std::vector<CPressurePoint>& points, int focusId) {
  const double p0 = points.empty() ? 0.0 : points.front().pressure;
  std::vector<CPressurePoint> kept;
  bool differs = false;
  for (const CPressurePoint& point : points) {
    if (point.pressure != p0) differs = true;
    if (!IsBlankPoint(point)) kept.push_back(point);
  }
  if (!differs) {
    CString message = CStringEx::LoadStringS(kAllPressuresSameMessage);
    message.Replace("%1", CDouble::Format(p0, 2, 1, 0));
    return CPageCommit::Refused(message, focusId);
  }
  CPressureArray& history = vornCase.GetPressureArray();
  // Each survey from the record it came from, before any record is overwritten.
  std::vector<CPressure> records;
  records.reserve(kept.size());
  for (const CPressurePoint& point : kept) {
    const bool loaded = point.record >= 0 && point.record < history.GetCount();
    records.push_back(loaded ? *history.GetAt(point.record) : CPressure());
    records.back().SetTimeValue(point.timeValue);
    records.back().SetPressure(point.pressure);
  }
  const int count = static_cast<int>(records.size());
  for (int i = 0; i < count; ++i) {
    if (i >= history.GetCount()) history.Add(new CPressure);
    *history.GetAt(i) = records[static_cast<size_t>(i)];
  }
  while (history.GetCount() > count) {
    delete history.GetAt(history.GetCount() - 1);
    history.RemoveAt(history.GetCount() - 1);
  }
  vornCase.GetPredictionData().GetStepTable().RemoveAll();
  NoteCaseEdited(vornCase);
  return CPageCommit::Done();
}

}  // namespace vorn::model
