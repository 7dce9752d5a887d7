#include "analyses/reports/in_place_cf_reports.h"

#include "analyses/apparent_ohip.h"
#include "analyses/reports/analysis_report_parts.h"
#include "analyses/reports/report_texts.h"
#include "analyses/reports/results_sections.h"
#include "analyses/reports/step_table.h"
#include "general/banded_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "vorn_resources.h"

namespace {

using vorn::analyses::EFirstRow;
using vorn::analyses::FixedColumn;
using vorn::analyses::Member;
using vorn::analyses::ScientificColumn;
using vorn::model::HasValue;
using vorn::model::kNoValue;
using vorn::model::QuotientOfValues;
using S = CApparentOHIPStep;

// The line as the results show it: the slope is 1 / (G or N), the section shows its inverse.
vorn::analyses::CReportLine InvertedLine(const CApparentOHIP& analysis) {
  vorn::analyses::CReportLine line = vorn::analyses::LineOf(analysis);
  line.slope = QuotientOfValues(1.0, line.slope);
  return line;
}

}  // namespace

void COGIPRoachReport::Build() {
  if (!CanBuild()) return;
  CBandedReport& writer = *GetWriter();
  CVornCase& vornCase = *GetCase();
  CApparentOHIP& analysis = *GetAnalysis();
  vorn::analyses::WriteWithinTitle(writer, &vornCase, vorn::analyses::ReportNameOf(IDS_ROACH_METHOD_OGIP_AND_CF), [&] {
    CApparentOGIPResultsReportSection results(&vornCase, &analysis, &writer, 1);
    results.SetLine(InvertedLine(analysis));
    results.Write();
    vorn::analyses::WritePVTAndProduction(analysis, writer);

    const double pi = vornCase.GetReservoirData().GetInitialPressure();
    const double pzi = QuotientOfValues(pi, vornCase.GetPVTData().GetZ(pi));
    // R = (pi/zi) / (p/z); Alpha = (R - 1) / (Pi - p), Beta = R Gt / (Pi - p).
    auto pz = [](const S& step) { return QuotientOfValues(step.pressure, step.Z); };
    auto r = [pz, pzi](const S& step) { return QuotientOfValues(pzi, pz(step)); };
    auto alpha = [r, pi](const S& step) {
      const double ratio = r(step);
      return HasValue(ratio) && HasValue(step.pressure) ? QuotientOfValues(ratio - 1.0, pi - step.pressure) : kNoValue;
    };
    auto beta = [r, pi](const S& step) {
      const double ratio = r(step);
      return HasValue(ratio) && HasValue(step.Gt) && HasValue(step.pressure)
                 ? QuotientOfValues(ratio * step.Gt, pi - step.pressure)
                 : kNoValue;
    };
    vorn::analyses::CStepTable table(IDR_TPL_ROACH_TABLE, "PZ", true);
    table.Add(FixedColumn("PZ", pz, 3, EFirstRow::kValue))
        .Add(FixedColumn("PIZI", r, 3, EFirstRow::kValue))
        .Add(ScientificColumn("ALPHA", alpha, 3, EFirstRow::kDashes))
        .Add(FixedColumn("BETA", beta, 3, EFirstRow::kDashes));
    table.Write(writer, analysis, [](CBandedReport& w) { w.Set("GV", vorn::analyses::UnitText(CVornDoc::kGasVolume, false)); });
  });
}

void COOIPSillsReport::Build() {
  if (!CanBuild()) return;
  CBandedReport& writer = *GetWriter();
  CVornCase& vornCase = *GetCase();
  CApparentOHIP& analysis = *GetAnalysis();
  vorn::analyses::WriteWithinTitle(writer, &vornCase, vorn::analyses::ReportNameOf(IDS_SILLS_METHOD_OOIP_AND_CF), [&] {
    CApparentOOIPResultsReportSection results(&vornCase, &analysis, &writer, 1);
    results.SetLine(InvertedLine(analysis));
    results.Write();
    vorn::analyses::WritePVTAndProduction(analysis, writer);

    const double pi = vornCase.GetReservoirData().GetInitialPressure();
    // Eo / (Pi - p) against F / (Pi - p).
    auto perDrop = [pi](double S::*member) {
      return [pi, member](const S& step) {
        return HasValue(step.pressure) ? QuotientOfValues(step.*member, pi - step.pressure) : kNoValue;
      };
    };
    vorn::analyses::CStepTable table(IDR_TPL_SILLS_TABLE, "P", true);
    table.Add(FixedColumn("P", Member(&S::pressure), 3, EFirstRow::kValue))
        .Add(ScientificColumn("YAXIS", perDrop(&S::Eo), 3, EFirstRow::kDashes))
        .Add(ScientificColumn("XAXIS", perDrop(&S::F), 3, EFirstRow::kDashes));
    table.Write(writer, analysis, [](CBandedReport& w) {
      w.Set("UNITS", FormatString("(%s/psi)", vorn::analyses::UnitText(CVornDoc::kReservoirVolume, false).GetString()));
    });
  });
}
