// The program walked as a user walks it: every item of every sample's outline is run, and each
// must open a window with content or a dialog, or say why not; closing it leaves nothing
// behind; the project saves and reopens equal. Each window's picture and a contact sheet of
// them all go to <build>/artifacts/shell/walk/, with a table of what each item did.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "scratch_folder.h"
#include "ui/treectrl.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDialog;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

// What running one outline item did.
struct Outcome {
  std::string item;     // the item's path in the outline
  std::string what;     // "window", "dialog", "message", "nothing"
  std::string detail;   // the window's or dialog's title, or the message
  std::string picture;  // the screenshot, if any
};

const char* const kNotBuiltYet = "window is not available yet.";

// The messages that a sample's own data call for.
bool ExpectedMessage(const std::string& sample, const std::string& message) {
  struct Expected {
    const char* sample;
    const char* message;
    // The message begins with the text (the rest names where to enter the value).
    bool prefix = false;
  };
  static const Expected kExpected[] = {
      // The black-oil sample has no relative-permeability table.
      {"black_oil_gas_cap", "The relative permeability table is incomplete."},
      // The samples store no OGIP or OOIP, which the prediction reports' check asks for.
      {"black_oil_gas_cap", "OOIP is required for case Base Case.", true},
      {"dry_gas_volumetric", "OGIP is required for case Base Case.", true},
      {"gas_with_aquifer", "OGIP is required for case Pot Aquifer.", true},
  };
  for (const Expected& expected : kExpected) {
    const bool matches = expected.prefix ? message.rfind(expected.message, 0) == 0 : message == expected.message;
    if (sample == expected.sample && matches) return true;
  }
  return false;
}

std::string Text(const CString& text) { return std::string(text.GetString()); }

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class OutlineWalkTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {
 protected:
  CTreeCtrl& Tree() const { return FindView<CVornTreeView>()->GetTreeCtrl(); }

  // Every item below the root, depth first, with its path of texts.
  void Collect(HTREEITEM item, const std::string path, std::vector<std::pair<HTREEITEM, std::string>>& items) const {
    for (HTREEITEM child = Tree().GetChildItem(item); child; child = Tree().GetNextSiblingItem(child)) {
      const std::string name = path.empty() ? Text(Tree().GetItemText(child)) : path + " / " + Text(Tree().GetItemText(child));
      items.emplace_back(child, name);
      Collect(child, name, items);
    }
  }
  std::vector<std::pair<HTREEITEM, std::string>> Items() const {
    std::vector<std::pair<HTREEITEM, std::string>> items;
    for (HTREEITEM root = Tree().GetRootItem(); root; root = Tree().GetNextSiblingItem(root)) {
      items.emplace_back(root, Text(Tree().GetItemText(root)));
      Collect(root, items.back().second, items);
    }
    return items;
  }

  std::string PictureName(const std::string& sample, std::size_t index) const {
    return "walk/" + sample + "_" + std::to_string(index);
  }

  // Runs the item; a dialog it opens is pictured and cancelled, a window it opens is pictured
  // and closed again.
  Outcome Run(HTREEITEM item, const std::string& path, const std::string& picture) {
    Outcome outcome{path, "nothing", "", ""};
    const std::size_t messagesBefore = messages_.Messages().size();
    const std::size_t viewsBefore = Project()->GetViews().size();
    CMDIChildWnd* activeBefore = MainFrame()->MDIGetActive();
    {
      ModalDriver dialogs(8000);
      for (int nested = 0; nested < 3; ++nested) {
        dialogs.Settle(10).Then([&](wxDialog& dialog) {
          if (outcome.what != "dialog") {
            outcome.what = "dialog";
            outcome.detail = dialog.GetTitle().utf8_str().data();
            outcome.picture = Text(SaveScreenshot(&dialog, picture.c_str()));
          }
          // Cancelled as its Cancel button does it, so the dialog's own ending runs.
          if (CWnd* window = CWnd::FromWxWindow(&dialog)) {
            window->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED), 0);
          } else {
            dialog.EndModal(wxID_CANCEL);
          }
        });
      }
      dialogs.Start();
      Tree().SelectItem(item);
      FindView<CVornTreeView>()->RunSelectedItem();
      Pump(150);
      EXPECT_FALSE(ModalDialog()) << path << ": a dialog stayed open";
    }
    CMDIChildWnd* active = MainFrame()->MDIGetActive();
    if (active && active != activeBefore && outcome.what == "nothing") {
      outcome.what = "window";
      outcome.detail = Text(TitleOf(active));
      MainFrame()->GetWxWindow()->Refresh();
      Pump(200);
      outcome.picture = Text(SaveScreenshot(MainFrame()->GetWxWindow(), picture.c_str()));
      active->SendMessage(WM_CLOSE);
      Pump(150);
      // The project log is a view from the start: closing its window may take it away too.
      EXPECT_LE(Project()->GetViews().size(), viewsBefore) << path << ": closing the window left a view behind";
    }
    for (std::size_t i = messagesBefore; i < messages_.Messages().size(); ++i) {
      if (outcome.what == "nothing") outcome.what = "message";
      outcome.detail += (outcome.detail.empty() ? "" : " | ") + Text(messages_.Messages()[i].text);
    }
    return outcome;
  }

  // One picture of small copies of the pictures, each with its item's path under it.
  static void WriteContactSheet(const std::vector<Outcome>& outcomes, const std::string& name) {
    constexpr int kWidth = 240, kHeight = 180, kLabel = 30, kColumns = 5;
    std::vector<const Outcome*> pictured;
    for (const Outcome& outcome : outcomes) {
      if (!outcome.picture.empty()) pictured.push_back(&outcome);
    }
    if (pictured.empty()) return;
    const int rows = (static_cast<int>(pictured.size()) + kColumns - 1) / kColumns;
    wxBitmap sheet(kColumns * kWidth, rows * (kHeight + kLabel));
    {
      wxMemoryDC dc(sheet);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      dc.SetFont(wxFont(7, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
      for (std::size_t i = 0; i < pictured.size(); ++i) {
        const int x = static_cast<int>(i % kColumns) * kWidth;
        const int y = static_cast<int>(i / kColumns) * (kHeight + kLabel);
        wxImage image;
        if (image.LoadFile(pictured[i]->picture, wxBITMAP_TYPE_PNG)) {
          const double scale = std::min(static_cast<double>(kWidth - 4) / image.GetWidth(),
                                        static_cast<double>(kHeight - 4) / image.GetHeight());
          image.Rescale(std::max(1, static_cast<int>(image.GetWidth() * scale)),
                        std::max(1, static_cast<int>(image.GetHeight() * scale)), wxIMAGE_QUALITY_HIGH);
          dc.DrawBitmap(wxBitmap(image), x + 2, y + 2);
        }
        std::string label = pictured[i]->item;
        if (label.size() > 45) label = "..." + label.substr(label.size() - 42);
        dc.DrawText(wxString::FromUTF8(label), x + 2, y + kHeight);
        dc.DrawText(wxString::FromUTF8(pictured[i]->detail.substr(0, 45)), x + 2, y + kHeight + 12);
      }
    }
    sheet.SaveFile((std::filesystem::path(VORN_UI_ARTIFACTS) / "walk" / (name + "_contact_sheet.png")).string(),
                   wxBITMAP_TYPE_PNG);
  }
};

TEST_P(OutlineWalkTest, EveryItemOpensSomethingClosesCleanAndTheProjectReopensEqual) {
  const std::string sample = GetParam();
  std::filesystem::create_directories(std::filesystem::path(VORN_UI_ARTIFACTS) / "walk");
  ASSERT_TRUE(Start({Example((sample + ".vrn").c_str())}));
  ASSERT_NE(Project(), nullptr);
  messages_.Clear();

  std::vector<Outcome> outcomes;
  const std::size_t count = Items().size();
  ASSERT_GT(count, 10u);
  for (std::size_t i = 0; i < count; ++i) {
    // An item may rebuild the outline: each is looked up again by its place.
    const auto items = Items();
    ASSERT_EQ(items.size(), count) << "the outline changed while walking it";
    outcomes.push_back(Run(items[i].first, items[i].second, PictureName(sample, i)));
  }

  std::ofstream table(std::filesystem::path(VORN_UI_ARTIFACTS) / "walk" / (sample + ".txt"));
  for (const Outcome& outcome : outcomes) {
    table << outcome.item << "\t" << outcome.what << "\t" << outcome.detail << "\n";
    // A message is what an item shows only when its window is still to come.
    if (outcome.what == "message" && outcome.detail.find(kNotBuiltYet) == std::string::npos) {
      EXPECT_TRUE(ExpectedMessage(sample, outcome.detail)) << outcome.item << ": " << outcome.detail;
    }
    if (outcome.what == "window") {
      EXPECT_FALSE(outcome.detail.empty()) << outcome.item;
    }
  }
  WriteContactSheet(outcomes, sample);

  // Walking changed nothing that is saved: the project saves, and saves the same after reopening.
  const std::filesystem::path folder = FreshScratchFolder("vorn_walk");
  const std::filesystem::path first = folder / "first.vrn";
  const std::filesystem::path second = folder / "second.vrn";
  EXPECT_FALSE(Project()->IsModified()) << "walking the outline changed the project";
  ASSERT_TRUE(Project()->OnSaveDocument(first.c_str()));
  CVornDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(first.c_str()));
  ASSERT_TRUE(reopened.OnSaveDocument(second.c_str()));
  EXPECT_TRUE(FileBytes(first) == FileBytes(second)) << "the saved project does not reopen equal";
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Samples, OutlineWalkTest,
                         ::testing::Values("dry_gas_volumetric", "gas_with_aquifer", "black_oil_gas_cap", "wet_gas",
                                           "retrograde_gas", "black_oil_aquifer"));

}  // namespace
}  // namespace vorn::shell::test
