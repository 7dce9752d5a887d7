#include "xrc_handlers.h"

#include <wx/radiobut.h>
#include <wx/xml/xml.h>

#include "radio_groups.h"
#include "style_names.h"
#include "text_convert.h"
#include "widgets.h"
#include "window_classes.h"

namespace vorn::ui {
namespace {

class LayerHandler : public wxXmlResourceHandler {
 protected:
  DWORD WinStyleParam() {
    DWORD style = 0;
    CString bad;
    if (HasParam("winstyle") && !ParseWinStyle(FromWx(GetParamValue("winstyle")), style, bad)) {
      ReportParamError("winstyle", "unknown style " + ToWx(bad));
    }
    return style;
  }

  template <class Add>
  void AddContent(Add add) {
    wxXmlNode* content = GetParamNode("content");
    for (wxXmlNode* item = content ? content->GetChildren() : nullptr; item; item = item->GetNext()) {
      if (item->GetType() == wxXML_ELEMENT_NODE && item->GetName() == "item") add(item->GetNodeContent());
    }
  }
};

class ListBoxHandler : public LayerHandler {
 public:
  ListBoxHandler() {
    XRC_ADD_STYLE(wxLB_SINGLE);
    XRC_ADD_STYLE(wxLB_MULTIPLE);
    XRC_ADD_STYLE(wxLB_EXTENDED);
    XRC_ADD_STYLE(wxLB_SORT);
    XRC_ADD_STYLE(wxLB_HSCROLL);
    XRC_ADD_STYLE(wxLB_ALWAYS_SB);
    XRC_ADD_STYLE(wxLB_NEEDED_SB);
    AddWindowStyles();
  }
  bool CanHandle(wxXmlNode* node) override { return IsOfClass(node, "VornListBox"); }
  wxObject* DoCreateResource() override {
    const long style = GetStyle();
    DWORD win = WinStyleParam();
    if (style & wxLB_MULTIPLE) win |= LBS_MULTIPLESEL;
    if (style & wxLB_EXTENDED) win |= LBS_EXTENDEDSEL;
    if (style & wxLB_SORT) win |= LBS_SORT;
    auto* list = new VornListBox(m_parentAsWindow, GetID(), GetPosition(), GetSize(), win & 0xFFFF,
                                 style & ~(wxLB_MULTIPLE | wxLB_EXTENDED | wxLB_SORT | wxLB_SINGLE));
    list->SetName(GetName());
    SetupWindow(list);
    LRESULT ignored = 0;
    AddContent([&](const wxString& text) {
      const CString item = FromWx(text);
      list->HandleMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.GetString()), ignored);
    });
    return list;
  }
};

class OwnerDrawButtonHandler : public LayerHandler {
 public:
  OwnerDrawButtonHandler() { AddWindowStyles(); }
  bool CanHandle(wxXmlNode* node) override { return IsOfClass(node, "VornOwnerDrawButton"); }
  wxObject* DoCreateResource() override {
    auto* button = new VornOwnerDrawButton(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(),
                                           GetStyle());
    button->SetName(GetName());
    SetupWindow(button);
    return button;
  }
};

class OwnerDrawComboHandler : public LayerHandler {
 public:
  OwnerDrawComboHandler() {
    XRC_ADD_STYLE(wxCB_SIMPLE);
    XRC_ADD_STYLE(wxCB_SORT);
    XRC_ADD_STYLE(wxCB_READONLY);
    XRC_ADD_STYLE(wxCB_DROPDOWN);
    AddWindowStyles();
  }
  bool CanHandle(wxXmlNode* node) override { return IsOfClass(node, "VornOwnerDrawCombo"); }
  wxObject* DoCreateResource() override {
    const DWORD win = WinStyleParam();
    long style = GetStyle();
    if ((win & 0x3) == CBS_DROPDOWNLIST) style |= wxCB_READONLY;
    auto* combo = new VornOwnerDrawCombo(m_parentAsWindow, GetID(), GetPosition(), GetSize(), style, win & 0xFFFF);
    combo->SetName(GetName());
    SetupWindow(combo);
    AddContent([&](const wxString& text) { combo->Append(text); });
    return combo;
  }
};

// Radio buttons as the toolkit's loader makes them, with the hidden member of the group before
// them added when they start a new group.
class RadioButtonHandler : public LayerHandler {
 public:
  RadioButtonHandler() {
    XRC_ADD_STYLE(wxRB_GROUP);
    XRC_ADD_STYLE(wxRB_SINGLE);
    AddWindowStyles();
  }
  bool CanHandle(wxXmlNode* node) override { return IsOfClass(node, "wxRadioButton"); }
  wxObject* DoCreateResource() override {
    if (GetStyle() & wxRB_GROUP) AddRadioSentinel(m_parentAsWindow);
    auto* radio = new wxRadioButton(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(),
                                    GetStyle(), wxDefaultValidator, GetName());
    radio->SetValue(GetBool("value", 0));
    SetupWindow(radio);
    return radio;
  }
};

class CustomControlHandler : public LayerHandler {
 public:
  CustomControlHandler() { AddWindowStyles(); }
  bool CanHandle(wxXmlNode* node) override { return IsOfClass(node, "VornCustom"); }
  wxObject* DoCreateResource() override {
    const CString className = FromWx(GetParamValue("wndclass"));
    const CWindowFactory* factory = FindWindowClass(className);
    const wxSize size = GetSize();
    wxWindow* window =
        factory ? (*factory)(m_parentAsWindow, GetID(), WinStyleParam() | WS_CHILD | WS_VISIBLE,
                             CSize(size.x > 0 ? size.x : 0, size.y > 0 ? size.y : 0))
                : nullptr;
    if (!window) {
      ReportError("window class " + ToWx(className) + " made no window");
      return nullptr;
    }
    window->SetName(GetName());
    SetupWindow(window);
    return window;
  }
};

}  // namespace

void AddLayerHandlers(wxXmlResource& resource) {
  resource.InsertHandler(new ListBoxHandler);
  resource.InsertHandler(new OwnerDrawButtonHandler);
  resource.InsertHandler(new OwnerDrawComboHandler);
  resource.InsertHandler(new CustomControlHandler);
  resource.InsertHandler(new RadioButtonHandler);
}

}  // namespace vorn::ui
