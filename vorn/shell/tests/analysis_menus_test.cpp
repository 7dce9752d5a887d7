// The Analysis menu's pop-ups of a gas and a black-oil project against the lists they must
// show (tests/data/analysis_menus_*.txt, written from the case outline's 166 rows: set
// VORN_UPDATE_GOLDEN=1 to write them again after a deliberate change, and read the difference).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "controls/stringex.h"
#include "project_fixture.h"
#include "shell/app/analysis_menus.h"
#include "test_data.h"

namespace vorn::shell::test {
namespace {

std::string Listing(const CAnalysisMenus& menus) {
  std::ostringstream out;
  out << "caption " << menus.calculateCaptionId << " " << CStringEx::LoadStringS(menus.calculateCaptionId).GetString()
      << "\n[calculate]\n";
  for (const CAnalysisMenuItem& item : menus.calculate) {
    if (item.command == 0) {
      out << "---\n";
    } else {
      out << item.command << "\t" << item.text.GetString() << "\n";
    }
  }
  out << "[review]\n";
  for (const CAnalysisMenuItem& item : menus.review) {
    if (item.command == 0) {
      out << "---\n";
    } else {
      out << item.command << "\t" << item.text.GetString() << "\n";
    }
  }
  return out.str();
}

std::string Golden(const std::string& name, const std::string& listing) {
  const std::string path = TestDataFile(name);
  if (std::getenv("VORN_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << listing;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AnalysisMenusTest : public ProjectFixture {};

TEST_F(AnalysisMenusTest, AGasProjectListsItsOgipAnalysesAndItsReviewPlots) {
  Open("gas_with_aquifer.vrn");
  ShowOutline();
  const CAnalysisMenus menus = BuildAnalysisMenus(doc_.GetCase(0)->GetBranchArray(), false);
  EXPECT_EQ(menus.calculateCaptionId, 2410u);
  const std::string listing = Listing(menus);
  EXPECT_EQ(listing, Golden("analysis_menus_gas_with_aquifer.txt", listing));
}

TEST_F(AnalysisMenusTest, ABlackOilProjectRelabelsThePopupAndListsItsOoipAnalyses) {
  Open("black_oil_gas_cap.vrn");
  ShowOutline();
  const CAnalysisMenus menus = BuildAnalysisMenus(doc_.GetCase(0)->GetBranchArray(), true);
  EXPECT_EQ(menus.calculateCaptionId, 2412u);
  const std::string listing = Listing(menus);
  EXPECT_EQ(listing, Golden("analysis_menus_black_oil_gas_cap.txt", listing));
}

TEST_F(AnalysisMenusTest, ItemsNotShownAreNotListedAndAmpersandsShowAsWritten) {
  Open("dry_gas_volumetric.vrn");
  // Nothing shown yet: nothing listed.
  const CAnalysisMenus none = BuildAnalysisMenus(doc_.GetCase(0)->GetBranchArray(), false);
  EXPECT_TRUE(none.calculate.empty());
  EXPECT_TRUE(none.review.empty());
  ShowOutline();
  const CAnalysisMenus menus = BuildAnalysisMenus(doc_.GetCase(0)->GetBranchArray(), false);
  ASSERT_FALSE(menus.calculate.empty());
  // Every command of the calculate list is a report id, every review command a plot id + 1.
  for (const CAnalysisMenuItem& item : menus.calculate) {
    if (item.command) {
      EXPECT_EQ(LOWORD(doc_.GetCase(0)->GetBranchArray().GetAt(static_cast<int>(item.command))->GetItemData()), 1003);
    }
  }
  for (const CAnalysisMenuItem& item : menus.review) {
    if (item.command) {
      EXPECT_EQ(LOWORD(doc_.GetCase(0)->GetBranchArray().GetAt(static_cast<int>(item.command) - 1)->GetItemData()), 1002);
    }
  }
  EXPECT_EQ(DoubledAmpersands("Bo & Rs"), "Bo && Rs");
}

}  // namespace
}  // namespace vorn::shell::test
