#pragma once
// What the walks through the program share: running one thing a user clicks (an outline item, a
// menu command) and noting what it did, the messages each sample's data call for, the pictures
// and the table of a walk under <build>/artifacts/shell/walk/, and the save-and-reopen check.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "program_fixture.h"
#include "ui/treectrl.h"

namespace vorn::shell::test {

// What running one item or command did.
struct Outcome {
  std::string item;     // the item's path in the outline or the command's in the menus
  std::string what;     // "window", "dialog", "message", "nothing"
  std::string detail;   // the window's or dialog's title, or the message
  std::string picture;  // the screenshot, if any
  std::vector<std::string> messages;  // every message box it showed, before or after its window
};

// The samples walked, one of each kind of outline.
inline constexpr const char* kSamples[] = {"dry_gas_volumetric", "gas_with_aquifer", "black_oil_gas_cap",
                                           "wet_gas",            "retrograde_gas",   "black_oil_aquifer"};

// The words of the message an item shows while its window is still to come.
inline constexpr const char* kNotBuiltYet = "window is not available yet.";

// Whether the message is one the sample's own data call for.
bool ExpectedMessage(const std::string& sample, const std::string& message);

// Questions answered as a user backing out does (No, Cancel), so a command that asks before it
// changes the project leaves it as it was.
class CBackingOutSink : public CRecordingMessageSink {
 public:
  int Show(const CString& text, const CString& caption, UINT type) override;
};

std::string Text(const CString& text);

class WalkTest : public ProgramTest {
 protected:
  // The folder of the walks' pictures and tables.
  static std::filesystem::path Artifacts();
  static std::string PictureName(const std::string& sample, const std::string& walk, std::size_t index);

  // Runs the action as a user's click runs it (picture: the screenshot's name, empty for none). A dialog it opens (and those that one opens) is
  // pictured and cancelled as its Cancel button does it; a window it opens (a page of the main
  // frame or a frame of its own) is pictured, handed to inWindow while it is the active one, and
  // closed. Every message shown on the way is noted; a dialog left open, or a view or window left
  // behind after closing, fails the test.
  Outcome Run(const std::function<void()>& action, const std::string& name, const std::string& picture,
              const std::function<void(CMDIChildWnd&)>& inWindow = nullptr);

  CTreeCtrl& Tree() const { return FindView<CVornTreeView>()->GetTreeCtrl(); }
  // The items of the outline, depth first, each with its path of texts: every item, or the
  // item given and those below it.
  std::vector<std::pair<HTREEITEM, std::string>> OutlineItems(HTREEITEM only = 0) const;
  // Opens the outline item as a double click on it does.
  void OpenItem(HTREEITEM item);
  // Runs the outline item as a double click on it does, noting what it did.
  Outcome RunItem(HTREEITEM item, const std::string& path, const std::string& picture);
  // Runs every item that items() gives, each looked up again by its place first (an item may
  // rebuild the outline, which must keep its shape), adding what each did to outcomes.
  void RunItems(const std::function<std::vector<std::pair<HTREEITEM, std::string>>()>& items,
                const std::string& sample, const std::string& walk, std::vector<Outcome>& outcomes);

  // The sink whose messages Run notes (the fixture's own unless a test puts in another).
  void UseSink(CRecordingMessageSink& sink);

  // One picture of small copies of the walk's pictures, each with its item's name under it.
  static void WriteContactSheet(const std::vector<Outcome>& outcomes, const std::string& name);
  // The table of what each item did, one line each; then a message is checked to be one the
  // data call for or a "not available yet", and a window to have a title.
  static void WriteTableAndCheck(const std::vector<Outcome>& outcomes, const std::string& sample,
                                 const std::string& name);

  // The project saves, and saves the same after reopening; check, if given, sees the reopened one.
  void ExpectReopensEqual(const std::function<void(CVornDoc&)>& check = nullptr);

 private:
  // The path is a copy: items grows while it is in use.
  void Collect(HTREEITEM item, std::string path, std::vector<std::pair<HTREEITEM, std::string>>& items) const;

  CRecordingMessageSink* sink_ = &messages_;
};

}  // namespace vorn::shell::test
