// The help book in the running program: Help > Vorn Help shows its page rendered (the text
// the viewer's window holds, not the page's source), on screen; F1 opens the page of the
// window it is pressed in (the outline, a data sheet, a plot); every page of the book shows,
// every link of it resolves, and its index and full-text search find the methods.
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

#include "data_sheet_fixture.h"
#include "plot_program_fixture.h"
#include "shell/app/help_topics.h"
#include "shell/app/shell_ids.h"
#include "ui_test_support.h"

namespace vorn::shell::test {
namespace {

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

  // Help asked for over a modal dialog stays up in a loop of its own (the desktop's grab) until
  // it is closed: the page it shows is read from a timer, and the help closed.
  static CShownPage WhileHelpIsUp(const std::function<void()>& ask) {
    CShownPage shown;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      wxHtmlHelpFrame* frame = HelpFrame();
      if (!frame || !HelpPage() || HelpPage()->GetOpenedPage().IsEmpty()) return;
      timer.Stop();
      shown = ShownPage();
      frame->Close(true);
    });
    timer.Start(50);
    ask();
    timer.Stop();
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
