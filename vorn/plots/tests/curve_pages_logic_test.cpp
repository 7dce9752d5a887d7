// What the text and data pages store, and the attribute page's live sample painted on a
// picture: the labels' look becomes the "Annotation Defualts" that new labels take; edited
// point cells are checked before any is written, untouched ones keep their exact values.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/profile.h"
#include "dataobjects/curve_obj.h"
#include "gdi/surfaces.h"
#include "graph/graph_annotation.h"
#include "graph/graph_object.h"
#include "model/plotdata/default_annotation.h"
#include "plots/annotation_style.h"
#include "plots/curve_points.h"
#include "plots/curve_sample.h"
#include "scratch_folder.h"

using namespace vorn::plots;

namespace {

class TextPage : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = FreshScratchFolder("plots_text_page");
    SetApplicationProfilePath((folder_ / "VORN.INI").c_str());
  }
  void TearDown() override {
    SetApplicationProfilePath("");
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
  CGraphObject graph_;
};

TEST_F(TextPage, ApplyStoresTheSevenKeysThatNewLabelsTake) {
  CGraphAnnotation labels(&graph_, 1);
  ANNOTATIONATTRIB& attrib = labels.GetAttributes();
  std::snprintf(attrib.lfFont.lfFaceName, LF_FACESIZE, "%s", "DejaVu Sans");
  attrib.lfFont.lfHeight = -16;  // 12 points on the screen
  attrib.lfFont.lfWeight = 700;
  attrib.crText = RGB(0, 0, 255);
  const CTextStyle style{1, 1, 6};
  ApplyTextStyle(labels, style);
  EXPECT_FALSE(labels.GetShowText());
  EXPECT_TRUE(labels.GetBorder());
  EXPECT_EQ(labels.GetAttributes().nPosition, 6);
  StoreAnnotationDefaults(style, labels);

  EXPECT_EQ(GetProfileInt(kAnnotationDefaultsSection, "Show Text", -1), 0u);
  EXPECT_EQ(GetProfileInt(kAnnotationDefaultsSection, "Border", -1), 1u);
  EXPECT_EQ(GetProfileInt(kAnnotationDefaultsSection, "Position", -1), 6u);
  EXPECT_EQ(GetProfileString(kAnnotationDefaultsSection, "Font Name", ""), "DejaVu Sans");
  EXPECT_EQ(GetProfileInt(kAnnotationDefaultsSection, "Point Size", -1), 12u);
  EXPECT_EQ(GetProfileInt(kAnnotationDefaultsSection, "Weight", -1), 700u);
  EXPECT_EQ(GetProfileString(kAnnotationDefaultsSection, "Color", ""), "16711680.");

  std::unique_ptr<CGraphAnnotation> next(CreateDefaultAnnotation(&graph_));
  EXPECT_EQ(TextStyleOf(*next).hideText, 1);
  EXPECT_EQ(TextStyleOf(*next).textBox, 1);
  EXPECT_EQ(TextStyleOf(*next).position, 6);
  EXPECT_STREQ(next->GetAttributes().lfFont.lfFaceName, "DejaVu Sans");
  EXPECT_EQ(next->GetAttributes().lfFont.lfHeight, -16);
  EXPECT_EQ(next->GetAttributes().crText, RGB(0, 0, 255));
}

TEST(TextPagePoints, FontHeightsConvertToPointsAtTheScreensResolution) {
  EXPECT_EQ(HeightToPoints(-16), 12);
  EXPECT_EQ(HeightToPoints(-19), 14);  // 14.25 rounds down
  EXPECT_EQ(HeightToPoints(16), -12);
}

void ThreePoints(CCurveObj& curve) {
  curve.ResetCurveData(3);
  curve.SetCurveData(0, 1.0 / 3.0, 10.0);
  curve.SetCurveData(1, 2.0, 20.0);
  curve.SetCurveData(2, 3.0, 30.0);
}

TEST(DataPage, UntouchedCellsKeepTheirExactValuesAndEditedOnesAreStored) {
  CCurveObj curve;
  ThreePoints(curve);
  const auto shown = PointTextsOf(curve);
  ASSERT_EQ(shown.size(), 3u);
  auto edited = shown;
  edited[1].y = "25.5";
  edited[2].x = "";
  EXPECT_EQ(StorePointTexts(curve, shown, edited).row, 0);
  CURVEPOINT p{};
  curve.GetCurvePoint(0, &p);
  EXPECT_EQ(p.x, 1.0 / 3.0);
  curve.GetCurvePoint(1, &p);
  EXPECT_EQ(p.y, 25.5);
  curve.GetCurvePoint(2, &p);
  EXPECT_FALSE(vorn::HasValue(p.x)) << "an emptied cell is no value";
}

TEST(DataPage, ACellThatIsNoNumberStoresNothing) {
  CCurveObj curve;
  ThreePoints(curve);
  const auto shown = PointTextsOf(curve);
  auto edited = shown;
  edited[0].y = "11";
  edited[2].y = "thirty";
  const CPointsCheck check = StorePointTexts(curve, shown, edited);
  EXPECT_EQ(check.row, 3);
  EXPECT_FALSE(check.message.IsEmpty());
  CURVEPOINT p{};
  curve.GetCurvePoint(0, &p);
  EXPECT_EQ(p.y, 10.0) << "the good cell waits for the bad one";
}

TEST(AttributeSample, SymbolsRunInStepsOfTwiceTheirSize) {
  EXPECT_EQ(SampleSymbolXs(CRect(0, 0, 100, 30), 10), (std::vector<int>{20, 40, 60}));
  EXPECT_TRUE(SampleSymbolXs(CRect(0, 0, 30, 30), 10).empty());
}

TEST(AttributeSample, PaintsTheLineAndSymbolsInTheirColoursAcrossTheCentre) {
  const COLORREF window = RGB(255, 255, 255);
  CCurveStyle style;
  style.showLine = 1;
  style.lineColour = RGB(0, 0, 255);
  style.lineWidth = 3;
  style.showSymbols = 1;
  style.symbolType = 4;
  style.symbolSize = 10;
  style.symbolColour = RGB(255, 0, 0);
  style.deselectedColour = RGB(0, 128, 0);
  const CRect client(0, 0, 200, 40);
  CImageDC dc(200, 40);
  DrawCurveSample(dc, client, style, window);
  EXPECT_EQ(dc.GetPixel(30, 20), RGB(0, 0, 255)) << "the line between the symbols";
  EXPECT_EQ(dc.GetPixel(20, 20), RGB(255, 0, 0)) << "a symbol left of the centre";
  EXPECT_EQ(dc.GetPixel(160, 20), RGB(0, 128, 0)) << "a symbol after the centre";
  EXPECT_EQ(dc.GetPixel(100, 5), window);

  style.showLine = 0;
  style.showSymbols = 0;
  DrawCurveSample(dc, client, style, window);
  EXPECT_EQ(dc.GetPixel(30, 20), window);
  EXPECT_EQ(dc.GetPixel(20, 20), window);
}

}  // namespace
