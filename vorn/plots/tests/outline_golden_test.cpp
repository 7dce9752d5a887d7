// The outline of each sample project, case by case, against a reviewed golden text: which
// items apply to the case (by its reservoir type, gas cap and aquifer), their places in the
// tree and the plot or report id each one runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "archive_fixture.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "test_data.h"

namespace {

int Depth(const CBranch& branch) {
  int depth = 0;
  for (const CBranch* p = branch.GetParent(); p; p = p->GetParent()) ++depth;
  return depth;
}

// One line per item shown: indented by depth, the text, then the item kind and id of its data.
std::string OutlineOf(CVornDoc& doc) {
  std::ostringstream out;
  for (int c = 0; c < doc.GetCaseCount(); ++c) {
    CVornCase& vornCase = *doc.GetCase(c);
    vornCase.ResetOutline();
    CObArray branches;
    vornCase.GetOutlineBranches(branches);
    out << "case " << vornCase.GetName() << "\n";
    for (int i = 0; i < branches.GetSize(); ++i) {
      const auto& branch = *static_cast<const CBranch*>(branches.GetAt(i));
      const DWORD data = branch.GetItemData();
      out << std::string(static_cast<size_t>(2 * Depth(branch)), ' ') << branch.GetText().GetString();
      // A case's root carries the case's id, which differs from run to run.
      if (branch.GetParent()) out << "  [" << HIWORD(data) << " " << LOWORD(data) << "]";
      out << "\n";
    }
  }
  return out.str();
}

class OutlineGolden : public vorn::archive::testing::ArchiveTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OutlineGolden, TheSamplesOutlineIsTheReviewedOne) {
  CVornDoc doc;
  SetProjectDoc(&doc);
  const std::string sample = GetParam();
  ASSERT_TRUE(doc.OnOpenDocument((std::string(VORN_EXAMPLES) + "/" + sample + ".vrn").c_str()));
  const std::string actual = OutlineOf(doc);
  SetProjectDoc(nullptr);

  const std::string goldenPath = TestDataFile("outline_" + sample + ".txt");
  std::ifstream golden(goldenPath, std::ios::binary);
  std::stringstream expected;
  expected << golden.rdbuf();
  if (actual != expected.str()) {
    // The outline as it is now, to review and take over.
    const std::filesystem::path dir(VORN_PLOTS_ARTIFACTS);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / ("outline_" + sample + ".txt"), std::ios::binary) << actual;
  }
  EXPECT_EQ(actual, expected.str()) << goldenPath;
}

INSTANTIATE_TEST_SUITE_P(Samples, OutlineGolden,
                         ::testing::Values("dry_gas_volumetric", "gas_with_aquifer", "black_oil_gas_cap"));

}  // namespace
