#include <gtest/gtest.h>

#include <cfloat>

#include "dataobjects/annotation.h"
#include "dataobjects/date_text_obj.h"
#include "dataobjects/pi_history.h"
#include "dataobjects/slider_obj.h"
#include "dataobjects/symbol_obj.h"

namespace {

CSymbolObjectArray* Group(std::initializer_list<DPOINT> values, int yAxis) {
  auto* group = new CSymbolObjectArray;
  for (const DPOINT& v : values) {
    auto* symbol = new CSymbolObj(v, SYMBOL_SQUARE, 0, 9);
    symbol->SetYAxis(yAxis);
    group->Add(symbol);
  }
  return group;
}

TEST(SymbolGroups, DrawableCoordinatesOfVisibleSymbolsPerAxis) {
  CSymbolGroupArray groups;
  EXPECT_EQ(groups.GetMinDrawableCoordinate(0), DBL_MIN);
  EXPECT_FALSE(groups.IsDrawable(-1));
  groups.Add(Group({{1, 10}, {5, -3}}, 1));
  groups.Add(Group({{-4, 100}}, 2));
  CSymbolObjectArray* hidden = Group({{-50, 1000}}, 1);
  hidden->SetVisible(FALSE);
  groups.Add(hidden);
  groups.GetAt(0)->GetAt(1)->SetVisible(FALSE);

  EXPECT_TRUE(groups.IsDrawable(-1));
  EXPECT_FALSE(groups.IsDrawable(2));
  EXPECT_EQ(groups.GetMinDrawableCoordinate(0), -4);
  EXPECT_EQ(groups.GetMaxDrawableCoordinate(0), 1);
  EXPECT_EQ(groups.GetMinDrawableCoordinate(1), 10);
  EXPECT_EQ(groups.GetMaxDrawableCoordinate(2), 100);
  EXPECT_EQ(groups.GetMinDrawableCoordinate(3), DBL_MIN);
  EXPECT_EQ(groups.GetAt(0)->GetAt(2), nullptr);
  EXPECT_EQ(groups.GetAt(3), nullptr);
}

TEST(SymbolGroups, XorNeedsTheGroupAndTheSymbol) {
  CSymbolGroupArray groups;
  groups.Add(Group({{1, 1}}, 1));
  EXPECT_FALSE(groups.IsXOrable(-1));
  groups.GetAt(0)->SetXOr(TRUE);
  EXPECT_TRUE(groups.IsXOrable(-1));
  EXPECT_FALSE(groups.GetAt(0)->IsXOrable(0));
  groups.GetAt(0)->GetAt(0)->SetXOr(TRUE);
  EXPECT_TRUE(groups.GetAt(0)->IsXOrable(0));
}

TEST(Annotations, CopyMakesNewTextsAndLimitsFollowThePositions) {
  CAnnotation source;
  source.SetName("Notes");
  for (const DPOINT p : {DPOINT{5, -2}, DPOINT{1, 8}}) {
    auto* text = new CText;
    text->SetPosition(p);
    text->SetText("t");
    source.Add(text);
  }
  source.RecalcLimits();
  EXPECT_EQ(source.GetLowestPoint().x, 1);
  EXPECT_EQ(source.GetLowestPoint().y, -2);
  EXPECT_EQ(source.GetHighestPoint().y, 8);
  EXPECT_EQ(source.GetLowestPositivePoint().y, 8);

  CAnnotation target;
  for (int i = 0; i < 5; ++i) target.Add(new CText);
  target = source;
  ASSERT_EQ(target.GetSize(), 2);
  EXPECT_NE(target.GetAt(0), source.GetAt(0));
  EXPECT_EQ(target.GetAt(1)->GetPosition().y, 8);
  EXPECT_EQ(target.GetName(), "Notes");
  EXPECT_EQ(target.GetAt(2), nullptr);

  CAnnotation empty;
  empty.RecalcLimits();
  EXPECT_EQ(empty.GetHighestPoint().x, DBL_MIN);
}

TEST(ProductionHistory, KeepsItsKeysAndOwnsItsRecords) {
  CPIHistory history;
  auto* records = new CPIDataArray;
  records->Add(new CPIData(CDate(2451545.0), 1, 2, 3, DBL_MIN, 5));
  history.Set("A17", "Z3", "Well 1", records);
  EXPECT_EQ(history.GetZoneCode(), "Z3");
  ASSERT_EQ(history.GetDataArray()->GetSize(), 1);
  const CPIData* record = history.GetDataArray()->GetAt(0);
  EXPECT_EQ(record->GetDate().JulianValue(), 2451545.0);
  EXPECT_EQ(record->GetValue(2), 3);
  EXPECT_EQ(record->GetValue(3), DBL_MIN);
  EXPECT_EQ(record->GetValue(5), DBL_MIN);
  history.Set("A17", "Z3", "Well 1", new CPIDataArray);  // the old records go
  EXPECT_EQ(history.GetDataArray()->GetSize(), 0);
}

TEST(DateTexts, EntriesPairDatesWithTexts) {
  CDateTextObj texts;
  CStringArray words;
  words.Add("spud");
  const double dates[] = {2451545, 2451600};
  texts.SetDateTextValues(2, dates, words);
  ASSERT_EQ(texts.GetCount(), 2);
  EXPECT_EQ(texts.GetText(0), "spud");
  EXPECT_EQ(texts.GetText(1), "");
  EXPECT_EQ(texts.GetDate(1), 2451600);
  EXPECT_EQ(texts.GetDate(2), DBL_MIN);
}

TEST(Slider, TakesTheBottomBandAndKeepsItsButtonWithinTheLimits) {
  CSliderObj slider;
  EXPECT_FALSE(slider.Create(CRect(0, 0, 0, 0)));
  ASSERT_TRUE(slider.Create(CRect(0, 0, 400, 300)));
  EXPECT_EQ(slider.GetSliderRect(), CRect(0, 283, 400, 300));
  EXPECT_EQ(slider.GetYPos(), 291);
  slider.SetButtonLimits(50, 350);
  slider.SetLineLimits(20, 280);
  slider.SetXPos(10);
  EXPECT_EQ(slider.GetXPos(), 50);
  EXPECT_TRUE(slider.HitTest(CPoint(52, 291)));
  EXPECT_FALSE(slider.HitTest(CPoint(70, 291)));
  const CRect dirty = slider.MoveTo(500);
  EXPECT_EQ(slider.GetXPos(), 350);
  EXPECT_LE(dirty.left, 45);
  EXPECT_GE(dirty.right, 356);
  EXPECT_LE(dirty.top, 20);
}

}  // namespace
