#include "mdi_windows.h"

#include <wx/sizer.h>
#include <wx/wrapsizer.h>

#include "ui/wndclass.h"

namespace vorn::ui {

VornMDIFrame::VornMDIFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& at, const wxSize& size,
                           long style)
    : wxFrame(parent, id, title, at, size, style) {
  m_dock = new wxPanel(this, wxID_ANY);
  m_dock->SetSizer(new wxWrapSizer(wxHORIZONTAL));
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_dock, 0, wxEXPAND);
  SetSizer(column);
}

void VornMDIFrame::AddBar(wxWindow* bar) {
  m_dock->GetSizer()->Add(bar, 0, wxALIGN_CENTER_VERTICAL);
  LayoutBars();
}

void VornMDIFrame::LayoutBars() {
  m_dock->Layout();
  m_dock->Fit();
  // A row whose bars are all hidden takes no room.
  bool any = false;
  for (wxSizerItem* item : m_dock->GetSizer()->GetChildren()) any = any || item->IsShown();
  GetSizer()->Show(m_dock, any);
  Layout();
}

void VornMDIFrame::SetClient(wxWindow* client) {
  GetSizer()->Add(client, 1, wxEXPAND);
  Layout();
}

VornMDIChildPanel::VornMDIChildPanel(wxAuiNotebook* book)
    : wxPanel(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE) {}

wxAuiNotebook* VornMDIChildPanel::Book() const { return dynamic_cast<wxAuiNotebook*>(GetParent()); }

int VornMDIChildPanel::PageIndex() const {
  wxAuiNotebook* book = Book();
  return book ? book->GetPageIndex(const_cast<VornMDIChildPanel*>(this)) : wxNOT_FOUND;
}

void VornMDIChildPanel::SetLabel(const wxString& label) {
  m_label = label;
  const int index = PageIndex();
  if (index != wxNOT_FOUND) Book()->SetPageText(static_cast<size_t>(index), label);
}

void RegisterMDIClasses() {
  if (IsWindowClassRegistered("VornMDIFrame")) return;
  RegisterWindowClass("VornMDIFrame", [](wxWindow* parent, int id, DWORD style, const CSize& size) -> wxWindow* {
    long flags = wxDEFAULT_FRAME_STYLE;
    if (!(style & WS_THICKFRAME)) flags &= ~wxRESIZE_BORDER;
    const wxSize at(size.cx > 0 ? size.cx : 900, size.cy > 0 ? size.cy : 700);
    return new VornMDIFrame(parent, id, wxString(), wxDefaultPosition, at, flags);
  });
  RegisterWindowClass("VornMDIClient", [](wxWindow* parent, int id, DWORD, const CSize&) -> wxWindow* {
    auto* frame = dynamic_cast<VornMDIFrame*>(parent);
    if (!frame) return nullptr;
    auto* book = new wxAuiNotebook(frame, id, wxDefaultPosition, wxDefaultSize,
                                   wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                       wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_MIDDLE_CLICK_CLOSE);
    frame->SetClient(book);
    return book;
  });
  RegisterWindowClass("VornMDIChild", [](wxWindow* parent, int, DWORD, const CSize&) -> wxWindow* {
    auto* book = dynamic_cast<wxAuiNotebook*>(parent);
    if (!book) return nullptr;
    auto* page = new VornMDIChildPanel(book);
    book->AddPage(page, wxString(), false);
    return page;
  });
}

}  // namespace vorn::ui
