#include "ui/helpbook.h"

#include <filesystem>
#include <map>
#include <memory>

#include <wx/filename.h>
#include <wx/html/helpctrl.h>

#include "text_convert.h"
#include "xrc_templates.h"

namespace vorn::ui {

namespace {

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
  auto& viewers = vorn::ui::Viewers();
  auto& viewer = viewers[CString(lpszBookPath)];
  if (!viewer) {
    viewer = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, nullptr);
    if (!viewer->AddBook(wxFileName(vorn::ui::ToWx(lpszBookPath)), false)) {
      viewers.erase(CString(lpszBookPath));
      return FALSE;
    }
  }
  const wxString page = vorn::ui::ToWx(lpszPage ? lpszPage : "");
  return (page.IsEmpty() ? viewer->DisplayContents() : viewer->Display(page)) ? TRUE : FALSE;
}
