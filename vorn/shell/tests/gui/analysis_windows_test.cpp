// The p/z windows and the analysis results windows in the running program: the p/z plot opens
// from its outline item with its dashed abandonment lines where the abandonment p/z and the Gp
// of the line put them; the options page changes the Pi option and the plot follows; point
// selection changes only the corrected points; Save Results stores G in the case and the saved
// project keeps it; a Tehrani analysis opens its results window with its text. Screenshots in
// <build>/artifacts/shell/.
#include <gtest/gtest.h>

#include <vector>

#include <wx/image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "analyses/apparent_ohip.h"
#include "core/no_value.h"
#include "dataobjects/curve_obj.h"
#include "model/case/vorn_case.h"
#include "model/engine/gas_in_place.h"
#include "model/history/pressure.h"
#include "model/prediction/sensitivity_data.h"
#include "plot_program_fixture.h"
#include "plots/ui/pz_plot_view.h"
#include "shell/windows/analysis_results_view.h"
#include "shell/windows/analysis_split_frames.h"
#include "ui/richedit.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::CRecordingCmdUI;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

constexpr int kPoverZItem = 31;
constexpr int kPoverZPlot = 32;
constexpr int kWaterOutPlot = 38;
constexpr UINT ID_SAVE_RESULTS = 32870;
constexpr UINT ID_ANALYSIS_OPTIONS = 32869;

class AnalysisWindowsTest : public PlotProgramTest {
 protected:
  CPoverZView* OpenPoverZ(int plot) {
    RunItem(plot);
    Pump(200);
    const auto views = PlotViews<CPoverZView>(plot == kPoverZPlot ? 3 : 6);
    return views.size() == 1 ? views[0] : nullptr;
  }

  // The view's picture as the screen shows it.
  wxImage Picture(CWnd& view, const char* name) {
    view.Invalidate(TRUE);
    Pump(200);
    wxImage image;
    const CString path = SaveScreenshot(view.GetWxWindow(), name);
    EXPECT_TRUE(image.LoadFile(wxString::FromUTF8(path.GetString()), wxBITMAP_TYPE_PNG)) << path;
    return image;
  }

  // The abandonment lines' colour (teal), also where the line's edge blends it with the white.
  static bool Teal(const wxImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) return false;
    const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
    return g - r >= 50 && b - r >= 50 && std::abs(g - b) <= 30;
  }
  // How many of the steps along the segment have a teal pixel within a pixel of them.
  static int TealAlong(const wxImage& image, CPoint from, CPoint to, int steps) {
    int hits = 0;
    for (int i = 1; i < steps; ++i) {
      const int x = from.x + (to.x - from.x) * i / steps;
      const int y = from.y + (to.y - from.y) * i / steps;
      bool hit = false;
      for (int dx = -1; dx <= 1 && !hit; ++dx)
        for (int dy = -1; dy <= 1 && !hit; ++dy) hit = Teal(image, x + dx, y + dy);
      hits += hit ? 1 : 0;
    }
    return hits;
  }

  static CPoint Device(CPoverZView& view, double x, double y) {
    const DPOINT graph{x, y};
    POINT device{};
    view.GetGraph().GPtoLP(kAxisY, &graph, &device);
    return {device.x, device.y};
  }

  // The expected ends of the two lines: across at the abandonment p/z, and down from the Gp
  // where the fitted line reaches it.
  struct Lines {
    CPoint acrossFrom, acrossTo, downFrom, downTo;
  };
  Lines ExpectedLines(CPoverZView& view) {
    const double pz = vorn::model::GetAbandonmentPoverZ(*vornCase_);
    const vorn::model::CAnalysisLine line{view.GetSlope(), view.GetIntercept()};
    const double gp = vorn::model::GetAbandonmentGpFromPoverZ(*vornCase_, &line);
    EXPECT_TRUE(vorn::HasValue(pz));
    EXPECT_TRUE(vorn::HasValue(gp));
    CGraphObject& graph = view.GetGraph();
    // Inside the plot, clear of the axes.
    const double x0 = graph.GetAxisMinimum(kAxisX), x1 = graph.GetAxisMaximum(kAxisX);
    const double y0 = graph.GetAxisMinimum(kAxisY);
    return {Device(view, x0 + 0.05 * (x1 - x0), pz), Device(view, x1 - 0.05 * (x1 - x0), pz),
            Device(view, gp, pz - 0.05 * (pz - y0)), Device(view, gp, y0 + 0.05 * (pz - y0))};
  }

  int SelectedEntries(int kind) const {
    int count = 0;
    for (int i = 0; i < vornCase_->GetPressureArray().GetCount(); ++i)
      count += vornCase_->GetPressureArray().GetAt(i)->IsPointSelected(kind) ? 1 : 0;
    return count;
  }

  // The toolkit's state of a command for the window in front.
  int CommandEnabled(UINT id) {
    CRecordingCmdUI state;
    state.m_nID = id;
    state.DoUpdate(MainFrame(), TRUE);
    return state.enabled;
  }
};

TEST_F(AnalysisWindowsTest, ThePoverZPlotDrawsDashedAbandonmentLinesAtTheAbandonmentPoverZAndGp) {
  OpenExample("dry_gas_volumetric.vrn");
  CPoverZView* view = OpenPoverZ(kPoverZPlot);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  EXPECT_NE(dynamic_cast<CPoverZFrame*>(view->GetParentFrame()), nullptr);
  EXPECT_EQ(TitleOf(view->GetParentFrame()), "p/z vs Gp OGIP Plot - Base Case");
  ASSERT_TRUE(vorn::HasValue(view->GetSlope()));
  const wxImage shown = Picture(*view, "pz_plot_abandonment_lines");
  const Lines lines = ExpectedLines(*view);
  constexpr int kSteps = 40;
  const int across = TealAlong(shown, lines.acrossFrom, lines.acrossTo, kSteps);
  const int down = TealAlong(shown, lines.downFrom, lines.downTo, kSteps);
  // Dashed: much of each line is drawn, and not all of it.
  EXPECT_GE(across, kSteps / 4);
  EXPECT_LT(across, kSteps - 1);
  EXPECT_GE(down, kSteps / 4);
  // A hair off the lines there is none.
  EXPECT_EQ(TealAlong(shown, CPoint(lines.acrossFrom.x, lines.acrossFrom.y + 12),
                      CPoint(lines.acrossTo.x, lines.acrossTo.y + 12), kSteps),
            0);

  // The case's switch takes them away.
  vornCase_->SetShowAbandonmentLine(0);
  const wxImage without = Picture(*view, "pz_plot_without_abandonment_lines");
  EXPECT_EQ(TealAlong(without, lines.acrossFrom, lines.acrossTo, kSteps), 0);
  EXPECT_EQ(TealAlong(without, lines.downFrom, lines.downTo, kSteps), 0);
  vornCase_->SetShowAbandonmentLine(1);
}

TEST_F(AnalysisWindowsTest, TheWaterOutPlotOpensAndDrawsNoAbandonmentLines) {
  OpenExample("gas_with_aquifer.vrn");
  CPoverZView* view = OpenPoverZ(kWaterOutPlot);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  // The uncorrected points, the water-out line and the corrected points.
  EXPECT_EQ(view->GetGraph().m_Curves.GetSize(), 3);
  const wxImage shown = Picture(*view, "pz_water_out_plot");
  int teal = 0;
  for (int y = 0; y < shown.GetHeight(); y += 2)
    for (int x = 0; x < shown.GetWidth(); x += 2) teal += Teal(shown, x, y) ? 1 : 0;
  EXPECT_EQ(teal, 0);
}

struct SelectionCase {
  const char* sample;
  int plot;
  int kind;
  // The curves before the corrected ones: the uncorrected points (and the water-out line).
  int setAside;
};

class PoverZSelectionTest : public AnalysisWindowsTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(PoverZSelectionTest, PointSelectionChangesOnlyTheCorrectedPoints) {
  const SelectionCase& row = GetParam();
  OpenExample(row.sample);
  CPoverZView* view = OpenPoverZ(row.plot);
  ASSERT_NE(view, nullptr);
  CGraphObject& graph = view->GetGraph();
  const int curves = graph.m_Curves.GetSize();
  ASSERT_EQ(curves, row.setAside + 1);
  const CCurveObj* corrected = graph.m_Curves.GetAt(row.setAside);
  const int uncorrectedPoints = graph.m_Curves.GetAt(0)->GetNumPoints();
  const int selectedBefore = SelectedEntries(row.kind);
  // The last selected corrected point is the one taken away.
  int point = -1;
  for (int i = 0; i < corrected->GetNumPoints(); ++i)
    if (corrected->GetPointFlag(i)) point = i;
  ASSERT_GT(point, 0);
  double x = 0.0, y = 0.0;
  ASSERT_TRUE(corrected->GetCurveData(point, &x, &y));

  ASSERT_TRUE(view->CanSelectPoints());
  view->PrepareSelectPoints();
  // Only the corrected points can be picked meanwhile.
  ASSERT_EQ(graph.m_Curves.GetSize(), 1);
  EXPECT_EQ(graph.m_Curves.GetAt(0), corrected);
  const CPoint at = Device(*view, x, y);
  view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  EXPECT_EQ(corrected->GetPointFlag(point), 0);
  view->CompleteSelectPoints();
  Pump(100);

  EXPECT_EQ(SelectedEntries(row.kind), selectedBefore - 1);
  ASSERT_EQ(graph.m_Curves.GetSize(), curves);
  EXPECT_EQ(graph.m_Curves.GetAt(0)->GetNumPoints(), uncorrectedPoints);
  EXPECT_EQ(graph.m_Curves.GetAt(row.setAside)->GetPointFlag(point), 0);
}

INSTANTIATE_TEST_SUITE_P(Plots, PoverZSelectionTest,
                         ::testing::Values(SelectionCase{"dry_gas_volumetric.vrn", kPoverZPlot, 3, 1},
                                           SelectionCase{"gas_with_aquifer.vrn", kWaterOutPlot, 6, 2}),
                         [](const ::testing::TestParamInfo<SelectionCase>& info) { return "kind_" + std::to_string(info.param.kind); });

TEST_F(AnalysisWindowsTest, TheOptionsPageChangesThePiOptionAndThePlotFollows) {
  OpenExample("dry_gas_volumetric.vrn");
  CPoverZView* view = OpenPoverZ(kPoverZPlot);
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(vornCase_->GetPiOption(), CVornCase::kPiThroughInitial);
  const double interceptBefore = view->GetIntercept();
  ModalDriver sheet;
  bool forceEnabledBefore = false, forceEnabledAfter = true;
  sheet.Settle(5).Then([&](wxDialog& dialog) {
    CWnd* window = CWnd::FromWxWindow(&dialog);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(dialog.GetTitle(), "p/z Properties");
    CWnd* page = window->GetDescendantWindow(1082) ? window->GetDescendantWindow(1082)->GetParent() : nullptr;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->IsDlgButtonChecked(1082), 1u);
    EXPECT_EQ(page->IsDlgButtonChecked(1351), 1u);
    forceEnabledBefore = page->GetDlgItem(1351)->IsWindowEnabled() != FALSE;
    SaveScreenshot(&dialog, "pz_options_page");
    // "Calculate Initial Pressure", as a click does it.
    page->CheckDlgButton(1082, 0);
    page->CheckDlgButton(1083, 1);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1083, BN_CLICKED), 0);
    forceEnabledAfter = page->GetDlgItem(1351)->IsWindowEnabled() != FALSE;
    // Without the abandonment line its pressure, z and p/z are off.
    EXPECT_TRUE(page->GetDlgItem(1081)->IsWindowEnabled());
    page->CheckDlgButton(1086, 0);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1086, BN_CLICKED), 0);
    for (int id : {1081, 1084, 1085}) EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
    window->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  sheet.Start();
  RunItem(kPoverZItem);
  Pump(300);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_TRUE(forceEnabledBefore);
  EXPECT_FALSE(forceEnabledAfter);
  EXPECT_EQ(vornCase_->GetPiOption(), CVornCase::kPiFromRegression);
  EXPECT_EQ(vornCase_->GetPressureArray().GetAt(0)->IsPointSelected(3), 0);
  EXPECT_EQ(vornCase_->GetShowAbandonmentLine(), 0);
  EXPECT_TRUE(Project()->IsModified());
  // The same window shows the regression's line, no longer held at Pi/Zi.
  ASSERT_EQ(PlotViews<CPoverZView>(3).size(), 1u);
  EXPECT_EQ(PlotViews<CPoverZView>(3)[0], view);
  EXPECT_NE(view->GetIntercept(), interceptBefore);
  SaveScreenshot(MainFrame()->GetWxWindow(), "pz_plot_pi_from_regression");
}

// z and p/z follow the abandonment pressure as it is typed: a half-typed entry shows none and
// asks nothing of the user, who is not done typing.
TEST_F(AnalysisWindowsTest, TheAbandonmentPressureIsFollowedAsTypedWithoutAMessage) {
  OpenExample("dry_gas_volumetric.vrn");
  ASSERT_NE(OpenPoverZ(kPoverZPlot), nullptr);
  messages_.Clear();
  std::vector<std::pair<CString, CString>> shown;  // typed so far, z shown
  ModalDriver sheet;
  sheet.Settle(5).Then([&](wxDialog& dialog) {
    CWnd* window = CWnd::FromWxWindow(&dialog);
    ASSERT_NE(window, nullptr);
    CWnd* page = window->GetDescendantWindow(1081) ? window->GetDescendantWindow(1081)->GetParent() : nullptr;
    ASSERT_NE(page, nullptr);
    for (const char* typed : {"-", ".", "", "1", "1000."}) {
      page->GetDlgItem(1081)->SetWindowText(typed);
      page->SendMessage(WM_COMMAND, MAKEWPARAM(1081, EN_CHANGE), 0);
      CString z;
      page->GetDlgItem(1084)->GetWindowText(z);
      shown.emplace_back(typed, z);
    }
    window->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  });
  sheet.Start();
  RunItem(kPoverZItem);
  Pump(300);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  ASSERT_EQ(shown.size(), 5u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(shown[i].second.IsEmpty()) << shown[i].first << ": " << shown[i].second;
  for (std::size_t i = 3; i < 5; ++i) EXPECT_FALSE(shown[i].second.IsEmpty()) << shown[i].first;
}

TEST_F(AnalysisWindowsTest, SaveResultsStoresGInTheCaseAndTheSavedProjectKeepsIt) {
  OpenExample("dry_gas_volumetric.vrn");
  CPoverZView* view = OpenPoverZ(kPoverZPlot);
  ASSERT_NE(view, nullptr);
  const double g = -view->GetIntercept() / view->GetSlope();
  ASSERT_GT(g, 0.0);
  EXPECT_EQ(CommandEnabled(ID_SAVE_RESULTS), TRUE);
  messages_.Clear();
  messages_.PushAnswer(IDOK);
  Command(ID_SAVE_RESULTS);
  ASSERT_FALSE(messages_.Messages().empty());
  EXPECT_NE(messages_.LastText().Find("OGIP"), -1) << messages_.LastText();
  EXPECT_NEAR(vornCase_->GetInitialOGIP(), g, 1e-9 * g);
  const std::filesystem::path folder = FreshScratchFolder("vorn_pz_save");
  const std::filesystem::path saved = folder / "saved.vrn";
  ASSERT_TRUE(Project()->OnSaveDocument(saved.c_str()));
  CVornDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(saved.c_str()));
  EXPECT_NEAR(reopened.GetCase(0)->GetInitialOGIP(), g, 1e-6 * g);
  std::filesystem::remove_all(folder);
}

struct ResultsCase {
  const char* sample;
  int plot;
  int kind;
  const char* title;
  const char* name;
  const char* text;
  // The analysis' own sensitivity sheet is offered.
  bool options;
};

class ResultsWindowTest : public AnalysisWindowsTest, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(ResultsWindowTest, ATehraniAnalysisOpensItsResultsWindowWithItsText) {
  const ResultsCase& row = GetParam();
  OpenExample(row.sample);
  messages_.Clear();
  RunItem(row.plot);
  Pump(200);
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
  auto* view = FindView<CAnalysisResultsView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetCase(), vornCase_);
  EXPECT_EQ(view->GetWindowId(), row.kind);
  EXPECT_EQ(view->GetSensitivityFlag(), 0);
  auto* frame = dynamic_cast<CAnalysisResultsFrame*>(view->GetParentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(TitleOf(frame), row.title);
  // Without a sensitivity study the text stands alone.
  EXPECT_FALSE(frame->GetSplitter().IsSplit());
  const std::string text = FileBytes(view->GetTemporaryFileName().GetString());
  EXPECT_NE(text.find(std::string("   ") + row.name + "\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(row.text), std::string::npos) << text;
  EXPECT_EQ(text.find("Page"), std::string::npos) << text;
  EXPECT_EQ(CommandEnabled(ID_SAVE_RESULTS), TRUE);
  EXPECT_EQ(CommandEnabled(ID_ANALYSIS_OPTIONS), row.options ? TRUE : FALSE);
  SaveScreenshot(MainFrame()->GetWxWindow(), ("tehrani_results_" + std::to_string(row.kind)).c_str());
  // The item brings the same window forward.
  RunItem(row.plot);
  std::size_t views = 0;
  for (IProjectView* projectView : Project()->GetViews()) views += dynamic_cast<CAnalysisResultsView*>(projectView) ? 1 : 0;
  EXPECT_EQ(views, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ResultsWindowTest,
    ::testing::Values(ResultsCase{"gas_with_aquifer.vrn", 58, 11, "Tehrani OGIP & U Plot - Pot Aquifer",
                                  "Tehrani OGIP & U Analysis", "This analysis does not have a plot\r\n", true},
                      ResultsCase{"black_oil_gas_cap.vrn", 111, 17, "Tehrani OOIP & OGIP Plot - Base Case",
                                  "Tehrani OOIP & OGIP Analysis", "This analysis does not have a plot or a sensitivity", false}),
    [](const ::testing::TestParamInfo<ResultsCase>& info) { return "kind_" + std::to_string(info.param.kind); });

// The results window of the gas's Tehrani analysis of kind 11.
class GasResultsWindowTest : public AnalysisWindowsTest {
 protected:
  void SetUp() override {
    AnalysisWindowsTest::SetUp();
    OpenExample("gas_with_aquifer.vrn");
    RunItem(58);
    Pump(200);
    view_ = FindView<CAnalysisResultsView>();
    ASSERT_NE(view_, nullptr);
    analysis_ = dynamic_cast<CApparentOHIP*>(vornCase_->GetAnalysis(11));
    ASSERT_NE(analysis_, nullptr);
    frame_ = dynamic_cast<CAnalysisResultsFrame*>(view_->GetParentFrame());
    ASSERT_NE(frame_, nullptr);
  }

  CAnalysisResultsView* view_ = nullptr;
  CApparentOHIP* analysis_ = nullptr;
  CAnalysisResultsFrame* frame_ = nullptr;
};

TEST_F(GasResultsWindowTest, TheResultsWindowShowsThePlotPaneWhileTheSensitivityStudyIsOn) {
  const auto text = [&] { return FileBytes(view_->GetTemporaryFileName().GetString()); };
  for (int active : {1, 0}) {
    SCOPED_TRACE(active);
    analysis_->GetSensitivityData().SetActive(active);
    Project()->UpdateAllViews(kHintCasePlots, vornCase_);
    Pump(200);
    EXPECT_EQ(view_->GetSensitivityFlag(), active);
    EXPECT_EQ(frame_->GetSplitter().IsSplit(), active != 0);
    EXPECT_EQ(text().find("This analysis does not have a plot") == std::string::npos, active != 0) << text();
    if (active) SaveScreenshot(MainFrame()->GetWxWindow(), "tehrani_results_11_sensitivity");
  }
}

TEST_F(GasResultsWindowTest, AClickIntoTheResultsTextMakesItsPaneActive) {
  // The study on, the plot pane stands beside the text.
  analysis_->GetSensitivityData().SetActive(1);
  Project()->UpdateAllViews(kHintCasePlots, vornCase_);
  Pump(200);
  ASSERT_TRUE(frame_->GetSplitter().IsSplit());
  CView* plot = nullptr;
  for (CView* pane : frame_->GetViews()) plot = pane != view_ ? pane : plot;
  ASSERT_NE(plot, nullptr);
  wxWindow* text = view_->GetRichEditCtrl()->GetWxWindow();
  // (The right button opens the text's menu, which would wait for a choice.)
  const auto send = [text](wxEventType type) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(20, 20));
    event.SetEventObject(text);
    text->ProcessWindowEvent(event);
  };
  const std::pair<wxEventType, wxEventType> clicks[] = {{wxEVT_LEFT_DOWN, wxEVT_LEFT_UP},
                                                        {wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP}};
  for (const auto& [press, release] : clicks) {
    SCOPED_TRACE(press);
    frame_->SetActiveView(plot);
    ASSERT_EQ(frame_->GetActiveView(), plot);
    send(press);
    EXPECT_EQ(frame_->GetActiveView(), view_);
    // The text lets go of the mouse it took for selecting.
    send(release);
    Pump(50);
  }
  SaveScreenshot(MainFrame()->GetWxWindow(), "tehrani_results_text_active");
}

TEST_F(AnalysisWindowsTest, TheWaterOutPageSwapsItsEstimatesAndStoresWhatItShows) {
  OpenExample("gas_with_aquifer.vrn");
  ASSERT_EQ(vornCase_->GetUseOGIPEstimate(), 1);
  const double minimum = vorn::model::CalcOGIPEstimate(*vornCase_);
  ModalDriver sheet;
  sheet.Settle(5).Then([&](wxDialog& dialog) {
    CWnd* window = CWnd::FromWxWindow(&dialog);
    ASSERT_NE(window, nullptr);
    CWnd* page = window->GetDescendantWindow(1092) ? window->GetDescendantWindow(1092)->GetParent() : nullptr;
    ASSERT_NE(page, nullptr);
    const auto enabled = [&](int id) { return page->GetDlgItem(id)->IsWindowEnabled() != FALSE; };
    // The calculated estimate is used: its minimum shows, the typed estimate is off.
    EXPECT_FALSE(enabled(1034));
    EXPECT_TRUE(enabled(1097));
    CString unit, shownMinimum;
    page->GetDlgItemText(1093, unit);
    EXPECT_EQ(unit, "(Bscf)");
    page->GetDlgItemText(1097, shownMinimum);
    EXPECT_NEAR(atof(shownMinimum), minimum, 0.001);
    SaveScreenshot(&dialog, "pz_water_out_options_page");
    page->CheckDlgButton(1092, 0);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1092, BN_CLICKED), 0);
    EXPECT_TRUE(enabled(1034));
    EXPECT_FALSE(enabled(1097));
    // What is typed counts once applied: the minimum still shows the stored values'.
    page->GetDlgItem(1089)->SetWindowText("0.5");
    page->GetDlgItem(1034)->SetWindowText("160");
    page->GetDlgItemText(1097, shownMinimum);
    EXPECT_NEAR(atof(shownMinimum), minimum, 0.001);
    window->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  sheet.Start();
  RunItem(37);
  Pump(300);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(vornCase_->GetUseOGIPEstimate(), 0);
  EXPECT_EQ(vornCase_->GetEv(), 0.5);
  EXPECT_EQ(vornCase_->GetStoredOGIPEstimate(), 160.0);
  EXPECT_TRUE(Project()->IsModified());
  // OK shows the water-out window with the new values.
  ASSERT_EQ(PlotViews<CPoverZView>(6).size(), 1u);
}

TEST_F(AnalysisWindowsTest, TheWaterOutPageRefusesValuesThatAreNoNumberOrOutOfRangeAndKeepsTheUserThere) {
  OpenExample("gas_with_aquifer.vrn");
  const double evBefore = vornCase_->GetEv();
  const double sgtBefore = vornCase_->GetSgt();
  std::vector<CString> refusals;
  bool openAfterRefusals = false;
  CWnd* page = nullptr;
  const auto typeAndOk = [&](int id, const char* text) {
    return [&, id, text](wxDialog& dialog) {
      CWnd* window = CWnd::FromWxWindow(&dialog);
      page = window->GetDescendantWindow(1092)->GetParent();
      page->GetDlgItem(id)->SetWindowText(text);
      messages_.Clear();
      window->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    };
  };
  const auto refused = [&](wxDialog& dialog) {
    openAfterRefusals = dialog.IsShown();
    refusals.push_back(messages_.LastText());
  };
  ModalDriver sheet;
  sheet.Settle(5)
      .Then(typeAndOk(1090, "abc"))
      .Settle(5)
      .Then(refused)
      .Then([&](wxDialog&) { page->GetDlgItem(1090)->SetWindowText("0.3"); })
      .Then(typeAndOk(1089, "5"))
      .Settle(5)
      .Then(refused)
      .Then(typeAndOk(1089, "-"))
      .Settle(5)
      .Then(refused)
      .Then([&](wxDialog& dialog) {
        SaveScreenshot(&dialog, "pz_water_out_refused");
        Project()->SetModifiedFlag(FALSE);
        CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      });
  sheet.Start();
  RunItem(37);
  Pump(300);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_TRUE(openAfterRefusals);
  const std::vector<CString> expected = {"Sgt must be a fraction from 0 to 1.", "Ev must be a fraction from 0 to 1.",
                                         "Ev must be a fraction from 0 to 1."};
  EXPECT_EQ(refusals, expected);
  EXPECT_EQ(vornCase_->GetEv(), evBefore);
  EXPECT_EQ(vornCase_->GetSgt(), sgtBefore);
  EXPECT_FALSE(Project()->IsModified());
}

TEST_F(AnalysisWindowsTest, ThePoverZPageRefusesANegativeAbandonmentPressureAndKeepsTheStoredOne) {
  OpenExample("dry_gas_volumetric.vrn");
  const double abandonment = vornCase_->GetAbandonmentPressure();
  CString pressureRefusal;
  ModalDriver poverZ;
  poverZ.Settle(5)
      .Then([&](wxDialog& dialog) {
        CWnd* window = CWnd::FromWxWindow(&dialog);
        window->GetDescendantWindow(1081)->SetWindowText("-500");
        messages_.Clear();
        window->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      })
      .Settle(5)
      .Then([&](wxDialog& dialog) {
        pressureRefusal = messages_.LastText();
        CWnd::FromWxWindow(&dialog)->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      });
  poverZ.Start();
  RunItem(kPoverZItem);
  Pump(300);
  ASSERT_TRUE(poverZ.Finished());
  EXPECT_EQ(pressureRefusal, "Abandonment pressure must be a pressure above 0 and at most 30000 psia.");
  EXPECT_EQ(vornCase_->GetAbandonmentPressure(), abandonment);
}

TEST_F(AnalysisWindowsTest, UpdateDataFromTheResultsWindowOpensTheAnalysisSelection) {
  OpenExample("gas_with_aquifer.vrn");
  RunItem(58);
  Pump(200);
  auto* view = FindView<CAnalysisResultsView>();
  ASSERT_NE(view, nullptr);
  std::string title;
  bool hasGrid = false;
  ModalDriver sheet;
  sheet.Settle(5).Then([&](wxDialog& dialog) {
    title = dialog.GetTitle().utf8_str().data();
    CWnd* window = CWnd::FromWxWindow(&dialog);
    hasGrid = window && window->GetDescendantWindow(1120) != nullptr;
    SaveScreenshot(&dialog, "tehrani_results_update_data");
    if (window) window->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  });
  sheet.Start();
  const int selected = SelectedEntries(11);
  view->SendMessage(WM_COMMAND, MAKEWPARAM(32843, 0), 0);
  Pump(200);
  ASSERT_TRUE(sheet.Finished());
  EXPECT_EQ(title, "Analysis Properties");
  EXPECT_TRUE(hasGrid);
  // Cancelled: the case keeps its points.
  EXPECT_EQ(SelectedEntries(11), selected);
}

TEST_F(AnalysisWindowsTest, AResultsViewWithoutACaseOffersNoSaveResults) {
  CAnalysisResultsView view;
  CRecordingCmdUI state;
  state.m_nID = ID_SAVE_RESULTS;
  state.DoUpdate(&view, TRUE);
  EXPECT_EQ(state.enabled, FALSE);
}

}  // namespace
}  // namespace vorn::shell::test
