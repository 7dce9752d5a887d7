#pragma once
// The toolkit windows of MDI: the frame with its row of bars above the client, the client (a
// book of tabs) and the child page, whose text is its tab's text.
#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "core/cstring.h"

namespace vorn::ui {

// A window that holds the tool bars made on it in a row of its own.
class BarHost {
 public:
  virtual ~BarHost() = default;
  virtual wxWindow* BarParent() = 0;
  // The bar joins the row (after the ones there); the row is laid out again.
  virtual void AddBar(wxWindow* bar) = 0;
  virtual void LayoutBars() = 0;
};

class VornMDIFrame : public wxFrame, public BarHost {
 public:
  VornMDIFrame(wxWindow* parent, int id, const wxString& title, const wxPoint& at, const wxSize& size, long style);
  wxWindow* BarParent() override { return m_dock; }
  void AddBar(wxWindow* bar) override;
  void LayoutBars() override;
  // The client fills what the bars leave.
  void SetClient(wxWindow* client);

 private:
  wxPanel* m_dock;
};

class VornMDIChildPanel : public wxPanel {
 public:
  explicit VornMDIChildPanel(wxAuiNotebook* book);
  void SetLabel(const wxString& label) override;
  wxString GetLabel() const override { return m_label; }
  // The page's place in its book, or wxNOT_FOUND.
  int PageIndex() const;
  wxAuiNotebook* Book() const;

 private:
  wxString m_label;
};

// A frame's title: the first line of its resource string.
CString FrameTitleOfResource(UINT nIDResource);

// Registers the window classes of MDI ("VornMDIFrame", "VornMDIClient", "VornMDIChild").
void RegisterMDIClasses();

}  // namespace vorn::ui
