#include "core/datetime.h"
#include "general/banded_report.h"

CReportTimestamp CReportTimestamp::Now() {
  const CTime now = CTime::GetCurrentTime();
  return {now.Format("%m/%d/%y"), now.Format("%H:%M:%S")};
}
