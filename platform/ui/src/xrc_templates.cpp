#include "xrc_templates.h"

#include <cstdio>
#include <map>
#include <memory>

#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include "core/resources.h"
#include "ids.h"
#include "radio_groups.h"
#include "style_names.h"
#include "text_convert.h"
#include "ui/templates.h"
#include "window_classes.h"
#include "window_record.h"
#include "xrc_handlers.h"

namespace vorn::ui {
namespace {

struct TemplateDocument {
  std::unique_ptr<wxXmlResource> resource;
  std::map<wxString, DWORD> styles;       // by object name
  std::map<wxString, CString> classes;    // registered class of custom controls, by name
  std::map<wxString, CString> titles;     // captions of pages, by name
};

std::map<const CCustomResource*, std::unique_ptr<TemplateDocument>>& Cache() {
  static std::map<const CCustomResource*, std::unique_ptr<TemplateDocument>> cache;
  return cache;
}

// Object classes the loader knows: the toolkit's, its items that are not windows, the layer's.
bool IsToolkitClass(const wxString& cls) {
  static const char* const kKnown[] = {"sizeritem", "spacer", "separator", "break", "tool", "notebookpage",
                                       "listbookpage", "choicebookpage", "treebookpage", "toolbookpage",
                                       "simplebookpage", "panewindow", "unknown", "button", "VornListBox",
                                       "VornOwnerDrawButton", "VornOwnerDrawCombo", "VornCustom"};
  if (cls.empty() || cls.StartsWith("wx")) return true;
  for (const char* name : kKnown) {
    if (cls == name) return true;
  }
  return false;
}

wxXmlNode* ChildElement(wxXmlNode* node, const wxString& name) {
  for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
    if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name) return child;
  }
  return nullptr;
}

void SetAttribute(wxXmlNode* node, const wxString& name, const wxString& value) {
  node->DeleteAttribute(name);
  node->AddAttribute(name, value);
}

void AddTextChild(wxXmlNode* node, const wxString& name, const wxString& text) {
  auto* child = new wxXmlNode(wxXML_ELEMENT_NODE, name);
  child->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), text));
  node->AddChild(child);
}

// Turns the system's conventions into what the toolkit's loader reads: stock ids, the
// layer's own window classes, registered custom classes; collects the kept style bits.
class Preprocessor {
 public:
  Preprocessor(UINT id, TemplateDocument& document) : id_(id), document_(document) {}

  bool Run(wxXmlNode* root, CString& error) {
    Walk(root);
    error = error_;
    return error_.IsEmpty();
  }

 private:
  void Fail(const CString& text) {
    if (error_.IsEmpty()) {
      error_.Format("template %u: %s", id_, text.GetString());
    }
  }

  void Walk(wxXmlNode* node) {
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
      if (child->GetType() != wxXML_ELEMENT_NODE) continue;
      if (child->GetName() == "object" || child->GetName() == "object_ref") Object(child);
      Walk(child);
    }
  }

  void Object(wxXmlNode* object) {
    wxString cls = object->GetAttribute("class");
    wxString name = object->GetAttribute("name");
    DWORD style = 0;
    const wxXmlNode* winStyle = ChildElement(object, "winstyle");
    if (winStyle) {
      CString bad;
      if (!ParseWinStyle(FromWx(winStyle->GetNodeContent()), style, bad)) Fail("unknown style word " + bad);
    }
    long number = 0;
    if (name.ToLong(&number)) {
      // Ids the toolkit takes as they are keep their name; the others get the name of theirs.
      const wxString xrcName = XrcNameOf(static_cast<int>(number));
      if (xrcName != name) {
        name = xrcName;
        SetAttribute(object, "name", name);
      }
    }
    if (winStyle && name.empty()) {
      name = wxString::Format("vorn_style_%d", ++unnamed_);
      SetAttribute(object, "name", name);
    }
    if (winStyle) document_.styles[name] = style;
    if (cls == "wxPanel") {
      if (const wxXmlNode* title = ChildElement(object, "title")) document_.titles[name] = FromWx(title->GetNodeContent());
    }
    const wxString original = cls;
    if (cls == "wxListBox") {
      cls = "VornListBox";
    } else if (cls == "wxButton" && (style & BS_TYPEMASK) == BS_OWNERDRAW) {
      cls = "VornOwnerDrawButton";
    } else if ((cls == "wxComboBox" || cls == "wxChoice" || cls == "wxOwnerDrawnComboBox") &&
               (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE))) {
      cls = "VornOwnerDrawCombo";
      if (original == "wxChoice") AddTextChild(object, "style", "wxCB_READONLY");
    } else if (!IsToolkitClass(cls)) {
      if (!FindWindowClass(FromWx(cls))) Fail("window class " + FromWx(cls) + " is not registered");
      document_.classes[name] = RegisteredName(FromWx(cls));
      AddTextChild(object, "wndclass", cls);
      cls = "VornCustom";
    }
    if (cls != original) SetAttribute(object, "class", cls);
  }

  UINT id_;
  TemplateDocument& document_;
  CString error_;
  int unnamed_ = 0;
};

TemplateDocument* FindDocument(UINT id, CString& error) {
  HINSTANCE module = AfxFindResourceHandle(id, RT_XRC);
  const CCustomResource* resource = module ? module->FindResource(RT_XRC, id) : nullptr;
  if (!resource) {
    error.Format("no template %u in the resource modules", id);
    return nullptr;
  }
  auto& cached = Cache()[resource];
  if (cached) return cached.get();
  wxMemoryInputStream input(resource->data, resource->size);
  auto xml = std::make_unique<wxXmlDocument>();
  if (!xml->Load(input) || !xml->GetRoot()) {
    error.Format("template %u of %s is not a well-formed XML document", id, module->name);
    Cache().erase(resource);
    return nullptr;
  }
  auto document = std::make_unique<TemplateDocument>();
  if (!Preprocessor(id, *document).Run(xml->GetRoot(), error)) {
    Cache().erase(resource);
    return nullptr;
  }
  document->resource = std::make_unique<wxXmlResource>(wxXRC_NO_SUBCLASSING);
  document->resource->InitAllHandlers();
  AddLayerHandlers(*document->resource);
  if (!document->resource->LoadDocument(xml.release(), wxString::Format("%s:%u", module->name, id))) {
    error.Format("template %u of %s cannot be read", id, module->name);
    Cache().erase(resource);
    return nullptr;
  }
  cached = std::move(document);
  return cached.get();
}

// The layer's records for every window of the template, with the kept style bits.
void PrepareWindows(wxWindow* root, const TemplateDocument& document) {
  std::vector<wxWindow*> pending{root};
  while (!pending.empty()) {
    wxWindow* window = pending.back();
    pending.pop_back();
    WindowRecord* record = RecordOf(window);
    long number = 0;
    if (window != root && dynamic_cast<wxPanel*>(window) && record->kind == Kind::Generic &&
        !window->GetName().ToLong(&number)) {
      record->transparent = true;  // a panel for layout only
      record->listed = false;
    }
    const auto cls = document.classes.find(window->GetName());
    if (cls != document.classes.end()) {
      record->className = cls->second;
      if (record->kind == Kind::Generic) record->kind = Kind::Custom;
    }
    const auto style = document.styles.find(window->GetName());
    if (style != document.styles.end()) {
      if (CWnd* wnd = CWnd::FromHandle(record->Handle())) wnd->ModifyStyle(0, style->second);
    }
    for (wxWindow* child : window->GetChildren()) {
      if (!child->IsTopLevel()) pending.push_back(child);
    }
  }
  FinishRadioGroups(root);
}

wxString NameOf(UINT id) { return XrcNameOf(static_cast<int>(id)); }

}  // namespace

void TraceUi(const CString& text) { std::fprintf(stderr, "[ui] %s\n", text.GetString()); }

bool LoadDialogTemplate(UINT id, wxDialog* dialog, wxWindow* parent, CString& error) {
  TemplateDocument* document = FindDocument(id, error);
  if (!document) return false;
  if (!document->resource->LoadDialog(dialog, parent, NameOf(id))) {
    error.Format("template %u holds no dialog that can be made", id);
    return false;
  }
  PrepareWindows(dialog, *document);
  return true;
}

void ReleaseTemplates() { Cache().clear(); }

wxWindow* LoadPageTemplate(UINT id, wxWindow* parent, CString& caption, CString& error) {
  TemplateDocument* document = FindDocument(id, error);
  if (!document) return nullptr;
  const auto title = document->titles.find(NameOf(id));
  caption = title == document->titles.end() ? CString() : title->second;
  wxPanel* page = document->resource->LoadPanel(parent, NameOf(id));
  if (!page) {
    error.Format("template %u holds no page (wxPanel) that can be made", id);
    return nullptr;
  }
  PrepareWindows(page, *document);
  return page;
}

wxMenuBar* LoadMenuBarTemplate(UINT id, CString& error) {
  TemplateDocument* document = FindDocument(id, error);
  wxMenuBar* bar = document ? document->resource->LoadMenuBar(nullptr, NameOf(id)) : nullptr;
  if (document && !bar) error.Format("template %u holds no menu bar", id);
  return bar;
}

wxMenu* LoadMenuTemplate(UINT id, CString& error) {
  TemplateDocument* document = FindDocument(id, error);
  wxMenu* menu = document ? document->resource->LoadMenu(NameOf(id)) : nullptr;
  if (document && !menu) error.Format("template %u holds no menu", id);
  return menu;
}

wxToolBar* LoadToolBarTemplate(UINT id, wxWindow* parent, CString& error) {
  TemplateDocument* document = FindDocument(id, error);
  if (!document) return nullptr;
  wxToolBar* bar = document->resource->LoadToolBar(parent, NameOf(id));
  if (!bar) {
    error.Format("template %u holds no tool bar", id);
    return nullptr;
  }
  PrepareWindows(bar, *document);
  return bar;
}

}  // namespace vorn::ui
