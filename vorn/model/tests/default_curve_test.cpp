// Default curves from the profile's "Curve Defaults".
#include <memory>

#include "core/profile.h"
#include "dataobjects/curve_obj.h"
#include "model/plotdata/default_curve.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

class DefaultCurveTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetApplicationProfilePath(PathOf("vorn.ini").c_str());
  }
  void TearDown() override {
    SetApplicationProfilePath("");
    ModelTest::TearDown();
  }
};

TEST_F(DefaultCurveTest, AnEmptyProfileGivesTheBuiltInStyle) {
  std::unique_ptr<CCurveObj> curve(CreateDefaultCurve(4));
  EXPECT_EQ(curve->GetNumPoints(), 4);
  EXPECT_EQ(curve->GetName(), "Default Curve");
  EXPECT_EQ(curve->GetLineColor(), 255u);
  EXPECT_EQ(curve->GetSymbolType(), 4);
  EXPECT_EQ(curve->GetSymbolFactor(), 9);
  EXPECT_EQ(curve->GetSymbolColor(), 255u);
  EXPECT_EQ(curve->GetSymbolDeselectColor(), 0u);
  EXPECT_EQ(curve->GetLineOn(), 0);
  EXPECT_EQ(curve->GetSymbolOn(), 1);
  EXPECT_EQ(curve->GetLineWidth(), 1);
  EXPECT_EQ(curve->GetLineType(), 0);
  EXPECT_EQ(curve->GetDraw(), 1);
  EXPECT_EQ(curve->GetSelectable(), 1);
}

TEST_F(DefaultCurveTest, TheProfileSetsTheStyleAsTheAttributePageWroteIt) {
  const char* section = kCurveDefaultsSection;
  ASSERT_TRUE(WriteProfileString(section, "Show Line", "1"));
  ASSERT_TRUE(WriteProfileString(section, "Line Color", "16711680."));
  ASSERT_TRUE(WriteProfileString(section, "Line Width", "3"));
  ASSERT_TRUE(WriteProfileString(section, "Line Type", "2"));
  ASSERT_TRUE(WriteProfileString(section, "Show Symbols", "0"));
  ASSERT_TRUE(WriteProfileString(section, "Symbol Type", "9"));
  ASSERT_TRUE(WriteProfileString(section, "Symbol Size", "14"));
  ASSERT_TRUE(WriteProfileString(section, "Symbol Color", "32768."));
  ASSERT_TRUE(WriteProfileString(section, "Deselected Symbol Color", "8421504."));
  std::unique_ptr<CCurveObj> curve(CreateDefaultCurve(0));
  EXPECT_EQ(curve->GetNumPoints(), 0);
  EXPECT_EQ(curve->GetLineOn(), 1);
  EXPECT_EQ(curve->GetLineColor(), RGB(0, 0, 255));
  EXPECT_EQ(curve->GetLineWidth(), 3);
  EXPECT_EQ(curve->GetLineType(), 2);
  EXPECT_EQ(curve->GetSymbolOn(), 0);
  EXPECT_EQ(curve->GetSymbolType(), 9);
  EXPECT_EQ(curve->GetSymbolFactor(), 14);
  EXPECT_EQ(curve->GetSymbolColor(), RGB(0, 128, 0));
  EXPECT_EQ(curve->GetSymbolDeselectColor(), RGB(128, 128, 128));
}

TEST_F(DefaultCurveTest, ColourTextsThatAreNoColourGiveTheDefault) {
  ASSERT_TRUE(WriteProfileString(kCurveDefaultsSection, "Line Color", "red"));
  ASSERT_TRUE(WriteProfileString(kCurveDefaultsSection, "Symbol Color", "-5"));
  ASSERT_TRUE(WriteProfileString(kCurveDefaultsSection, "Deselected Symbol Color", "1e40"));
  std::unique_ptr<CCurveObj> curve(CreateDefaultCurve(-3));
  EXPECT_EQ(curve->GetNumPoints(), 0);
  EXPECT_EQ(curve->GetLineColor(), 255u);
  EXPECT_EQ(curve->GetSymbolColor(), 255u);
  EXPECT_EQ(curve->GetSymbolDeselectColor(), 0u);
}

}  // namespace
}  // namespace vorn::model::testing
