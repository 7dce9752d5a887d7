#pragma once
// The program started in the benchmark's process as its command line starts it, on the display
// of xvfb-run; its settings in a folder of the benchmark's own.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "model/case/vorn_doc.h"
#include "shell/app/vorn_app.h"
#include "ui/app.h"

namespace vorn::bench {

// The program's application object, which notes its first idle pass.
class CTimedApp : public CVornApp {
 public:
  BOOL OnIdle(LONG lCount) override {
    if (!m_bIdled) {
      m_bIdled = true;
      m_idleAt = std::chrono::steady_clock::now();
    }
    return CVornApp::OnIdle(lCount);
  }
  bool m_bIdled = false;
  std::chrono::steady_clock::time_point m_idleAt;
};

// Starts the toolkit once; without a display the benchmark is skipped, saying why.
inline bool Toolkit(benchmark::State& state) {
  static const bool started = [] {
    const std::filesystem::path settings = std::filesystem::temp_directory_path() / "vorn-bench-shell";
    std::filesystem::create_directories(settings);
    setenv("ZEB_HOME", settings.c_str(), 1);
    return AfxInitUi() != FALSE;
  }();
  if (!started) state.SkipWithError("no display: run under xvfb-run");
  return started;
}

// Starts the program with the arguments; the caller ends it with Stop.
inline std::unique_ptr<CTimedApp> Start(std::vector<CString> arguments) {
  auto app = std::make_unique<CTimedApp>();
  app->m_arguments = std::move(arguments);
  if (!app->InitInstance()) std::abort();
  return app;
}

inline void WaitForIdle(CTimedApp& app) {
  while (!app.m_bIdled) AfxPumpMessages();
}

inline void Stop(std::unique_ptr<CTimedApp> app) {
  if (CVornDoc* project = app->GetProjectDoc()) project->SetModifiedFlag(FALSE);
  if (CWnd* main = app->m_pMainWnd) main->SendMessage(WM_CLOSE);
  AfxPumpMessages();
  app->ExitInstance();
  app.reset();
  AfxPumpMessages();
}

}  // namespace vorn::bench
