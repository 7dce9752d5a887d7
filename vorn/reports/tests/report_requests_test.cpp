// A report request: the checks of the id with their messages, one kept object per id and
// case, the titles, and ids that are no report's.
#include <gtest/gtest.h>

#include "analyses/reports/vorn_report.h"
#include "model/history/production.h"
#include "reports/history_reports.h"
#include "reports/predict_report.h"
#include "reports/pvt_report.h"
#include "reports/report_requests.h"
#include "report_fixture.h"
#include "vorn_reports_resources.h"
#include "vorn_resources.h"

namespace vorn::reports::testing {
namespace {

using P = EReportProject;

class ReportRequestTest : public ReportTest {};

struct RequestCase {
  int reportId;
  UINT titleId;
  bool (*isKind)(const CVornReport*);
};

template <class T>
bool Is(const CVornReport* report) {
  return dynamic_cast<const T*>(report) != nullptr;
}

TEST_F(ReportRequestTest, EachIdMakesItsReportOnceAndNamesItsWindow) {
  CVornCase& c = Open(P::kGasCapOil);
  // Liquid saturations above the connate water.
  c.GetWellData().SetRelPermSo(0, 0.22);
  const RequestCase cases[] = {
      {17, IDS_PVT_REPORT_TITLE, Is<CPVTReport>},
      {21, IDS_RELPERM_REPORT_TITLE, Is<CRelPermReport>},
      {kProductionReportId, IDS_PRODUCTION_REPORT_TITLE, Is<CProductionReport>},
      {kPressureReportId, IDS_PRESSURE_REPORT_TITLE, Is<CPressureReport>},
      {129, IDS_RATES_RATIOS_REPORT, Is<CPredictReport>},
      {165, IDS_RECOVERY_VS_INJECTION_REPORT, Is<CPredictReport>},
      {123, 2470, Is<CAnalysisReport>},
  };
  for (const RequestCase& request : cases) {
    SCOPED_TRACE(request.reportId);
    const CReportRequest first = PrepareReport(c, request.reportId);
    ASSERT_EQ(first.result, CReportRequest::kReady) << sink_.LastText().GetString();
    EXPECT_TRUE(request.isKind(first.report));
    EXPECT_EQ(first.titleId, request.titleId);
    EXPECT_EQ(first.report->GetCase(), &c);
    EXPECT_EQ(PrepareReport(c, request.reportId).report, first.report);
  }
  EXPECT_EQ(static_cast<CPredictReport*>(PrepareReport(c, 129).report)->GetReportKind(), 126);
}

TEST_F(ReportRequestTest, AnIdThatIsNoReportIsLeftToTheCaller) {
  CVornCase& c = Open(P::kDryGas, 0);
  for (int id : {0, 22, 25, 127, 168}) EXPECT_EQ(PrepareReport(c, id).result, CReportRequest::kNotAReport) << id;
  EXPECT_TRUE(sink_.Messages().empty());
}

TEST_F(ReportRequestTest, AHistoryOfOneRecordIsRefusedWithItsMessage) {
  CVornCase& c = Open(P::kDryGas, 0);
  CProductionArray& production = c.GetProductionArray();
  production.Clean();
  vorn::model::testing::AddProduction(c, {{0.0, 0.0, 0.0, 0.0, 0.0, 0.0}});
  const CReportRequest request = PrepareReport(c, kProductionReportId);
  EXPECT_EQ(request.result, CReportRequest::kRefused);
  EXPECT_EQ(request.report, nullptr);
  ASSERT_EQ(sink_.Messages().size(), 1u);
  EXPECT_EQ(sink_.LastText(), "You must enter Production history before displaying the plot.");
}

TEST_F(ReportRequestTest, ACaseGetsItsOwnReport) {
  CVornCase& first = Open(P::kDryGas, 0);
  auto second = std::make_unique<CVornCase>(first);
  CVornCase& other = *second;
  doc_.AddCase(second.release());
  CVornReport* mine = PrepareReport(first, 17).report;
  CVornReport* theirs = PrepareReport(other, 17).report;
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(theirs, nullptr);
  EXPECT_NE(mine, theirs);
  EXPECT_EQ(theirs->GetCase(), &other);
}

}  // namespace
}  // namespace vorn::reports::testing
