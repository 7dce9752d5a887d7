#include <gtest/gtest.h>

#include <cfloat>

#include "dataobjects/curve_array.h"

namespace {

CCurveObj* NewCurve(std::initializer_list<std::pair<double, double>> xy, const char* name) {
  auto* curve = new CCurveObj(static_cast<int>(xy.size()));
  int i = 0;
  for (const auto& [x, y] : xy) curve->SetCurveData(i++, x, y);
  curve->SetName(name);
  curve->ScaleCurve();
  return curve;
}

TEST(CurveArray, AssignmentCopiesTheCurvesAndDeletesTheTargetsOwn) {
  CCurveObjectArray source;
  source.Add(NewCurve({{1, 10}}, "A"));
  source.Add(NewCurve({{2, 20}}, "B"));
  CCurveObjectArray target;
  target.Add(NewCurve({{9, 9}}, "old"));
  target = source;
  ASSERT_EQ(target.GetSize(), 2);
  EXPECT_NE(target.GetAt(0), source.GetAt(0));  // copies, so each array deletes its own
  EXPECT_EQ(target[1]->GetName(), "B");
  source.GetAt(0)->SetName("changed");
  EXPECT_EQ(target.GetAt(0)->GetName(), "A");
  CCurveObjectArray copy(target);
  EXPECT_NE(copy.GetAt(1), target.GetAt(1));
  EXPECT_EQ(copy.GetAt(1)->GetName(), "B");
}

TEST(CurveArray, IndexOutsideRaisesInvalidArgument) {
  CCurveObjectArray curves;
  curves.Add(NewCurve({{1, 1}}, "A"));
  for (const int index : {-1, 1}) {
    bool raised = false;
    try {
      curves.GetAt(index);
    } catch (CInvalidArgException* e) {
      raised = true;
      e->Delete();
    }
    EXPECT_TRUE(raised) << index;
  }
}

TEST(CurveArray, SumAllAddsEveryWellAndTheCallerOwnsTheSum) {
  CCurveObjectArray wells;
  EXPECT_EQ(CCurveObjectArray::SumAll(wells, nullptr), nullptr);
  wells.Add(NewCurve({{1, 1}, {2, 2}}, "P_BOPM"));
  wells.Add(nullptr);
  wells.Add(NewCurve({{2, 20}, {3, 30}}, "other"));
  wells.Add(NewCurve({{1, 100}}, "third"));
  const CString name("Field");
  CCurveObj* sum = CCurveObjectArray::SumAll(wells, &name);
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(sum->GetName(), "Field");
  ASSERT_EQ(sum->GetNumPoints(), 3);
  double x, y;
  sum->GetCurveData(0, &x, &y);
  EXPECT_EQ(y, 101);
  sum->GetCurveData(1, &x, &y);
  EXPECT_EQ(y, 22);
  sum->GetCurveData(2, &x, &y);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 30);
  delete sum;
  CCurveObj* unnamed = CCurveObjectArray::SumAll(wells, nullptr);
  EXPECT_EQ(unnamed->GetName(), "P_BOPM");
  delete unnamed;
}

}  // namespace
