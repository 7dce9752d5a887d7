// The help book in the running program: Help > Vorn Help shows its page rendered (the text
// the viewer's window holds, not the page's source), on screen; F1 opens the page of the
// window it is pressed in (the outline, a data sheet, a plot); every page of the book shows,
// every link of it resolves, and its index and full-text search find the methods; help from a
// modal sheet leaves both the sheet and the help window taking input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <wx/display.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include "data_sheet_fixture.h"
#include "plot_program_fixture.h"
#include "shell/app/help_topics.h"
#include "shell/app/shell_ids.h"
#include "ui_test_support.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDialog;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

const std::filesystem::path kBook = VORN_HELP_BOOK;

wxHtmlHelpFrame* HelpFrame() {
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window); frame && frame->IsShown()) return frame;
  }
  return nullptr;
}

wxHtmlWindow* HelpPage() {
  wxHtmlHelpFrame* frame = HelpFrame();
  return frame && frame->GetHelpWindow() ? frame->GetHelpWindow()->GetHtmlWindow() : nullptr;
}

// The page the viewer shows: its file name and the text of its window.
struct CShownPage {
  std::string file;
  std::string title;
  std::string text;
};

CShownPage ShownPage() {
  CShownPage shown;
  if (wxHtmlWindow* page = HelpPage()) {
    shown.file = wxFileName(page->GetOpenedPage().BeforeFirst('#')).GetFullName().utf8_string();
    shown.title = page->GetOpenedPageTitle().utf8_string();
    shown.text = page->ToText().utf8_string();
  }
  return shown;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The pages the project file lists under [FILES].
std::vector<std::string> BookPages() {
  std::vector<std::string> pages;
  std::istringstream lines(FileText(kBook / "vorn.hhp"));
  bool files = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with('[')) files = line == "[FILES]";
    else if (files && !line.empty()) pages.push_back(line);
  }
  return pages;
}

class HelpBookTest : public PlotProgramTest {
 protected:
  void TearDown() override {
    if (wxHtmlHelpFrame* frame = HelpFrame()) frame->Close(true);
    Pump(50);
    PlotProgramTest::TearDown();
  }

  // Help asked for over a modal dialog: the page it shows, read once it is up while the
  // dialog's loop runs on, and the help closed.
  static CShownPage WhileHelpIsUp(const std::function<void()>& ask) {
    ask();
    CShownPage shown;
    for (int tick = 0; tick < 40 && shown.file.empty(); ++tick) {
      if (HelpPage() && !HelpPage()->GetOpenedPage().IsEmpty()) shown = ShownPage();
      else Pump(50);
    }
    if (wxHtmlHelpFrame* frame = HelpFrame()) frame->Close(true);
    Pump(50);
    return shown;
  }

  // F1 as the keyboard gives it to the window that has the focus.
  static void PressF1(wxWindow* window) {
    wxWindow* top = wxGetTopLevelParent(window);
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_F1;
    key.SetEventObject(window);
    top->GetEventHandler()->ProcessEvent(key);
    Pump(200);
  }
};

TEST_F(HelpBookTest, VornHelpShowsTheIntroductionRenderedAndOnScreen) {
  OpenExample("dry_gas_volumetric.vrn");
  Command(ID_VORN_HELP);
  Pump(300);
  wxHtmlHelpFrame* frame = HelpFrame();
  ASSERT_NE(frame, nullptr);
  const CShownPage shown = ShownPage();
  EXPECT_EQ(shown.file, "Introduction.htm");
  EXPECT_EQ(shown.title, "Introduction");
  // The text of the rendered page: its heading and sentences, none of its mark-up.
  EXPECT_TRUE(shown.text.substr(shown.text.find_first_not_of(" \n")).starts_with("Vorn")) << shown.text.substr(0, 200);
  EXPECT_NE(shown.text.find("material-balance program"), std::string::npos);
  EXPECT_EQ(shown.text.find("<html"), std::string::npos) << shown.text.substr(0, 200);
  EXPECT_EQ(shown.text.find("<p>"), std::string::npos);
  // Wholly on the display.
  const wxRect area = wxDisplay(0u).GetClientArea();
  EXPECT_TRUE(area.Contains(frame->GetRect())) << frame->GetRect().x << "," << frame->GetRect().y << " "
                                               << frame->GetRect().width << "x" << frame->GetRect().height;
  SaveScreenshot(frame, "help_introduction");
}

TEST_F(HelpBookTest, F1OpensThePageOfTheOutlineADataSheetAndAPlot) {
  OpenExample("dry_gas_volumetric.vrn");
  // The outline.
  PressF1(FindView<CVornTreeView>()->GetWxWindow());
  EXPECT_EQ(ShownPage().file, "Outline.htm");
  EXPECT_EQ(ShownPage().title, "The project outline");

  // A data sheet: F1 in its first page, then its Help button on the next page.
  std::string fromKey, fromButton, buttonText;
  ModalDriver sheet;
  sheet.Settle(5)
      .Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
        if (!SheetOf(dialog)) return false;
        fromKey = WhileHelpIsUp([&] { PressF1(dialog.FindFocus() ? dialog.FindFocus() : &dialog); }).file;
        return true;
      }))
      .Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
        SheetOf(dialog)->SetActivePage(1);
        Pump(50);
        SaveScreenshot(&dialog, "help_button_sheet");
        const CShownPage shown = WhileHelpIsUp([&] { Press(dialog, IDHELP); });
        fromButton = shown.file;
        buttonText = shown.text;
        Press(dialog, IDCANCEL);
        return true;
      }));
  sheet.Start();
  Command(ID_EDIT_RESERVOIR);
  Pump(50);
  EXPECT_TRUE(sheet.Finished());
  EXPECT_EQ(fromKey, "ReservoirData.htm");
  EXPECT_EQ(fromButton, "ReservoirData.htm");
  EXPECT_NE(buttonText.find("Initial Pressure"), std::string::npos);

  // A plot: the p/z analysis window.
  RunItem(32);
  CMDIChildWnd* plot = MainFrame()->MDIGetActive();
  ASSERT_NE(plot, nullptr);
  PressF1(plot->GetActiveView()->GetWxWindow());
  EXPECT_EQ(ShownPage().file, "PoverZ.htm");
  EXPECT_NE(ShownPage().text.find("p/z"), std::string::npos);
  SaveScreenshot(HelpFrame(), "help_pz");
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
}

// A click with the pointer at the middle of a window, as the user clicks it.
void ClickAt(const wxWindow& window) {
  const wxRect area = window.GetScreenRect();
  wxUIActionSimulator pointer;
  pointer.MouseMove(area.x + area.width / 2, area.y + area.height / 2);
  Pump(50);
  pointer.MouseClick();
}

// The screen point of a page's tab on a sheet's tab control.
wxPoint TabPoint(wxNotebook& tabs, int page) {
  const wxRect area = tabs.GetScreenRect();
  for (int x = 0; x < area.width; x += 2) {
    if (tabs.HitTest(wxPoint(x, 10)) == page) return {area.x + x + 6, area.y + 10};
  }
  return {-1, -1};
}

wxNotebook* NotebookIn(wxWindow* window) {
  if (auto* notebook = dynamic_cast<wxNotebook*>(window)) return notebook;
  for (wxWindow* child : window->GetChildren()) {
    if (wxNotebook* notebook = NotebookIn(child)) return notebook;
  }
  return nullptr;
}

void ClickPoint(const wxPoint& at) {
  wxUIActionSimulator pointer;
  pointer.MouseMove(at);
  Pump(50);
  pointer.MouseClick();
}

void PressKey(int key) {
  wxUIActionSimulator().Char(key);
  Pump(100);
}

enum class ESheetEnd { kCancelButton, kEscapeKey, kOkButton };

struct CSheetHelpCase {
  const char* name;
  ESheetEnd end;
  bool helpOpenBefore;  // the help window already up (from the Help menu) when the sheet opens
};

class HelpOverASheetTest : public HelpBookTest, public ::testing::WithParamInterface<CSheetHelpCase> {};

// F1 in the Reservoir sheet opened from the outline, with the keyboard and the pointer the desktop
// gives: the help page shows beside the sheet and takes clicks, the sheet's tabs and its Cancel,
// Escape or OK still work while it is up, and the help window, left open, closes by Escape.
TEST_P(HelpOverASheetTest, TheSheetAndTheHelpBothTakeInput) {
  const CSheetHelpCase& test = GetParam();
  OpenExample("dry_gas_volumetric.vrn");
  if (test.helpOpenBefore) {
    Command(ID_VORN_HELP);
    Pump(300);
    ASSERT_NE(HelpFrame(), nullptr);
  }
  CShownPage shown;
  int tabAfterClick = -1;
  int helpTabAfterClick = -1;
  ModalDriver sheet;
  sheet.Settle(5)
      .Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
        if (!SheetOf(dialog)) return false;
        dialog.Raise();
        Pump(100);
        PressKey(WXK_F1);
        return true;
      }))
      .Then(ModalDriver::Step([&](wxDialog&) -> bool {
        const CShownPage page = ShownPage();
        if (page.file != "ReservoirData.htm") return false;
        shown = page;
        return true;
      }))
      .Then([&](wxDialog&) {
        SaveScreenshot(HelpFrame(), "help_beside_sheet");
        // The help window takes a click while the sheet is up: its Index tab.
        ClickPoint(TabPoint(*NotebookIn(HelpFrame()), 1));
      })
      .Then(ModalDriver::Step([&](wxDialog&) -> bool {
        helpTabAfterClick = NotebookIn(HelpFrame())->GetSelection();
        return helpTabAfterClick == 1;
      }))
      .Then([&](wxDialog& dialog) {
        // Brought over the help window, as the desktop does with the window the user clicks.
        dialog.Raise();
        Pump(100);
        ClickPoint(TabPoint(*static_cast<wxNotebook*>(SheetOf(dialog)->GetTabControl()->GetWxWindow()), 1));
      })
      .Then(ModalDriver::Step([&](wxDialog& dialog) -> bool {
        tabAfterClick = SheetOf(dialog)->GetActiveIndex();
        return tabAfterClick == 1;
      }))
      .Then([&](wxDialog& dialog) {
        switch (test.end) {
          case ESheetEnd::kCancelButton: ClickAt(*dialog.FindWindow(wxID_CANCEL)); break;
          case ESheetEnd::kOkButton: ClickAt(*dialog.FindWindow(wxID_OK)); break;
          case ESheetEnd::kEscapeKey: PressKey(WXK_ESCAPE); break;
        }
      });
  sheet.Start();
  Command(ID_EDIT_RESERVOIR);
  Pump(100);
  EXPECT_TRUE(sheet.Finished()) << "the sheet took no input with the help up";
  EXPECT_EQ(ModalDialog(), nullptr) << "the sheet is still open";
  EXPECT_EQ(helpTabAfterClick, 1) << "the help window took no click with the sheet up";
  EXPECT_EQ(tabAfterClick, 1);
  EXPECT_EQ(shown.title, "Reservoir Properties");
  EXPECT_NE(shown.text.find("Initial Pressure"), std::string::npos);

  wxHtmlHelpFrame* help = HelpFrame();
  ASSERT_NE(help, nullptr) << "the help closed with the sheet";
  EXPECT_TRUE(help->IsEnabled());
  help->Raise();
  Pump(100);
  PressKey(WXK_ESCAPE);
  Pump(200);
  EXPECT_EQ(HelpFrame(), nullptr) << "Escape left the help window open";
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.LastText();
}

INSTANTIATE_TEST_SUITE_P(Ends, HelpOverASheetTest,
                         ::testing::Values(CSheetHelpCase{"Cancel", ESheetEnd::kCancelButton, false},
                                           CSheetHelpCase{"Escape", ESheetEnd::kEscapeKey, false},
                                           CSheetHelpCase{"OkWithHelpOpenBefore", ESheetEnd::kOkButton, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HelpBookTest, EveryPageShowsAndEveryLinkResolves) {
  OpenExample("dry_gas_volumetric.vrn");
  const std::vector<std::string> pages = BookPages();
  ASSERT_GE(pages.size(), 25u);
  const std::set<std::string> listed(pages.begin(), pages.end());
  // Every page a window's F1 names is in the book.
  for (const CString& topic : NamedHelpTopics()) EXPECT_TRUE(listed.count(topic.GetString())) << topic.GetString();
  for (const std::string& page : pages) EXPECT_TRUE(std::filesystem::is_regular_file(kBook / page)) << page;

  // Each page's links: a page of the book, and the anchor named in it.
  const std::regex link("href=\"([^\"#]*)(#([^\"]*))?\"");
  for (const std::string& page : pages) {
    const std::string text = FileText(kBook / page);
    for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
      const std::string target = (*it)[1].str().empty() ? page : (*it)[1].str();
      EXPECT_TRUE(listed.count(target)) << page << " links to " << target;
      if ((*it)[3].matched) {
        const std::string anchor = (*it)[3].str();
        const std::string targetText = FileText(kBook / target);
        EXPECT_TRUE(targetText.find("name=\"" + anchor + "\"") != std::string::npos ||
                    targetText.find("id=\"" + anchor + "\"") != std::string::npos)
            << page << " links to " << target << "#" << anchor;
      }
    }
  }
  // The contents and the index name pages of the book.
  const std::regex local("name=\"Local\" value=\"([^\"#]*)");
  for (const char* file : {"vorn.hhc", "vorn.hhk"}) {
    const std::string text = FileText(kBook / file);
    int entries = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), local), end; it != end; ++it, ++entries) {
      EXPECT_TRUE(listed.count((*it)[1].str())) << file << " names " << (*it)[1].str();
    }
    EXPECT_GE(entries, 25) << file;
  }

  // Each page shows in the viewer as a page: its title read from the window, no mark-up.
  Command(ID_VORN_HELP);
  Pump(200);
  wxHtmlHelpFrame* frame = HelpFrame();
  ASSERT_NE(frame, nullptr);
  for (const std::string& page : pages) {
    ASSERT_TRUE(frame->GetController()->Display(wxString::FromUTF8(page))) << page;
    Pump(20);
    const CShownPage shown = ShownPage();
    EXPECT_EQ(shown.file, page);
    EXPECT_FALSE(shown.title.empty()) << page;
    EXPECT_EQ(shown.text.find("</"), std::string::npos) << page;
    EXPECT_GT(shown.text.size(), 300u) << page;
  }
}

TEST_F(HelpBookTest, TheIndexAndTheFullTextSearchFindTheMethods) {
  OpenExample("dry_gas_volumetric.vrn");
  Command(ID_VORN_HELP);
  Pump(200);
  wxHtmlHelpFrame* frame = HelpFrame();
  ASSERT_NE(frame, nullptr);
  wxHtmlHelpData* data = frame->GetController()->GetHelpData();
  std::set<std::string> keywords;
  const wxHtmlHelpDataItems& index = data->GetIndexArray();
  for (size_t i = 0; i < index.size(); ++i) keywords.insert(index[i].name.Lower().utf8_string());
  for (const char* keyword : {"havlena & odeh", "p/z", "tehrani", "caret", "aquifer", "pvt", "prediction", "report",
                              "database", "data-control sheets", "f1"}) {
    EXPECT_TRUE(keywords.count(keyword)) << keyword;
  }
  // The search goes through every page's text.
  struct {
    const char* words;
    const char* page;
  } searches[] = {{"Dranchuk", "PVT.htm"}, {"Fetkovich", "AquiferData.htm"}, {"orphan", "Reports.htm"}};
  for (const auto& search : searches) {
    wxHtmlSearchStatus status(data, wxString::FromUTF8(search.words), false, false);
    std::set<std::string> found;
    while (status.IsActive()) {
      if (status.Search() && status.GetCurItem()) found.insert(status.GetCurItem()->page.utf8_string());
    }
    EXPECT_TRUE(found.count(search.page)) << search.words;
  }
}

}  // namespace
}  // namespace vorn::shell::test
