#include "radio_groups.h"

#include <wx/radiobut.h>

namespace vorn::ui {
namespace {

constexpr const char* kSentinelName = "vorn_radio_sentinel";

wxRadioButton* AsRadio(wxWindow* window) { return dynamic_cast<wxRadioButton*>(window); }

bool HasRadioChild(wxWindow* parent, wxRadioButton*& last) {
  last = nullptr;
  for (wxWindow* child : parent->GetChildren()) {
    if (wxRadioButton* radio = AsRadio(child)) last = radio;
  }
  return last != nullptr;
}

// The hidden member of the radio's group: after the radio, before the next group starts.
wxRadioButton* SentinelOf(wxWindow* radio) {
  wxWindow* parent = radio->GetParent();
  bool after = false;
  for (wxWindow* child : parent->GetChildren()) {
    if (child == radio) {
      after = true;
      continue;
    }
    if (!after) continue;
    wxRadioButton* other = AsRadio(child);
    if (!other) continue;
    if (IsRadioSentinel(other)) return other;
    if (other->HasFlag(wxRB_GROUP)) return nullptr;
  }
  return nullptr;
}

}  // namespace

void AddRadioSentinel(wxWindow* parent) {
  wxRadioButton* last = nullptr;
  if (!HasRadioChild(parent, last) || IsRadioSentinel(last)) return;
  // A radio button made without wxRB_GROUP joins the group of the parent's last one.
  auto* sentinel = new wxRadioButton(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(0, 0), 0,
                                     wxDefaultValidator, kSentinelName);
  sentinel->Hide();
}

bool IsRadioSentinel(wxWindow* window) { return window && window->GetName() == kSentinelName && AsRadio(window); }

void UncheckRadio(WindowRecord* radio) {
  auto* button = AsRadio(radio->wx);
  if (!button || !button->GetValue()) return;
  if (wxRadioButton* sentinel = SentinelOf(button)) sentinel->SetValue(true);
}

void FinishRadioGroups(wxWindow* top) {
  std::vector<wxWindow*> pending{top};
  while (!pending.empty()) {
    wxWindow* window = pending.back();
    pending.pop_back();
    AddRadioSentinel(window);
    for (wxWindow* child : window->GetChildren()) {
      if (child->IsTopLevel()) continue;
      if (auto* radio = AsRadio(child); radio && !IsRadioSentinel(radio)) UncheckRadio(RecordOf(radio));
      pending.push_back(child);
    }
  }
}

}  // namespace vorn::ui
