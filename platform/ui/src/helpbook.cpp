#include "ui/helpbook.h"

#include <filesystem>
#include <map>
#include <memory>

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

// One viewer per book, kept for later requests and released with the toolkit.
std::map<CString, std::unique_ptr<wxHtmlHelpController>>& Viewers() {
  static std::map<CString, std::unique_ptr<wxHtmlHelpController>> viewers;
  return viewers;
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
    viewer = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, nullptr);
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
  const bool shown = page.IsEmpty() ? viewer->DisplayContents() : viewer->Display(page);
  if (wxHtmlHelpFrame* frame = viewer->GetFrame()) {
    // Wholly on the screen: now, and once the window manager has framed and placed it.
    vorn::ui::KeepInWorkArea(frame);
    vorn::ui::KeepInWorkAreaWhenMapped(frame);
    frame->Raise();
  }
  return shown ? TRUE : FALSE;
}
