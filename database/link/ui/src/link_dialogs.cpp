#include "link/link_dialogs.h"

#include "link_dialogs_install.h"

void InstallLinkDialogs() {
  link_dialogs::InstallSelectionDialogs();
  link_dialogs::InstallLoginPrompt();
  link_dialogs::InstallGroupFileDialog();
}

namespace {

const bool kInstalled = (InstallLinkDialogs(), true);

}  // namespace
