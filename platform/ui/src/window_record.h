#pragma once
// What the layer knows about each toolkit window it touches. A window handle (HWND) is the
// address of its record; the record lives until the toolkit destroys the window. A combo box
// with an edit field has a second record for the field, which the system's code sees as the
// combo's child window.
#include <map>
#include <memory>
#include <vector>

#include <wx/timer.h>
#include <wx/tracker.h>
#include <wx/window.h>

#include "ui/wnd.h"

class wxTextEntry;

namespace vorn::ui {

enum class Kind {
  Generic,
  Dialog,
  Frame,
  Button,
  CheckBox,
  RadioButton,
  OwnerDrawButton,
  GroupBox,
  Static,
  Edit,
  ComboEdit,
  ComboBox,    // drop-down with an edit field
  ChoiceBox,   // drop-down list
  OwnerDrawCombo,
  ListBox,
  ScrollBar,
  Notebook,
  ToolBar,
  Progress,
  Slider,
  SpinButton,
  Custom,
};

// Drops the record when the toolkit object itself goes, whatever events it sent on the way: a
// record made for a window already being destroyed must not pass to the next window the
// toolkit makes at the same address.
class RecordTracker : public wxTrackerNode {
 public:
  explicit RecordTracker(wxWindow* window) : window_(window) {}
  ~RecordTracker() override { Unlink(); }
  RecordTracker(const RecordTracker&) = delete;
  RecordTracker& operator=(const RecordTracker&) = delete;
  void Link() {
    window_->AddNode(this);
    linked_ = true;
  }
  void Unlink() {
    if (linked_) window_->RemoveNode(this);
    linked_ = false;
  }
  void OnObjectDestroy() override;

 private:
  wxWindow* window_;
  bool linked_ = false;
};

struct WindowRecord {
  WindowRecord(wxWindow* window, Kind kind) : wx(window), kind(kind), tracker(window) {}
  ~WindowRecord();
  WindowRecord(const WindowRecord&) = delete;
  WindowRecord& operator=(const WindowRecord&) = delete;

  HWND Handle() { return reinterpret_cast<HWND>(this); }
  bool IsEditPart() const { return kind == Kind::ComboEdit; }

  wxWindow* wx;
  Kind kind;
  RecordTracker tracker;   // registered with the window for the main record only
  CWnd* permanent = nullptr;
  std::unique_ptr<CWnd> temporary;
  // Style bits kept for the window beyond what the toolkit window says.
  DWORD styleAdded = 0;
  DWORD styleRemoved = 0;
  DWORD exStyle = 0;
  // A layout container (group box, page frame): its children count as its parent's.
  bool transparent = false;
  // Shown among its parent's children (a page frame is not, a group box is).
  bool listed = true;
  CString className;
  HFONT font = nullptr;
  int freezeCount = 0;
  std::map<UINT_PTR, std::unique_ptr<wxTimer>> timers;
  std::vector<std::unique_ptr<CDC>> dcs;
  std::unique_ptr<WindowRecord> editPart;
  WindowRecord* combo = nullptr;
  int textLimit = 0;   // EM_LIMITTEXT; 0 is none
  // The layer is changing the text itself: the toolkit's key events this causes are its own.
  int editing = 0;
  // A field's text and selection once a typing key went down: the toolkit deletes the
  // selection before it reports the key's character, which the layer types itself.
  struct TypedKey {
    bool held = false;
    wxString text;
    long from = 0;
    long to = 0;
  } typedKey;
  int scrollMin = 0;   // SBM_SETRANGE's minimum
  int progressMin = 0;   // a progress bar's low bound and step
  int progressStep = 10;
  HWND buddy = nullptr;  // an up-down control's buddy (UDM_SETBUDDY)
  void* picture = nullptr;  // a static's icon or bitmap handle (STM_SETICON, STM_SETIMAGE)
  void* windowIcons[2] = {nullptr, nullptr};  // a top-level window's small and big icon
  bool destroyNotified = false;
  // A window the toolkit draws (a tree): its object's paint handler never takes it over.
  bool toolkitPaints = false;
  bool askingColours = false;
  bool coloured = false;   // the toolkit window has colours the parent gave
  // While a paint message is handled: where CPaintDC draws.
  struct _cairo* paintCairo = nullptr;
  CRect paintRect;
};

// The live record of a handle; nullptr for a null, stale or destroyed handle.
WindowRecord* FromHwnd(HWND hWnd);
// The record of a window, made and bound to the window's events on first use.
WindowRecord* RecordOf(wxWindow* window);
WindowRecord* FindRecord(wxWindow* window);
inline HWND HandleOf(wxWindow* window) { return window ? RecordOf(window)->Handle() : nullptr; }
// The toolkit window of a live handle, or nullptr.
inline wxWindow* ToolkitOf(HWND hWnd) {
  WindowRecord* record = FromHwnd(hWnd);
  return record ? record->wx : nullptr;
}
// The top-level toolkit window a dialog of `parent` (or of the main window) belongs to.
wxWindow* OwnerWindowOf(CWnd* parent);

// Called by the record machinery when the toolkit destroys a window.
void ReleaseRecord(wxWindow* window);
// Sends WM_DESTROY (parent first) and WM_NCDESTROY (children first) to the objects attached
// to the window and everything in it, and detaches them; the windows still exist.
void NotifyDestroyTree(WindowRecord* record);

// The window's place among the system's windows.
WindowRecord* WinParent(WindowRecord* record);
std::vector<WindowRecord*> WinChildren(WindowRecord* record);
// Makes the records of the window and everything in it.
void RecordTree(wxWindow* root);
// All descendants in template order (children of layout containers included).
void CollectDescendants(WindowRecord* record, std::vector<WindowRecord*>& out);

// Destroys the toolkit window once its objects have been told (top-level windows go when the
// toolkit is next idle).
void DestroyToolkitWindow(wxWindow* window);

// Binds the toolkit events of the window that the layer turns into messages.
void BindEvents(wxWindow* window);

// The window's style bits (what GetStyle answers).
DWORD StyleOf(WindowRecord* record);

// The text entry behind an edit, a combo's edit field or a combo with an edit field.
wxTextEntry* TextEntryOf(WindowRecord* record);

}  // namespace vorn::ui
