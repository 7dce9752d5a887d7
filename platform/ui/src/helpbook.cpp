#include "ui/helpbook.h"

#include <filesystem>
#include <map>
#include <memory>

#include <gtk/gtk.h>

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/htmlfilt.h>
#include <wx/html/htmlwin.h>

#include "text_convert.h"
#include "work_area.h"
#include "xrc_templates.h"

namespace vorn::ui {

namespace {

// The desktop's MIME table may name a ".htm" page "application/xhtml+xml", which the viewer
// would show as its source: a book's pages are HTML by their extension, whatever that table says.
// The toolkit's own HTML reader does the reading (it is reached through its class name).
class CHtmlPageFilter : public wxHtmlFilter {
 public:
  CHtmlPageFilter() : m_html(dynamic_cast<wxHtmlFilter*>(wxCreateDynamicObject("wxHtmlFilterHTML"))) {}
  bool CanRead(const wxFSFile& file) const override {
    const wxString ext = wxFileName(file.GetLocation().BeforeFirst('#')).GetExt().Lower();
    return m_html && (ext == "htm" || ext == "html");
  }
  wxString ReadFile(const wxFSFile& file) const override { return m_html ? m_html->ReadFile(file) : wxString(); }

 private:
  std::unique_ptr<wxHtmlFilter> m_html;
};

void AddPageFilterOnce() {
  static const bool added = [] {
    wxHtmlWindow::AddFilter(new CHtmlPageFilter);
    return true;
  }();
  (void)added;
}

// The toolkit's viewer, asked for over a modal dialog, takes the desktop's input for itself and
// runs a loop of its own until it closes: the sheet it was asked from froze meanwhile. This one
// shows its page without that grab; its window keeps beside the sheet (KeepBesideModalSheets).
class CBookViewer : public wxHtmlHelpController {
 public:
  CBookViewer() : wxHtmlHelpController(wxHF_DEFAULT_STYLE, nullptr) {}
  // The contents for an empty page.
  bool ShowPage(const wxString& page) {
    CreateHelpWindow();
    wxHtmlHelpWindow* window = GetHelpWindow();
    if (!window) return false;
    if (wxHtmlHelpFrame* frame = GetFrame(); frame && !frame->IsShown()) frame->Show();
    return page.IsEmpty() ? window->DisplayContents() : window->Display(page);
  }
};

// One viewer per book, kept for later requests and released with the toolkit.
std::map<CString, std::unique_ptr<CBookViewer>>& Viewers() {
  static std::map<CString, std::unique_ptr<CBookViewer>> viewers;
  return viewers;
}

// A modal sheet holds the desktop's input for the windows of its group, and its modal loop left
// disabled a viewer opened before it. A window group of its own keeps the sheet's hold off the
// viewer: the sheet and the viewer both take keys and clicks. Escape closes the viewer, which
// has no close button of its own where no window manager draws one.
void KeepBesideModalSheets(wxFrame* frame) {
  GtkWindow* window = GTK_WINDOW(frame->GetHandle());
  if (!gtk_window_has_group(window)) {
    GtkWindowGroup* group = gtk_window_group_new();
    gtk_window_group_add_window(group, window);
    g_object_unref(group);
    frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) frame->Close();
      else event.Skip();
    });
  }
  if (!frame->IsEnabled()) frame->Enable();
}

}  // namespace

void ReleaseHelpBooks() { Viewers().clear(); }

}  // namespace vorn::ui

BOOL AfxShowHelpBook(LPCTSTR lpszBookPath, LPCTSTR lpszPage) {
  if (!lpszBookPath || !std::filesystem::exists(lpszBookPath)) return FALSE;
  vorn::ui::AddPageFilterOnce();
  auto& viewers = vorn::ui::Viewers();
  auto& viewer = viewers[CString(lpszBookPath)];
  if (!viewer) {
    viewer = std::make_unique<vorn::ui::CBookViewer>();
    // A size that fits the smallest screen the program runs on; the viewer keeps no settings.
    viewer->SetFrameParameters("%s", wxSize(760, 560), wxPoint(40, 40));
    if (!viewer->AddBook(wxFileName(vorn::ui::ToWx(lpszBookPath)), false)) {
      viewers.erase(CString(lpszBookPath));
      return FALSE;
    }
  }
  wxString page = vorn::ui::ToWx(lpszPage ? lpszPage : "");
  // A page the book does not hold shows the contents (the viewer would search its index and stop
  // on a message box).
  const std::filesystem::path file =
      std::filesystem::path(lpszBookPath).parent_path() / page.BeforeFirst('#').utf8_string();
  if (!page.IsEmpty() && !std::filesystem::is_regular_file(file)) page.clear();
  const bool shown = viewer->ShowPage(page);
  if (wxHtmlHelpFrame* frame = viewer->GetFrame()) {
    // Wholly on the screen: now, and once the window manager has framed and placed it.
    vorn::ui::KeepInWorkArea(frame);
    vorn::ui::KeepInWorkAreaWhenMapped(frame);
    vorn::ui::KeepBesideModalSheets(frame);
    frame->Raise();
  }
  return shown ? TRUE : FALSE;
}
