#pragma once
// Finding templates in the modules' resources and making their windows (see ui/templates.h).
#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "core/cstring.h"
#include "ui/winuser.h"

namespace vorn::ui {

// Each returns false / nullptr with the reason in `error`.
bool LoadDialogTemplate(UINT id, wxDialog* dialog, wxWindow* parent, CString& error);
// A page's caption is its template's <title>.
wxWindow* LoadPageTemplate(UINT id, wxWindow* parent, CString& caption, CString& error);
// Forgets the loaded documents (before the toolkit shuts down).
void ReleaseTemplates();
// Closes the help viewers (helpbook.cpp), before the toolkit ends.
void ReleaseHelpBooks();
wxMenuBar* LoadMenuBarTemplate(UINT id, CString& error);
wxMenu* LoadMenuTemplate(UINT id, CString& error);
wxToolBar* LoadToolBarTemplate(UINT id, wxWindow* parent, CString& error);

// Reports a problem of the window layer on standard error.
void TraceUi(const CString& text);

}  // namespace vorn::ui
