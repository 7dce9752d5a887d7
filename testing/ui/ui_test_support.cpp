#include "ui_test_support.h"

#include <gtk/gtk.h>

#include <filesystem>

#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "timed_steps.h"
#include "ui/app.h"
#include "ui/wnd.h"
#include "ui/file_dialog.h"

#include <wx/filedlg.h>

namespace vorn::ui::test {

class ModalDriver::Ticker : public wxTimer {
 public:
  explicit Ticker(ModalDriver& driver) : driver_(driver) {}
  void Notify() override { driver_.Tick(); }

 private:
  ModalDriver& driver_;
};

namespace {

constexpr int kTickMs = 20;

}  // namespace

ModalDriver::ModalDriver(int timeoutMs) : timeoutMs_(timeoutMs), ticker_(std::make_unique<Ticker>(*this)) {}

ModalDriver::~ModalDriver() { ticker_->Stop(); }

ModalDriver& ModalDriver::Then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

ModalDriver& ModalDriver::Then(std::function<void(wxDialog&)> step) {
  return Then(Step([step](wxDialog& dialog) {
    step(dialog);
    return true;
  }));
}

ModalDriver& ModalDriver::Settle(int ticks) {
  auto left = std::make_shared<int>(ticks);
  return Then(Step([left](wxDialog&) { return --*left <= 0; }));
}

void ModalDriver::Start() { ticker_->Start(kTickMs); }

void ModalDriver::Tick() {
  elapsed_ += kTickMs;
  wxDialog* dialog = ModalDialog();
  if (elapsed_ > timeoutMs_) {
    timedOut_ = true;
    ticker_->Stop();
    if (dialog) dialog->EndModal(wxID_CANCEL);
    return;
  }
  if (Finished()) {
    ticker_->Stop();
    return;
  }
  if (!dialog || !dialog->IsShownOnScreen()) return;
  // A step may open a dialog of its own; the ticks wait until it is back.
  ticker_->Stop();
  const bool done = steps_[next_](*dialog);
  if (done) ++next_;
  if (!Finished() || !done) ticker_->Start(kTickMs);
}

wxDialog* ModalDialog() {
  // The desktop's file chooser is no top-level window of the toolkit's; while it is open it is
  // the topmost, over the dialog that opened it.
  if (wxDialog* chooser = AfxGetOpenFileDialog()) return chooser;
  wxDialog* found = nullptr;
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsModal() && dialog->IsShown()) found = dialog;
  }
  return found;
}

void Pump(int ms) {
  for (int waited = 0; waited < ms; waited += 10) {
    AfxPumpMessages();
    wxMilliSleep(10);
  }
  AfxPumpMessages();
}

void ChooseFile(ModalDriver& driver, const CString& path, std::function<void(wxDialog&)> check) {
  driver.Then([path, check](wxDialog& window) {
    if (check) check(window);
    if (auto* files = dynamic_cast<wxFileDialog*>(&window)) files->SetPath(wxString::FromUTF8(path.GetString()));
  });
  driver.Settle(10);
  driver.Then([](wxDialog& window) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(&window);
    window.GetEventHandler()->ProcessEvent(ok);
  });
}

CString SaveScreenshot(wxWindow* window, const char* name) {
  const std::filesystem::path folder(VORN_UI_ARTIFACTS);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path path = folder / (std::string(name) + ".png");
  window->Update();
  // Read from the window's own pixels on the display: a picture through the toolkit's screen
  // context kept showing the first picture taken in a process.
  GdkWindow* drawn = gtk_widget_get_window(window->GetHandle());
  if (!drawn) return CString();
  GdkPixbuf* picture = gdk_pixbuf_get_from_window(drawn, 0, 0, gdk_window_get_width(drawn), gdk_window_get_height(drawn));
  if (!picture) return CString();
  const gboolean saved = gdk_pixbuf_save(picture, path.c_str(), "png", nullptr, nullptr);
  g_object_unref(picture);
  return saved ? CString(path.string()) : CString();
}

bool DragWithMouse(CWnd& window, CPoint from, int dx, int dy) {
  wxUIActionSimulator simulator;
  auto screen = [&window](CPoint at) {
    window.ClientToScreen(&at);
    return at;
  };
  TimedSteps steps;
  for (int part = 1; part <= 2; ++part) {
    steps.Do([&, part] {
      const CPoint at = screen(CPoint(from.x + dx * part / 2, from.y + dy * part / 2));
      simulator.MouseMove(at.x, at.y);
    });
    steps.Settle();
  }
  steps.Do([&] { simulator.MouseUp(); });
  const CPoint start = screen(from);
  simulator.MouseMove(start.x, start.y);
  Pump(150);
  steps.Begin();
  simulator.MouseDown();
  for (int waited = 0; waited < 10000 && !steps.Finished() && !steps.TimedOut(); waited += 50) Pump(50);
  Pump(200);
  return !steps.TimedOut();
}

}  // namespace vorn::ui::test
