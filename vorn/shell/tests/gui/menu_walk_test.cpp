// The program's menus walked as a user walks them: on each sample, every command of the menus
// the main frame shows over the outline, then every command a child window's menus add (a plot's
// Format and Analysis items, a report's ...), is clicked; each must open a window or a dialog,
// or show the message the data call for; its dialog is cancelled, its window closed, and nothing
// stays behind or changes the project. The commands are read from the menus as they are at run
// time, so a new one is walked without a word here. Pictures, tables and contact sheets go to
// <build>/artifacts/shell/walk/ as the outline walk's do. Each window's menus are checked
// against a table of the commands its kind must offer; Print prints to a PDF file, through the
// printer's own job, read back with poppler; Print Preview opens its window, which is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/case/vorn_doc.h"
#include "pdf_probe.h"
#include "plots/ui/plot_view.h"
#include "reports/ui/vorn_report_view.h"
#include "shell/app/shell_ids.h"
#include "ui/print.h"
#include "ui/menu.h"
#include "ui/treectrl.h"
#include "walk_support.h"

namespace vorn::shell::test {
namespace {

constexpr UINT kMruLast = ID_FILE_MRU_FIRST + 15;
constexpr UINT kWindowClose = 57654;
constexpr UINT kWindowCloseAll = 57655;
constexpr UINT kSelectPoints = 32020;
// The Window menu's list of the open windows.
constexpr UINT kFirstListedWindow = 0xFF00;
constexpr UINT kLastListedWindow = 0xFF08;

// Commands not clicked, and why: they end the walk's project or leave the program, reach a
// real printer, or only change the look in place (no window to see).
bool LeftOut(UINT id) {
  static const std::set<UINT> kLeftOut = {
      ID_FILE_NEW,         // closes the project for a new one
      ID_FILE_CLOSE,       // closes the project
      ID_APP_EXIT,         // quits
      kWindowClose,        // closes the window walked
      kWindowCloseAll,     // closes every window
      ID_EDIT_UNDO,        // the edit commands act in place on the selection
      ID_EDIT_CUT,         //
      ID_EDIT_COPY,        //
      ID_EDIT_PASTE,       //
      ID_VIEW_STATUS_BAR,  // the bar toggles show or hide a bar of the frame
      ID_VIEW_TOOLBAR,     //
      ID_TOGGLE_CASE_BAR,  //
      ID_TOGGLE_VIEW_BAR,  //
      ID_TOGGLE_GRAPH_BAR,
      ID_TOGGLE_MAP_BAR,
      ID_CLEAR_RECENT_FILES,  // empties the settings' list of projects
  };
  // A recent file opens another project in place of this one.
  return kLeftOut.count(id) || (id >= ID_FILE_MRU_FIRST && id <= kMruLast);
}

// The commands each kind of window must offer (enabled) in its menus.
struct CWindowKindCommands {
  const char* kind;
  std::vector<UINT> enabled;
};
const CWindowKindCommands kPlotCommands{
    "plot",
    {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_PROJECT_OPTIONS, ID_SELECT_CASE, ID_NEW_CASE, ID_PROJECT_LOG,
     32880 /* Curve... */, 32863 /* Text... */, 32881 /* X... */, 32882 /* Y... */, 32867 /* Legend... */,
     32884 /* Show Report */, kWindowClose}};
const CWindowKindCommands kReportCommands{
    "report", {ID_FILE_PRINT, ID_PROJECT_OPTIONS, ID_SELECT_CASE, ID_NEW_CASE, ID_PROJECT_LOG, kWindowClose}};

const CWindowKindCommands* KindOf(CMDIChildWnd& window) {
  CView* view = window.GetActiveView();
  if (dynamic_cast<CPlotView*>(view)) return &kPlotCommands;
  if (dynamic_cast<CVornReportView*>(view)) return &kReportCommands;
  return nullptr;
}

// Commands that work in place and so may show nothing: clicked all the same, for a crash or a
// message nobody expected.
bool InPlace(UINT id) {
  static const std::set<UINT> kInPlace = {
      ID_FILE_SAVE,       // saves the walk's copy of the sample
      ID_FILE_PRINT,      // prints to the walk's PDF file, checked there
      ID_DUPLICATE_CASE,  // puts the copy of the case in the outline
      kSelectPoints,      // starts picking points on the plot
      ID_EXPAND_ALL, ID_COLLAPSE_ALL, ID_EXPAND_FAMILY, ID_COLLAPSE_FAMILY,  // fold the outline
  };
  // An entry of the window list brings an open window forward.
  return kInPlace.count(id) != 0 || (id >= kFirstListedWindow && id <= kLastListedWindow);
}

// Commands that add to the project by design (a new case, a copy of one) before their dialog
// opens: the main walk clicks them last, and the project is then modified.
bool ChangesProject(UINT id) { return id == ID_NEW_CASE || id == ID_DUPLICATE_CASE; }

// A command item of the menus, with its path of labels.
struct MenuCommand {
  UINT id;
  std::string path;
  bool enabled;
};

// The label as shown: mnemonics and the shortcut taken off.
std::string Shown(const CString& label) {
  std::string text;
  const std::string raw = Text(label);
  for (std::size_t i = 0; i < raw.size() && raw[i] != '\t'; ++i) {
    if (raw[i] == '&' && i + 1 < raw.size()) ++i;
    text += raw[i];
  }
  return text;
}

// Every command of the menu bar; each pop-up is first updated by the frame as it is before it
// opens, so the enabled state is the one a user meets.
void Collect(CMenu& menu, CFrameWnd& frame, const std::string& path, std::vector<MenuCommand>& commands) {
  AfxUpdateMenuCommands(&menu, &frame, frame.m_bAutoMenuEnable);
  for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
    CString label;
    menu.GetMenuString(static_cast<UINT>(position), label, MF_BYPOSITION);
    const std::string name = path + " / " + Shown(label);
    const UINT id = menu.GetMenuItemID(position);
    if (CMenu* sub = menu.GetSubMenu(position)) {
      Collect(*sub, frame, name, commands);
    } else if (id != 0 && id != static_cast<UINT>(-1)) {
      const bool enabled = !(menu.GetMenuState(static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED);
      commands.push_back({id, name, enabled});
    }
  }
}

std::vector<MenuCommand> MenuCommands(CMenu& bar, CFrameWnd& frame) {
  std::vector<MenuCommand> commands;
  for (int position = 0; position < bar.GetMenuItemCount(); ++position) {
    CString label;
    bar.GetMenuString(static_cast<UINT>(position), label, MF_BYPOSITION);
    if (CMenu* sub = bar.GetSubMenu(position)) Collect(*sub, frame, Shown(label), commands);
  }
  return commands;
}

class MenuWalkTest : public WalkTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The sample is walked in a copy, so that Save writes the copy; the outline is the active
  // window then, as after start-up.
  void StartOnCopy() {
    sample_ = GetParam();
    folder_ = FreshScratchFolder("vorn_menu_walk");
    const std::filesystem::path copy = folder_ / (sample_ + ".vrn");
    std::filesystem::copy_file(std::filesystem::path(VORN_EXAMPLES) / (sample_ + ".vrn"), copy);
    ASSERT_TRUE(Start({CString(copy.c_str())}));
    ASSERT_NE(Project(), nullptr);
    UseSink(backingOut_);
    outline_ = dynamic_cast<CMDIChildWnd*>(FindView<CVornTreeView>()->GetParentFrame());
    ASSERT_NE(outline_, nullptr);
    outline_->MDIActivate();
    vorn::ui::test::Pump(50);
  }
  void TearDown() override {
    WalkTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  std::vector<MenuCommand> ShownCommands() const { return MenuCommands(*MainFrame()->GetMenu(), *MainFrame()); }
  // Whether the command is enabled in the menus as they are now (an earlier command may have
  // changed what is offered).
  bool EnabledNow(UINT id) const {
    const std::vector<MenuCommand> commands = ShownCommands();
    return std::any_of(commands.begin(), commands.end(), [id](const MenuCommand& c) { return c.id == id && c.enabled; });
  }

  // Clicks the command with the window active, as its menu item does.
  Outcome Click(CMDIChildWnd& window, const MenuCommand& command, const std::string& name, const std::string& picture) {
    return Run(
        [&] {
          window.MDIActivate();
          vorn::ui::test::Pump(50);
          MainFrame()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command.id), 0), 0);
        },
        name, picture);
  }

  // Print with the window active, to a PDF file as a printer prints: one page at least, named
  // by the window, whose text begins as the window's title does.
  Outcome Print(CMDIChildWnd& window, const MenuCommand& command, const std::string& name) {
    const std::filesystem::path pdf = folder_ / "printed.pdf";
    std::filesystem::remove(pdf);
    CPrintToFile file(pdf.c_str());
    Outcome outcome = Click(window, command, name, "");
    const std::string title = Text(TitleOf(&window));
    EXPECT_EQ(file.Jobs(), 1) << name;
    EXPECT_GE(file.LastJobPages(), 1) << name;
    EXPECT_EQ(vorn::ui::test::ReadPdfInfo(pdf.string()).pages, file.LastJobPages()) << name;
    std::string words;
    for (const auto& word : vorn::ui::test::ReadPdfWords(pdf.string(), 1)) words += word.text + " ";
    const std::string firstWord = title.substr(0, title.find(' '));
    EXPECT_NE(words.find(firstWord), std::string::npos) << name << ": \"" << firstWord << "\" not in " << words;
    outcome.what = "printed";
    outcome.detail = std::to_string(file.LastJobPages()) + " page(s): " + Text(file.LastJobTitle());
    return outcome;
  }
  // The window's kind offers what the table says it must.
  void ExpectKindCommands(CMDIChildWnd& window, const std::string& title) {
    const CWindowKindCommands* kind = KindOf(window);
    if (!kind) return;
    window.MDIActivate();
    vorn::ui::test::Pump(50);
    for (UINT id : kind->enabled) EXPECT_TRUE(EnabledNow(id)) << title << " (" << kind->kind << "): " << id;
    // The Analysis submenus hold the case's analyses, named for the project's fluid.
    const bool blackOil = Project()->GetReservoirType() == CVornDoc::kBlackOil;
    for (const MenuCommand& command : ShownCommands()) {
      EXPECT_EQ(command.path.find(" / Temp"), std::string::npos) << title << ": " << command.path;
      if (!blackOil) {
        EXPECT_EQ(command.path.find("Calculate OOIP"), std::string::npos) << title << ": " << command.path;
      }
    }
  }

  // A clicked command showed something, unless it works in place; it left the project as it was,
  // unless it adds to it by design.
  void ExpectShown(const MenuCommand& command, const Outcome& outcome) {
    if (!InPlace(command.id)) {
      EXPECT_NE(outcome.what, "nothing") << outcome.item << ": the command showed nothing";
    }
    if (!ChangesProject(command.id)) {
      EXPECT_FALSE(Project()->IsModified()) << outcome.item << " changed the project";
    }
  }

  std::string sample_;
  std::filesystem::path folder_;
  CBackingOutSink backingOut_;
  CMDIChildWnd* outline_ = nullptr;
};

TEST_P(MenuWalkTest, EveryCommandOfTheMainMenusOpensSomethingAndClosesClean) {
  ASSERT_NO_FATAL_FAILURE(StartOnCopy());
  std::vector<MenuCommand> commands = ShownCommands();
  ASSERT_GT(commands.size(), 20u);
  // Those that add to the project go last, so that every other one meets the sample as it is.
  std::stable_partition(commands.begin(), commands.end(), [](const MenuCommand& c) { return !ChangesProject(c.id); });

  std::vector<Outcome> outcomes;
  for (const MenuCommand& command : commands) {
    if (LeftOut(command.id) || !command.enabled || !EnabledNow(command.id)) {
      outcomes.push_back({command.path, LeftOut(command.id) ? "left out" : "disabled", "", "", {}});
      continue;
    }
    outcomes.push_back(command.id == ID_FILE_PRINT
                           ? Print(*outline_, command, command.path)
                           : Click(*outline_, command, command.path, PictureName(sample_, "menu", outcomes.size())));
    ExpectShown(command, outcomes.back());
  }
  WriteTableAndCheck(outcomes, sample_, sample_ + "_menu");
  WriteContactSheet(outcomes, sample_ + "_menu");
  ExpectReopensEqual();
}

TEST_P(MenuWalkTest, EveryCommandAChildWindowAddsOpensSomethingAndClosesClean) {
  ASSERT_NO_FATAL_FAILURE(StartOnCopy());
  // What the main frame's menus offer over the outline is walked by the test above.
  std::set<UINT> walked;
  for (const MenuCommand& command : ShownCommands()) {
    if (command.enabled) walked.insert(command.id);
  }

  // Each window the outline opens is asked for the commands its menus add; each new one is
  // clicked in the first window that offers it.
  CTreeCtrl& tree = FindView<CVornTreeView>()->GetTreeCtrl();
  std::vector<HTREEITEM> items;
  const std::function<void(HTREEITEM)> collect = [&](HTREEITEM item) {
    for (; item; item = tree.GetNextSiblingItem(item)) {
      items.push_back(item);
      collect(tree.GetChildItem(item));
    }
  };
  collect(tree.GetRootItem());
  const std::size_t count = items.size();

  std::vector<Outcome> outcomes;
  const auto walkWindow = [&](CMDIChildWnd& window) {
    const std::string title = Text(TitleOf(&window));
    ExpectKindCommands(window, title);
    for (const MenuCommand& command : ShownCommands()) {
      if (!command.enabled || LeftOut(command.id) || !walked.insert(command.id).second) continue;
      const std::string name = title + " > " + command.path;
      if (command.id == ID_FILE_PRINT) {
        outcomes.push_back(Print(window, command, name));
      } else {
        outcomes.push_back(Click(window, command, name, PictureName(sample_, "window_menu", outcomes.size())));
      }
      ExpectShown(command, outcomes.back());
    }
  };
  for (std::size_t i = 0; i < count; ++i) {
    // An item may rebuild the outline: each is looked up again by its place.
    items.clear();
    collect(tree.GetRootItem());
    ASSERT_EQ(items.size(), count) << "the outline changed while walking it";
    const HTREEITEM item = items[i];
    Run(
        [&] {
          tree.SelectItem(item);
          FindView<CVornTreeView>()->RunSelectedItem();
        },
        Text(tree.GetItemText(item)), "", walkWindow);
  }
  EXPECT_FALSE(outcomes.empty()) << "no window added a command to the menus";
  WriteTableAndCheck(outcomes, sample_, sample_ + "_window_menu");
  WriteContactSheet(outcomes, sample_ + "_window_menu");
  ExpectReopensEqual();
}

INSTANTIATE_TEST_SUITE_P(Samples, MenuWalkTest, ::testing::ValuesIn(kSamples));

}  // namespace
}  // namespace vorn::shell::test
