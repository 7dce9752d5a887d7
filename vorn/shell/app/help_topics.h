#pragma once
// Which page of the help book tells about a window: a dialog or page by its template, a
// window of a case by its view and the plot, analysis or report it shows. F1 and the sheets'
// Help button open that page.
#include <vector>

#include "core/cstring.h"

class CWnd;

namespace vorn::shell {

inline constexpr const char* kIntroductionTopic = "Introduction.htm";

// The page of a dialog or page template; empty for a template the book does not name.
CString HelpTopicOfTemplate(UINT templateId);
// The page of a view by its class name ("CPlotView") and the id it shows
// (ICaseWindow::GetWindowId); empty for a class the book does not name.
CString HelpTopicOfView(const char* viewClass, int windowId);
// The page of the window F1 was pressed in, or whose Help button was clicked: the nearest of
// it and its parents the book names (a sheet by its active page, the main frame by its active
// window); the introduction when none is named.
CString HelpTopicOfWindow(CWnd* window);
// Every page a template or view names, for the book's own checks.
std::vector<CString> NamedHelpTopics();

}  // namespace vorn::shell
