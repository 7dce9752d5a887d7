// The program as the walk through the samples meets it, in wall time: from start-up on a sample
// to its outline shown with its items (goal: under 0.5 s), and the slowest window of the walk
// to open: every outline item of every sample opened once, in one running program, then the
// slowest window timed on its own (goal: under 1 s; its sample and title are the benchmark's
// label, the walk's slowest time a counter).
// Dialogs the outline opens are cancelled and messages answered unseen: only windows are timed.
// Runs under a display (scripts/bench runs it under xvfb-run).
#include <benchmark/benchmark.h>

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/messages.h"
#include "running_program.h"
#include "shell/app/main_frame.h"
#include "shell/app/vorn_tree_view.h"
#include "ui/mdi.h"
#include "ui/treectrl.h"

namespace {

using vorn::bench::CTimedApp;
using vorn::bench::Start;
using vorn::bench::Stop;
using vorn::bench::Toolkit;
using vorn::bench::WaitForIdle;
using Clock = std::chrono::steady_clock;

const char* const kSamples[] = {"dry_gas_volumetric", "gas_with_aquifer", "black_oil_gas_cap",
                                "wet_gas",            "retrograde_gas",   "black_oil_aquifer"};

CString Sample(int index) { return CString(VORN_EXAMPLES) + "/" + kSamples[index] + ".vrn"; }

// Cancels each modal dialog once it is on screen, as its Cancel button does, so that the
// dialog's own ending runs; one that stays is ended by the toolkit.
class CDialogCanceller : public wxTimer {
 public:
  CDialogCanceller() { Start(20); }
  void Notify() override {
    wxDialog* shown = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog && dialog->IsModal() && dialog->IsShownOnScreen()) shown = dialog;
    }
    ticks_ = shown == seen_ ? ticks_ + 1 : 0;
    seen_ = shown;
    // Cancelled once settled on screen, as the tests' dialog driver does.
    if (!shown || ticks_ < kSettle) return;
    CWnd* owner = CWnd::FromWxWindow(shown);
    if (owner && ticks_ == kSettle) {
      owner->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDCANCEL), BN_CLICKED), 0);
    } else if (ticks_ >= 5 * kSettle) {
      shown->EndModal(wxID_CANCEL);
    }
  }

 private:
  static constexpr int kSettle = 10;
  wxDialog* seen_ = nullptr;
  int ticks_ = 0;
};

CVornTreeView* Outline(CTimedApp& app) {
  CVornDoc* project = app.GetProjectDoc();
  if (!project) return nullptr;
  for (IProjectView* view : project->GetViews()) {
    if (auto* outline = dynamic_cast<CVornTreeView*>(view)) return outline;
  }
  return nullptr;
}

// Every item from the first on, depth first.
void Collect(CTreeCtrl& tree, HTREEITEM first, std::vector<HTREEITEM>& items) {
  for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
    items.push_back(item);
    Collect(tree, tree.GetChildItem(item), items);
  }
}

std::vector<HTREEITEM> Items(CTreeCtrl& tree) {
  std::vector<HTREEITEM> items;
  Collect(tree, tree.GetRootItem(), items);
  return items;
}

bool OutlineShown(CTimedApp& app) {
  CVornTreeView* outline = Outline(app);
  return outline && outline->GetTreeCtrl().GetRootItem() && outline->GetWxWindow()->IsShownOnScreen();
}

// Opens the outline's item at the place as a double click does; the window it opened, painted,
// or nullptr when it opened none (a dialog, a message, a heading).
CMDIChildWnd* OpenItem(CTimedApp& app, std::size_t place) {
  CVornTreeView* outline = Outline(app);
  CTreeCtrl& tree = outline->GetTreeCtrl();
  const std::vector<HTREEITEM> items = Items(tree);
  if (place >= items.size()) return nullptr;
  CMDIChildWnd* before = app.GetMainFrame()->MDIGetActive();
  tree.SelectItem(items[place]);
  outline->RunSelectedItem();
  AfxPumpMessages();
  CMDIChildWnd* opened = app.GetMainFrame()->MDIGetActive();
  if (!opened || opened == before) return nullptr;
  opened->UpdateWindow();
  return opened;
}

void Close(CMDIChildWnd* window) {
  if (window) window->SendMessage(WM_CLOSE);
  AfxPumpMessages();
}

void BM_StartToOutlineShown(benchmark::State& state) {
  if (!Toolkit(state)) return;
  CRecordingMessageSink messages;
  CScopedMessageSink quiet(&messages);
  state.SetLabel(kSamples[state.range(0)]);
  for (auto _ : state) {
    std::unique_ptr<CTimedApp> app = Start({"-nologo", Sample(static_cast<int>(state.range(0)))});
    while (!OutlineShown(*app)) AfxPumpMessages();
    state.PauseTiming();
    Stop(std::move(app));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToOutlineShown)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Opens the sample in the running program as File / Open does, in place of the project open.
bool OpenSample(CTimedApp& app, int sample) {
  // The walk cancelled every change: nothing is to be saved over the sample before.
  if (CVornDoc* project = app.GetProjectDoc()) project->SetModifiedFlag(FALSE);
  if (!app.OpenDocumentFile(Sample(sample))) return false;
  while (!OutlineShown(app)) AfxPumpMessages();
  return true;
}

// Every sample is walked in one running program, opened in turn as a user opens them.
void BM_SlowestWindowToOpen(benchmark::State& state) {
  if (!Toolkit(state)) return;
  CRecordingMessageSink messages;
  CScopedMessageSink quiet(&messages);
  CDialogCanceller canceller;
  std::unique_ptr<CTimedApp> app = Start({"-nologo"});
  WaitForIdle(*app);
  struct Slowest {
    int sample = -1;
    std::size_t place = 0;
    double seconds = 0;
    CString title;
  } slowest;
  constexpr int kSampleCount = static_cast<int>(std::size(kSamples));
  for (int sample = 0; sample < kSampleCount; ++sample) {
    if (!OpenSample(*app, sample)) {
      state.SkipWithError("a sample did not open");
      Stop(std::move(app));
      return;
    }
    const std::size_t count = Items(Outline(*app)->GetTreeCtrl()).size();
    for (std::size_t place = 0; place < count; ++place) {
      const Clock::time_point start = Clock::now();
      CMDIChildWnd* window = OpenItem(*app, place);
      const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
      if (window && seconds > slowest.seconds) {
        slowest = {sample, place, seconds, CString()};
        window->GetWindowText(slowest.title);
      }
      Close(window);
    }
  }
  if (slowest.sample < 0 || !OpenSample(*app, slowest.sample)) {
    state.SkipWithError("no item opened a window");
    Stop(std::move(app));
    return;
  }
  state.SetLabel(std::string(kSamples[slowest.sample]) + ": " + slowest.title.GetString());
  state.counters["walk_slowest_ms"] = slowest.seconds * 1000;
  for (auto _ : state) {
    CMDIChildWnd* window = OpenItem(*app, slowest.place);
    state.PauseTiming();
    Close(window);
    state.ResumeTiming();
  }
  Stop(std::move(app));
}
BENCHMARK(BM_SlowestWindowToOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
