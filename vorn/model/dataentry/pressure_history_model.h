#pragma once
// The pressure history page's rules without a window: the grid's points from the history and
// the commit, which refuses a history whose pressures all equal the initial one and otherwise
// writes the points back, each survey with its own selection flags.
#include <vector>

#include "model/dataentry/page_commit.h"

class CPressureArray;
class CVornCase;

namespace vorn::model {

inline constexpr unsigned kAllPressuresSameMessage = 2452;

struct CPressurePoint {
  double timeValue = 0.0;  // a Julian date or elapsed days
  double pressure = 0.0;   // psia
  // The history record the point was loaded from; -1 for a point the user added.
  int record = -1;
};

// One point per record whose pressure is not -1 (record 0 is the initial pressure).
std::vector<CPressurePoint> PressurePointsOf(const CPressureArray& history);

// Points with time and pressure both 0 (or both no value) are left out. Each point keeps the
// selection flags of the record it was loaded from, wherever rows were inserted or deleted
// around it; an added point has the default flags. The step table is then out of date: it is
// dropped, so the next analysis or plot builds it again. Refused, changing nothing, when no
// pressure differs from the first point's.
CPageCommit CommitPressureHistory(CVornCase& vornCase, const std::vector<CPressurePoint>& points, int focusId);

}  // namespace vorn::model
