#include "window_record.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "message_context.h"
#include "ui/app.h"
#include "radio_groups.h"
#include "widgets.h"
#include "wnd_access.h"

namespace vorn::ui {
namespace {

std::unordered_map<wxWindow*, std::unique_ptr<WindowRecord>>& Records() {
  static std::unordered_map<wxWindow*, std::unique_ptr<WindowRecord>> records;
  return records;
}

std::unordered_set<WindowRecord*>& Live() {
  static std::unordered_set<WindowRecord*> live;
  return live;
}

Kind DetectKind(wxWindow* w) {
  if (dynamic_cast<VornListBox*>(w)) return Kind::ListBox;
  if (dynamic_cast<VornOwnerDrawButton*>(w)) return Kind::OwnerDrawButton;
  if (dynamic_cast<wxOwnerDrawnComboBox*>(w)) return Kind::OwnerDrawCombo;
  if (dynamic_cast<wxDialog*>(w)) return Kind::Dialog;
  if (dynamic_cast<wxTopLevelWindow*>(w)) return Kind::Frame;
  if (dynamic_cast<wxRadioButton*>(w)) return Kind::RadioButton;
  if (dynamic_cast<wxCheckBox*>(w)) return Kind::CheckBox;
  if (dynamic_cast<wxButton*>(w)) return Kind::Button;
  if (dynamic_cast<wxStaticBox*>(w)) return Kind::GroupBox;
  if (dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxStaticBitmap*>(w)) return Kind::Static;
  if (dynamic_cast<wxTextCtrl*>(w)) return Kind::Edit;
  if (dynamic_cast<wxComboBox*>(w)) return Kind::ComboBox;
  if (dynamic_cast<wxChoice*>(w)) return Kind::ChoiceBox;
  if (dynamic_cast<wxScrollBar*>(w)) return Kind::ScrollBar;
  if (dynamic_cast<wxBookCtrlBase*>(w)) return Kind::Notebook;
  if (dynamic_cast<wxToolBar*>(w)) return Kind::ToolBar;
  if (dynamic_cast<wxGauge*>(w)) return Kind::Progress;
  if (dynamic_cast<wxSlider*>(w)) return Kind::Slider;
  if (dynamic_cast<wxSpinButton*>(w)) return Kind::SpinButton;
  return Kind::Generic;
}

bool HasEditField(wxWindow* w, Kind kind) {
  if (kind == Kind::ComboBox) return !w->HasFlag(wxCB_READONLY);
  if (kind == Kind::OwnerDrawCombo) return !w->HasFlag(wxCB_READONLY);
  return false;
}

void Unregister(WindowRecord* record) {
  Live().erase(record);
  if (record->editPart) Live().erase(record->editPart.get());
}

}  // namespace

WindowRecord::~WindowRecord() {
  for (auto& [id, timer] : timers) timer->Stop();
  if (temporary) temporary->m_hWnd = nullptr;
}

WindowRecord* FromHwnd(HWND hWnd) {
  if (!hWnd) return nullptr;
  auto* record = reinterpret_cast<WindowRecord*>(hWnd);
  return Live().count(record) ? record : nullptr;
}

WindowRecord* FindRecord(wxWindow* window) {
  auto found = Records().find(window);
  return found == Records().end() ? nullptr : found->second.get();
}

WindowRecord* RecordOf(wxWindow* window) {
  if (!window) return nullptr;
  if (WindowRecord* known = FindRecord(window)) return known;
  const Kind kind = DetectKind(window);
  auto record = std::make_unique<WindowRecord>(window, kind);
  WindowRecord* raw = record.get();
  if (kind == Kind::GroupBox || kind == Kind::Notebook) raw->transparent = true;
  if (dynamic_cast<VornPageFrame*>(window)) {
    raw->transparent = true;
    raw->listed = false;
  }
  if (HasEditField(window, kind)) {
    raw->editPart = std::make_unique<WindowRecord>(window, Kind::ComboEdit);
    raw->editPart->combo = raw;
    Live().insert(raw->editPart.get());
  }
  Records().emplace(window, std::move(record));
  Live().insert(raw);
  BindEvents(window);
  return raw;
}

void ReleaseRecord(wxWindow* window) {
  auto found = Records().find(window);
  if (found == Records().end()) return;
  WindowRecord* record = found->second.get();
  if (!record->destroyNotified) NotifyDestroyTree(record);
  Unregister(record);
  std::unique_ptr<WindowRecord> owned = std::move(found->second);
  Records().erase(found);
}

namespace {

void CollectWindows(wxWindow* window, std::vector<WindowRecord*>& out) {
  for (wxWindow* child : window->GetChildren()) {
    // Windows the layer never touched can still hold windows it did.
    if (WindowRecord* known = FindRecord(child)) {
      out.push_back(known);
      if (known->editPart) out.push_back(known->editPart.get());
    }
    CollectWindows(child, out);
  }
}

}  // namespace

void RecordTree(wxWindow* root) {
  RecordOf(root);
  for (wxWindow* child : root->GetChildren()) {
    if (!child->IsTopLevel()) RecordTree(child);
  }
}

void CollectDescendants(WindowRecord* record, std::vector<WindowRecord*>& out) {
  if (record->IsEditPart()) return;
  if (record->editPart) out.push_back(record->editPart.get());
  CollectWindows(record->wx, out);
}

void NotifyDestroyTree(WindowRecord* record) {
  std::vector<WindowRecord*> all{record};
  CollectDescendants(record, all);
  std::vector<WindowRecord*> notified;
  for (WindowRecord* r : all) {
    if (r->destroyNotified) continue;
    r->destroyNotified = true;
    notified.push_back(r);
    for (auto& [id, timer] : r->timers) timer->Stop();
  }
  // The parent hears first, while every child still has its window and value.
  for (WindowRecord* r : notified) {
    if (CWnd* wnd = r->permanent) {
      WndAccess::CaptureKeptValue(*wnd);
      Deliver(wnd, WM_DESTROY, 0, 0);
    }
  }
  for (auto it = notified.rbegin(); it != notified.rend(); ++it) {
    WindowRecord* r = *it;
    if (CWnd* wnd = r->permanent) {
      Deliver(wnd, WM_NCDESTROY, 0, 0);
      if (r->permanent == wnd) WndAccess::DetachFrom(*wnd, r);
    }
    if (r->temporary) r->temporary->m_hWnd = nullptr;
    Live().erase(r);
  }
}

namespace {

bool IsLayoutPanel(wxWindow* w) {
  // Panels a template uses only for layout carry no id of the system.
  if (!dynamic_cast<wxPanel*>(w) || dynamic_cast<VornListBox*>(w)) return false;
  if (WindowRecord* known = FindRecord(w)) return known->transparent;
  long id = 0;
  return !w->GetName().ToLong(&id);
}

bool Transparent(wxWindow* w) {
  if (WindowRecord* known = FindRecord(w)) return known->transparent;
  return dynamic_cast<wxStaticBox*>(w) || dynamic_cast<wxBookCtrlBase*>(w) || dynamic_cast<VornPageFrame*>(w) ||
         IsLayoutPanel(w);
}

bool Listed(wxWindow* w) {
  if (IsRadioSentinel(w)) return false;
  if (WindowRecord* known = FindRecord(w)) return known->listed;
  return !dynamic_cast<VornPageFrame*>(w) && !IsLayoutPanel(w);
}

void Flatten(wxWindow* parent, std::vector<WindowRecord*>& out) {
  for (wxWindow* child : parent->GetChildren()) {
    if (child->IsTopLevel()) continue;
    if (Listed(child)) out.push_back(RecordOf(child));
    if (Transparent(child)) Flatten(child, out);
  }
}

}  // namespace

WindowRecord* WinParent(WindowRecord* record) {
  if (record->IsEditPart()) return record->combo;
  if (record->wx->IsTopLevel()) return nullptr;
  wxWindow* parent = record->wx->GetParent();
  while (parent && !parent->IsTopLevel() && Transparent(parent)) parent = parent->GetParent();
  return parent ? RecordOf(parent) : nullptr;
}

std::vector<WindowRecord*> WinChildren(WindowRecord* record) {
  std::vector<WindowRecord*> children;
  if (record->editPart) children.push_back(record->editPart.get());
  if (record->IsEditPart()) return children;
  Flatten(record->wx, children);
  return children;
}

wxWindow* OwnerWindowOf(CWnd* parent) {
  CWnd* owner = parent ? parent : AfxGetMainWnd();
  wxWindow* window = owner ? owner->GetWxWindow() : nullptr;
  return window ? wxGetTopLevelParent(window) : nullptr;
}

wxTextEntry* TextEntryOf(WindowRecord* record) {
  switch (record->kind) {
    case Kind::Edit:
      return static_cast<wxTextCtrl*>(record->wx);
    case Kind::ComboEdit:
      return TextEntryOf(record->combo);
    case Kind::ComboBox:
      return static_cast<wxComboBox*>(record->wx);
    case Kind::OwnerDrawCombo:
      return record->wx->HasFlag(wxCB_READONLY) ? nullptr : static_cast<wxComboCtrl*>(static_cast<wxOwnerDrawnComboBox*>(record->wx));
    default:
      return nullptr;
  }
}

}  // namespace vorn::ui
