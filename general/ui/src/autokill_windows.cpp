// The forced shutdown over the program's own windows. The watcher runs on its own thread; the
// toolkit's windows belong to the user-interface thread, so every box and every closing step
// is handed to that thread and the watcher waits until it is done.
#include "general/ui/autokill_windows.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/thread.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "core/profile.h"
#include "general/family_ini.h"
#include "ui/app.h"
#include "ui/dialog.h"
#include "ui/docview.h"
#include "ui/propsheet.h"

namespace general {
namespace {

// Runs the work on the user-interface thread and waits for it; at once when called there, or
// when no toolkit runs.
void OnUiThread(const std::function<void()>& work) {
  if (!wxTheApp || wxIsMainThread()) {
    work();
    return;
  }
  std::promise<void> done;
  wxTheApp->CallAfter([&] {
    work();
    done.set_value();
  });
  done.get_future().wait();
}

wxWindow* MainWxWindow() {
  CWnd* main = AfxGetMainWnd();
  return main ? main->GetWxWindow() : nullptr;
}

// The program's dialogs on screen, the main window aside (the windows of this process stand
// in for the system's dialog class).
std::vector<wxDialog*> OpenDialogs() {
  std::vector<wxDialog*> dialogs;
  wxWindow* main = MainWxWindow();
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog != main && dialog->IsShown() && !dialog->IsBeingDeleted()) dialogs.push_back(dialog);
  }
  return dialogs;
}

// Answers a dialog as the system's closers do: No, else Cancel, else OK, else Yes, else it is
// asked to close. A button of the system's own id or the toolkit's stock id serves.
void Dismiss(wxDialog* dialog) {
  struct Choice {
    int systemId;
    int toolkitId;
  };
  static constexpr Choice kOrder[] = {{IDNO, wxID_NO}, {IDCANCEL, wxID_CANCEL}, {IDOK, wxID_OK}, {IDYES, wxID_YES}};
  for (const Choice& choice : kOrder) {
    for (int id : {choice.toolkitId, choice.systemId}) {
      auto* button = dynamic_cast<wxButton*>(dialog->FindWindow(id));
      if (!button || !button->IsEnabled()) continue;
      wxCommandEvent click(wxEVT_BUTTON, button->GetId());
      click.SetEventObject(button);
      button->GetEventHandler()->ProcessEvent(click);
      return;
    }
  }
  dialog->Close();
}

// Ends a dialog of the program: a modal one leaves its loop, any other goes.
void EndDialogWindow(wxDialog* dialog) {
  if (CWnd* wnd = CWnd::FromWxWindow(dialog); wnd && dynamic_cast<CDialog*>(wnd)) {
    auto* layerDialog = static_cast<CDialog*>(wnd);
    if (dialog->IsModal()) {
      layerDialog->EndDialog(IDCANCEL);
    } else if (!layerDialog->DestroyWindow()) {
      layerDialog->PostMessage(WM_CLOSE);
    }
    return;
  }
  if (dialog->IsModal()) {
    dialog->EndModal(wxID_CANCEL);
  } else {
    dialog->Destroy();
  }
}

class Dismisser : public wxTimer {
 public:
  void Notify() override {
    const std::vector<wxDialog*> dialogs = OpenDialogs();
    if (!dialogs.empty()) Dismiss(dialogs.front());
  }
};

CString RecoveryPath(const CDocument& document) {
  if (!document.GetPathName().IsEmpty()) return document.GetPathName() + ".recovered";
  const CString title = document.GetTitle().IsEmpty() ? CString("Untitled") : document.GetTitle();
  return GetSettingsFolder() + title + ".recovered";
}

class CAutoKillWindows : public IAutoKillHost {
 public:
  void ShowMessage(const CString& text, const CString& caption, UINT type, int stayMs) override {
    int stay = stayMs;
    AutoKillMessageBox(nullptr, text, caption, type, &stay);
  }

  std::vector<RecoveryCopy> SaveRecoveryCopies() override {
    std::vector<RecoveryCopy> copies;
    OnUiThread([&] {
      for (CDocument* document : AfxGetOpenDocuments()) {
        if (!document->IsModified()) continue;
        const CString path = RecoveryPath(*document);
        copies.push_back({path, document->OnSaveDocument(path) != FALSE});
      }
    });
    return copies;
  }

  void DiscardChanges() override {
    OnUiThread([] {
      for (CDocument* document : AfxGetOpenDocuments()) document->SetModifiedFlag(FALSE);
    });
  }

  int CloseDialogs() override {
    int open = 0;
    OnUiThread([&] {
      const std::vector<wxDialog*> dialogs = OpenDialogs();
      open = static_cast<int>(dialogs.size());
      for (wxDialog* dialog : dialogs) EndDialogWindow(dialog);
    });
    return open;
  }

  void StartDismisser() override {
    OnUiThread([this] {
      m_dismisser = std::make_unique<Dismisser>();
      m_dismisser->Start(100);
    });
  }

  void StopDismisser() override {
    OnUiThread([this] { m_dismisser.reset(); });
  }

  MainWindowClose CloseMainWindow() override {
    MainWindowClose result = MainWindowClose::kEnded;
    OnUiThread([&] {
      CWnd* main = AfxGetMainWnd();
      if (!main) return;
      if (auto* sheet = dynamic_cast<CPropertySheet*>(main)) {
        sheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      } else if (auto* dialog = dynamic_cast<CDialog*>(main)) {
        dialog->EndDialog(-1);
      } else {
        main->PostMessage(WM_CLOSE);
        result = MainWindowClose::kPosted;
      }
    });
    return result;
  }

  void SendCloseToMainWindow() override {
    OnUiThread([] {
      if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_CLOSE);
    });
  }

  bool MainWindowExists() override {
    bool exists = false;
    OnUiThread([&] { exists = AfxGetMainWnd() != nullptr; });
    return exists;
  }

  void AbortProcess() override { std::_Exit(EXIT_FAILURE); }

 private:
  std::unique_ptr<Dismisser> m_dismisser;
};

// Closes the box of that caption and owner once its time is up.
class BoxCloser : public wxTimer {
 public:
  BoxCloser(const wxString& caption, wxWindow* owner) : m_caption(caption), m_owner(owner) {}
  void Notify() override {
    for (wxDialog* dialog : OpenDialogs()) {
      if (dialog->GetTitle() == m_caption && dialog->GetParent() == m_owner) {
        Dismiss(dialog);
        return;
      }
    }
  }

 private:
  wxString m_caption;
  wxWindow* m_owner;
};

int ShowClosingBox(CWnd* owner, const char* text, const char* caption, UINT type, int* stay) {
  if (!owner) owner = AfxGetMainWnd();
  const CString shownCaption = caption ? CString(caption) : GetMessageCaption();
  const auto opened = std::chrono::steady_clock::now();
  std::unique_ptr<BoxCloser> closer;
  if (wxTheApp && stay) {
    wxWindow* ownerWindow = owner && owner->GetWxWindow() ? wxGetTopLevelParent(owner->GetWxWindow()) : nullptr;
    closer = std::make_unique<BoxCloser>(wxString::FromUTF8(shownCaption.GetString()), ownerWindow);
    closer->StartOnce(*stay > 0 ? *stay : 1);
  }
  const int answer = ::MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, shownCaption, type);
  closer.reset();
  if (stay) {
    *stay = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - opened).count());
  }
  return answer;
}

void WaitPumping(const std::function<bool()>& done, int stepMs) {
  while (!done()) {
    AfxPumpMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(stepMs));
  }
}

}  // namespace

BYTE StartAutoKill(AutoKillControl* control, const AutoKillPlaces& places) {
  static CAutoKillWindows windows;
  static CSystemClock clock;
  if (!StartAutoKillWatcher(control, places, windows, clock)) return FALSE;
  // The watcher's first decision may be a box, which this thread shows.
  WaitPumping([control] { return control->state.load() != CAutoKillWatcher::kStarting; }, 100);
  if (control->state.load() == CAutoKillWatcher::kRunning) return TRUE;
  WaitPumping([control] { return control->ended.load() != 0; }, 10);
  EndAutoKill(control);
  return FALSE;
}

}  // namespace general

extern "C" BYTE InitAutoKill(AutoKillControl* control) {
  control->thread = nullptr;
  control->stopEvent = nullptr;
  control->ended = 0;
  control->state = general::CAutoKillWatcher::kStarting;
  const CString active = general::ReadFamilyIni(general::kSystemSection, general::kAutoKillActiveKey, "TRUE",
                                                general::kShortFamilyBuffer);
  // Without an application object there is nothing to watch over.
  if (!general::IsFamilySwitchOn(active) || !AfxGetApp()) {
    control->state = general::CAutoKillWatcher::kRunning;
    control->ended = 1;
    return TRUE;
  }
  return general::StartAutoKill(control, general::AutoKillPlacesOf(general::RunningProgramPath()));
}

extern "C" int AutoKillMessageBox(CWnd* owner, const char* text, const char* caption, UINT type, int* stay) {
  int answer = IDCANCEL;
  general::OnUiThread([&] { answer = general::ShowClosingBox(owner, text, caption, type, stay); });
  return answer;
}

void StopAutoKill(AutoKillControl* control) {
  if (!control) return;
  if (!control->ended && control->stopEvent) {
    control->stopEvent->SetEvent();
    general::WaitPumping([control] { return control->ended.load() != 0; }, 10);
  }
  EndAutoKill(control);
}
