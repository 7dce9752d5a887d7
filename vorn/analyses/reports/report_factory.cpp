#include "analyses/reports/report_factory.h"

#include "analyses/havlena_odeh_kinds.h"
#include "analyses/reports/apparent_reports.h"
#include "analyses/reports/caret_report.h"
#include "analyses/reports/havlena_odeh_report.h"
#include "analyses/reports/in_place_cf_reports.h"
#include "analyses/reports/pz_report.h"
#include "analyses/reports/tehrani_report.h"
#include "analyses/tehrani_kinds.h"
#include "model/case/vorn_case.h"
#include "model/common/analysis_kind.h"

namespace vorn::analyses {

std::unique_ptr<CAnalysisReport> MakeAnalysisReport(CVornCase& vornCase, int kind) {
  using K = vorn::model::EAnalysisKind;
  using vorn::model::IsKindOneOf;
  using vorn::model::KindId;
  if (IsKindOneOf(kind, {K::kApparentOGIPvsTime, K::kApparentOGIPvsVoidage}))
    return std::make_unique<CApparentOGIPReport>(kind == KindId(K::kApparentOGIPvsTime) ? 1 : 0, &vornCase, kind);
  if (IsKindOneOf(kind, {K::kApparentOOIPvsTime, K::kApparentOOIPvsVoidage}))
    return std::make_unique<CApparentOOIPReport>(kind == KindId(K::kApparentOOIPvsTime) ? 1 : 0, &vornCase, kind);
  if (IsKindOneOf(kind, {K::kOGIPPoverZ, K::kOGIPPoverZWaterOut})) return std::make_unique<COGIPPoverZReport>(&vornCase, kind);
  if (kind == KindId(K::kOGIPRoach)) return std::make_unique<COGIPRoachReport>(&vornCase, kind);
  if (kind == KindId(K::kOOIPSills)) return std::make_unique<COOIPSillsReport>(&vornCase, kind);
  if (IsKindOneOf(kind, {K::kOGIPCaret, K::kOOIPCaret, K::kOOIPGasCapCaret}))
    return std::make_unique<CEcaretReport>(&vornCase, kind);
  if (FindHavlenaOdehKind(kind) != nullptr) return std::make_unique<CHOAnalysisReport>(&vornCase, kind);
  if (FindTehraniKind(kind) != nullptr) return std::make_unique<CTehraniReport>(&vornCase, kind);
  return nullptr;
}

CAnalysisReport* GetOrCreateAnalysisReport(CVornCase& vornCase, int reportId, int kind) {
  if (auto* kept = dynamic_cast<CAnalysisReport*>(vornCase.GetReport(reportId))) return kept;
  std::unique_ptr<CAnalysisReport> made = MakeAnalysisReport(vornCase, kind);
  CAnalysisReport* report = made.get();
  if (report != nullptr) vornCase.SetReport(reportId, std::move(made));
  return report;
}

}  // namespace vorn::analyses
