#pragma once
// The titles of the main window and of the child windows.
#include "core/cstring.h"

namespace vorn::shell {

// The main window: its title and, when a project with a title is open, " - " and that title.
CString MainFrameTitle(const CString& frameTitle, const CString& projectTitle);

// A plot or report window: the title string with %1 the kind of window ("Plot", "Report"),
// " - " and the case name; empty while the case name is.
CString CaseWindowTitle(const CString& titleFormat, const char* windowKind, const CString& caseName);

// The outline window: the template's new-file name ("Project Outline"), " - " and the project's title.
CString OutlineWindowTitle(const CString& newFileName, const CString& projectTitle);

// "%1" of the text replaced by the argument.
CString FormatString1(const CString& text, const CString& argument);

}  // namespace vorn::shell
