#include "walk_support.h"

#include <gtk/gtk.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "scratch_folder.h"

namespace vorn::shell::test {
namespace {

using vorn::ui::test::ModalDialog;
using vorn::ui::test::ModalDriver;
using vorn::ui::test::Pump;
using vorn::ui::test::SaveScreenshot;

// The shown top-level windows that are no dialog: the main frame and any frame of its own.
std::set<wxWindow*> Frames() {
  std::set<wxWindow*> frames;
  for (wxWindow* window : wxTopLevelWindows) {
    if (!dynamic_cast<wxDialog*>(window) && window->IsShown()) frames.insert(window);
  }
  return frames;
}

}  // namespace

bool ExpectedMessage(const std::string& sample, const std::string& message) {
  struct Expected {
    const char* sample;  // nullptr: any sample
    const char* message;
    // The message begins with the text (the rest names where to enter the value).
    bool prefix = false;
  };
  static const Expected kExpected[] = {
      // Every sample runs every item of its outline, predictions included, without a message.
      // A new case given only its production history from the database: each sheet and analysis
      // that needs more says what to enter first.
      {"black_oil_aquifer_import", "Invalid initial pressure.", true},
      {"black_oil_aquifer_import", "The initial pressure must be entered in Reservoir Data", true},
      {"black_oil_aquifer_import", "Swo must be entered in Reservoir Data", true},
      {"black_oil_aquifer_import", "You must enter PVT data before displaying the", true},
      {"black_oil_aquifer_import", "The relative permeability table is incomplete.", true},
      {"black_oil_aquifer_import", "The OOIP analysis cannot be performed.", true},
      {"black_oil_aquifer_import", "Review/Predictions cannot be performed.", true},
      {"black_oil_aquifer_import", "OOIP is required for case Tarn North.", true},
      // A plot's Save Results asks before it stores the results in the case.
      {nullptr, "Save following analysis results", true},
  };
  for (const Expected& expected : kExpected) {
    const bool matches = expected.prefix ? message.rfind(expected.message, 0) == 0 : message == expected.message;
    if ((!expected.sample || sample == expected.sample) && matches) return true;
  }
  return false;
}

int CBackingOutSink::Show(const CString& text, const CString& caption, UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_YESNO:
      PushAnswer(IDNO);
      break;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
      PushAnswer(IDCANCEL);
      break;
    default:
      break;
  }
  return CRecordingMessageSink::Show(text, caption, type);
}

std::string Text(const CString& text) { return std::string(text.GetString()); }

std::filesystem::path WalkTest::Artifacts() {
  const std::filesystem::path folder = std::filesystem::path(VORN_UI_ARTIFACTS) / "walk";
  std::filesystem::create_directories(folder);
  return folder;
}

std::string WalkTest::PictureName(const std::string& sample, const std::string& walk, std::size_t index) {
  return "walk/" + sample + (walk.empty() ? "" : "_" + walk) + "_" + std::to_string(index);
}

void WalkTest::Collect(HTREEITEM item, std::string path,
                       std::vector<std::pair<HTREEITEM, std::string>>& items) const {
  for (HTREEITEM child = Tree().GetChildItem(item); child; child = Tree().GetNextSiblingItem(child)) {
    items.emplace_back(child, path + " / " + Text(Tree().GetItemText(child)));
    Collect(child, items.back().second, items);
  }
}

std::vector<std::pair<HTREEITEM, std::string>> WalkTest::OutlineItems(HTREEITEM only) const {
  std::vector<std::pair<HTREEITEM, std::string>> items;
  for (HTREEITEM root = only ? only : Tree().GetRootItem(); root; root = only ? 0 : Tree().GetNextSiblingItem(root)) {
    items.emplace_back(root, Text(Tree().GetItemText(root)));
    Collect(root, items.back().second, items);
  }
  return items;
}

void WalkTest::OpenItem(HTREEITEM item) {
  Tree().SelectItem(item);
  FindView<CVornTreeView>()->RunSelectedItem();
}

Outcome WalkTest::RunItem(HTREEITEM item, const std::string& path, const std::string& picture) {
  return Run([&] { OpenItem(item); }, path, picture);
}

void WalkTest::RunItems(const std::function<std::vector<std::pair<HTREEITEM, std::string>>()>& items,
                        const std::string& sample, const std::string& walk, std::vector<Outcome>& outcomes) {
  const std::size_t count = items().size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto now = items();
    ASSERT_EQ(now.size(), count) << "the outline changed while walking it";
    outcomes.push_back(RunItem(now[i].first, now[i].second, PictureName(sample, walk, outcomes.size())));
  }
}

void WalkTest::UseSink(CRecordingMessageSink& sink) {
  sink_ = &sink;
  SetMessageSink(&sink);
}

Outcome WalkTest::Run(const std::function<void()>& action, const std::string& name, const std::string& picture,
                      const std::function<void(CMDIChildWnd&)>& inWindow) {
  Outcome outcome{name, "nothing", "", "", {}};
  const auto noteMessages = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
      outcome.detail += (outcome.detail.empty() ? "" : " | ") + Text(sink_->Messages()[i].text);
      outcome.messages.push_back(Text(sink_->Messages()[i].text));
    }
  };
  const std::size_t messagesBefore = sink_->Messages().size();
  const std::size_t viewsBefore = Project() ? Project()->GetViews().size() : 0;
  const std::size_t childrenBefore = MainFrame()->GetChildren().size();
  const std::set<wxWindow*> framesBefore = Frames();
  CMDIChildWnd* activeBefore = MainFrame()->MDIGetActive();
  {
    ModalDriver dialogs(8000);
    for (int nested = 0; nested < 3; ++nested) {
      dialogs.Settle(10).Then([&](wxDialog& dialog) {
        if (outcome.what != "dialog") {
          outcome.what = "dialog";
          outcome.detail = dialog.GetTitle().utf8_str().data();
          if (!picture.empty()) outcome.picture = Text(SaveScreenshot(&dialog, picture.c_str()));
        }
        // Cancelled as its Cancel button does it, so the dialog's own ending runs.
        if (dynamic_cast<wxFileDialog*>(&dialog)) {
          // The desktop's file chooser ends on its own answer, not on a command.
          gtk_dialog_response(GTK_DIALOG(dialog.GetHandle()), GTK_RESPONSE_CANCEL);
        } else if (CWnd* window = CWnd::FromWxWindow(&dialog)) {
          window->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED), 0);
        } else {
          dialog.EndModal(wxID_CANCEL);
        }
      });
    }
    dialogs.Start();
    action();
    Pump(150);
    EXPECT_FALSE(ModalDialog()) << name << ": a dialog stayed open";
  }
  const std::size_t messagesOfAction = sink_->Messages().size();
  if (outcome.what == "nothing" && messagesOfAction > messagesBefore) outcome.what = "message";
  noteMessages(messagesBefore, messagesOfAction);

  // A window the action opened, whatever else it showed first, is pictured and closed again.
  const auto pictureWindow = [&](wxWindow* window, const CString& title) {
    if (outcome.what == "nothing") {
      outcome.what = "window";
      outcome.detail = Text(title);
    }
    if (picture.empty() || !outcome.picture.empty()) return;
    window->Refresh();
    Pump(200);
    outcome.picture = Text(SaveScreenshot(window, picture.c_str()));
  };
  std::size_t messagesAfterWindow = messagesOfAction;
  CMDIChildWnd* active = MainFrame()->MDIGetActive();
  if (active && active != activeBefore) {
    pictureWindow(MainFrame()->GetWxWindow(), TitleOf(active));
    if (inWindow) inWindow(*active);
    messagesAfterWindow = sink_->Messages().size();
    const std::vector<CMDIChildWnd*> children = MainFrame()->GetChildren();
    if (std::find(children.begin(), children.end(), active) != children.end()) active->SendMessage(WM_CLOSE);
    Pump(150);
    // The project log is a view from the start: closing its window may take it away too.
    if (Project()) {
      EXPECT_LE(Project()->GetViews().size(), viewsBefore) << name << ": closing the window left a view behind";
    }
    EXPECT_LE(MainFrame()->GetChildren().size(), childrenBefore) << name << ": closing the window left a window behind";
  }
  for (wxWindow* frame : Frames()) {
    if (framesBefore.count(frame)) continue;
    pictureWindow(frame, CString(frame->GetLabel().utf8_str().data()));
    frame->Close(true);
    Pump(150);
    EXPECT_FALSE(Frames().count(frame)) << name << ": its frame stayed open";
  }
  noteMessages(messagesAfterWindow, sink_->Messages().size());
  return outcome;
}

void WalkTest::WriteContactSheet(const std::vector<Outcome>& outcomes, const std::string& name) {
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
  sheet.SaveFile((Artifacts() / (name + "_contact_sheet.png")).string(), wxBITMAP_TYPE_PNG);
}

void WalkTest::WriteTableAndCheck(const std::vector<Outcome>& outcomes, const std::string& sample,
                                  const std::string& name) {
  std::ofstream table(Artifacts() / (name + ".txt"));
  for (const Outcome& outcome : outcomes) {
    std::string detail = outcome.detail;
    std::replace(detail.begin(), detail.end(), '\n', ' ');
    table << outcome.item << "\t" << outcome.what << "\t" << detail << "\n";
    // A message is what an item shows only when its window is still to come, and a window
    // shows none on top of itself either.
    for (const std::string& message : outcome.messages) {
      if (message.find(kNotBuiltYet) != std::string::npos) continue;
      EXPECT_TRUE(ExpectedMessage(sample, message)) << outcome.item << ": " << message;
    }
    if (outcome.what == "window") {
      EXPECT_FALSE(outcome.detail.empty()) << outcome.item;
    }
  }
}

void WalkTest::ExpectReopensEqual(const std::function<void(CVornDoc&)>& check) {
  const std::filesystem::path folder = FreshScratchFolder("vorn_walk");
  const std::filesystem::path first = folder / "first.vrn";
  const std::filesystem::path second = folder / "second.vrn";
  ASSERT_TRUE(Project()->OnSaveDocument(first.c_str()));
  CVornDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument(first.c_str()));
  ASSERT_TRUE(reopened.OnSaveDocument(second.c_str()));
  EXPECT_TRUE(FileBytes(first) == FileBytes(second)) << "the saved project does not reopen equal";
  if (check) check(reopened);
  std::filesystem::remove_all(folder);
}

}  // namespace vorn::shell::test
