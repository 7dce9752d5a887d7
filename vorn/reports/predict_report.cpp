#include "reports/predict_report.h"

#include <functional>
#include <vector>

#include "analyses/reports/report_title.h"
#include "general/banded_report.h"
#include "model/aquifer/aquifer_data.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/prediction/prediction_data.h"
#include "reports/predict_sections.h"
#include "reports/report_texts.h"
#include "vorn_reports_resources.h"

IMPLEMENT_DYNAMIC(CPredictReport, CVornReport)

namespace vorn::reports {

namespace {

const CPredictKind kPredictKinds[] = {
    {126, IDS_RATES_RATIOS_REPORT},        {130, IDS_CUMULATIVE_PRODUCTION_REPORT},
    {133, IDS_PRESSURE_VS_TIME_REPORT},    {137, IDS_VOIDAGE_RATES_REPORT},
    {140, IDS_VOIDAGE_CUMULATIVES_REPORT}, {144, IDS_CUMULATIVE_DRIVE_REPORT},
    {147, IDS_INCREMENTAL_DRIVE_REPORT},   {150, IDS_SWEEP_REPORT},
    {153, IDS_FLUID_VOLUMES_REPORT},       {157, IDS_PRESSURE_VS_RECOVERY_REPORT},
    {160, IDS_WOR_VS_RECOVERY_REPORT},     {163, IDS_RECOVERY_VS_INJECTION_REPORT},
};

template <class Section>
void Write(CVornCase* vornCase, CBandedReport* writer) {
  Section(vornCase, writer).Write();
}

using CSectionWriter = void (*)(CVornCase*, CBandedReport*);

// The sections of a kind in order; a null entry is a page break.
std::vector<CSectionWriter> SectionsOf(int kind, CVornCase& vornCase) {
  const int type = vorn::model::ProjectReservoirType();
  switch (kind) {
    case 126:
      if (type == CVornDoc::kDryGas) return {Write<CRatesRatiosSection1>};
      return {Write<CRatesRatiosSection1>, nullptr, Write<CRatesRatiosSection2>};
    case 130: return {Write<CCumulativeProductionInjSection>};
    case 133: {
      std::vector<CSectionWriter> sections;
      if (vornCase.GetAquiferData().GetActive()) sections.push_back(Write<CConstantsSection>);
      if (vornCase.GetPressureArray().GetCount() > 0) sections.push_back(Write<CActualPressureSection>);
      const CPredictionData& prediction = vornCase.GetPredictionData();
      if (prediction.GetHistory() || prediction.GetPredictions()) {
        sections.insert(sections.end(), {Write<CPressureSection>, nullptr, Write<CPVTSection>, nullptr,
                                         Write<CCumSection>, nullptr, Write<CFSection>});
      }
      return sections;
    }
    case 137: return {Write<CVoidageRateSection>, Write<CInfluxInjectionRateSection>};
    case 140: return {Write<CCumulativeVoidageSection>, Write<CCumulativeInfluxInjectionSection>};
    case 144: return {Write<CCumulativeDriveIndexSection>, Write<CCDIEquationResultsSection>};
    case 147: return {Write<CIncrementalDriveIndexSection>, Write<CIDIEquationResultsSection>};
    case 150: return {Write<CAquiferSweepSection>};
    case 153: return {Write<CReservoirFluidVolumeSection>};
    case 157: return {Write<CRPRecoverySection>};
    case 160: return {Write<CWORRecoverySection>};
    case 163: return {Write<CRecoveryIISection>};
    default: return {};
  }
}

}  // namespace

std::optional<CPredictKind> FindPredictKind(int kind) {
  for (const CPredictKind& entry : kPredictKinds) {
    if (entry.kind == kind) return entry;
  }
  return std::nullopt;
}

}  // namespace vorn::reports

CString CPredictReport::GetTitle() const {
  const auto entry = vorn::reports::FindPredictKind(GetReportKind());
  return entry ? vorn::reports::LoadText(entry->titleId) : CString();
}

void CPredictReport::Build() {
  CBandedReport* writer = GetWriter();
  if (writer == nullptr) return;
  // The title stays open around every table: each page repeats it.
  const CString title = GetTitle();
  CReportTitle heading(writer, GetCase(), title);
  heading.BeginSection();
  heading.Write();
  if (GetCase() != nullptr) {
    for (vorn::reports::CSectionWriter section : vorn::reports::SectionsOf(GetReportKind(), *GetCase())) {
      if (section != nullptr) {
        section(GetCase(), writer);
      } else {
        writer->BeginPage();
      }
    }
  }
  heading.EndSection();
}
