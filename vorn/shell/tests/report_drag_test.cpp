// The "Vorn Report" drag: the report item's values come back whole in this process; data of
// another form or process, another project, a case gone or an id that is no report is refused.
#include <gtest/gtest.h>

#include <cstring>

#include "model/case/branch.h"
#include "project_fixture.h"
#include "shell/windows/report_drag.h"

namespace vorn::shell::test {
namespace {

class ReportDragTest : public ProjectFixture {};

TEST_F(ReportDragTest, AReportItemMakesTheRoundTripToItsBranch) {
  Open("dry_gas_volumetric.vrn");
  CVornCase* vornCase = doc_.GetCase(0);
  const CReportDragItem item{7, vornCase->GetCaseId(), 26};
  const std::optional<CReportDragItem> read = DecodeReportDrag(EncodeReportDrag(item));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->project, 7u);
  EXPECT_EQ(read->caseId, vornCase->GetCaseId());
  EXPECT_EQ(read->reportId, 26);
  const CBranch* branch = FindDroppedReport(*read, doc_, 7);
  ASSERT_NE(branch, nullptr);
  EXPECT_EQ(branch, vornCase->GetBranchArray().GetAt(26));
  EXPECT_EQ(LOWORD(branch->GetItemData()), 1003);
}

TEST_F(ReportDragTest, WhatDoesNotNameAReportOfTheOpenProjectIsRefused) {
  Open("dry_gas_volumetric.vrn");
  const DWORD caseId = doc_.GetCase(0)->GetCaseId();
  // Another project, a plot's id, a case of no project.
  EXPECT_EQ(FindDroppedReport({8, caseId, 26}, doc_, 7), nullptr);
  EXPECT_EQ(FindDroppedReport({7, caseId, 25}, doc_, 7), nullptr);
  CVornCase stranger("Stranger");
  EXPECT_EQ(FindDroppedReport({7, stranger.GetCaseId(), 26}, doc_, 7), nullptr);
  // A case deleted after the drag began.
  auto* extra = new CVornCase("Extra");
  doc_.AddCase(extra);
  const DWORD extraId = extra->GetCaseId();
  ASSERT_NE(FindDroppedReport({7, extraId, 26}, doc_, 7), nullptr);
  doc_.DeleteCase(extra);
  EXPECT_EQ(FindDroppedReport({7, extraId, 26}, doc_, 7), nullptr);
}

TEST(ReportDragData, DataOfAnotherFormOrProcessIsNotRead) {
  std::vector<BYTE> data = EncodeReportDrag({1, 2, 26});
  EXPECT_FALSE(DecodeReportDrag(std::vector<BYTE>(data.begin(), data.end() - 1)).has_value());
  EXPECT_FALSE(DecodeReportDrag({}).has_value());
  std::vector<BYTE> wrongMagic = data;
  wrongMagic[0] = 'X';
  EXPECT_FALSE(DecodeReportDrag(wrongMagic).has_value());
  // The process id follows the eight bytes of the form's name.
  std::vector<BYTE> otherProcess = data;
  otherProcess[8] ^= 0x5A;
  EXPECT_FALSE(DecodeReportDrag(otherProcess).has_value());
  EXPECT_TRUE(DecodeReportDrag(data).has_value());
}

}  // namespace
}  // namespace vorn::shell::test
