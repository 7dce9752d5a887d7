#pragma once
// The order every analysis report keeps: the title band opened first and closed last, the
// results, then the report's own sections inside it.
#include <functional>

#include "core/cstring.h"

class CApparentOHIP;
class CBandedReport;
class CVornCase;

namespace vorn::analyses {

struct CReportLine;

// Opens and fills the title band, runs `sections`, closes the title band.
void WriteWithinTitle(CBandedReport& writer, CVornCase* vornCase, const CString& reportName,
                      const std::function<void()>& sections);
// The PVT data and the production summary that follow the results of every analysis report.
void WritePVTAndProduction(CApparentOHIP& analysis, CBandedReport& writer);
// The gas or oil results without the slope line, of the line the report hands over.
void WriteInPlaceResults(bool gas, CVornCase* vornCase, CApparentOHIP& analysis, CBandedReport& writer,
                         const CReportLine& line);

}  // namespace vorn::analyses
