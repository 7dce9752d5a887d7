// Default annotations from the profile's "Annotation Defualts", and single texts.
#include "model/plotdata/default_annotation.h"

#include <memory>

#include "core/profile.h"
#include "dataobjects/annotation.h"
#include "graph/graph_annotation.h"
#include "graph/graph_object.h"
#include "model_fixture.h"

namespace vorn::model::testing {
namespace {

class DefaultAnnotationTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    SetApplicationProfilePath(PathOf("vorn.ini").c_str());
  }
  void TearDown() override {
    SetApplicationProfilePath("");
    ModelTest::TearDown();
  }
  CGraphObject graph_;
};

TEST_F(DefaultAnnotationTest, AnEmptyProfileGivesTheBuiltInStyle) {
  std::unique_ptr<CGraphAnnotation> note(CreateDefaultAnnotation(&graph_));
  EXPECT_EQ(note->m_pGraph, &graph_);
  EXPECT_EQ(note->m_nYAxis, 1);
  EXPECT_EQ(note->m_bHideFromLegend, 0);
  EXPECT_FALSE(note->GetBorder());
  EXPECT_TRUE(note->GetShowText());
  const ANNOTATIONATTRIB& attrib = note->GetAttributes();
  EXPECT_EQ(attrib.nPosition, 0);
  EXPECT_STREQ(attrib.lfFont.lfFaceName, "Arial");
  EXPECT_EQ(attrib.lfFont.lfHeight, -19);  // 14 points at 96 pixels per inch
  EXPECT_EQ(attrib.lfFont.lfWeight, 400);
  EXPECT_EQ(attrib.crText, 0u);
  EXPECT_EQ(note->GetSize(), 0);
}

TEST_F(DefaultAnnotationTest, TheProfileSetsEveryKey) {
  WriteProfileString(kAnnotationDefaultsSection, "Border", "1");
  WriteProfileString(kAnnotationDefaultsSection, "Show Text", "0");
  WriteProfileString(kAnnotationDefaultsSection, "Position", "4");
  WriteProfileString(kAnnotationDefaultsSection, "Font Name", "A font name far longer than a face name may be");
  WriteProfileString(kAnnotationDefaultsSection, "Point Size", "9");
  WriteProfileString(kAnnotationDefaultsSection, "Weight", "700");
  WriteProfileString(kAnnotationDefaultsSection, "Color", "65280.");
  std::unique_ptr<CGraphAnnotation> note(CreateDefaultAnnotation(&graph_));
  EXPECT_TRUE(note->GetBorder());
  EXPECT_FALSE(note->GetShowText());
  const ANNOTATIONATTRIB& attrib = note->GetAttributes();
  EXPECT_EQ(attrib.nPosition, 4);
  EXPECT_STREQ(attrib.lfFont.lfFaceName, "A font name far longer than a f");
  EXPECT_EQ(attrib.lfFont.lfHeight, -12);
  EXPECT_EQ(attrib.lfFont.lfWeight, 700);
  EXPECT_EQ(attrib.crText, 65280u);
}

TEST_F(DefaultAnnotationTest, AColourThatIsNoNumberGivesBlack) {
  WriteProfileString(kAnnotationDefaultsSection, "Color", "green");
  std::unique_ptr<CGraphAnnotation> note(CreateDefaultAnnotation(&graph_));
  EXPECT_EQ(note->GetAttributes().crText, 0u);
}

TEST_F(DefaultAnnotationTest, TextAnnotationHoldsItsTextAtThePoint) {
  std::unique_ptr<CText> text(CreateTextAnnotation("OGIP = 12.500", DPOINT{2.5, -1.0}));
  EXPECT_EQ(text->GetText(), "OGIP = 12.500");
  EXPECT_EQ(text->GetPosition().x, 2.5);
  EXPECT_EQ(text->GetPosition().y, -1.0);
  std::unique_ptr<CText> empty(CreateTextAnnotation(nullptr, DPOINT{0.0, 0.0}));
  EXPECT_TRUE(empty->GetText().IsEmpty());
}

}  // namespace
}  // namespace vorn::model::testing
