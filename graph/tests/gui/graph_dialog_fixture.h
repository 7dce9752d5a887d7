#pragma once
// A graph whose attribute dialogs are opened through its launchers and driven from inside
// their modal loops; font and colour choices come from a script, messages are recorded, and
// the graph's archived records tell what a dialog changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "core/messages.h"
#include "graph/graph_dialogs.h"
#include "graph/graph_object.h"
#include "graph_records_text.h"
#include "ui/controls.h"
#include "ui_test_support.h"

namespace torvix::test {

// Answers the dialogs' font and colour choices from a script and remembers what they asked.
class CScriptedChooser : public IGraphChooser {
 public:
  BOOL ChooseFont(CWnd*, LOGFONT& font, COLORREF& colour, DWORD flags) override {
    offeredFont = font;
    fontFlags.push_back(flags);
    if (!acceptFont) return FALSE;
    font = chosenFont;
    if (flags & kFontEffects) colour = chosenColour;
    return TRUE;
  }
  BOOL ChooseColor(CWnd*, COLORREF& colour) override {
    ++colourRequests;
    if (!acceptColour) return FALSE;
    colour = chosenColour;
    return TRUE;
  }

  bool acceptFont = true;
  bool acceptColour = true;
  LOGFONT chosenFont{};
  COLORREF chosenColour = RGB(0, 0, 255);
  LOGFONT offeredFont{};
  std::vector<DWORD> fontFlags;
  int colourRequests = 0;
};

class GraphDialogTest : public ::testing::Test {
 protected:
  using Step = std::function<void(CDialog&)>;

  void SetUp() override;
  void TearDown() override;

  // Opens a dialog with launch and runs the steps in its loop, one a tick; the last one must
  // end it. Returns the launcher's result.
  int Run(const std::function<int()>& launch, const std::vector<Step>& steps);

  static CWnd& Item(CDialog& dialog, int id);
  static CString Text(CDialog& dialog, int id);
  static void SetText(CDialog& dialog, int id, const char* text);
  // Selects an item of a list as the user would: the dialog hears the selection change.
  static void Select(CDialog& dialog, int id, int index);
  static int Selected(CDialog& dialog, int id);
  static void Click(CDialog& dialog, int id);
  static void Check(CDialog& dialog, int id, bool checked);

  CGraphObject graph;
  CScriptedChooser chooser;
  CRecordingMessageSink messages;

 private:
  IGraphChooser* previousChooser_ = nullptr;
  CMessageSink* previousSink_ = nullptr;
};

}  // namespace torvix::test
