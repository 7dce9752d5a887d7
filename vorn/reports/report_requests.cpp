#include "reports/report_requests.h"

#include <memory>

#include "analyses/analysis_kinds.h"
#include "analyses/reports/report_factory.h"
#include "analyses/reports/vorn_report.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "model/checks/completeness_checks.h"
#include "model/commands/case_analysis_commands.h"
#include "model/engine/engine.h"
#include "core/messages.h"
#include "plots/plot_dispatch.h"
#include "plots/review_plots.h"
#include "reports/history_reports.h"
#include "reports/predict_report.h"
#include "reports/pvt_report.h"
#include "vorn_reports_resources.h"
#include "vorn_resources.h"

namespace vorn::reports {

namespace {

constexpr int kPVTReportId = 17;
constexpr int kRelPermReportId = 21;
constexpr int kMinimumHistory = 2;

// The report the case keeps under the id, made by the maker the first time.
template <class Maker>
CVornReport* Kept(CVornCase& vornCase, int reportId, Maker make) {
  if (auto* kept = dynamic_cast<CVornReport*>(vornCase.GetReport(reportId))) return kept;
  std::unique_ptr<CVornReport> made = make();
  CVornReport* report = made.get();
  vornCase.SetReport(reportId, std::move(made));
  return report;
}

CReportRequest Ready(CVornReport* report, UINT titleId) {
  return {report != nullptr ? CReportRequest::kReady : CReportRequest::kRefused, report, titleId};
}

const CReportRequest kRefusedRequest{CReportRequest::kRefused, nullptr, 0};

BOOL CheckPVTReportData(CVornCase& vornCase) {
  using vorn::plots::CheckReviewPlotData;
  if (vorn::model::ProjectReservoirType() == CVornDoc::kBlackOil && !CheckReviewPlotData(vornCase, vorn::plots::kBoRsPlot, TRUE)) {
    return FALSE;
  }
  return CheckReviewPlotData(vornCase, vorn::plots::kBgZPlot, TRUE) && CheckReviewPlotData(vornCase, vorn::plots::kBwPlot, TRUE);
}

BOOL CheckAnalysisFamily(CVornCase& vornCase, vorn::plots::EPlotFamily family) {
  switch (family) {
    case vorn::plots::EPlotFamily::kGas: return vorn::model::CheckOGIPAnalysisData(vornCase, TRUE);
    case vorn::plots::EPlotFamily::kOil: return vorn::model::CheckOOIPAnalysisData(vornCase, 0, TRUE);
    case vorn::plots::EPlotFamily::kOilWithM: return vorn::model::CheckOOIPAnalysisData(vornCase, 1, TRUE);
    default: return TRUE;
  }
}

CReportRequest PrepareAnalysisReport(CVornCase& vornCase, int reportId, const vorn::plots::CPlotEntry& entry) {
  if (!CheckAnalysisFamily(vornCase, entry.family)) return kRefusedRequest;
  // The results the report shows exist only after a run.
  if (vorn::analyses::GetOrCreateAnalysis(vornCase, entry.kind) == nullptr) return kRefusedRequest;
  vorn::model::FillAnalysisPlotData(vornCase, entry.kind, nullptr);
  CVornReport* report = vorn::analyses::GetOrCreateAnalysisReport(vornCase, reportId, entry.kind);
  return Ready(report, vorn::plots::EntryTitle(entry, vorn::model::ProjectReservoirType()));
}

CReportRequest PreparePredictReport(CVornCase& vornCase, int reportId, int kind) {
  const auto predictKind = FindPredictKind(kind);
  if (!predictKind) return {};
  vorn::model::UpdatePredictionAquiferFlag(vornCase);
  if (!vorn::model::CheckPredictionData(vornCase, kind, TRUE)) return kRefusedRequest;
  if ((kind == 126 || kind == 130 || kind == 160) && !vorn::model::BuildStepTable(vornCase)) return kRefusedRequest;
  CVornReport* report =
      Kept(vornCase, reportId, [&] { return std::make_unique<CPredictReport>(&vornCase, kind); });
  return Ready(report, predictKind->titleId);
}

}  // namespace

CReportRequest PrepareReport(CVornCase& vornCase, int reportId) {
  switch (reportId) {
    case kPVTReportId:
      if (!CheckPVTReportData(vornCase)) return kRefusedRequest;
      return Ready(Kept(vornCase, reportId, [&] { return std::make_unique<CPVTReport>(&vornCase); }), IDS_PVT_REPORT_TITLE);
    case kRelPermReportId:
      if (!vorn::plots::CheckReviewPlotData(vornCase, vorn::plots::kRelPermPlot, TRUE)) return kRefusedRequest;
      return Ready(Kept(vornCase, reportId, [&] { return std::make_unique<CRelPermReport>(&vornCase); }),
                   IDS_RELPERM_REPORT_TITLE);
    case kProductionReportId:
      if (vornCase.GetProductionArray().GetCount() < kMinimumHistory) {
        AfxMessageBox(IDS_PRODUCTION_HISTORY_MISSING);
        return kRefusedRequest;
      }
      return Ready(Kept(vornCase, reportId, [&] { return std::make_unique<CProductionReport>(&vornCase); }),
                   IDS_PRODUCTION_REPORT_TITLE);
    case kPressureReportId:
      if (vornCase.GetPressureArray().GetCount() < kMinimumHistory) {
        AfxMessageBox(IDS_PRESSURE_HISTORY_MISSING);
        return kRefusedRequest;
      }
      return Ready(Kept(vornCase, reportId, [&] { return std::make_unique<CPressureReport>(&vornCase); }),
                   IDS_PRESSURE_REPORT_TITLE);
    default: break;
  }
  const auto entry = vorn::plots::FindReportEntry(reportId);
  if (!entry) return {};
  if (entry->window == vorn::plots::EPlotWindow::kPrediction) return PreparePredictReport(vornCase, reportId, entry->kind);
  return PrepareAnalysisReport(vornCase, reportId, *entry);
}

}  // namespace vorn::reports
