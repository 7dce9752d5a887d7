// A small program that opens the data-control sheet on the family's databases: it supplies
// the text and the icon the sheet asks of its host. "--page 1" (or 2) opens the Edit (View)
// page first.
#include <cstdlib>

#include "curvesheets/sheet_windows.h"
#include "engine/database_link.h"
#include "engine/first_run.h"
#include "link/link_dialogs.h"
#include "ui/app.h"
#include "ui/wxsink.h"

namespace {

class CDataControlHost : public CWinApp {
 public:
  CDataControlHost() : CWinApp("Data Control") {}

  BOOL InitInstance() override {
    // Errors, confirmations and questions are the toolkit's message boxes, answered by the user.
    static CWxMessageSink sink;
    SetMessageSink(&sink);
    // The window libraries' dialogs, installed by name so that no link option drops a library.
    InstallLinkDialogs();
    InstallDataControlDialogs();
    int page = 0;
    for (std::size_t i = 0; i + 1 < m_arguments.size(); ++i) {
      if (m_arguments[i] == "--page") page = std::atoi(m_arguments[i + 1]);
    }
    // A first run gets an empty Data Pool and permanent database to work on.
    EnsureDefaultDatabases();
    CDatabaseLink link;
    DoDatabaseDlg(page, &link);
    // The sheet was the program: nothing is left to run.
    return FALSE;
  }
};

CDataControlHost theApp;

}  // namespace

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
