// The report windows in the running program: each report opens from its outline item, one
// window per report and case; the announcement protocol (hint 12); report items dropped into
// the report list, Delete, and the list printed to a PDF file. Screenshots and the printed
// list in <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <wx/listctrl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "analyses/reports/vorn_report.h"
#include "model/case/branch.h"
#include "model/case/vorn_case.h"
#include "model/history/well_data.h"
#include "prediction_case.h"
#include "program_fixture.h"
#include "reports/predict_report.h"
#include "reports/ui/report_list_view.h"
#include "reports/ui/vorn_report_view.h"
#include "shell/windows/report_drag.h"
#include "ui/print.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

// The text of a PDF file, as poppler reads it.
std::string PdfText(const std::filesystem::path& pdf) {
  const std::filesystem::path text = pdf.string() + ".txt";
  const std::string command = "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "'";
  if (std::system(command.c_str()) != 0) return {};
  return FileBytes(text.string());
}

class ReportWindowsTest : public ProgramTest {
 protected:
  void OpenExample(const char* name) {
    ASSERT_TRUE(Start({Example(name)}));
    ASSERT_NE(Project(), nullptr);
    vornCase_ = Project()->GetCase(0);
    ReadyForPrediction(*vornCase_);
  }
  CTreeCtrl& Tree() const { return FindView<CVornTreeView>()->GetTreeCtrl(); }

  void RunItem(CVornCase& c, int branch) {
    HTREEITEM item = c.GetBranchArray().GetAt(branch)->GetTreeItem();
    ASSERT_NE(item, 0u) << branch;
    Tree().SelectItem(item);
    EXPECT_TRUE(FindView<CVornTreeView>()->RunSelectedItem());
    Pump(100);
  }

  std::vector<CVornReportView*> ReportViews() const {
    std::vector<CVornReportView*> views;
    for (IProjectView* view : Project()->GetViews()) {
      if (auto* report = dynamic_cast<CVornReportView*>(view)) views.push_back(report);
    }
    return views;
  }

  // The report window of the id and case.
  CVornReportView* ReportView(const CVornCase* c, int reportId) const {
    for (CVornReportView* view : ReportViews()) {
      if (view->GetCase() == c && view->GetWindowId() == reportId) return view;
    }
    return nullptr;
  }

  std::string Shown(const CVornReportView& view) const { return FileBytes(view.GetTemporaryFileName().GetString()); }

  CVornCase* AddCase(const char* name) {
    auto copy = std::make_unique<CVornCase>(*vornCase_);
    copy->SetName(name);
    CVornCase* added = copy.get();
    Project()->AddCase(copy.release());
    Project()->UpdateOutline();
    Pump(100);
    return added;
  }

  CVornRptListView* OpenList() {
    EXPECT_TRUE(MainFrame()->OpenReportList());
    Pump(100);
    CMDIChildWnd* frame = MainFrame()->MDIGetActive();
    if (!frame) return nullptr;
    for (CView* view : frame->GetViews()) {
      if (auto* list = dynamic_cast<CVornRptListView*>(view)) return list;
    }
    return nullptr;
  }

  // Drops the report item as the outline's drag offers it.
  BOOL Drop(CVornRptListView& list, const CVornCase& c, int reportId, CPoint point) {
    COleDataSource source;
    source.CacheData(app_->GetReportFormat(), EncodeReportDrag({Document()->GetIdentity(), c.GetCaseId(), reportId}));
    COleDataObject data(source);
    EXPECT_EQ(list.OnDragOver(&data, 0, point), DROPEFFECT_LINK);
    return list.OnDrop(&data, DROPEFFECT_LINK, point);
  }

  CVornCase* vornCase_ = nullptr;
};

// The saved project without its outline items' expanded states, which the project keeps on
// purpose (reaching an item expands its parents).
std::string WithoutOutlineStates(const std::string& saved) {
  std::istringstream in(saved);
  std::string out, line;
  while (std::getline(in, line))
    if (line.rfind("State=", 0) != 0) out += line + "\n";
  return out;
}

// Looking is not editing: opening every analysis plot and report of the gas-cap oil (Havlena &
// Odeh "m Ratio Specified" among them, which leaves its first point out of the fit) leaves the
// project saved byte for byte as before.
TEST_F(ReportWindowsTest, OpeningEveryAnalysisPlotAndReportLeavesTheSavedProjectAsItWas) {
  ASSERT_TRUE(Start({Example("black_oil_gas_cap.vrn")}));
  ASSERT_NE(Project(), nullptr);
  CVornCase& c = *Project()->GetCase(0);
  const std::filesystem::path folder = settings_ / "saved";
  std::filesystem::create_directories(folder);
  const auto saved = [&](const char* name) {
    const std::string path = (folder / name).string();
    EXPECT_TRUE(Project()->OnSaveDocument(path.c_str()));
    return FileBytes(path);
  };
  const std::string before = saved("before.vrn");
  int opened = 0;
  for (int i = 0; i < c.GetBranchArray().GetSize(); ++i) {
    const CBranch* branch = c.GetBranchArray().GetAt(i);
    const CBranch* parent = branch->GetParent();
    // Items the outline does not show (analyses the reservoir type does not offer) are left.
    if (!parent || branch->GetTreeItem() == 0 || (branch->GetText() != "Plot" && branch->GetText() != "Report"))
      continue;
    if (parent->GetText().Find("Havlena") < 0 && parent->GetText().Find("Apparent") < 0 &&
        parent->GetText().Find("Tehrani") < 0)
      continue;
    RunItem(c, i);
    ++opened;
  }
  EXPECT_GE(opened, 8);
  EXPECT_NE(ReportView(&c, 74), nullptr) << "the m Ratio Specified report";
  const std::string after = saved("after.vrn");
  EXPECT_EQ(WithoutOutlineStates(after), WithoutOutlineStates(before));
}

TEST_F(ReportWindowsTest, EachReportOpensFromItsOutlineItemInAWindowOfItsOwn) {
  OpenExample("black_oil_gas_cap.vrn");
  struct {
    int item;
    const char* title;
  } reports[] = {{17, "PVT Report for Base Case"}, {21, "Relative Permeability Report for Base Case"},
                 {129, "Rates & Ratios vs. Time Report"}, {159, "Reservoir Pressure vs. Recovery Report"}};
  for (const auto& report : reports) {
    SCOPED_TRACE(report.item);
    RunItem(*vornCase_, report.item);
    CVornReportView* view = ReportView(vornCase_, report.item);
    ASSERT_NE(view, nullptr) << messages_.LastText();
    ASSERT_NE(view->GetReport(), nullptr);
    EXPECT_NE(Shown(*view).find(report.title), std::string::npos);
    EXPECT_NE(TitleOf(view->GetParentFrame()).Find("Base Case"), -1) << TitleOf(view->GetParentFrame()).GetString();
    // Asked again: the same window, forward, and the same report object.
    CVornReport* shown = view->GetReport();
    RunItem(*vornCase_, report.item);
    EXPECT_EQ(ReportView(vornCase_, report.item), view);
    EXPECT_EQ(view->GetReport(), shown);
    EXPECT_EQ(MainFrame()->MDIGetActive(), view->GetParentFrame());
  }
  SaveScreenshot(MainFrame()->GetWxWindow(), "report_window_rates_ratios");
  // A second case's report has a window and a report of its own.
  CVornCase* other = AddCase("Second");
  RunItem(*other, 17);
  CVornReportView* second = ReportView(other, 17);
  ASSERT_NE(second, nullptr) << messages_.LastText() << " " << ReportViews().size();
  EXPECT_NE(second, ReportView(vornCase_, 17));
  EXPECT_EQ(second->GetReport()->GetCase(), other);
  EXPECT_NE(Shown(*second).find("PVT Report for Second"), std::string::npos);
}

TEST_F(ReportWindowsTest, AnnouncementsRewriteOnlyTheViewsOfTheirReportOrCase) {
  OpenExample("black_oil_gas_cap.vrn");
  RunItem(*vornCase_, 17);
  RunItem(*vornCase_, 139);
  CVornCase* other = AddCase("Second");
  RunItem(*other, 17);
  CVornReportView* pvt = ReportView(vornCase_, 17);
  CVornReportView* rates = ReportView(vornCase_, 139);
  CVornReportView* otherPvt = ReportView(other, 17);
  ASSERT_TRUE(pvt && rates && otherPvt) << messages_.LastText();
  const int pvtBefore = pvt->GetGenerations();
  const int ratesBefore = rates->GetGenerations();
  const int otherBefore = otherPvt->GetGenerations();
  // The report: only its window.
  Project()->UpdateAllViews(kHintCaseReports, pvt->GetReport());
  EXPECT_EQ(pvt->GetGenerations(), pvtBefore + 1);
  EXPECT_EQ(rates->GetGenerations(), ratesBefore);
  // The case: every window of the case, none of the other case's; other hints: none.
  Project()->UpdateAllViews(kHintCaseReports, vornCase_);
  Project()->UpdateAllViews(kHintCasePlots, vornCase_);
  EXPECT_EQ(pvt->GetGenerations(), pvtBefore + 2);
  EXPECT_EQ(rates->GetGenerations(), ratesBefore + 1);
  EXPECT_EQ(otherPvt->GetGenerations(), otherBefore);
  // A prediction report brings the steps up to date before it is written; the PVT report not.
  vornCase_->SetRecalculationFlag(1);
  Project()->UpdateAllViews(kHintCaseReports, pvt->GetReport());
  EXPECT_EQ(vornCase_->GetRecalculationFlag(), 1);
  Project()->UpdateAllViews(kHintCaseReports, rates->GetReport());
  EXPECT_EQ(vornCase_->GetRecalculationFlag(), 0);
  // An unbound view (the right pane of a report list) adopts the report announced; a case
  // announced leaves it unbound.
  ASSERT_NE(OpenList(), nullptr);
  CVornReportView* pane = nullptr;
  for (CVornReportView* view : ReportViews()) {
    if (!view->GetReport()) pane = view;
  }
  ASSERT_NE(pane, nullptr);
  EXPECT_NE(Shown(*pane).find("Vorn"), std::string::npos);
  Project()->UpdateAllViews(kHintCaseReports, vornCase_);
  EXPECT_EQ(pane->GetReport(), nullptr);
  Project()->UpdateAllViews(kHintCaseReports, otherPvt->GetReport());
  EXPECT_EQ(pane->GetReport(), otherPvt->GetReport());
  EXPECT_NE(Shown(*pane).find("PVT Report for Second"), std::string::npos);
}

TEST_F(ReportWindowsTest, TheReportListTakesDroppedItemsDeletesTheSelectedAndPrintsThem) {
  OpenExample("black_oil_gas_cap.vrn");
  CVornRptListView* list = OpenList();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->AcceptsDrops());
  CListCtrl& rows = list->GetListCtrl();
  EXPECT_EQ(rows.GetColumnHeading(0), "Report");
  EXPECT_EQ(rows.GetColumnHeading(1), "Base Case");
  const CPoint empty(5, 400);
  Drop(*list, *vornCase_, 17, empty);
  Drop(*list, *vornCase_, 132, empty);
  Drop(*list, *vornCase_, 129, empty);
  // On empty space each went to the top.
  ASSERT_EQ(rows.GetItemCount(), 3);
  EXPECT_EQ(list->GetRow(0).reportId, 129);
  EXPECT_EQ(list->GetRow(2).reportId, 17);
  EXPECT_EQ(rows.GetItemText(2, 1), "Base Case");
  EXPECT_FALSE(rows.GetItemText(2, 0).IsEmpty());
  // Values that name nothing here are refused: another project, a case that is not there.
  COleDataSource foreign;
  foreign.CacheData(app_->GetReportFormat(), EncodeReportDrag({Document()->GetIdentity() + 1, vornCase_->GetCaseId(), 17}));
  COleDataObject foreignData(foreign);
  list->OnDrop(&foreignData, DROPEFFECT_LINK, empty);
  COleDataSource gone;
  gone.CacheData(app_->GetReportFormat(), EncodeReportDrag({Document()->GetIdentity(), 0x7FFFFFF0u, 17}));
  COleDataObject goneData(gone);
  list->OnDrop(&goneData, DROPEFFECT_LINK, empty);
  COleDataObject nothing;
  EXPECT_EQ(list->OnDragEnter(&nothing, 0, empty), DROPEFFECT_NONE);
  EXPECT_EQ(rows.GetItemCount(), 3);
  Pump(100);
  SaveScreenshot(list->GetParentFrame()->GetWxWindow(), "report_list");

  // Printed: every row's report, each from a new page.
  const std::filesystem::path pdf = std::filesystem::path(VORN_UI_ARTIFACTS) / "report_list.pdf";
  std::filesystem::create_directories(pdf.parent_path());
  std::filesystem::remove(pdf);
  {
    CPrintToFile file(pdf.c_str());
    list->OnFilePrint();
  }
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string printed = PdfText(pdf);
  EXPECT_NE(printed.find("Rates & Ratios vs. Time Report"), std::string::npos);
  EXPECT_NE(printed.find("Cumulative Production & Injection vs. Time Report"), std::string::npos);
  EXPECT_NE(printed.find("PVT Report for Base Case"), std::string::npos);
  EXPECT_LT(printed.find("Rates & Ratios vs. Time Report"), printed.find("PVT Report for Base Case"));

  // Delete takes exactly the selected rows; the others keep their order.
  Drop(*list, *vornCase_, 17, empty);
  ASSERT_EQ(rows.GetItemCount(), 4);  // 17, 129, 132, 17
  rows.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  rows.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  wxListEvent key(wxEVT_LIST_KEY_DOWN, rows.GetWxWindow()->GetId());
  key.SetEventObject(rows.GetWxWindow());
  key.m_code = WXK_DELETE;
  rows.GetWxWindow()->GetEventHandler()->ProcessEvent(key);
  Pump(50);
  ASSERT_EQ(rows.GetItemCount(), 2);
  EXPECT_EQ(list->GetRow(0).reportId, 129);
  EXPECT_EQ(list->GetRow(1).reportId, 17);
  // Another key deletes nothing.
  rows.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  key.m_code = WXK_INSERT;
  rows.GetWxWindow()->GetEventHandler()->ProcessEvent(key);
  EXPECT_EQ(rows.GetItemCount(), 2);
  // A drop onto a row goes just below it.
  rows.SetItemState(0, 0, LVIS_SELECTED);
  int onFirst = 0;
  while (onFirst < 200 && rows.HitTest(CPoint(5, onFirst)) != 0) ++onFirst;
  ASSERT_LT(onFirst, 200);
  Drop(*list, *vornCase_, 132, CPoint(5, onFirst));
  ASSERT_EQ(rows.GetItemCount(), 3);
  EXPECT_EQ(list->GetRow(1).reportId, 132);
}

}  // namespace
}  // namespace vorn::shell::test
