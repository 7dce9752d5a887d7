#include "link/link_dialogs.h"

#include "link_dialogs_install.h"

void InstallLinkDialogs() {
  // Once: a dialog put in their place since (a test's stand-in) stays.
  static const bool installed = [] {
    link_dialogs::InstallSelectionDialogs();
    link_dialogs::InstallLoginPrompt();
    link_dialogs::InstallGroupFileDialog();
    return true;
  }();
  (void)installed;
}

namespace {

const bool kInstalled = (InstallLinkDialogs(), true);

}  // namespace
