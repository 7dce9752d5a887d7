// The pages' commands from end to end on the example database behind a Data Pool of the test's
// own, on SQLite and on a PostgreSQL server of the test's own (which a test can stop): a new
// curve written, listed, found and deleted, and the lists after a write that failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/profile.h"
#include "curvesheets/add_page_model.h"
#include "curvesheets/edit_page_model.h"
#include "curvesheets/sheet_control.h"
#include "curvesheets/sheet_hooks.h"
#include "curvesheets/view_page_model.h"
#include "dataobjects/curve_obj.h"
#include "dates/date.h"
#include "engine/database_link.h"
#include "engine/first_run.h"
#include "engine/schema.h"
#include "general/family_ini.h"
#include "general/status_box.h"
#include "gdi/surfaces.h"
#include "graph/graph_object.h"
#include "curvesheets/quick_plot_graph.h"
#include "odbc/database.h"
#include "odbc_testing/dedicated_postgres.h"
#include "odbc_testing/scratch_database.h"
#include "scratch_folder.h"

namespace {

using vorn::odbc::testing::Backend;
using vorn::odbc::testing::CDedicatedPostgres;

std::vector<std::string> Texts(const CSheetList& list) {
  std::vector<std::string> texts;
  for (const CSheetItem& item : list.Items()) texts.push_back(item.text.str());
  return texts;
}

bool Holds(const CSheetList& list, const char* text) { return list.Find(text) >= 0; }

class SheetPagesTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    folder_ = FreshScratchFolder("sheet_pages");
    setenv("ZEB_HOME", (folder_.string() + "/").c_str(), 1);
    // A copy: the committed example is never opened.
    std::filesystem::copy_file(VORN_EXAMPLE_DATABASE, folder_ / "tarn_valley.sqlite");
    CString error;
    ASSERT_TRUE(EnsureDefaultDatabases(&error)) << error.str();
    if (GetParam() == Backend::PostgreSQL) {
      server_ = std::make_unique<CDedicatedPostgres>();
      CDatabase setup;
      setup.OpenEx(server_->ConnectString().c_str(), CDatabase::noOdbcDialog);
      CreateSchema(setup, DatabaseRole::DataPool);
      setup.Close();
      general::WriteFamilyIni(general::kOdbcSection, general::kDataPoolConnectKey, server_->ConnectString().c_str());
    }
    general::WriteFamilyIni(general::kOdbcSection, general::kPermanentDbConnectKey,
                            SQLiteConnectString((folder_ / "tarn_valley.sqlite").c_str()));
    control_.pDataPoolName = &dataPoolName_;
    control_.pFilterColumnDesc = &filterDesc_;
    control_.pPermDbs = &permDbs_;
    ASSERT_EQ(ConnectSheetControl(link_, control_), 0) << messages_.LastText().str();
    ASSERT_TRUE(control_.bConnected);
    // The Data Pool's copy of the example's identifiers, of both its fields.
    CStringArray fields;
    fields.Add("NORTH");
    fields.Add("SOUTH");
    ASSERT_EQ(link_.RefreshDatapool(fields, nullptr, nullptr), 0) << messages_.LastText().str();

    previousDialog_ = SetCurveDataDialog([this](CCurveObj& curve) {
      ++dialogs_;
      shownPoints_ = curve.GetNumPoints();
      return 1;
    });
    for (CSheetPageModel* page : std::initializer_list<CSheetPageModel*>{&add_, &edit_, &view_}) {
      page->SetHintSender([this](CSheetPageModel* sender, long hint) {
        hints_.push_back(hint);
        for (CSheetPageModel* each : std::initializer_list<CSheetPageModel*>{&add_, &edit_, &view_}) each->OnUpdate(sender, hint);
      });
      page->Load();
    }
  }
  void TearDown() override {
    SetCurveDataDialog(previousDialog_);
    link_.Disconnect();
    unsetenv("ZEB_HOME");
  }

  // The identifier text of a completion of the example.
  std::string W(const char* completionKey) {
    const CDBKeyIDArray* ids = link_.GetDBKeyIDArray();
    const int at = ids ? ids->Find(completionKey, "N/A") : -1;
    return at >= 0 ? ids->GetAt(at)->GetIdentifier().str() : std::string("no ") + completionKey;
  }
  // A monthly curve of the points for the identifier, through the Add page.
  int CreateCurve(const char* identifier, const char* name, unsigned long points) {
    add_.createNew = true;
    add_.createFor = identifier;
    add_.newName = name;
    add_.points = points;
    add_.x = {true, kMonthly, CDate(2020, 1, 1).JulianValue(), 0};
    add_.y = {false, kMonthly, 100, 5};
    return add_.CopyOrCreate();
  }
  // Selects the text in the left list of a page and lists its right side.
  static void PickLeft(CTwoListPageModel& page, const char* text) {
    ASSERT_TRUE(page.left.SelectText(text)) << text;
    page.OnSelchangeLeft();
  }

  std::filesystem::path folder_;
  std::unique_ptr<CDedicatedPostgres> server_;
  CRecordingMessageSink messages_;
  CScopedMessageSink sink_{&messages_};
  CDatabaseLink link_;
  CString dataPoolName_, filterDesc_;
  CPermDbConnectInfoArray permDbs_;
  SKELM_CNTL control_;
  CAddPageModel add_{&link_, &dataPoolName_};
  CEditPageModel edit_{&link_, &dataPoolName_};
  CViewPageModel view_{&link_, &dataPoolName_};
  CurveDataDialog previousDialog_;
  std::vector<long> hints_;
  int dialogs_ = 0;
  int shownPoints_ = 0;
};

TEST_P(SheetPagesTest, TheSheetReadsTheDataPoolAndThePermanentDatabaseFromTheFamilyIni) {
  EXPECT_FALSE(dataPoolName_.IsEmpty());
  ASSERT_EQ(permDbs_.GetSize(), 1);
  ASSERT_EQ(add_.completions1.Size(), 5);
  EXPECT_TRUE(Holds(add_.completions1, W("T-101").c_str()));
  EXPECT_EQ(add_.completions1.Selection(), 0);
  EXPECT_EQ(Texts(add_.completions1), Texts(add_.completions2));
  EXPECT_EQ(Texts(edit_.left), Texts(view_.left));
}

TEST_P(SheetPagesTest, ACreatedCurveIsAvailableListedEditableAndDeleted) {
  ASSERT_EQ(CreateCurve(W("T-101").c_str(), "MY_FORECAST", 24), 0) << messages_.LastText().str();
  EXPECT_EQ(messages_.LastText(), "A new curve was successfully added to the Data Pool.");
  EXPECT_EQ(shownPoints_, 24);
  EXPECT_EQ(hints_, std::vector<long>{kHintCurvesAddedOrDeleted});
  EXPECT_TRUE(link_.IsCurveAvailable("T-101", "N/A", "MY_FORECAST"));
  // The Add page keeps the user's choices and offers the new name.
  EXPECT_EQ(add_.createFor, W("T-101"));
  EXPECT_TRUE(Holds(add_.newNames, "MY_FORECAST"));

  // The Edit page (reloaded by the hint) lists it for the identifier, and in curve mode.
  PickLeft(edit_, W("T-101").c_str());
  EXPECT_EQ(Texts(edit_.right), std::vector<std::string>{"MY_FORECAST"});
  EXPECT_TRUE(edit_.canDeleteAll);
  ASSERT_TRUE(edit_.right.SelectText("MY_FORECAST"));
  edit_.OnSelchangeRight();
  EXPECT_TRUE(edit_.canEdit && edit_.canDelete);
  edit_.ListCurves();
  EXPECT_EQ(Texts(edit_.left), std::vector<std::string>{"MY_FORECAST"});
  PickLeft(edit_, "MY_FORECAST");
  EXPECT_EQ(Texts(edit_.right), std::vector<std::string>{W("T-101")});

  // The View page reads it with its points.
  PickLeft(view_, W("T-101").c_str());
  ASSERT_TRUE(view_.right.SelectText("MY_FORECAST"));
  view_.OnSelchangeRight();
  CCurveObj curve;
  ASSERT_TRUE(view_.ReadForPlot(curve));
  EXPECT_EQ(curve.GetNumPoints(), 24);
  EXPECT_EQ(curve.GetXType(), 'J');
  EXPECT_DOUBLE_EQ(curve.GetCurvePoints()[23].y, 100 + 23 * 5);

  // Deleted from the curve mode's identifier.
  ASSERT_TRUE(edit_.right.SelectText(W("T-101").c_str()));
  edit_.OnSelchangeRight();
  messages_.PushAnswer(IDYES);
  edit_.DeleteCurve();
  EXPECT_EQ(messages_.LastText(), "The requested curve was DELETED from the Data Pool!");
  EXPECT_FALSE(link_.IsCurveAvailable("T-101", "N/A", "MY_FORECAST"));
  EXPECT_TRUE(Texts(edit_.left).empty());
  PickLeft(view_, W("T-101").c_str());
  EXPECT_FALSE(Holds(view_.right, "MY_FORECAST"));
}

TEST_P(SheetPagesTest, TheQuickPlotOfANewCurveDrawsItUnderItsTitleOnADateAxis) {
  ASSERT_EQ(CreateCurve(W("T-102").c_str(), "X", 12), 0) << messages_.LastText().str();
  PickLeft(view_, W("T-102").c_str());
  ASSERT_TRUE(view_.right.SelectText("X"));
  view_.OnSelchangeRight();
  CCurveObj curve;
  ASSERT_TRUE(view_.ReadForPlot(curve));
  CGraphObject graph;
  SetUpQuickPlot(graph, curve);
  EXPECT_EQ(CString(graph.GetGraphTitle(0, nullptr)), W("T-102") + "::X");
  EXPECT_EQ(graph.GetAxisType(kAxisX), AXIS_DATE);
  CImageDC dc(800, 600);
  graph.SetDrawRect(RECT{0, 0, 800, 600});
  graph.CalcGeometry(&dc);
  graph.DefaultGraphOnPaint(&dc);
  const std::filesystem::path artifacts = VORN_ARTIFACTS;
  std::filesystem::create_directories(artifacts);
  const std::string png = (artifacts / (std::string("quick_plot_") + vorn::odbc::testing::BackendName(GetParam()) + ".png")).string();
  ASSERT_TRUE(dc.SaveAsPng(png.c_str()));
  // The red line runs through the plot, dark title text stands above it.
  RECT plot;
  graph.GetPlotRect(&plot);
  int red = 0, titleInk = 0;
  for (int px = 0; px < 800; ++px) {
    for (int py = 0; py < 600; ++py) {
      const COLORREF c = dc.GetPixel(px, py);
      if (py > plot.top && py < plot.bottom && GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80) ++red;
      if (py < plot.top && GetRValue(c) < 80 && GetGValue(c) < 80 && GetBValue(c) < 80) ++titleInk;
    }
  }
  EXPECT_GT(red, 50);
  EXPECT_GT(titleInk, 50);
  ReleaseQuickPlot(graph);
}

TEST_P(SheetPagesTest, RefusedNewCurvesWriteNothing) {
  // A system curve's name, an oversized curve, and No to overwriting.
  EXPECT_EQ(CreateCurve(W("T-101").c_str(), "OIL", 12), kNewCurveNameCombo);
  EXPECT_EQ(messages_.LastText(), "The New Curve Name cannot be the name of a system curve!");
  EXPECT_EQ(CreateCurve(W("T-101").c_str(), "HUGE", kMaxNewCurvePoints + 1), kPointsEdit);
  EXPECT_EQ(dialogs_, 0);
  ASSERT_EQ(CreateCurve(W("T-101").c_str(), "TWICE", 3), 0);
  const int shown = dialogs_;
  messages_.PushAnswer(IDNO);
  EXPECT_EQ(CreateCurve(W("T-101").c_str(), "TWICE", 5), 0);
  EXPECT_EQ(messages_.Messages().back().caption, "Overwrite");
  EXPECT_EQ(dialogs_, shown);
  EXPECT_FALSE(link_.IsCurveAvailable("T-101", "N/A", "HUGE"));
}

TEST_P(SheetPagesTest, DatesOffTheirIncrementsAreShownAgainUntilMendedOrGivenUp) {
  int shown = 0;
  auto previous = SetCurveDataDialog([&](CCurveObj& curve) {
    ++shown;
    // The first time the user moves a monthly date to the 15th; the second time back.
    const CURVEPOINT p = curve.GetCurvePoints()[1];
    curve.SetCurveData(1, shown == 1 ? p.x + 14 : CDate(2020, 2, 1).JulianValue(), p.y);
    return 1;
  });
  EXPECT_EQ(CreateCurve(W("T-101").c_str(), "MENDED", 3), 0);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(messages_.Messages().front().text, "Invalid X Date Increment(s) encountered in the new curve!");
  EXPECT_TRUE(link_.IsCurveAvailable("T-101", "N/A", "MENDED"));

  // Given up: the dialog cancelled after the message writes nothing.
  shown = 0;
  SetCurveDataDialog([&](CCurveObj& curve) {
    ++shown;
    const CURVEPOINT p = curve.GetCurvePoints()[1];
    curve.SetCurveData(1, p.x + 14, p.y);
    return shown == 1 ? 1 : 0;
  });
  EXPECT_EQ(CreateCurve(W("T-101").c_str(), "ABANDONED", 3), 0);
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(link_.IsCurveAvailable("T-101", "N/A", "ABANDONED"));
  SetCurveDataDialog(previous);
}

TEST_P(SheetPagesTest, ATargetThatNamesNoIdentifierGetsANewCompletionKey) {
  ASSERT_EQ(CreateCurve("Tarn 199 Wildcat", "PLAN", 2), 0) << messages_.LastText().str();
  CDBKeyIDArray holders;
  link_.GetDBKeyIDsForGivenCurve(holders, "PLAN", 2, 0);
  ASSERT_EQ(holders.GetSize(), 1);
  EXPECT_EQ(holders[0]->GetIdentifier(), "Tarn 199 Wildcat");
  EXPECT_EQ(holders[0]->GetZoneCode(), "N/A");
  EXPECT_EQ(holders[0]->GetCompletionKey().Left(3), "XXX");
  EXPECT_EQ(holders[0]->GetCompletionKey().GetLength(), 22);
}

TEST_P(SheetPagesTest, ACopyTakesTheNewNameAndTarget) {
  add_.createNew = false;
  ASSERT_TRUE(add_.completions2.SelectText(W("T-102").c_str()));
  add_.OnSelchangeCompletions2();
  ASSERT_TRUE(add_.curvesToCopy.SelectText("OIL")) << ::testing::PrintToString(Texts(add_.curvesToCopy));
  add_.createFor = W("T-103").c_str();
  add_.newName = "OIL_OF_T102";
  ASSERT_EQ(add_.CopyOrCreate(), 0) << messages_.LastText().str();
  EXPECT_TRUE(link_.IsCurveAvailable("T-103", "N/A", "OIL_OF_T102"));
  // The choices survive the rebuilt lists.
  EXPECT_EQ(add_.completions2.SelectedText(), W("T-102"));
  EXPECT_EQ(add_.curvesToCopy.SelectedText(), "OIL");
}

TEST_P(SheetPagesTest, DeleteAllOfAnIdentifierCancelledSaysHowManyWereDeleted) {
  ASSERT_EQ(CreateCurve(W("T-104").c_str(), "FIRST", 2), 0);
  ASSERT_EQ(CreateCurve(W("T-104").c_str(), "SECOND", 2), 0);
  class CancelAfterOne : public IStatusBox {
   public:
    void UpdateStatusLine(const CString& text, int line) override {
      if (line == 2 && text.Find("->") >= 0) ++deleting_;
    }
    BOOL IsCanceled(BOOL) override { return deleting_ >= 1; }
    void SetPos(int) override {}
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void StepIt() override {}
    int deleting_ = 0;
  };
  auto previous = SetStatusBoxMaker([](const CString&, const CString&, bool) -> std::unique_ptr<IStatusBox> { return std::make_unique<CancelAfterOne>(); });
  PickLeft(edit_, W("T-104").c_str());
  messages_.PushAnswer(IDYES);
  edit_.DeleteAllCurves();
  SetStatusBoxMaker(previous);
  EXPECT_EQ(messages_.LastText(), "The deletion was cancelled: 1 Data Pool Curve(s) were DELETED.");
  EXPECT_FALSE(link_.IsCurveAvailable("T-104", "N/A", "FIRST"));
  EXPECT_TRUE(link_.IsCurveAvailable("T-104", "N/A", "SECOND"));
}

// On a server of the test's own, which it stops under the write.
class SheetPagesServerTest : public SheetPagesTest {};

TEST_P(SheetPagesServerTest, AFailedWriteLeavesListsRebuiltFromTheLinksIdentifiers) {
  PickLeft(edit_, W("T-101").c_str());
  hints_.clear();
  server_->Stop();
  EXPECT_EQ(CreateCurve(W("T-101").c_str(), "LOST", 4), 0);
  bool reported = false;
  for (const auto& message : messages_.Messages()) {
    reported |= message.text == "An error was encountered while saving the curve to the Data Pool!";
    EXPECT_NE(message.text, "A new curve was successfully added to the Data Pool.");
  }
  EXPECT_TRUE(reported);
  EXPECT_EQ(hints_, std::vector<long>{kHintCurvesAddedOrDeleted});
  // Every list item is a copy of an identifier the link holds now (or none at all).
  CSheetList fresh;
  const CDBKeyIDArray* ids = link_.GetDBKeyIDArray();
  std::vector<std::string> expected;
  if (ids && ids->Find("SINGLE", "N/A") >= 0) expected.push_back("SINGLE");
  for (int i = 0; ids && i < ids->GetSize(); ++i) {
    if (ids->GetAt(i)->GetIdentifier() != "SINGLE" && ids->GetAt(i)->GetDBKeyType() == 0) {
      expected.push_back(ids->GetAt(i)->GetIdentifier().str());
    }
  }
  EXPECT_EQ(Texts(add_.completions1), expected);
  EXPECT_EQ(Texts(add_.completions2), expected);
  // The Edit page was reloaded by the hint: nothing chosen is left over.
  EXPECT_TRUE(edit_.right.Items().empty());
  EXPECT_EQ(static_cast<int>(Texts(edit_.left).size()), ids ? ids->GetSize() : 0);
  for (const CSheetItem& item : add_.completions1.Items()) ASSERT_TRUE(item.id.has_value());
}

INSTANTIATE_TEST_SUITE_P(Server, SheetPagesServerTest, ::testing::Values(Backend::PostgreSQL),
                         [](const auto& info) { return std::string(vorn::odbc::testing::BackendName(info.param)); });
INSTANTIATE_TEST_SUITE_P(Databases, SheetPagesTest, ::testing::ValuesIn(vorn::odbc::testing::AllBackends()),
                         [](const auto& info) { return std::string(vorn::odbc::testing::BackendName(info.param)); });

}  // namespace
