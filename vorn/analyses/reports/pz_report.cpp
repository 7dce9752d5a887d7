#include "analyses/reports/pz_report.h"

#include "analyses/plot_builder.h"
#include "analyses/pz_analysis.h"
#include "analyses/reports/analysis_report_parts.h"
#include "analyses/reports/report_texts.h"
#include "analyses/reports/results_sections.h"
#include "analyses/reports/step_table.h"
#include "general/banded_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/engine/gas_in_place.h"
#include "vorn_checks_resources.h"
#include "vorn_resources.h"

namespace {

using vorn::analyses::EFirstRow;
using vorn::analyses::FixedColumn;
using vorn::analyses::kBlankText;
using vorn::analyses::kColumnLine;
using vorn::analyses::LoadText;
using vorn::analyses::ResultNumber;
using vorn::analyses::UnitText;
using vorn::model::HasValue;
using vorn::model::kNoValue;
using vorn::model::QuotientOfValues;
using S = CApparentOHIPStep;

// The initial p/z of the reservoir, Pi / Z(Pi), as the water-drive recovery takes it.
constexpr double kInitialPoverZ = -1.0;

double PoverZ(const S& step) { return QuotientOfValues(step.pressure, step.Z); }

double CorrectedPoverZ(const S& step) {
  const double pz = PoverZ(step);
  return HasValue(pz) && HasValue(step.analysisA) ? (1.0 - step.analysisA) * pz : kNoValue;
}

}  // namespace

COGIPPoverZReport::COGIPPoverZReport(CVornCase* vornCase, int kind) : CAnalysisReport(vornCase, kind) {
  SetTitleId(IDS_PZ_OGIP_ANALYSIS);
}

void COGIPPoverZReport::Build() {
  if (!CanBuild()) return;
  CBandedReport& writer = *GetWriter();
  CVornCase* vornCase = GetCase();
  CApparentOHIP& analysis = *GetAnalysis();
  const int kind = GetReportKind();
  vorn::analyses::WriteWithinTitle(writer, vornCase, GetTitle(), [&] {
    if (kind == COGIPPoverZ::kWaterOutKind) {
      CPoverZWaterOutResultsReportSection(vornCase, &analysis, &writer).Write();
    } else {
      COGIPPoverZResultsSection(vornCase, &analysis, &writer).Write();
    }
    vorn::analyses::WritePVTAndProduction(analysis, writer);
    COGIPPoverZSection(vornCase, &analysis, &writer, kind).Write();
  });
}

void CPoverZWaterOutResultsReportSection::Write() {
  if (m_pCase == nullptr || m_pAnalysis == nullptr || m_pWriter == nullptr) return;
  CVornCase& vornCase = *m_pCase;
  CBandedReport& writer = *m_pWriter;
  writer.BeginSection(IDR_TPL_PZ_WATER_OUT_RESULTS, "Results");
  writer.Set("SGT", vorn::analyses::FixedText(vornCase.GetSgt(), 3));
  writer.Set("EV", vorn::analyses::FixedText(vornCase.GetEv(), 3));
  const double g = vorn::model::GetOGIPEstimate(vornCase, 0);
  const bool known = HasValue(g);
  writer.Set("OGIP", ResultNumber(g, 3));
  writer.Set("OGIPUNITS", UnitText(CVornDoc::kGasVolume, false));
  const CString blank(kBlankText);
  if (vorn::model::ProjectReservoirType() == CVornDoc::kDryGas) {
    writer.Set("OGIPTITLE", LoadText(IDS_OGIP));
    for (const char* field : {"OGIPRESTITLE", "OGIPRES", "OGIPRESUNITS", "OCIPTITLE", "OCIP", "OCIPUNITS"})
      writer.Set(field, blank);
  } else {
    const CPVTData& pvt = vornCase.GetPVTData();
    writer.Set("OGIPTITLE", LoadText(IDS_OGIP_TOTAL));
    writer.Set("OGIPRESTITLE", LoadText(IDS_OGIP_RESIDUE));
    writer.Set("OCIPTITLE", LoadText(IDS_OCIP));
    writer.Set("OGIPRES", ResultNumber(known ? pvt.GetDryGas(g) : kNoValue, 3));
    writer.Set("OCIP", ResultNumber(known ? pvt.GetCondensate(g) : kNoValue, 3));
    writer.Set("OGIPRESUNITS", UnitText(CVornDoc::kGasVolume, false));
    writer.Set("OCIPUNITS", UnitText(CVornDoc::kOilVolume, false));
  }
  writer.EndSection();
}

void COGIPPoverZSection::Write() {
  if (m_pCase == nullptr || m_pAnalysis == nullptr || m_pWriter == nullptr) return;
  CVornCase& vornCase = *m_pCase;
  const bool waterOut = m_nKind == COGIPPoverZ::kWaterOutKind;
  const double g = waterOut ? vorn::model::GetOGIPEstimate(vornCase, 0) : kNoValue;
  // The line starts from the reservoir's initial p/z, or from the first point's when it is used.
  double p0 = kInitialPoverZ;

  vorn::analyses::CStepTable table(IDR_TPL_PZ_TABLE, "A", !waterOut);
  table.Add(FixedColumn("A", vorn::analyses::Member(&S::analysisA), 3, EFirstRow::kValue))
      .Add(FixedColumn("APZ", CorrectedPoverZ, 3, EFirstRow::kValue))
      .Add(FixedColumn("PZ", PoverZ, 3, EFirstRow::kValue))
      .Add(FixedColumn("GPTOTAL", vorn::analyses::Member(&S::Gt), 3));
  vorn::analyses::CStepColumn gpwo = vorn::analyses::BlankColumn("GPWO");
  if (waterOut) {
    gpwo.values = [&vornCase, g, &p0](const S& step) {
      const double pz = PoverZ(step);
      if (step.index == 0) p0 = pz;
      const double gp = HasValue(g) && HasValue(pz) && HasValue(p0) ? vorn::model::GetWaterDriveGp(vornCase, g, p0, pz)
                                                                    : kNoValue;
      return vorn::analyses::FixedText(gp, 3);
    };
  }
  table.Add(gpwo);
  table.Write(*m_pWriter, *m_pAnalysis, [waterOut](CBandedReport& writer) {
    writer.Set("GV", UnitText(CVornDoc::kGasVolume, true));
    const CString blank(kBlankText);
    writer.Set("GVWO", waterOut ? UnitText(CVornDoc::kGasVolume, true) : blank);
    writer.Set("GPWOLABEL", waterOut ? LoadText(IDS_GP_WATEROUT) : blank);
    writer.Set("LINE", waterOut ? CString(kColumnLine) : blank);
  });
}
