// The print view's lists and job: views listed once and never after they are gone (with their
// trackers and names), who prints when nothing is chosen, the page count of each layout, the
// drawing order on a shared page and after a click, and what the end of a job puts back.
#include <gtest/gtest.h>

#include <memory>

#include "test_views.h"

inline void PrintTo(const CRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace zandur::test {
namespace {

std::vector<CPrintView*> Listed(CPtrList* list) {
  std::vector<CPrintView*> views;
  for (int i = 0; i < list->GetCount(); ++i) views.push_back(GetViewFromIndex(list, i));
  return views;
}

TEST(ViewList, HoldsEachViewOnceAndAnswersNullOutsideIt) {
  CPtrList list;
  CColourView a, b;
  AddView(&list, &a);
  AddView(&list, &b);
  AddView(&list, &a);
  EXPECT_EQ(Listed(&list), (std::vector<CPrintView*>{&a, &b}));
  EXPECT_EQ(GetViewFromIndex(&list, 2), nullptr);
  EXPECT_EQ(GetViewFromIndex(&list, -1), nullptr);
  RemoveView(&list, &a);
  RemoveView(&list, &a);  // not there: nothing happens
  EXPECT_EQ(Listed(&list), std::vector<CPrintView*>{&b});
  DeleteViewList(&list);
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(ViewList, BuildingKeepsTheEntriesAndAddsOnlyShownViews) {
  CPtrList list;
  CColourView listed, hidden;
  AddView(&list, &listed);
  // Neither has a window here: none is shown, so nothing is added.
  EXPECT_EQ(BuildViewList(&list), 1);
  EXPECT_EQ(Listed(&list), std::vector<CPrintView*>{&listed});
}

TEST(ViewList, AViewThatGoesLeavesEveryOtherViewsListsWithItsTrackerAndName) {
  CPrintView printing;
  auto a = std::make_unique<CColourView>("a");
  auto gone = std::make_unique<CColourView>("gone");
  auto c = std::make_unique<CColourView>("c");
  for (CPrintView* view : {static_cast<CPrintView*>(a.get()), static_cast<CPrintView*>(gone.get()),
                           static_cast<CPrintView*>(c.get())}) {
    AddView(printing.GetViewList(), view);
    AddView(printing.GetSelViewList(), view);
    printing.AddViewName(CString(view == a.get() ? "A" : view == c.get() ? "C" : "G"));
    printing.AddRectTracker(new CRectTrackerObject(0, 0, view == c.get() ? 30 : 10, 100, 40, 40));
    printing.AddSelRectTracker(new CRectTrackerObject(0, 0, view == c.get() ? 30 : 10, 100, 40, 40));
  }
  gone.reset();
  EXPECT_EQ(Listed(printing.GetViewList()), (std::vector<CPrintView*>{a.get(), c.get()}));
  EXPECT_EQ(Listed(printing.GetSelViewList()), (std::vector<CPrintView*>{a.get(), c.get()}));
  ASSERT_EQ(printing.GetRectTrackerSize(), 2);
  ASSERT_EQ(printing.GetSelRectTrackerSize(), 2);
  EXPECT_DOUBLE_EQ(printing.GetAtSelRectTracker(1)->m_dRight, 30);
  EXPECT_EQ(printing.GetAtViewName(1), "C");
  // What is left still prints: both views on their tiles.
  printing.SetPlacement(1);
  CPdfDC printer("", DotsPage(1000, 800));
  CPrintInfo info;
  ASSERT_TRUE(printing.OnPreparePrinting(&info));
  printing.OnBeginPrinting(&printer, &info);
  DrawLog().clear();
  printing.OnPrint(&printer, &info);
  EXPECT_EQ(DrawLog(), (std::vector<std::string>{"a", "c"}));
}

TEST(ViewList, OutOfRangeIndicesThrow) {
  CPrintView printing;
  for (auto call : {+[](CPrintView& v) { v.GetAtViewName(0); }, +[](CPrintView& v) { v.GetAtRectTracker(0); },
                    +[](CPrintView& v) { v.GetAtSelRectTracker(3); }}) {
    try {
      call(printing);
      ADD_FAILURE() << "no exception";
    } catch (CInvalidArgException* e) {
      e->Delete();
    }
  }
}

TEST(PrintView, StartsWithTheSettingsOfANewViewAndResetsToThem) {
  CPrintView printing;
  double left, top, right, bottom;
  printing.GetPrintMargins(left, top, right, bottom);
  EXPECT_EQ((std::vector<double>{left, top, right, bottom}), (std::vector<double>{0.5, 0, 0.5, 0}));
  EXPECT_EQ(printing.GetPlacement(), 1);
  EXPECT_EQ(printing.GetGraphBorder(), 1);
  EXPECT_EQ(printing.GetPreviewOptionsDialog(), 1);
  EXPECT_EQ(printing.GetPointSize(), 10);
  EXPECT_STREQ(printing.GetLogFont().lfFaceName, "Times New Roman");
  EXPECT_EQ(printing.GetLogFont().lfWeight, 400);
  printing.SetPlacement(3);
  printing.SetHeader("H");
  printing.AddRectTracker(new CRectTrackerObject);
  printing.AddViewName("x");
  printing.ResetPrintPreviewAll();
  EXPECT_EQ(printing.GetPlacement(), 1);
  EXPECT_TRUE(printing.GetHeader().IsEmpty());
  EXPECT_EQ(printing.GetRectTrackerSize(), 0);
  EXPECT_EQ(printing.GetViewNameArray().GetSize(), 0);
}

TEST(PrintView, AHiddenViewWithNothingChosenRefusesToPrint) {
  CPrintView printing;
  CPrintInfo info;
  EXPECT_FALSE(printing.OnPreparePrinting(&info));
  EXPECT_EQ(printing.GetSelViewListSize(), 0);
}

struct PageCountCase {
  int placement;
  int appPlacement;
  UINT pages;
};

class PageCount : public testing::TestWithParam<PageCountCase> {};

TEST_P(PageCount, IsTheChosenCountOnlyForOneViewPerPage) {
  CPrintView printing;
  CColourView a, b, c;
  for (CPrintView* view : {&a, &b, &c}) AddView(printing.GetSelViewList(), view);
  printing.SetPlacement(GetParam().placement);
  printing.SetAppPlacement(GetParam().appPlacement);
  CPrintInfo info;
  ASSERT_TRUE(printing.OnPreparePrinting(&info));
  EXPECT_EQ(info.GetMaxPage(), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PageCount,
                         testing::Values(PageCountCase{0, 0, 3}, PageCountCase{1, 0, 1}, PageCountCase{2, 0, 1},
                                         PageCountCase{3, 0, 1}, PageCountCase{3, 1, 3}));

class Job : public testing::Test {
 protected:
  void SetUp() override {
    for (CPrintView* view : {&a, &b, &c}) {
      AddView(printing.GetViewList(), view);
      AddView(printing.GetSelViewList(), view);
    }
    printing.SetPrintMargins(0, 0, 0, 0);
  }
  void Begin() {
    ASSERT_TRUE(printing.OnPreparePrinting(&info));
    printing.OnBeginPrinting(&printer, &info);
  }
  std::vector<std::string> PrintPage(UINT page) {
    DrawLog().clear();
    info.m_nCurPage = page;
    printing.OnPrint(&printer, &info);
    return DrawLog();
  }

  CPrintView printing;
  CColourView a{"a"}, b{"b"}, c{"c"};
  CPdfDC printer{"", DotsPage(1000, 800)};
  CPrintInfo info;
};

TEST_F(Job, ASharedPageDrawsInListOrderAndAClickedViewLastUntilTheNextJob) {
  Begin();
  EXPECT_EQ(PrintPage(1), (std::vector<std::string>{"a", "b", "c"}));
  printing.AdjustZOrderArray(0, 3);
  EXPECT_EQ(printing.GetZOrderArray(), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(PrintPage(1), (std::vector<std::string>{"c", "b", "a"}));
  printing.AdjustZOrderArray(7, 3);  // not there: nothing changes
  EXPECT_EQ(printing.GetZOrderArray(), (std::vector<int>{2, 1, 0}));
  Begin();
  EXPECT_EQ(printing.GetZOrderArray(), (std::vector<int>{0, 1, 2}));
}

TEST_F(Job, EachViewIsGivenItsTileAndFullPagePrintsOneAPage) {
  Begin();
  PrintPage(1);
  EXPECT_EQ(a.rects.back(), CRect(0, 0, 500, 400));
  EXPECT_EQ(c.rects.back(), CRect(0, 400, 1000, 800));
  printing.SetPlacement(0);
  Begin();
  EXPECT_EQ(PrintPage(2), std::vector<std::string>{"b"});
  EXPECT_EQ(b.rects.back(), CRect(0, 0, 1000, 800));
}

TEST_F(Job, ViewsNamedByNameAreLeftOutOfASharedPageOnly) {
  b.SetUseViewNames(1);
  Begin();
  EXPECT_EQ(PrintPage(1), (std::vector<std::string>{"a", "c"}));
  printing.SetPlacement(0);
  Begin();
  EXPECT_EQ(PrintPage(2), std::vector<std::string>{"b"});
}

TEST_F(Job, TheEndLaysEveryViewOutForItsWindowAndKeepsPlacedRectangles) {
  printing.SetPlacement(3);
  for (int i = 0; i < 3; ++i) printing.AddSelRectTracker(new CRectTrackerObject(10.0 * i, 0, 50, 50, 40, 40));
  Begin();
  printing.OnEndPrinting(&printer, &info);
  for (CColourView* view : {&a, &b, &c}) EXPECT_EQ(view->rects.back(), CRect(0, 0, 0, 0));
  // The full list's trackers took the placed ones.
  ASSERT_EQ(printing.GetRectTrackerSize(), 3);
  EXPECT_DOUBLE_EQ(printing.GetAtRectTracker(2)->m_dLeft, 20);
  EXPECT_EQ(printing.GetAtRectTracker(2)->m_rectPrinter, CRect(200, 0, 500, 400));
}

}  // namespace
}  // namespace zandur::test
