#include "window_classes.h"

#include <map>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "text_convert.h"
#include "widgets.h"
#include "work_area.h"

namespace vorn::ui {
namespace {

struct NoCase {
  bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
};

std::map<CString, CWindowFactory, NoCase>& Classes() {
  static std::map<CString, CWindowFactory, NoCase> classes;
  return classes;
}

long BorderFlags(DWORD style) {
  if (style & WS_BORDER) return wxBORDER_SIMPLE;
  return 0;
}

wxWindow* CreateButton(wxWindow* parent, int id, const wxString& text, DWORD style, wxPoint at, wxSize size) {
  switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
      return new wxCheckBox(parent, id, text, at, size);
    case BS_3STATE:
    case BS_AUTO3STATE:
      return new wxCheckBox(parent, id, text, at, size, wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return new wxRadioButton(parent, id, text, at, size, (style & WS_GROUP) ? wxRB_GROUP : 0);
    case BS_GROUPBOX:
      return new wxStaticBox(parent, id, text, at, size);
    case BS_OWNERDRAW:
      return new VornOwnerDrawButton(parent, id, text, at, size, 0);
    default: {
      auto* button = new wxButton(parent, id, text, at, size);
      if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) button->SetDefault();
      return button;
    }
  }
}

wxWindow* CreateEdit(wxWindow* parent, int id, const wxString& text, DWORD style, wxPoint at, wxSize size) {
  long flags = BorderFlags(style);
  if (style & ES_MULTILINE) flags |= wxTE_MULTILINE;
  if (style & ES_READONLY) flags |= wxTE_READONLY;
  if (style & ES_PASSWORD) flags |= wxTE_PASSWORD;
  if (style & ES_RIGHT) flags |= wxTE_RIGHT;
  else if (style & ES_CENTER) flags |= wxTE_CENTRE;
  if ((style & ES_MULTILINE) && (style & ES_WANTRETURN)) flags |= wxTE_PROCESS_ENTER;
  return new wxTextCtrl(parent, id, ToControlLines(text), at, size, flags);
}

wxWindow* CreateCombo(wxWindow* parent, int id, DWORD style, wxPoint at, wxSize size) {
  const long sort = (style & CBS_SORT) ? wxCB_SORT : 0;
  const bool list = (style & 0x3) == CBS_DROPDOWNLIST;
  if (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) {
    return new VornOwnerDrawCombo(parent, id, at, size, list ? wxCB_READONLY : 0, style & 0xFFFF);
  }
  if (list) return new wxChoice(parent, id, at, size, 0, nullptr, sort);
  return new wxComboBox(parent, id, wxString(), at, size, 0, nullptr, sort | ((style & 0x3) == CBS_SIMPLE ? wxCB_SIMPLE : wxCB_DROPDOWN));
}

wxWindow* CreateStatic(wxWindow* parent, int id, const wxString& text, DWORD style, wxPoint at, wxSize size) {
  long flags = wxST_NO_AUTORESIZE;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER:
      flags |= wxALIGN_CENTRE_HORIZONTAL;
      break;
    case SS_RIGHT:
      flags |= wxALIGN_RIGHT;
      break;
    default:
      break;
  }
  return new wxStaticText(parent, id, text, at, size, flags);
}

wxWindow* CreatePlainWindow(wxWindow* parent, int id, const wxString& text, DWORD style, wxPoint at, wxSize size) {
  if (!(style & WS_CHILD)) {
    // A popup without a caption is a bare window on top of its owner (a splash picture).
    if ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION) {
      return new wxFrame(parent, id, text, at, size, wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP);
    }
    long flags = wxDEFAULT_FRAME_STYLE;
    if (!(style & WS_THICKFRAME)) flags &= ~wxRESIZE_BORDER;
    return new wxFrame(parent, id, text, at, size, flags);
  }
  long flags = wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE | BorderFlags(style);
  if (style & WS_VSCROLL) flags |= wxVSCROLL;
  if (style & WS_HSCROLL) flags |= wxHSCROLL;
  return new wxWindow(parent, id, at, size, flags);
}

}  // namespace

const CWindowFactory* FindWindowClass(const char* className) {
  if (!className) return nullptr;
  const auto found = Classes().find(CString(className));
  return found == Classes().end() ? nullptr : &found->second;
}

CString RegisteredName(const char* className) {
  const auto found = Classes().find(CString(className ? className : ""));
  return found == Classes().end() ? CString() : found->first;
}

namespace {

wxWindow* CreateWindowOfClass(const CString& className, const CString& text, DWORD style, const CRect& rect,
                              wxWindow* parent, int wxId) {
  const wxPoint at(rect.left, rect.top);
  const wxSize size(rect.Width() > 0 ? rect.Width() : -1, rect.Height() > 0 ? rect.Height() : -1);
  const wxString label = ToWx(text);
  if (const CWindowFactory* factory = FindWindowClass(className)) {
    wxWindow* window = (*factory)(parent, wxId, style, CSize(rect.Width(), rect.Height()));
    if (window && (rect.left || rect.top || rect.Width() > 0)) window->SetSize(at.x, at.y, size.x, size.y);
    return window;
  }
  if (!parent && (style & WS_CHILD)) return nullptr;
  if (className.CompareNoCase("Button") == 0) return CreateButton(parent, wxId, label, style, at, size);
  if (className.CompareNoCase("Edit") == 0) return CreateEdit(parent, wxId, label, style, at, size);
  if (className.CompareNoCase("Static") == 0) return CreateStatic(parent, wxId, label, style, at, size);
  if (className.CompareNoCase("ListBox") == 0) return new VornListBox(parent, wxId, at, size, style & 0xFFFF, BorderFlags(style) | wxBORDER_THEME);
  if (className.CompareNoCase("ComboBox") == 0) return CreateCombo(parent, wxId, style, at, size);
  if (className.CompareNoCase(PROGRESS_CLASS) == 0) {
    return new wxGauge(parent, wxId, 100, at, size, (style & PBS_VERTICAL) ? wxGA_VERTICAL : wxGA_HORIZONTAL);
  }
  if (className.CompareNoCase("ScrollBar") == 0) {
    return new wxScrollBar(parent, wxId, at, size, (style & SBS_VERT) ? wxSB_VERTICAL : wxSB_HORIZONTAL);
  }
  return CreatePlainWindow(parent, wxId, label, style, at, size);
}

}  // namespace

wxWindow* CreateClassWindow(const CString& className, const CString& text, DWORD style, const CRect& rect,
                            wxWindow* parent, int wxId) {
  wxWindow* window = CreateWindowOfClass(className, text, style, rect, parent, wxId);
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(window)) KeepInWorkAreaWhenMapped(top);
  return window;
}

}  // namespace vorn::ui

BOOL RegisterWindowClass(LPCTSTR className, CWindowFactory factory) {
  if (!className || !*className || !factory) return FALSE;
  return vorn::ui::Classes().emplace(CString(className), std::move(factory)).second;
}

BOOL UnregisterWindowClass(LPCTSTR className) {
  return className && vorn::ui::Classes().erase(CString(className)) > 0;
}

BOOL IsWindowClassRegistered(LPCTSTR className) { return vorn::ui::FindWindowClass(className) != nullptr; }

LPCTSTR AfxRegisterWndClass(UINT, HCURSOR, HBRUSH, HICON) { return "VornWindow"; }
