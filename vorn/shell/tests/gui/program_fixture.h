#pragma once
// The program in the test's process: its application object started as the program starts it
// (with a command line), its settings in a folder of the test's own, its windows on the test
// display. Message boxes are recorded and answered from a script.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/profile.h"
#include "model/case/vorn_case.h"
#include "model/case/vorn_doc.h"
#include "scratch_folder.h"
#include "shell/windows/child_frames.h"
#include "shell/app/main_frame.h"
#include "shell/app/project_document.h"
#include "shell/app/vorn_app.h"
#include "shell/app/vorn_edit_view.h"
#include "shell/app/vorn_tree_view.h"
#include "ui_test_support.h"

namespace vorn::shell::test {

// A file's bytes as they stand on disk; empty when it cannot be read.
inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings_ = FreshScratchFolder("vorn_shell");
    if (const char* old = std::getenv("ZEB_HOME")) savedHome_ = old;
    setenv("ZEB_HOME", settings_.c_str(), 1);
    // The profile of an earlier test's folder is forgotten.
    SetApplicationProfilePath("");
    app_ = std::make_unique<CVornApp>();
  }

  void TearDown() override {
    if (app_) {
      // Whatever the test left open goes without questions.
      if (CVornDoc* project = app_->GetProjectDoc()) project->SetModifiedFlag(FALSE);
      if (CWnd* main = app_->m_pMainWnd; main && main->GetSafeHwnd()) main->SendMessage(WM_CLOSE);
      vorn::ui::test::Pump(100);
      app_->m_pMainWnd = nullptr;
      app_->ExitInstance();
      app_.reset();
    }
    vorn::ui::test::Pump(50);
    if (savedHome_.empty()) {
      unsetenv("ZEB_HOME");
    } else {
      setenv("ZEB_HOME", savedHome_.c_str(), 1);
    }
    std::filesystem::remove_all(settings_);
  }

  // Starts the program with the arguments (after the program's name); the splash is asked off
  // unless the test wants it.
  bool Start(std::vector<CString> arguments, bool splash = false) {
    if (!splash) arguments.insert(arguments.begin(), CString("-nologo"));
    app_->m_arguments = std::move(arguments);
    const BOOL started = app_->InitInstance();
    // The toolkit's message boxes were put in by start-up: the test's come back over them.
    SetMessageSink(&messages_);
    Started();
    vorn::ui::test::Pump(200);
    return started != FALSE;
  }
  // Start-up installs the window libraries' dialogs: a test puts its own in here, over them.
  virtual void Started() {}

  // History and two years of predictions from the case's last production record; that record's
  // day.
  static double PredictTwoYearsFromTheLastRecord(CVornCase& vornCase) {
    CPredictionData& prediction = vornCase.GetPredictionData();
    prediction.SetHistory(1);
    prediction.SetPredictions(1);
    const CProductionArray& history = vornCase.GetProductionArray();
    const double lastRecord = history.GetAt(history.GetCount() - 1)->GetTime();
    prediction.SetStartDate(lastRecord);
    prediction.SetEndDate(lastRecord + 730.0);
    return lastRecord;
  }

  static CString Example(const char* name) { return CString((std::string(VORN_EXAMPLES) + "/" + name).c_str()); }

  CMainFrame* MainFrame() const { return app_->GetMainFrame(); }
  CVornDoc* Project() const { return app_->GetProjectDoc(); }
  CProjectDocument* Document() const { return CProjectDocument::Of(Project()); }

  // The views of the open project of a kind.
  template <class View>
  View* FindView() const {
    if (!Project()) return nullptr;
    for (IProjectView* view : Project()->GetViews()) {
      if (auto* found = dynamic_cast<View*>(view)) return found;
    }
    return nullptr;
  }

  CString TitleOf(const CWnd* window) const {
    CString text;
    if (window) window->GetWindowText(text);
    return text;
  }

  // Sends a menu command to the main frame as the menu does.
  void Command(UINT id) {
    MainFrame()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
    vorn::ui::test::Pump(100);
  }

  std::filesystem::path settings_;
  std::string savedHome_;
  std::unique_ptr<CVornApp> app_;
  CRecordingMessageSink messages_;
};

}  // namespace vorn::shell::test
