#include "analyses/reports/analysis_report_parts.h"

#include "analyses/reports/analysis_pvt_section.h"
#include "analyses/reports/production_section.h"
#include "analyses/reports/report_title.h"
#include "analyses/reports/results_sections.h"

namespace vorn::analyses {

void WriteWithinTitle(CBandedReport& writer, CVornCase* vornCase, const CString& reportName,
                      const std::function<void()>& sections) {
  CReportTitle title(&writer, vornCase, reportName);
  title.BeginSection();
  title.Write();
  sections();
  title.EndSection();
}

void WritePVTAndProduction(CApparentOHIP& analysis, CBandedReport& writer) {
  CAnalysisPVTReportSection(&analysis, &writer).Write();
  CAnalysisProductionReportSection(&analysis, &writer).Write();
}

void WriteInPlaceResults(bool gas, CVornCase* vornCase, CApparentOHIP& analysis, CBandedReport& writer,
                         const CReportLine& line) {
  if (gas) {
    CApparentOGIPResultsReportSection results(vornCase, &analysis, &writer, 0);
    results.SetLine(line);
    results.Write();
  } else {
    CApparentOOIPResultsReportSection results(vornCase, &analysis, &writer, 0);
    results.SetLine(line);
    results.Write();
  }
}

}  // namespace vorn::analyses
