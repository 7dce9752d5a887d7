#pragma once
// What the window-layer tests under a display share: a way to drive a modal dialog from
// inside its loop, and pictures of windows saved for a person to look at.
#include <functional>
#include <memory>
#include <vector>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "core/cstring.h"
#include "ui/cmdtarget.h"

namespace vorn::ui::test {

// Runs steps inside the loop of the modal dialog that is open at the time (the topmost one),
// one step a tick once the dialog is on screen. A step returns false to be tried again on
// the next tick (waiting for the toolkit). The last step ends the dialog; if the dialog is
// still open when the time runs out, the driver cancels it and TimedOut() tells.
class ModalDriver {
 public:
  using Step = std::function<bool(wxDialog&)>;

  explicit ModalDriver(int timeoutMs = 15000);
  ~ModalDriver();

  ModalDriver& Then(Step step);
  ModalDriver& Then(std::function<void(wxDialog&)> step);
  // Waits until the toolkit has handled what the previous step started.
  ModalDriver& Settle(int ticks = 5);
  void Start();
  bool Finished() const { return next_ >= steps_.size(); }
  bool TimedOut() const { return timedOut_; }

 private:
  class Ticker;
  void Tick();

  std::vector<Step> steps_;
  size_t next_ = 0;
  int elapsed_ = 0;
  int timeoutMs_;
  bool timedOut_ = false;
  std::unique_ptr<Ticker> ticker_;
};

// An update item that remembers what its handler asked for (-1: nothing).
class CRecordingCmdUI : public CCmdUI {
 public:
  void Enable(BOOL bOn) override {
    enabled = bOn;
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int nCheck) override { checked = nCheck; }
  int enabled = -1;
  int checked = -1;
};

// The topmost modal dialog on screen, or nullptr.
wxDialog* ModalDialog();
// Handles pending events for about `ms` milliseconds.
void Pump(int ms = 50);
// Steps that answer the file dialog open at the time: the check sees it, then the path is chosen
// and the dialog's OK pressed.
void ChooseFile(ModalDriver& driver, const CString& path, std::function<void(wxDialog&)> check = nullptr);
// A drag with the toolkit's simulated mouse, in the window's client units: pressed at from,
// moved by (dx, dy) in two steps, released; the steps run from a timer, so a tracking loop the
// press starts sees them. False when they timed out.
bool DragWithMouse(CWnd& window, CPoint from, int dx, int dy);
// Saves a picture of the window as it is on screen; returns the path, empty on failure.
CString SaveScreenshot(wxWindow* window, const char* name);

}  // namespace vorn::ui::test
