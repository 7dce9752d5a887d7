// The map selection window in the running program, as a user reaches it: the Production History
// sheet's "Extract from Database" with "From Map" opens the map of the example database's
// wells; a polygon drawn with the mouse picks three of them, Notify Application imports their
// history and the sheet shows it. One map window at a time; the "Selection Method:" bar beside
// the Map tool bar greys while another window is active; closing the map gives up the link.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/uiaction.h>

#include "engine/database_link.h"
#include "engine/db_key_id.h"
#include "example_database_fixture.h"
#include "gdi/surfaces.h"
#include "model/case/vorn_case.h"
#include "maps/map_dialogs.h"
#include "shell/windows/map_document.h"
#include "shell/windows/map_sel_view.h"
#include "shell/sheets/production_history_pages.h"
#include "shell/app/shell_ids.h"
#include "ui/controls.h"
#include "ui/dialogbar.h"
#include "ui/propsheet.h"
#include "timed_steps.h"

namespace vorn::shell::test {
namespace {

using vorn::maps::CMapObject;
using vorn::maps::EMapTool;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

bool IsWhite(COLORREF c) { return GetRValue(c) > 240 && GetGValue(c) > 240 && GetBValue(c) > 240; }
bool IsDark(COLORREF c) { return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; }
bool IsRed(COLORREF c) { return GetRValue(c) > 180 && GetGValue(c) < 80 && GetBValue(c) < 80; }

class MapSelectionProgramTest : public ExampleDatabaseProgramTest {
 protected:
  // The production sheet's Extract from Database, From Map and Select: the map opens.
  CMapSelView* OpenMapFromSheet() {
    ModalDriver driver(30000);
    ExtractFromDatabase(driver, kFromMap, "production_history_extract_from_map");
    driver.Start();
    Command(ID_EDIT_PRODUCTION_HISTORY);
    EXPECT_TRUE(driver.Finished());
    Pump(300);
    return MapView();
  }

  CMapSelView* MapView() const {
    CMapDoc* document = app_->GetMapDocument();
    if (!document || document->Views().empty()) return nullptr;
    return dynamic_cast<CMapSelView*>(document->Views().front());
  }

  // A click of the test display's mouse on the view (a double click with twice).
  void ClickAt(CWnd& view, CPoint at, bool twice = false) {
    view.ClientToScreen(&at);
    simulator_.MouseMove(at.x, at.y);
    Pump(80);
    if (twice) {
      simulator_.MouseDblClick();
    } else {
      simulator_.MouseClick();
    }
    Pump(150);
  }

  // A drag with the left button: the press runs the rubber band's own loop, which the steps
  // move through and end.
  void DragOn(CWnd& view, CPoint from, CPoint to) {
    const auto screen = [&view](CPoint at) {
      view.ClientToScreen(&at);
      return at;
    };
    const CPoint start = screen(from);
    const CPoint middle = screen(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    const CPoint end = screen(to);
    simulator_.MouseMove(start.x, start.y);
    Pump(80);
    vorn::ui::test::TimedSteps steps;
    steps.Settle().Do([&] { simulator_.MouseMove(middle.x, middle.y); }).Settle();
    steps.Do([&] { simulator_.MouseMove(end.x, end.y); }).Settle().Do([&] { simulator_.MouseUp(); });
    steps.Begin();
    simulator_.MouseDown();
    for (int waited = 0; waited < 10000 && !steps.Finished() && !steps.TimedOut(); waited += 50) Pump(50);
    Pump(150);
    EXPECT_FALSE(steps.TimedOut());
  }

  wxUIActionSimulator simulator_;

  // The well's index on the map by its completion key; -1 when it is not there.
  static int WellIndex(const CMapObject& map, const char* key) {
    for (int i = 0; i < map.GetWellCount(); ++i) {
      if (map.GetWell(i).GetCompletionKey() == key) return i;
    }
    return -1;
  }

  // A picture of the map as the view draws it; each well's centre where it is drawn there.
  static std::vector<CPoint> DrawMapPicture(CMapSelView& view, CImageDC& image, const char* name) {
    const CRect area(0, 0, image.Width(), image.Height());
    view.DrawMap(&image, area);
    const std::filesystem::path folder(VORN_UI_ARTIFACTS);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(image.SaveAsPng((folder / (std::string(name) + ".png")).c_str()));
    const vorn::maps::CMapTransform transform = view.TransformFor(area);
    std::vector<CPoint> centres;
    for (int i = 0; i < view.GetMap()->GetWellCount(); ++i) {
      centres.push_back(transform.ToWindow(view.GetMap()->GetPosition(i)));
    }
    return centres;
  }

  // Whether a dark outline crosses the row through the symbol's centre near its left edge.
  static bool HasOutline(const CImageDC& image, CPoint centre, int radius) {
    for (int x = centre.x - radius - 2; x <= centre.x - radius + 2; ++x) {
      if (IsDark(image.GetPixel(x, centre.y))) return true;
    }
    return false;
  }
};

TEST_F(MapSelectionProgramTest, APolygonOnTheMapPicksThreeWellsAndNotifyImportsTheirHistory) {
  ASSERT_TRUE(Start({Example("black_oil_aquifer.vrn")}));
  ASSERT_NE(Project(), nullptr);
  CVornCase& vornCase = *Project()->GetCase(0);
  CMapSelView* view = OpenMapFromSheet();
  ASSERT_NE(view, nullptr) << messages_.LastText().GetString();
  CMapObject& map = *view->GetMap();
  ASSERT_EQ(map.GetWellCount(), 5) << messages_.LastText().GetString();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(map.HasPosition(i)) << i;
  SaveScreenshot(MainFrame()->GetWxWindow(), "map_selection_wells");

  // The drawing: a ring at every well, white inside; the ground between them white.
  const int radius = map.GetAttributes().symbolSize / 2;
  {
    CImageDC image(640, 360);
    const std::vector<CPoint> centres = DrawMapPicture(*view, image, "map_selection_drawn");
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(HasOutline(image, centres[i], radius)) << i;
      EXPECT_TRUE(IsWhite(image.GetPixel(centres[i]))) << i;
    }
    const int first = WellIndex(map, "T-101");
    const int third = WellIndex(map, "T-103");
    const CPoint between((centres[first].x + centres[third].x) / 2, centres[first].y);
    EXPECT_TRUE(IsWhite(image.GetPixel(between)));
  }

  // The Select Wells tool from the Map tool bar; its button checked while it is on.
  Command(ID_MAP_SELECT_WELLS);
  EXPECT_EQ(view->GetTool(), EMapTool::kPolySurround);
  vorn::ui::test::CRecordingCmdUI state;
  state.m_nID = ID_MAP_SELECT_WELLS;
  view->OnCmdMsg(ID_MAP_SELECT_WELLS, CN_UPDATE_COMMAND_UI, &state, nullptr);
  EXPECT_EQ(state.checked, 1);

  // A polygon around T-101, T-102 and T-103 drawn with the mouse: four corners, the last one a
  // double click.
  const CPoint p101 = view->GetWellPoint(WellIndex(map, "T-101"));
  const CPoint p102 = view->GetWellPoint(WellIndex(map, "T-102"));
  const CPoint p103 = view->GetWellPoint(WellIndex(map, "T-103"));
  const CPoint p104 = view->GetWellPoint(WellIndex(map, "T-104"));
  const int left = p101.x - 20;
  const int right = (p103.x + p104.x) / 2;
  const int top = p102.y - 20;
  const int bottom = p101.y + 20;
  ClickAt(*view, CPoint(left, top));
  ClickAt(*view, CPoint(right, top));
  ClickAt(*view, CPoint(right, bottom));
  ClickAt(*view, CPoint(left, bottom), true);
  EXPECT_EQ(map.GetSelectedCount(), 3);
  for (const char* key : {"T-101", "T-102", "T-103"}) EXPECT_TRUE(map.IsSelected(WellIndex(map, key))) << key;
  Pump(100);
  SaveScreenshot(MainFrame()->GetWxWindow(), "map_selection_polygon");
  {
    CImageDC image(640, 360);
    const std::vector<CPoint> centres = DrawMapPicture(*view, image, "map_selection_three_selected");
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(IsRed(image.GetPixel(centres[i])), map.IsSelected(i)) << i;
    }
  }

  // Notify Application: the three wells' history goes into the case; the sheet opens on it. A
  // failed read elsewhere gave the link up since the map opened: the import connects again.
  app_->FreeDatabaseLink();
  CReopenedSheet seen;
  {
    ModalDriver driver(30000);
    ReadReopenedSheet(driver, seen, "map_selection_imported");
    driver.Start();
    Command(ID_MAP_NOTIFY);
    ASSERT_TRUE(driver.Finished());
  }
  const CDBKeyIDArray& chosen = app_->GetSelectedWells();
  ASSERT_EQ(chosen.GetSize(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(chosen[i]->GetCompletionKey(), CString("T-10") + char('1' + i));
  EXPECT_EQ(seen.activePage, 1);
  // January 2015 to December 2019 and the start record.
  EXPECT_EQ(seen.rows, static_cast<ROWCOL>(61));
  EXPECT_EQ(seen.firstDate, "02/01/2015");
  EXPECT_EQ(vornCase.GetProductionArray().GetCount(), 61) << messages_.LastText().GetString();
  EXPECT_GT(vornCase.GetProductionArray().GetAt(60)->GetNp(), 1000.0);
}

TEST_F(MapSelectionProgramTest, OneMapAtATimeItsBarGreysWhenAnotherWindowIsActiveAndClosingFreesTheLink) {
  ASSERT_TRUE(Start({Example("black_oil_aquifer.vrn")}));
  CMapSelView* view = OpenMapFromSheet();
  ASSERT_NE(view, nullptr) << messages_.LastText().GetString();
  CMapDoc* document = app_->GetMapDocument();
  CDialogBar* bar = view->GetMethodBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(MainFrame()->GetControlBar(CMapSelView::kMethodBarId), bar);
  auto* combo = dynamic_cast<CComboBox*>(bar->GetDlgItem(CMapSelView::kMethodCombo));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->GetCount(), 4);
  CString label;
  bar->GetDlgItem(CMapSelView::kMethodLabel)->GetWindowText(label);
  EXPECT_EQ(label, "Selection Method:");
  EXPECT_TRUE(bar->IsWindowEnabled());

  // The combo picks the tool, through the frame to the active view.
  combo->SetCurSel(2);
  bar->SendMessage(WM_COMMAND, MAKEWPARAM(CMapSelView::kMethodCombo, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
  EXPECT_EQ(view->GetTool(), EMapTool::kZoomIn);
  // A tool bar command shows in the combo.
  Command(ID_MAP_SELECT_WELL);
  EXPECT_EQ(combo->GetCurSel(), 0);

  // Opening it again brings the same window forward.
  const size_t framesBefore = MainFrame()->GetChildren().size();
  app_->ShowMapSelection();
  Pump(100);
  EXPECT_EQ(app_->GetMapDocument(), document);
  EXPECT_EQ(document->Views().size(), 1u);
  EXPECT_EQ(app_->m_pMapSelTemplate->GetDocuments().size(), 1u);
  EXPECT_EQ(MainFrame()->GetChildren().size(), framesBefore);

  // Another window active: the bar, its combo and its label are greyed; back on the map, not.
  ASSERT_TRUE(MainFrame()->OpenProjectLog());
  Pump(100);
  EXPECT_FALSE(bar->IsWindowEnabled());
  EXPECT_FALSE(combo->IsWindowEnabled());
  EXPECT_FALSE(bar->GetDlgItem(CMapSelView::kMethodLabel)->IsWindowEnabled());
  SaveScreenshot(MainFrame()->GetWxWindow(), "map_selection_bar_greyed");
  app_->ShowMapSelection();
  Pump(100);
  EXPECT_TRUE(bar->IsWindowEnabled());
  EXPECT_TRUE(combo->IsWindowEnabled());

  // Closing the map gives up the link and the bar; the next import connects again.
  ASSERT_NE(app_->GetDatabaseLink(), nullptr);
  view->GetParentFrame()->SendMessage(WM_CLOSE);
  Pump(200);
  EXPECT_EQ(app_->GetMapDocument(), nullptr);
  EXPECT_EQ(app_->GetDatabaseLink(), nullptr);
  EXPECT_EQ(MainFrame()->GetControlBar(CMapSelView::kMethodBarId), nullptr);
  CMapSelView* again = OpenMapFromSheet();
  ASSERT_NE(again, nullptr);
  ASSERT_NE(app_->GetDatabaseLink(), nullptr);
  EXPECT_TRUE(app_->GetDatabaseLink()->IsConnected());
  EXPECT_EQ(again->GetMap()->GetWellCount(), 5);
}

TEST_F(MapSelectionProgramTest, ClicksZoomAndTheMapDialogsWorkAsAUserWorksThem) {
  ASSERT_TRUE(Start({Example("black_oil_aquifer.vrn")}));
  CMapSelView* view = OpenMapFromSheet();
  ASSERT_NE(view, nullptr) << messages_.LastText().GetString();
  CMapObject& map = *view->GetMap();
  ASSERT_EQ(map.GetWellCount(), 5);
  const int t101 = WellIndex(map, "T-101");
  const int t102 = WellIndex(map, "T-102");
  const int t104 = WellIndex(map, "T-104");
  const int t105 = WellIndex(map, "T-105");

  // A click on a well toggles it; one on open ground changes nothing.
  ASSERT_EQ(view->GetTool(), EMapTool::kClickWell);
  const CPoint p104 = view->GetWellPoint(t104);
  ClickAt(*view, CPoint(p104.x + 2, p104.y + 1));
  EXPECT_EQ(map.GetSelectedIndexes(), std::vector<int>{t104});
  ClickAt(*view, CPoint(p104.x + 40, p104.y + 40));
  EXPECT_EQ(map.GetSelectedIndexes(), std::vector<int>{t104});
  ClickAt(*view, p104);
  EXPECT_EQ(map.GetSelectedCount(), 0);
  Command(ID_MAP_SELECT_ALL);
  EXPECT_EQ(map.GetSelectedCount(), 5);
  Command(ID_MAP_DESELECT_ALL);
  EXPECT_EQ(map.GetSelectedCount(), 0);

  // Zoom in on a rectangle dragged around T-101 and T-102: they stay in the window, T-105 leaves.
  Command(ID_MAP_ZOOM_IN);
  const CPoint p101 = view->GetWellPoint(t101);
  const CPoint p102 = view->GetWellPoint(t102);
  DragOn(*view, CPoint(p101.x - 10, p102.y - 10), CPoint(p102.x + 10, p101.y + 10));
  EXPECT_LT(view->GetZoom().Factor(), 0.6);
  CRect client;
  view->GetClientRect(&client);
  EXPECT_TRUE(client.PtInRect(view->GetWellPoint(t101)));
  EXPECT_TRUE(client.PtInRect(view->GetWellPoint(t102)));
  EXPECT_FALSE(client.PtInRect(view->GetWellPoint(t105)));
  Pump(100);
  SaveScreenshot(MainFrame()->GetWxWindow(), "map_selection_zoomed");
  // A click zooms in about its point, to half of what was shown.
  const double zoomed = view->GetZoom().Factor();
  ClickAt(*view, view->GetWellPoint(t101));
  EXPECT_NEAR(view->GetZoom().Factor(), zoomed / 2, 1e-9);
  // Zoom out, click by click, back to the whole map and no further.
  Command(ID_MAP_ZOOM_OUT);
  for (int i = 0; i < 6; ++i) ClickAt(*view, CPoint(client.Width() / 2, client.Height() / 2));
  EXPECT_DOUBLE_EQ(view->GetZoom().Factor(), 1.0);
  EXPECT_TRUE(client.PtInRect(view->GetWellPoint(t105)));

  // The attributes: a symbol size out of its range is refused with the dialog left open; then
  // bottom-hole positions and bigger symbols.
  {
    ModalDriver driver;
    driver.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      if (!Control(dialog, vorn::maps::CMapAttributesDlg::kSymbolSize)) return false;
      Control(dialog, vorn::maps::CMapAttributesDlg::kSymbolSize)->SetWindowText("0");
      CWnd::FromWxWindow(&dialog)->CheckRadioButton(vorn::maps::CMapAttributesDlg::kSurface,
                                                    vorn::maps::CMapAttributesDlg::kBottomHole,
                                                    vorn::maps::CMapAttributesDlg::kBottomHole);
      Press(dialog, IDOK);
      return true;
    })).Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      EXPECT_TRUE(dialog.IsShown());
      Control(dialog, vorn::maps::CMapAttributesDlg::kSymbolSize)->SetWindowText("14");
      SaveScreenshot(&dialog, "map_attributes");
      Press(dialog, IDOK);
      return true;
    }));
    driver.Start();
    Command(ID_MAP_ATTRIBUTES);
    ASSERT_TRUE(driver.Finished());
  }
  EXPECT_EQ(messages_.LastText(), "Please enter a symbol size from 3 to 40 pixels.");
  EXPECT_EQ(map.GetAttributes().symbolSize, 14);
  EXPECT_EQ(map.GetAttributes().position, vorn::maps::EMapPosition::kBottomHole);
  EXPECT_DOUBLE_EQ(map.GetPosition(t102).x, 3120.0);

  // The coordinate choice: the installation has no types of its own (said so); latitude and
  // longitude chosen.
  int offered = 0;
  messages_.Clear();
  {
    ModalDriver driver;
    driver.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      auto* list = dynamic_cast<CListBox*>(Control(dialog, vorn::maps::CCoordinateSelectionDlg::kList));
      if (!list) return false;
      offered = list->GetCount();
      list->SetCurSel(1);
      Press(dialog, IDOK);
      return true;
    }));
    driver.Start();
    Command(ID_MAP_COORDINATES);
    ASSERT_TRUE(driver.Finished());
  }
  EXPECT_EQ(offered, 2);
  EXPECT_EQ(messages_.LastText(), "No Map Coordinate Information Available..Call Morlin!:");
  EXPECT_EQ(map.GetAttributes().axes, vorn::maps::EMapAxes::kLatLong);
  EXPECT_DOUBLE_EQ(map.GetPosition(t102).y, 52.106484);
  EXPECT_TRUE(client.PtInRect(view->GetWellPoint(t105)));

  // The selected wells' dialog lists them.
  map.Select(t101, true);
  map.Select(t104, true);
  std::vector<CString> listed;
  {
    ModalDriver driver;
    driver.Settle(5).Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
      auto* list = dynamic_cast<CListBox*>(Control(dialog, vorn::maps::CSelectedWellsDlg::kList));
      if (!list) return false;
      for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        listed.push_back(text);
      }
      Press(dialog, IDOK);
      return true;
    }));
    driver.Start();
    Command(ID_MAP_WELL_SELECTIONS);
    ASSERT_TRUE(driver.Finished());
  }
  EXPECT_EQ(listed, (std::vector<CString>{map.GetWellName(t101), map.GetWellName(t104)}));

  // Notify with nothing selected says so and imports nothing.
  Command(ID_MAP_DESELECT_ALL);
  const int records = Project()->GetCase(0)->GetProductionArray().GetCount();
  Command(ID_MAP_NOTIFY);
  EXPECT_EQ(messages_.LastText(), "No wells are selected on the map.");
  EXPECT_EQ(Project()->GetCase(0)->GetProductionArray().GetCount(), records);
}

}  // namespace
}  // namespace vorn::shell::test
