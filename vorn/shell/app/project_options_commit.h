#pragma once
// What the project options page does with its values: a changed start date (in date mode) is
// checked against the histories, set, and every history time shifted by old minus new; the
// texts and each changed option are stored (volume type sends hint 9, time type hint 10); a
// change rebuilds the outline and selects the current case again; a changed gas cap closes the
// windows it affects; every case is then marked modified and sent hints 11 and 12.
#include "core/cstring.h"
#include "dates/date.h"

class CVornDoc;

namespace vorn::shell {

struct CProjectOptionValues {
  CString reservoirName;
  CString engineer;
  int gasCap = 0;
  int reservoirType = 0;
  int volumeType = 0;
  int timeType = 0;
  // The start date read from the page; ignored unless the time type is dates.
  CDate startDate{1};
};

enum class EOptionsCommit {
  kCommitted,
  // The project refused the start date (its message shown): the date edit takes the focus.
  kStartDateRefused,
};

EOptionsCommit CommitProjectOptions(CVornDoc& project, const CProjectOptionValues& values);

// The page's values of the project as it is.
CProjectOptionValues ProjectOptionValuesOf(const CVornDoc& project);

}  // namespace vorn::shell
