// The Preview Options dialog on screen, through the print view's options command: the views
// picked and the layout taken back on OK (and written to the application profile), nothing on
// Cancel, the settings of an empty profile, the header and footer boxes following their texts,
// the refusal of an empty choice, the owner listed alone, placed views with one tracker each,
// and the Font... button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/messages.h"
#include "core/profile.h"
#include "printview/preview_dialog.h"
#include "test_views.h"
#include "ui/font_dialog.h"
#include "ui_test_support.h"

namespace zandur::test {
namespace {

// Answers the Font... button from a script.
class CScriptedFontChooser : public IFontChooser {
 public:
  BOOL ChooseFont(CWnd*, LOGFONT& font, int& pointSizeTenths, COLORREF&, DWORD) override {
    offered = font;
    ++asked;
    font = chosen;
    pointSizeTenths = chosenTenths;
    return TRUE;
  }
  LOGFONT offered{};
  LOGFONT chosen{};
  int chosenTenths = 0;
  int asked = 0;
};

class OptionsDialog : public testing::Test {
 protected:
  using Step = std::function<void(CDialog&)>;

  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("vorn-preview-options-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    profile = (folder / "vorn.ini").string();
    SetApplicationProfilePath(profile.c_str());
    previousSink = SetMessageSink(&messages);
    previousChooser = SetFontChooser(&chooser);
    const char* titles[] = {"Field A", "Field B", "Field C"};
    for (int i = 0; i < 3; ++i) {
      documents[i].SetTitle(titles[i]);
      documents[i].AddView(&views[i]);
      AddView(printing.GetViewList(), &views[i]);
    }
    // The caller keeps the view list.
    printing.SetViewListType(1);
  }
  void TearDown() override {
    SetFontChooser(previousChooser);
    SetMessageSink(previousSink);
    SetApplicationProfilePath("");
    std::filesystem::remove_all(folder);
  }

  // Runs the options command with the steps inside the dialog's loop; the last ends it.
  int Run(int listMode, const std::vector<Step>& steps) { return Run(printing, listMode, steps); }
  int Run(CPrintView& owner, int listMode, const std::vector<Step>& steps) {
    vorn::ui::test::ModalDriver driver;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (i > 0) driver.Settle(2);
      const Step step = steps[i];
      driver.Then([step](wxDialog& window) {
        auto* dialog = dynamic_cast<CDialog*>(CWnd::FromWxWindow(&window));
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
      });
    }
    driver.Start();
    const int result = owner.OnPrintPreviewOptions(listMode);
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_TRUE(driver.Finished());
    return result;
  }

  static CListBox& List(CDialog& dialog) { return *static_cast<CListBox*>(dialog.GetDlgItem(1016)); }
  static CString Text(CDialog& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
  }
  static void Choose(CDialog& dialog, std::vector<int> items) {
    CListBox& list = List(dialog);
    for (int i = 0; i < list.GetCount(); ++i) {
      list.SetSel(i, std::find(items.begin(), items.end(), i) != items.end());
    }
  }
  static void SelectPlacement(CDialog& dialog, int index) {
    auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(1003));
    combo->SetCurSel(index);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1003, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo->m_hWnd));
  }
  static void Click(CDialog& dialog, int id) {
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->m_hWnd));
  }
  std::string Profile() const {
    std::ifstream in(profile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<CPrintView*> Chosen() const {
    std::vector<CPrintView*> chosen;
    for (int i = 0; i < printing.GetSelViewListSize(); ++i) chosen.push_back(GetViewFromIndex(printing.GetSelViewList(), i));
    return chosen;
  }

  std::filesystem::path folder;
  std::string profile;
  CRecordingMessageSink messages;
  CMessageSink* previousSink = nullptr;
  CScriptedFontChooser chooser;
  IFontChooser* previousChooser = nullptr;
  CDocument documents[3];
  CColourView views[3];
  CPrintView printing;
};

TEST_F(OptionsDialog, OkTakesTheViewsPickedAndTheLayoutAndWritesTheProfile) {
  std::vector<CString> listed;
  const int result = Run(1, {[&](CDialog& d) {
                               for (int i = 0; i < List(d).GetCount(); ++i) {
                                 CString text;
                                 List(d).GetText(i, text);
                                 listed.push_back(text);
                               }
                               // No active frame: every view is picked to begin with.
                               EXPECT_EQ(List(d).GetSelCount(), 3);
                               Choose(d, {0, 2});
                               SelectPlacement(d, 2);
                               d.SetDlgItemText(1010, "0.75");
                             },
                             [](CDialog& d) {
                               vorn::ui::test::SaveScreenshot(d.GetWxWindow(), "preview_options");
                               Click(d, IDOK);
                             }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(listed, (std::vector<CString>{"Field A", "Field B", "Field C"}));
  EXPECT_EQ(Chosen(), (std::vector<CPrintView*>{&views[0], &views[2]}));
  EXPECT_EQ(printing.GetPlacement(), 2);
  double left, top, right, bottom;
  printing.GetPrintMargins(left, top, right, bottom);
  EXPECT_DOUBLE_EQ(left, 0.75);
  // A changed layout is laid out again by the next job.
  EXPECT_EQ(printing.GetSelRectTrackerSize(), 0);
  const std::string text = Profile();
  EXPECT_NE(text.find("[PreviewSettings]"), std::string::npos);
  EXPECT_NE(text.find("Placement=2"), std::string::npos);
  EXPECT_NE(text.find("Margins=0.000000 0.750000 0.000000 0.000000"), std::string::npos);
}

TEST_F(OptionsDialog, AnEmptyProfileOpensWithItsDefaultsAndCancelChangesNothing) {
  std::ofstream(profile) << "";
  printing.SetPlacement(1);
  printing.SetHeader("Study");
  printing.SetHeaderFlag(1);
  const int result = Run(1, {[](CDialog& d) {
    EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(1003))->GetCurSel(), 0);
    EXPECT_EQ(d.IsDlgButtonChecked(1007), 0u);
    EXPECT_EQ(d.IsDlgButtonChecked(1008), 0u);
    EXPECT_EQ(d.IsDlgButtonChecked(1009), 0u);
    EXPECT_EQ(Text(d, 1004), "");
    for (int id : {1010, 1011, 1012, 1013}) EXPECT_DOUBLE_EQ(std::atof(Text(d, id)), 0.0);
    EXPECT_EQ(Text(d, 1001), "Times New Roman");
    EXPECT_EQ(Text(d, 1017), "Regular");
    // The view's point size, whatever units its font's height is in.
    EXPECT_EQ(Text(d, 1018), "10");
    Click(d, IDCANCEL);
  }});
  EXPECT_EQ(result, 2);
  EXPECT_EQ(printing.GetPlacement(), 1);
  EXPECT_EQ(printing.GetHeader(), "Study");
  EXPECT_EQ(Profile(), "");
}

TEST_F(OptionsDialog, TheHeaderAndFooterBoxesFollowTheirTextsAndOkStoresTheBoxes) {
  const int result = Run(1, {[](CDialog& d) { d.SetDlgItemText(1004, "Appendix B"); },
                             [](CDialog& d) {
                               EXPECT_EQ(d.IsDlgButtonChecked(1008), 1u);
                               d.SetDlgItemText(1005, "Draft");
                             },
                             [](CDialog& d) {
                               EXPECT_EQ(d.IsDlgButtonChecked(1009), 1u);
                               d.SetDlgItemText(1005, "");
                             },
                             [](CDialog& d) {
                               EXPECT_EQ(d.IsDlgButtonChecked(1009), 0u);
                               Click(d, IDOK);
                             }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(printing.GetHeader(), "Appendix B");
  EXPECT_EQ(printing.GetHeaderFlag(), 1);
  EXPECT_EQ(printing.GetFooterFlag(), 0);
  EXPECT_NE(Profile().find("bHeader=1"), std::string::npos);
  EXPECT_NE(Profile().find("bFooter=0"), std::string::npos);
}

TEST_F(OptionsDialog, NoViewPickedOrAMarginOutOfRangeKeepsTheDialogOpen) {
  const int result = Run(1, {[](CDialog& d) {
                               Choose(d, {});
                               Click(d, IDOK);
                             },
                             [&](CDialog& d) {
                               EXPECT_EQ(messages.LastText(), "No views selected to print/preview.");
                               Choose(d, {1});
                               d.SetDlgItemText(1012, "3.5");
                               Click(d, IDOK);
                             },
                             [&](CDialog& d) {
                               EXPECT_EQ(messages.Messages().size(), 2u);
                               d.SetDlgItemText(1012, "3");
                               Click(d, IDOK);
                             }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Chosen(), std::vector<CPrintView*>{&views[1]});
}

TEST_F(OptionsDialog, ListedAloneTheOwnerIsTheViewChosenWhereverItStands) {
  CPrintView& owner = views[2];
  owner.SetViewListType(1);
  for (CPrintView& view : views) AddView(owner.GetViewList(), &view);
  std::vector<CString> listed;
  const int result = Run(owner, 0, {[&](CDialog& d) {
                                      for (int i = 0; i < List(d).GetCount(); ++i) {
                                        CString text;
                                        List(d).GetText(i, text);
                                        listed.push_back(text);
                                      }
                                      Choose(d, {0});
                                    },
                                    [](CDialog& d) { Click(d, IDOK); }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(listed, std::vector<CString>{"Field C"});
  ASSERT_EQ(owner.GetSelViewListSize(), 1);
  EXPECT_EQ(GetViewFromIndex(owner.GetSelViewList(), 0), &owner);
}

TEST_F(OptionsDialog, PlacedViewsEachGetATrackerFromTheirCandidates) {
  printing.AddRectTracker(new CRectTrackerObject(0, 0, 40, 40, 40, 40));
  const int result = Run(1, {[](CDialog& d) {
                               Choose(d, {1, 2});
                               SelectPlacement(d, 3);
                             },
                             [](CDialog& d) { Click(d, IDOK); }});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(printing.GetPlacement(), 3);
  EXPECT_EQ(printing.GetRectTrackerSize(), 3);
  ASSERT_EQ(printing.GetSelRectTrackerSize(), 2);
  EXPECT_DOUBLE_EQ(printing.GetAtSelRectTracker(0)->m_dRight, 100);
}

TEST_F(OptionsDialog, TheFontButtonShowsTheChosenFontAndGivesItToTheView) {
  std::strcpy(chooser.chosen.lfFaceName, "Arial");
  chooser.chosen.lfWeight = 700;
  chooser.chosen.lfHeight = -19;
  chooser.chosenTenths = 140;
  const int result = Run(1, {[](CDialog& d) { Click(d, 1000); },
                             [](CDialog& d) {
                               EXPECT_EQ(Text(d, 1001), "Arial");
                               EXPECT_EQ(Text(d, 1017), "Bold");
                               EXPECT_EQ(Text(d, 1018), "14");
                               Click(d, IDCANCEL);
                             }});
  EXPECT_EQ(result, 2);
  EXPECT_EQ(chooser.asked, 1);
  // Offered at the view's point size on the screen.
  EXPECT_EQ(chooser.offered.lfHeight, -MulDiv(10, GdiScreenInfo().logPixelsY, 72));
  // The font stays with the view even though the dialog was cancelled.
  EXPECT_STREQ(printing.GetLogFont().lfFaceName, "Arial");
  EXPECT_EQ(printing.GetPointSize(), 14);
}

}  // namespace
}  // namespace zandur::test
